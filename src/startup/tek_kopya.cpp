#include "tek_kopya.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include "xdg_klasorleri.h"

namespace {
const QByteArray İstek = "goster\n";
const QByteArray Yanıt = "tamam\n";
// Generous: the running copy may be busy with a handler or a message box.
constexpr int BağlanmaSüresiMs = 3000;
constexpr int YanıtSüresiMs = 3000;

// A folder only this user reaches: the user's own, a real folder (no link), and no one else may
// enter it or change it.
bool KendiKlasörüMü(const QString& yol) {
  struct stat durum {};
  if (yol.isEmpty() || ::lstat(QFile::encodeName(yol).constData(), &durum) != 0) return false;
  return S_ISDIR(durum.st_mode) && durum.st_uid == ::geteuid() && (durum.st_mode & 077) == 0;
}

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

std::optional<uid_t> EşinKullanıcısı(qintptr soket) {
  struct ucred kimlik {};
  socklen_t boy = sizeof kimlik;
  if (soket < 0 ||
      ::getsockopt(static_cast<int>(soket), SOL_SOCKET, SO_PEERCRED, &kimlik, &boy) != 0)
    return std::nullopt;
  return kimlik.uid;
}

QString TekKopyaKlasörü() {
  const QString çalışma = XdgÇalışmaKlasörü();
  if (KendiKlasörüMü(çalışma)) return çalışma;
  const QString kendi = QDir::tempPath() + QStringLiteral("/selvaran-%1").arg(::geteuid());
  // An existing folder is taken only when it passes the same check: one made by someone else
  // is never used.
  ::mkdir(QFile::encodeName(kendi).constData(), 0700);
  return KendiKlasörüMü(kendi) ? kendi : QString();
}

QString TekKopyaAdı(const QString& başlık) {
  const QString klasör = TekKopyaKlasörü();
  return klasör.isEmpty() ? QString() : klasör + u'/' + TekKopyaAdı(başlık, ::geteuid());
}

QString TekKopyaAdı(const QString& başlık, unsigned kullanıcı) {
  const QByteArray özet =
      QCryptographicHash::hash(başlık.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("selvaran-%1-%2").arg(QString::fromLatin1(özet)).arg(kullanıcı);
}

bool ÖncekiKopyayaDevret(const QString& başlık) {
  const QString ad = TekKopyaAdı(başlık);
  if (ad.isEmpty()) return false;
  QLocalSocket bağlantı;
  bağlantı.connectToServer(ad);
  if (!bağlantı.waitForConnected(BağlanmaSüresiMs)) {
    // Nobody listens on a socket that is still there: its owner was killed.
    if (bağlantı.error() == QLocalSocket::ConnectionRefusedError) QLocalServer::removeServer(ad);
    return false;
  }
  // Only the user's own running copy may end this start, and only by answering.
  if (EşinKullanıcısı(bağlantı.socketDescriptor()) != ::geteuid()) return false;
  bağlantı.write(İstek);
  bağlantı.waitForBytesWritten(YanıtSüresiMs);
  while (!bağlantı.canReadLine() && bağlantı.waitForReadyRead(YanıtSüresiMs)) {
  }
  const bool yanıtladı = bağlantı.canReadLine() && bağlantı.readLine() == Yanıt;
  bağlantı.disconnectFromServer();
  return yanıtladı;
}

void TekKopyaDinle(const QString& başlık, std::function<void()> geldi) {
  static QLocalServer* sunucu = nullptr;
  if (sunucu) return;
  sunucu = new QLocalServer(qApp);
  sunucu->setSocketOptions(QLocalServer::UserAccessOption);
  const QString ad = TekKopyaAdı(başlık);
  if (ad.isEmpty()) return;  // no folder of the user's own: the program runs without it
  if (!sunucu->listen(ad)) {
    QLocalServer::removeServer(ad);
    if (!sunucu->listen(ad)) return;  // without the server the program still works
  }
  QObject::connect(sunucu, &QLocalServer::newConnection, sunucu, [başlık, geldi] {
    while (QLocalSocket* bağlantı = sunucu->nextPendingConnection()) {
      if (EşinKullanıcısı(bağlantı->socketDescriptor()) != ::geteuid()) {
        // Another user's process: no answer, and nothing it sends is read.
        bağlantı->abort();
        bağlantı->deleteLater();
        continue;
      }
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
