// The terminal commands of the real program on the reader's store, and what the store survives
// while processes write it: a second writer, a kill at any moment, a full disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "aktarim_dosyasi.h"
#include "okuyucu_deposu.h"
#include "okuyucu_fiksturu.h"
#include "veri_kopyasi.h"

namespace {

struct Sonuç {
  int kod;
  QString out;
  QString err;
};

class OkuyucuSüreci : public ::testing::Test {
 protected:
  QString Veri() const { return ev_.filePath(QStringLiteral("veri")); }
  QString Depo() const { return Veri() + QStringLiteral("/Pirimtel/Selvaran/okuyucu.sqlite"); }
  QProcessEnvironment Ortam() const {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), Veri());
    return ortam;
  }
  Sonuç Çalıştır(const QStringList& args) const {
    QProcess süreç;
    süreç.setProcessEnvironment(Ortam());
    süreç.start(ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)), args);
    süreç.waitForFinished(60000);
    return {süreç.exitCode(), QString::fromUtf8(süreç.readAllStandardOutput()),
            QString::fromUtf8(süreç.readAllStandardError())};
  }
  // An export file with the bookmarks given, and a note on the first.
  QString Dosya(const QString& ad, const QList<std::pair<int, int>>& ayetler) const {
    OkuyucuVerisi veri;
    const QDateTime t(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    for (const auto& [sure, ayet] : ayetler) veri.yerİmleri.append({sure, ayet, ad, t});
    veri.notlar.append({ayetler[0].first, ayetler[0].second, ad + QStringLiteral(" notu"), t});
    return Yaz(ad, AktarımDosyası(veri));
  }
  QString Yaz(const QString& ad, const QByteArray& içerik) const {
    const QString yol = ev_.filePath(ad + QStringLiteral(".json"));
    QFile dosya(yol);
    dosya.open(QIODevice::WriteOnly);
    dosya.write(içerik);
    return yol;
  }

  QTemporaryDir ev_;
};

TEST_F(OkuyucuSüreci, DışaİçeAktarVeYerİmleriUçbirimde) {
  const QString a = Dosya(QStringLiteral("a"), {{2, 255}, {1, 1}});
  Sonuç s = Çalıştır({QStringLiteral("--ice-aktar"), a});
  EXPECT_EQ(s.kod, 0) << s.err.toStdString();
  EXPECT_EQ(s.out, QStringLiteral("Eklendi: 2 yer imi, 1 not.\n"));
  s = Çalıştır({QStringLiteral("--yer-imleri")});
  EXPECT_EQ(s.kod, 0);
  EXPECT_EQ(s.out, QStringLiteral("1|1|a\n2|255|a\n"));

  const QString dışarı = ev_.filePath(QStringLiteral("disari.json"));
  s = Çalıştır({QStringLiteral("--disa-aktar"), dışarı});
  EXPECT_EQ(s.kod, 0) << s.err.toStdString();
  const QByteArray önce = Baytlar(dışarı);
  ASSERT_TRUE(AktarımDosyasınıOku(önce).veri);

  // Each bad file is refused whole, with its reason, and the store stays as it was.
  QByteArray karışık = Baytlar(Dosya(QStringLiteral("b"), {{3, 1}, {2, 287}}));
  for (const auto& [içerik, sebep] :
       {std::pair{Baytlar(a).left(40), QStringLiteral("JSON eksik ya da bozuk")},
        std::pair{karışık, QStringLiteral("Kur'an'da olmayan bir ayet: 2:287")},
        std::pair{QByteArray(Baytlar(a)).replace("\"surum\": 1", "\"surum\": 9"),
                  QStringLiteral("biçim sürümü 9")},
        std::pair{QByteArray(EnBüyükAktarım + 10, ' '), QStringLiteral("çok büyük")}}) {
    s = Çalıştır({QStringLiteral("--ice-aktar"), Yaz(QStringLiteral("kotu"), içerik)});
    EXPECT_EQ(s.kod, 2);
    EXPECT_TRUE(s.err.startsWith(QStringLiteral("İçe aktarılmadı: ")) && s.err.contains(sebep))
        << s.err.toStdString();
    EXPECT_TRUE(s.out.isEmpty());
  }
  s = Çalıştır({QStringLiteral("--disa-aktar"), dışarı});
  EXPECT_EQ(Baytlar(dışarı), önce);

  s = Çalıştır({QStringLiteral("--ice-aktar"), ev_.filePath(QStringLiteral("yok.json"))});
  EXPECT_EQ(s.kod, 2);
  // A FIFO in the file's place is refused at once, not waited on.
  const QString fifo = ev_.filePath(QStringLiteral("fifo.json"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  s = Çalıştır({QStringLiteral("--ice-aktar"), fifo});
  EXPECT_EQ(s.kod, 2);
  EXPECT_TRUE(s.err.contains(QStringLiteral("bir dosya değil"))) << s.err.toStdString();
  s = Çalıştır({QStringLiteral("--ice-aktar")});
  EXPECT_EQ(s.kod, 2);
  EXPECT_TRUE(s.err.contains(QStringLiteral("--ice-aktar DOSYA"))) << s.err.toStdString();
}

// Two imports at once from two processes: each waits for the other's commit, both land.
TEST_F(OkuyucuSüreci, AynıAndaİkiYazanınİkisiDeKalır) {
  QList<std::pair<int, int>> birinci, ikinci;
  for (int i = 1; i <= 200; ++i) birinci.append({2, i});
  for (int i = 1; i <= 200; ++i) ikinci.append({3, i});
  const QString a = Dosya(QStringLiteral("a"), birinci);
  const QString b = Dosya(QStringLiteral("b"), ikinci);
  Çalıştır({QStringLiteral("--yer-imleri")});  // the store exists before the race
  for (int tur = 0; tur < 3; ++tur) {
    QProcess p1, p2;
    for (QProcess* p : {&p1, &p2}) p->setProcessEnvironment(Ortam());
    p1.start(ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)),
             {QStringLiteral("--ice-aktar"), a});
    p2.start(ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)),
             {QStringLiteral("--ice-aktar"), b});
    for (QProcess* p : {&p1, &p2}) {
      ASSERT_TRUE(p->waitForFinished(60000));
      EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
  }
  OkuyucuDeposu depo(Depo());
  EXPECT_EQ(depo.YerİmleriniOku().size(), 400);
  EXPECT_EQ(depo.NotlarıOku().size(), 2);
}

