/*
 * Runs the program inside a private mount and process namespace, with a small tmpfs over one
 * folder that is filled to a chosen number of free pages. The helper script copies the folder out
 * before and after the run, with an inode list each time, so a test can compare them. Düğümler
 * reads such a list back.
 */
#include "dolu_disk.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// Takes the folder, the free page count and the output folder, then runs the remaining arguments.
// dd fills the tmpfs until no space is left, and truncate gives back bos pages: bos=1 frees 4096
// bytes. Exit codes 90 to 94 tell which setup step failed; otherwise the program's own code is
// passed on.
const char* const Betik = R"(
k=$1 bos=$2 disari=$3
shift 3
mkdir -p "$disari/once" "$disari/sonra" && cp -a "$k/." "$disari/once/" || exit 90
mount --make-rprivate / && mount -t tmpfs -o size=256k,mode=0700 tmpfs "$k" || exit 91
cp -a "$disari/once/." "$k/" || exit 92
ls -i "$k" > "$disari/once.dugum"
dd if=/dev/zero of="$k/.dolgu" bs=4096 2>/dev/null
if [ "$bos" -gt 0 ]; then truncate -s -$((bos * 4096)) "$k/.dolgu" || exit 93; fi
"$@"
kod=$?
rm -f "$k/.dolgu"
ls -i "$k" > "$disari/sonra.dugum"
cp -a "$k/." "$disari/sonra/" || exit 94
exit $kod
)";
}  // namespace

bool DoluDiskYapılabilir() {
  return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty();
}

std::unique_ptr<QProcess> DoluDiskteBaşlat(const Kurulum& kurulum, const XEkranı& ekran,
                                           const QString& klasör, int boşSayfa,
                                           const QString& dışarı,
                                           const QMap<QString, QString>& değişiklik,
                                           const QStringList& argümanlar) {
  // Output from an earlier run would mix with this run's once/ and sonra/.
  QDir(dışarı).removeRecursively();
  QDir().mkpath(klasör);
  // "betik" becomes the script's $0. With arguments, standard output is kept apart so it can be
  // read; without them, only standard error is captured.
  return kurulum.Başlat(
      ekran, değişiklik,
      {"unshare", "-m", "-p", "-f", "--kill-child", "--mount-proc", "sh", "-c", Betik, "betik",
       klasör, QString::number(boşSayfa), dışarı},
      argümanlar.isEmpty() ? QProcess::ForwardedOutputChannel : QProcess::SeparateChannels,
      argümanlar);
}

QMap<QString, qulonglong> Düğümler(const QString& liste) {
  QFile dosya(liste);
  QMap<QString, qulonglong> düğümler;
  if (!dosya.open(QIODevice::ReadOnly)) return düğümler;
  // Each `ls -i` line is "inode name"; a line that does not split into exactly two parts is
  // skipped. A missing list yields an empty map.
  for (const QByteArray& satır : dosya.readAll().split('\n')) {
    const QList<QByteArray> parçalar = satır.trimmed().split(' ');
    if (parçalar.size() == 2)
      düğümler.insert(QString::fromUtf8(parçalar[1]), parçalar[0].toULongLong());
  }
  return düğümler;
}
