#include "tek_kopya.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include "guvenli_yazim.h"
#include "surec.h"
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
// Ending at once runs no destructor, so the socket would stay.  Only the program's own socket
// goes: the file is removed only while it is still the one this process made.
void SoketiÇıkıştaKaldır(const QString& ad) {
  const QByteArray yol = QFile::encodeName(ad);
  struct stat durum {};
  if (::lstat(yol.constData(), &durum) != 0) return;
  SüreçBitmedenÖnce([yol, aygıt = durum.st_dev, düğüm = durum.st_ino] {
    struct stat şimdi {};
    if (::lstat(yol.constData(), &şimdi) == 0 && şimdi.st_dev == aygıt && şimdi.st_ino == düğüm)
      ::unlink(yol.constData());
  });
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

namespace {
// The record of the folder the program made itself when the usual name was taken.
QString KlasörKaydı() {
  return XdgÖnbellekKlasörü() + QStringLiteral("/Pirimtel/" SELVARAN_URUN_ADI "/calisma-klasoru");
}

// Another user can plant anything at $TMPDIR/selvaran-<uid> (a folder, a link, a file, a FIFO,
// a socket): then the program uses a folder of a name no one can guess, which it makes itself,
// and finds it again through a record in the user's own cache folder.
QString KendiYaptığıKlasör(const QString& önek) {
  const QString kayıt = KlasörKaydı();
  if (DüzenliDosyaMı(kayıt)) {
    QFile dosya(kayıt);
    if (dosya.open(QIODevice::ReadOnly)) {
      const QString kayıtlı = QFile::decodeName(dosya.read(4096).trimmed());
      if (kayıtlı.startsWith(önek) && KendiKlasörüMü(kayıtlı)) return kayıtlı;
    }
  }
  QByteArray şablon = QFile::encodeName(önek) + "XXXXXX";
  if (!::mkdtemp(şablon.data())) return {};
  const QString yeni = QFile::decodeName(şablon);
  QDir().mkpath(QFileInfo(kayıt).absolutePath());
  if (!DosyayıGüvenleYaz(kayıt, şablon + '\n').tamamMı()) {
    // A folder no later start can find is no single instance: better none.
    ::rmdir(şablon.constData());
    return {};
  }
  return yeni;
}
}  // namespace

QString TekKopyaKlasörü() {
  const QString çalışma = XdgÇalışmaKlasörü();
  if (KendiKlasörüMü(çalışma)) return çalışma;
  const QString kendi = QDir::tempPath() + QStringLiteral("/selvaran-%1").arg(::geteuid());
  // An existing folder is taken only when it passes the same check: one made by someone else
  // is never used.
  ::mkdir(QFile::encodeName(kendi).constData(), 0700);
  if (KendiKlasörüMü(kendi)) return kendi;
  return KendiYaptığıKlasör(kendi + u'-');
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
  SoketiÇıkıştaKaldır(ad);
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

namespace {
QWidget* BaşlıklıPencere(const QString& başlık) {
  for (QWidget* pencere : QApplication::topLevelWidgets()) {
    if (pencere->windowTitle() == başlık && pencere->windowType() == Qt::Window) return pencere;
  }
  return nullptr;
}
}  // namespace

bool PencereyiÖneGetir(const QString& başlık) {
  QWidget* pencere = BaşlıklıPencere(başlık);
  if (!pencere) return false;
  pencere->showNormal();
  pencere->raise();
  pencere->activateWindow();
  return true;
}

bool AnaPencereyiKapat(const QString& başlık) {
  QWidget* pencere = BaşlıklıPencere(başlık);
  if (!pencere) return false;
  pencere->close();
  return true;
}
