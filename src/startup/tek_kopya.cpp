#include "tek_kopya.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {
const QByteArray İstek = "goster\n";
const QByteArray Yanıt = "tamam\n";
// Generous: the running copy may be busy with a handler or a message box.
constexpr int BağlanmaSüresiMs = 3000;
constexpr int YanıtSüresiMs = 3000;

void İsteğiKarşıla(QLocalSocket* bağlantı, const QString& başlık,
                   const std::function<void()>& geldi) {
  if (!bağlantı->canReadLine()) return;
  if (bağlantı->readLine() != İstek) {
    bağlantı->disconnectFromServer();
    return;
  }
  PencereyiÖneGetir(başlık);
  bağlantı->write(Yanıt);
  bağlantı->flush();
  bağlantı->disconnectFromServer();
  if (geldi) geldi();
}
}  // namespace

QString TekKopyaAdı(const QString& başlık) { return TekKopyaAdı(başlık, getuid()); }

QString TekKopyaAdı(const QString& başlık, unsigned kullanıcı) {
  const QByteArray özet =
      QCryptographicHash::hash(başlık.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("selvaran-%1-%2").arg(QString::fromLatin1(özet)).arg(kullanıcı);
}

bool ÖncekiKopyayaDevret(const QString& başlık) {
  const QString ad = TekKopyaAdı(başlık);
  QLocalSocket bağlantı;
  bağlantı.connectToServer(ad);
  if (!bağlantı.waitForConnected(BağlanmaSüresiMs)) {
    // Nobody listens on a socket that is still there: its owner was killed.
    if (bağlantı.error() == QLocalSocket::ConnectionRefusedError) QLocalServer::removeServer(ad);
    return false;
  }
  bağlantı.write(İstek);
  bağlantı.waitForBytesWritten(YanıtSüresiMs);
  // The answer only tells that the window came forward; this start ends either way.
  bağlantı.waitForReadyRead(YanıtSüresiMs);
  bağlantı.disconnectFromServer();
  return true;
}

void TekKopyaDinle(const QString& başlık, std::function<void()> geldi) {
  static QLocalServer* sunucu = nullptr;
  if (sunucu) return;
  sunucu = new QLocalServer(qApp);
  sunucu->setSocketOptions(QLocalServer::UserAccessOption);
  const QString ad = TekKopyaAdı(başlık);
  if (!sunucu->listen(ad)) {
    QLocalServer::removeServer(ad);
    if (!sunucu->listen(ad)) return;  // without the server the program still works
  }
  QObject::connect(sunucu, &QLocalServer::newConnection, sunucu, [başlık, geldi] {
    while (QLocalSocket* bağlantı = sunucu->nextPendingConnection()) {
      QObject::connect(bağlantı, &QLocalSocket::disconnected, bağlantı, &QObject::deleteLater);
      QObject::connect(bağlantı, &QLocalSocket::readyRead, bağlantı,
                       [bağlantı, başlık, geldi] { İsteğiKarşıla(bağlantı, başlık, geldi); });
      İsteğiKarşıla(bağlantı, başlık, geldi);
    }
  });
}

bool PencereyiÖneGetir(const QString& başlık) {
  for (QWidget* pencere : QApplication::topLevelWidgets()) {
    if (pencere->windowTitle() != başlık || pencere->windowType() != Qt::Window) continue;
    pencere->showNormal();
    pencere->raise();
    pencere->activateWindow();
    return true;
  }
  return false;
}