// The program killed at any moment while it adds: what it said was added is there, the add in
// flight is there whole or not at all, and the store opens undamaged.
TEST_F(OkuyucuSüreci, ÖldürülenSüreçÖncesindeKaydedileniKaybetmez) {
  constexpr int Dosyalar = 30, Her = 6;
  QStringList yollar;
  for (int i = 0; i < Dosyalar; ++i) {
    QList<std::pair<int, int>> ayetler;
    for (int k = 1; k <= Her; ++k) ayetler.append({2, i * Her + k});
    yollar << Dosya(QStringLiteral("d%1").arg(i), ayetler);
  }
  Çalıştır({QStringLiteral("--yer-imleri")});
  int görülen = 0;
  for (int tur = 0; tur < 6; ++tur) {
    // One process after another, each saying which file it added.
    QString betik = QStringLiteral("for f in");
    for (const QString& y : yollar) betik += u' ' + y;
    betik +=
        QStringLiteral("; do \"$SELVARAN\" --ice-aktar \"$f\" >/dev/null && echo \"$f\"; done");
    QProcess kabuk;
    QProcessEnvironment ortam = Ortam();
    ortam.insert(QStringLiteral("SELVARAN"), ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)));
    kabuk.setProcessEnvironment(ortam);
    kabuk.setChildProcessModifier([] { ::setpgid(0, 0); });
    kabuk.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), betik});
    ASSERT_TRUE(kabuk.waitForStarted());
    const int bekle = 2 + tur * 3;
    QStringList eklenen;
    while (eklenen.size() < bekle && kabuk.state() == QProcess::Running) {
      kabuk.waitForReadyRead(100);
      eklenen += QString::fromUtf8(kabuk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    QThread::usleep(QRandomGenerator::global()->bounded(20000));
    ::kill(-static_cast<pid_t>(kabuk.processId()), SIGKILL);
    kabuk.waitForFinished();
    eklenen += QString::fromUtf8(kabuk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

    OkuyucuDeposu depo(Depo());  // opens: not damaged
    QSet<int> var;
    for (const Yerİmi& y : depo.YerİmleriniOku()) var.insert(y.ayet);
    for (int i = 0; i < Dosyalar; ++i) {
      int içinde = 0;
      for (int k = 1; k <= Her; ++k) içinde += var.contains(i * Her + k);
      EXPECT_TRUE(içinde == 0 || içinde == Her) << "file " << i << " half added: " << içinde;
      if (eklenen.contains(yollar[i])) {
        EXPECT_EQ(içinde, Her) << "file " << i << " lost";
      }
    }
    görülen = std::max(görülen, static_cast<int>(eklenen.size()));
    // The next round starts from an empty store.
    for (const Yerİmi& y : depo.YerİmleriniOku()) depo.YerİminiSil(y.sure, y.ayet);
  }
  EXPECT_GT(görülen, 0);
}

// A full disk (a small memory file system of the test's own, in a mount namespace of its own):
// the change is refused with a message, what was stored stays and can be read, and once there
// is room the program writes again.
TEST_F(OkuyucuSüreci, DiskDolunucaDeğişiklikReddedilirYerAçılıncaYazılır) {
  const QString küçük = Dosya(QStringLiteral("kucuk"), {{2, 255}});
  OkuyucuVerisi büyükVeri;
  for (int i = 1; i <= 200; ++i)
    büyükVeri.notlar.append(
        {2, i, QString(3000, u'n'), QDateTime(QDate(2026, 3, 1), QTime(), Qt::UTC)});
  const QString büyük = Yaz(QStringLiteral("buyuk"), AktarımDosyası(büyükVeri));
  const QString kayıt = ev_.filePath(QStringLiteral("kayit"));
  QDir().mkpath(kayıt);
  QDir().mkpath(Veri());
  // Each step's exit code and output go to files outside the small disk.
  const QString betik = QStringLiteral(R"(set -u
mount -t tmpfs -o size=4M,mode=0700 tmpfs "$VERI" || exit 99
adim() { n=$1; shift; "$SELVARAN" "$@" >"$KAYIT/$n.out" 2>"$KAYIT/$n.err"; echo $? >"$KAYIT/$n.kod"; }
adim 1 --ice-aktar "$KUCUK"
dd if=/dev/zero of="$VERI/dolgu" bs=4k 2>/dev/null
adim 2 --ice-aktar "$BUYUK"
adim 3 --yer-imleri
rm "$VERI/dolgu"
adim 4 --ice-aktar "$BUYUK"
adim 5 --yer-imleri
)");
  QProcess kabuk;
  QProcessEnvironment ortam = Ortam();
  ortam.insert(QStringLiteral("SELVARAN"), ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)));
  ortam.insert(QStringLiteral("VERI"), Veri());
  ortam.insert(QStringLiteral("KAYIT"), kayıt);
  ortam.insert(QStringLiteral("KUCUK"), küçük);
  ortam.insert(QStringLiteral("BUYUK"), büyük);
  kabuk.setProcessEnvironment(ortam);
  kabuk.start(QStringLiteral("unshare"),
              {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
               QStringLiteral("/bin/sh"), QStringLiteral("-c"), betik});
  ASSERT_TRUE(kabuk.waitForFinished(120000));
  ASSERT_EQ(kabuk.exitCode(), 0) << kabuk.readAllStandardError().toStdString();
  const auto adım = [&](int n, const char* ek) {
    return QString::fromUtf8(Baytlar(kayıt + QStringLiteral("/%1.%2").arg(n).arg(ek)));
  };
  EXPECT_EQ(adım(1, "kod"), "0\n") << adım(1, "err").toStdString();
  EXPECT_EQ(adım(2, "kod"), "2\n");
  EXPECT_EQ(adım(2, "err"), QStringLiteral("Değişiklik kaydedilemedi: diskte yer kalmadı. Daha "
                                           "önce kaydedilenler yerinde duruyor.\n"));
  EXPECT_EQ(adım(3, "out"), QStringLiteral("2|255|kucuk\n")) << adım(3, "err").toStdString();
  EXPECT_EQ(adım(4, "kod"), "0\n") << adım(4, "err").toStdString();
  EXPECT_EQ(adım(4, "out"), QStringLiteral("Eklendi: 200 not.\n"));
  EXPECT_EQ(adım(5, "out"), QStringLiteral("2|255|kucuk\n"));
  EXPECT_TRUE(QDir(Veri()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
      << "the small disk was the namespace's only";
}

}  // namespace
