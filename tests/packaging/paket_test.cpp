// The Debian package as a package manager and a desktop meet it: its file list and owners, its
// control fields, and its menu entry, metainfo, icons and copyright checked by their own tools.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "komut.h"
#include "veri_kopyasi.h"

namespace {

const QString Paket = QStringLiteral(SELVARAN_PAKET);
const QString Kimlik = QStringLiteral("com.pirimtel.Selvaran");
const int SimgeBoyutları[] = {16, 24, 32, 48, 64, 128, 256};

// One entry of `dpkg-deb -c`: mode, owner, and where a link points.
struct Girdi {
  QString kip;
  QString sahip;
  QString hedef;
};

QMap<QString, Girdi> İçindekiler() {
  const KomutSonucu liste = Çalıştır("dpkg-deb", {"-c", Paket});
  EXPECT_EQ(liste.kod, 0) << liste.hata.toStdString();
  QMap<QString, Girdi> girdiler;
  static const QRegularExpression satır(
      R"(^(\S+)\s+(\S+)\s+\d+\s+\S+\s+\S+\s+\.(/\S*?)/?(?: -> (\S+))?$)");
  for (const QString& s : liste.çıktı.split(u'\n', Qt::SkipEmptyParts)) {
    const auto eşleşme = satır.match(s);
    EXPECT_TRUE(eşleşme.hasMatch()) << s.toStdString();
    if (eşleşme.hasMatch() && !eşleşme.captured(1).startsWith(u'd'))
      girdiler.insert(eşleşme.captured(3),
                      {eşleşme.captured(1), eşleşme.captured(2), eşleşme.captured(4)});
  }
  return girdiler;
}

QByteArray özet(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256);
}

// The package unpacked once per test into a temporary folder.
class AçılmışPaket : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(Paket)) << "no package at " << Paket.toStdString();
    const KomutSonucu açma = Çalıştır("dpkg-deb", {"-x", Paket, kök.path()});
    ASSERT_EQ(açma.kod, 0) << açma.hata.toStdString();
  }
  QString yol(const QString& içeride) const { return kök.path() + içeride; }
  QString metin(const QString& içeride) const {
    QFile dosya(yol(içeride));
    EXPECT_TRUE(dosya.open(QIODevice::ReadOnly)) << içeride.toStdString();
    return QString::fromUtf8(dosya.readAll());
  }
  QTemporaryDir kök;
};

// The keys of a menu entry's main group, localised ones with their [locale].
QMap<QString, QString> MenüAnahtarları(const QString& metin) {
  QMap<QString, QString> anahtarlar;
  bool ana = false;
  for (const QString& satır : metin.split(u'\n')) {
    if (satır.startsWith(u'[')) ana = satır == QStringLiteral("[Desktop Entry]");
    const auto eşittir = satır.indexOf(u'=');
    if (ana && eşittir > 0) anahtarlar.insert(satır.left(eşittir), satır.mid(eşittir + 1));
  }
  return anahtarlar;
}

}  // namespace

TEST(Paket, AdıSürümüVeDosyaListesi) {
  EXPECT_EQ(QFileInfo(Paket).fileName(),
            QStringLiteral("selvaran_" SELVARAN_SURUM "_" SELVARAN_MIMARI ".deb"));
  const QString klasör = QStringLiteral("/usr/lib/selvaran/");
  const QString veri = QStringLiteral("/usr/share/selvaran/");
  const QString simgeler = QStringLiteral("/usr/share/icons/hicolor/");
  QMap<QString, QString> beklenen{
      {"/usr/bin/selvaran", "l"},
      {klasör + "selvaran", "-rwxr-xr-x"},
      // Apart from the program, written by no one, root included: every user works on copies
      // of their own.
      {veri + "Zedoz.mde", "-r--r--r--"},
      {veri + "Zedoz", "-r--r--r--"},
      {veri + "Zedoz.kimlik", "-r--r--r--"},
      {"/usr/share/applications/" + Kimlik + ".desktop", "-rw-r--r--"},
      {"/usr/share/metainfo/" + Kimlik + ".metainfo.xml", "-rw-r--r--"},
      {simgeler + "scalable/apps/" + Kimlik + ".svg", "-rw-r--r--"},
      {"/usr/share/doc/selvaran/copyright", "-rw-r--r--"},
      {"/usr/share/lintian/overrides/selvaran", "-rw-r--r--"},
      {"/usr/share/doc/selvaran/changelog.gz", "-rw-r--r--"},
      {"/usr/share/man/man1/selvaran.1.gz", "-rw-r--r--"},
      {"/usr/share/man/tr/man1/selvaran.1.gz", "-rw-r--r--"},
  };
  for (int boyut : SimgeBoyutları)
    beklenen.insert(simgeler + QStringLiteral("%1x%1/apps/").arg(boyut) + Kimlik + ".png",
                    "-rw-r--r--");

  const QMap<QString, Girdi> girdiler = İçindekiler();
  // Exactly these: no test program, no build leftovers.
  EXPECT_EQ(girdiler.keys(), beklenen.keys());
  for (auto it = girdiler.cbegin(); it != girdiler.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    EXPECT_EQ(it->sahip, QStringLiteral("root/root"));
    const QString kip = beklenen.value(it.key());
    if (kip == QStringLiteral("l"))
      EXPECT_TRUE(it->kip.startsWith(u'l'));
    else
      EXPECT_EQ(it->kip, kip);
  }
  EXPECT_EQ(girdiler.value("/usr/bin/selvaran").hedef, QStringLiteral("../lib/selvaran/selvaran"));
}

TEST(Paket, DenetimAlanlarıBağımlılıklarıVeÖnerileri) {
  const auto alan = [](const char* ad) {
    return Çalıştır("dpkg-deb", {"-f", Paket, QString::fromLatin1(ad)}).çıktı.trimmed();
  };
  EXPECT_EQ(alan("Package"), QStringLiteral("selvaran"));
  EXPECT_EQ(alan("Version"), QStringLiteral(SELVARAN_SURUM));
  EXPECT_EQ(alan("Architecture"), QStringLiteral(SELVARAN_MIMARI));
  EXPECT_EQ(alan("Section"), QStringLiteral("education"));
  // Each library the program links, by the package that holds it, with a version floor.
  const QString bağımlılıklar = alan("Depends");
  for (const char* kütüphane :
       {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6network6", "libqt6printsupport6",
        "libsqlite3-0", "libsodium23", "libfontconfig1", "libcairo2", "libharfbuzz0b", "libc6",
        "libstdc++6"})
    EXPECT_TRUE(bağımlılıklar.contains(QRegularExpression(
        QStringLiteral("(^|, )%1 \\(>= ").arg(QRegularExpression::escape(kütüphane)))))
        << kütüphane << " missing in " << bağımlılıklar.toStdString();
  // The Arabic text's font; Qt's Wayland plugin, with which a Wayland desktop runs it natively.
  const auto adlar = [](const QString& ilişkiler) {
    QStringList paketler;
    for (const QString& ilişki : ilişkiler.split(QStringLiteral(", ")))
      paketler << ilişki.section(u' ', 0, 0);
    return paketler;
  };
  EXPECT_TRUE(adlar(bağımlılıklar).contains(QStringLiteral("fonts-hosny-amiri")));
  EXPECT_TRUE(adlar(bağımlılıklar).contains(QStringLiteral("qt6-translations-l10n")))
      << "Qt's own dialogs in Turkish";
  EXPECT_TRUE(adlar(alan("Recommends")).contains(QStringLiteral("qt6-wayland")))
      << alan("Recommends").toStdString();
}

TEST(Paket, AçıklamaİngilizceVeTürkçeKurulumBoyutuDpkgninSaydığı) {
  const auto alan = [](const char* ad) {
    return Çalıştır("dpkg-deb", {"-f", Paket, QString::fromLatin1(ad)}).çıktı;
  };
  const QStringList açıklama = alan("Description").split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(açıklama.size(), 4);
  EXPECT_TRUE(açıklama[0].startsWith(QStringLiteral("reader and search tool"))) << "English first";
  EXPECT_LE(açıklama[0].size(), 80);
  const QString gövde = açıklama.mid(1).join(u'\n');
  EXPECT_TRUE(gövde.contains(QStringLiteral("Turkish translations")));
  EXPECT_TRUE(gövde.contains(QStringLiteral("Türkçe mealini"))) << "the Turkish beside it";
  EXPECT_TRUE(açıklama.contains(QStringLiteral(" ."))) << "a paragraph apart";
  // dpkg-gencontrol's count over the package's own files: each file and link in KiB rounded up,
  // every folder (the root too) one KiB.
  const KomutSonucu liste = Çalıştır("dpkg-deb", {"-c", Paket});
  ASSERT_EQ(liste.kod, 0);
  static const QRegularExpression satır(
      R"(^(\S)\S+\s+\S+\s+(\d+)\s+\S+\s+\S+\s+(\S+)(?: -> (\S+))?$)");
  qint64 kib = 0;
  for (const QString& s : liste.çıktı.split(u'\n', Qt::SkipEmptyParts)) {
    const auto e = satır.match(s);
    ASSERT_TRUE(e.hasMatch()) << s.toStdString();
    if (e.captured(1) == u"d")
      kib += 1;
    else if (e.captured(1) == u"l")
      kib += (e.captured(4).toUtf8().size() + 1023) / 1024;
    else
      kib += (e.captured(2).toLongLong() + 1023) / 1024;
  }
  EXPECT_EQ(alan("Installed-Size").trimmed().toLongLong(), kib);
}

TEST_F(AçılmışPaket, VeriDosyalarıDerlenenlerinAynısıProgramÇalışır) {
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"})
    EXPECT_EQ(özet(yol(QStringLiteral("/usr/share/selvaran/") + ad)), özet(VeriKlasörü() + ad))
        << ad;
  // The program's folder holds the program alone: it reads its data from share.
  EXPECT_EQ(QDir(yol("/usr/lib/selvaran"))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"selvaran"});
  // Both folders are root's and open to all to read, as the files are.
  const KomutSonucu liste = Çalıştır("dpkg-deb", {"-c", Paket});
  for (const char* klasör : {"./usr/lib/selvaran/", "./usr/share/selvaran/"})
    EXPECT_TRUE(liste.çıktı.contains(QRegularExpression(
        QStringLiteral(R"(^drwxr-xr-x root/root\s.*\s%1$)").arg(QRegularExpression::escape(klasör)),
        QRegularExpression::MultilineOption)))
        << klasör;
  // The packaged (stripped) program runs from the package's folder through its launcher, under a
  // prefix of the test's own, and finds its data there.
  const KomutSonucu arama = Çalıştır(yol("/usr/bin/selvaran"), {"--ara", "Rabbi", "--sure", "1"});
  EXPECT_EQ(arama.kod, 0) << arama.hata.toStdString();
  EXPECT_TRUE(arama.çıktı.startsWith(QStringLiteral("1|2|"))) << arama.çıktı.toStdString();
  // It names the version the package carries.
  const QString sürüm = Çalıştır("dpkg-deb", {"-f", Paket, "Version"}).çıktı.trimmed();
  EXPECT_EQ(Çalıştır(yol("/usr/bin/selvaran"), {"--version"}).çıktı, "Selvaran " + sürüm + "\n");
}

TEST_F(AçılmışPaket, MenüGirdisiDoğrulanırTürkçeVeKendiDosyalarınıGösterir) {
  const QString girdi = yol("/usr/share/applications/" + Kimlik + ".desktop");
  const KomutSonucu denetim = Çalıştır("desktop-file-validate", {girdi});
  EXPECT_EQ(denetim.kod, 0);
  EXPECT_EQ(denetim.çıktı + denetim.hata, QString());

  const auto a = MenüAnahtarları(metin("/usr/share/applications/" + Kimlik + ".desktop"));
  for (const char* anahtar : {"Name[tr]", "GenericName[tr]", "Comment[tr]", "Keywords[tr]"})
    EXPECT_FALSE(a.value(QString::fromLatin1(anahtar)).isEmpty()) << anahtar;
  EXPECT_TRUE(a.value("Comment[tr]").contains(QRegularExpression("[çğıöşüİ]")))
      << a.value("Comment[tr]").toStdString();
  EXPECT_TRUE(a.value("Keywords[tr]").split(u';').contains(QStringLiteral("ayet")));
  EXPECT_TRUE(a.value("Categories").split(u';').contains(QStringLiteral("Education")));
  // It starts the launcher and shows the icon that the package brings.
  EXPECT_TRUE(QFileInfo(yol("/usr/bin/" + a.value("Exec").section(u' ', 0, 0))).isSymLink());
  EXPECT_TRUE(
      QFile::exists(yol("/usr/share/icons/hicolor/scalable/apps/" + a.value("Icon") + ".svg")));
}

TEST_F(AçılmışPaket, MetaBilgiDoğrulanırTürkçeÖzetVeAçıklamaTaşır) {
  const QString dosya = "/usr/share/metainfo/" + Kimlik + ".metainfo.xml";
  const KomutSonucu denetim = Çalıştır("appstreamcli", {"validate", "--no-net", yol(dosya)});
  EXPECT_EQ(denetim.kod, 0) << denetim.çıktı.toStdString();

  QXmlStreamReader xml(metin(dosya));
  QMap<QString, QString> türkçe;
  QString başlatılan;
  QString sürüm;
  QString program;
  bool içerikDerecesi = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString ad = xml.name().toString();
    if (ad == u"release") sürüm = xml.attributes().value("version").toString();
    if (ad == u"content_rating") içerikDerecesi = true;
    if (ad == u"binary") program = xml.readElementText();
    const bool tr = xml.attributes().value("xml:lang") == u"tr";
    if (ad == u"launchable") başlatılan = xml.readElementText();
    if (tr && (ad == u"summary" || ad == u"p")) türkçe[ad] += xml.readElementText().simplified();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(türkçe.value("summary").contains(QStringLiteral("Türkçe")));
  EXPECT_TRUE(türkçe.value("p").contains(QStringLiteral("ayet")));
  EXPECT_EQ(başlatılan, Kimlik + ".desktop");
  EXPECT_TRUE(QFile::exists(yol("/usr/share/applications/" + başlatılan)));
  EXPECT_EQ(sürüm, QStringLiteral(SELVARAN_SURUM));
  EXPECT_TRUE(içerikDerecesi);
  // It provides the program that the package puts on the PATH.
  EXPECT_TRUE(QFileInfo(yol("/usr/bin/" + program)).isSymLink()) << program.toStdString();
}

TEST_F(AçılmışPaket, SimgelerKendiBoyutlarında) {
  for (int boyut : SimgeBoyutları) {
    SCOPED_TRACE(boyut);
    const QImage kurulan(
        yol(QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/").arg(boyut) + Kimlik + ".png"));
    EXPECT_EQ(kurulan.size(), QSize(boyut, boyut));
    // The book's pages fill the lower middle at every size.
    EXPECT_EQ(kurulan.pixelColor(boyut / 4, boyut * 3 / 4).alpha(), 255) << "an empty picture";
  }
  QXmlStreamReader svg(metin("/usr/share/icons/hicolor/scalable/apps/" + Kimlik + ".svg"));
  ASSERT_TRUE(svg.readNextStartElement());
  EXPECT_EQ(svg.name(), u"svg");
  EXPECT_EQ(svg.attributes().value("viewBox"), u"0 0 256 256");
}

TEST_F(AçılmışPaket, TelifDosyasıÜçVeriPaketiniLisanslarıylaAnar) {
  const QString telif = metin("/usr/share/doc/selvaran/copyright");
  EXPECT_TRUE(telif.startsWith(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  for (const char* paket : {"@kmaslesa/quran_translation-turkish_rowwad_translation_centar",
                            "quran-json", "quran-meta"})
    EXPECT_TRUE(telif.contains(QString::fromLatin1(paket))) << paket;
  // Each licence named for the data file has its own stanza with its text.
  static const QRegularExpression bölüm(R"(^License: (\S+)\n (.+)$)",
                                        QRegularExpression::MultilineOption);
  QStringList lisanslar;
  for (auto it = bölüm.globalMatch(telif); it.hasNext();) lisanslar << it.next().captured(1);
  for (const char* lisans : {"ISC", "CC-BY-4.0", "MIT"})
    EXPECT_TRUE(lisanslar.contains(QString::fromLatin1(lisans))) << lisans;
  EXPECT_TRUE(telif.contains("License: ISC and CC-BY-4.0 and MIT"));
}

// Built with Debian's hardening flags and stripped of symbols and the compilers' notes, as
// readelf shows the installed program.  (Fortified calls are lintian's to check: the program
// may well call no C library function that has a checked form.)  A sanitizer build has other
// flags, and nothing of this to check.
#if SELVARAN_SERTLESTIRME
TEST_F(AçılmışPaket, ProgramSertleştirilmişVeSoyulmuş) {
  const QString program = yol("/usr/lib/selvaran/selvaran");
  const KomutSonucu bölümler = Çalıştır("readelf", {"-W", "-S", "-l", "-d", program});
  ASSERT_EQ(bölümler.kod, 0) << bölümler.hata.toStdString();
  EXPECT_FALSE(bölümler.çıktı.contains(QStringLiteral(" .comment "))) << "a .comment section";
  EXPECT_FALSE(bölümler.çıktı.contains(QStringLiteral(" .symtab "))) << "not stripped";
  EXPECT_TRUE(bölümler.çıktı.contains(QStringLiteral("GNU_RELRO"))) << "no relro";
  EXPECT_TRUE(bölümler.çıktı.contains(QRegularExpression(R"(\(FLAGS\)\s.*\bBIND_NOW\b)")))
      << "not bound now";
  const QString semboller = Çalıştır("readelf", {"-W", "--dyn-syms", program}).çıktı;
  EXPECT_TRUE(semboller.contains(QStringLiteral("__stack_chk_fail"))) << "no stack protector";
}
#endif

// A data file missing from the installed data folder is named there by the terminal commands,
// which read the data as the window does.
TEST_F(AçılmışPaket, EksikVeriDosyasıKurulumunVeriKlasöründeAnılır) {
  // The program names the folder by its real place, as it finds itself.
  const QString veri = QFileInfo(kök.path()).canonicalFilePath() + "/usr/share/selvaran/";
  QTemporaryDir çıktı;
  const QStringList komutlar[] = {
      {"--ara", "Rabbi", "--sure", "1"},
      {"--pdf", çıktı.filePath("sayfa.pdf"), "--sayfa", "604"},
  };
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"}) {
    const QString dosya = veri + QString::fromLatin1(ad);
    ASSERT_TRUE(QFile::rename(dosya, dosya + ".yok")) << ad;
    for (const QStringList& argümanlar : komutlar) {
      SCOPED_TRACE(std::string(ad) + " " + argümanlar.first().toStdString());
      const KomutSonucu sonuç = Çalıştır(yol("/usr/bin/selvaran"), argümanlar);
      EXPECT_EQ(sonuç.kod, 2);
      EXPECT_EQ(sonuç.hata, "Veri dosyası bulunamadı: " + dosya + u'\n');
      EXPECT_TRUE(sonuç.çıktı.isEmpty()) << sonuç.çıktı.left(200).toStdString();
    }
    ASSERT_TRUE(QFile::rename(dosya + ".yok", dosya));
  }
  EXPECT_FALSE(QFile::exists(çıktı.filePath("sayfa.pdf")));
  // All back in place, the same commands answer.
  const KomutSonucu pdf = Çalıştır(yol("/usr/bin/selvaran"), komutlar[1]);
  EXPECT_EQ(pdf.kod, 0) << pdf.hata.toStdString();
  EXPECT_TRUE(QFile::exists(çıktı.filePath("sayfa.pdf")));
}

// `make install` under a prefix of its own lays the files out as the package does, and the
// program finds its data there from its own place.
TEST(Kurulum, BaşkaÖnekteProgramVerisiniKendiYerindenBulur) {
  QTemporaryDir hedef;
  ASSERT_TRUE(hedef.isValid());
  const QString önek = QStringLiteral("/opt/selvaran-2");
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert("DESTDIR", hedef.path());
  const KomutSonucu kurma =
      Çalıştır(SELVARAN_CMAKE, {"--install", SELVARAN_DERLEME_KLASORU, "--prefix", önek}, ortam);
  ASSERT_EQ(kurma.kod, 0) << kurma.hata.toStdString();
  const QString kök = hedef.path() + önek;
  EXPECT_TRUE(QFileInfo(kök + "/lib/selvaran/selvaran").isExecutable());
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"}) {
    EXPECT_FALSE(QFile::exists(kök + "/lib/selvaran/" + ad)) << ad;
    EXPECT_EQ(özet(kök + "/share/selvaran/" + ad), özet(VeriKlasörü() + ad)) << ad;
    struct stat durum {};
    ASSERT_EQ(::stat(QFile::encodeName(kök + "/share/selvaran/" + ad).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0444u) << ad;
  }
  const KomutSonucu arama = Çalıştır(kök + "/bin/selvaran", {"--ara", "Rabbi", "--sure", "1"});
  EXPECT_EQ(arama.kod, 0) << arama.hata.toStdString();
  EXPECT_TRUE(arama.çıktı.startsWith(QStringLiteral("1|2|"))) << arama.çıktı.toStdString();
}

namespace {
QString Açılmış(const QString& gzYolu) { return Çalıştır("gzip", {"-dc", gzYolu}).çıktı; }
}  // namespace

// The changelog in Debian's format, its last entry this version, of the same day as the
// metainfo's release.
TEST_F(AçılmışPaket, DeğişiklikGünlüğüDebianBiçimindeBuSürümle) {
  QTemporaryDir yer;
  const QString günlük = yer.filePath("changelog");
  {
    QFile dosya(günlük);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(Açılmış(yol("/usr/share/doc/selvaran/changelog.gz")).toUtf8());
  }
  const KomutSonucu ayrıştırma = Çalıştır("dpkg-parsechangelog", {"-l", günlük});
  ASSERT_EQ(ayrıştırma.kod, 0) << ayrıştırma.hata.toStdString();
  EXPECT_TRUE(ayrıştırma.hata.isEmpty()) << ayrıştırma.hata.toStdString();
  QMap<QString, QString> alanlar;
  for (const QString& satır : ayrıştırma.çıktı.split(u'\n'))
    if (satır.indexOf(u':') > 0 && !satır.startsWith(u' '))
      alanlar.insert(satır.section(u':', 0, 0), satır.section(u':', 1).trimmed());
  EXPECT_EQ(alanlar.value("Source"), QStringLiteral("selvaran"));
  EXPECT_EQ(alanlar.value("Version"),
            Çalıştır("dpkg-deb", {"-f", Paket, "Version"}).çıktı.trimmed());
  const QString tarih =
      Çalıştır("date", {"-u", "-d", alanlar.value("Date"), "+%Y-%m-%d"}).çıktı.trimmed();
  const QString metaBilgi = metin("/usr/share/metainfo/" + Kimlik + ".metainfo.xml");
  EXPECT_TRUE(metaBilgi.contains(
      QStringLiteral("version=\"%1\" date=\"%2\"").arg(alanlar.value("Version"), tarih)))
      << tarih.toStdString();
}

// Both manual pages render without a warning and describe every option the program's usage
// lists, found by man as a reader asks for them.
TEST_F(AçılmışPaket, KılavuzSayfalarıUyarısızVeHerSeçeneğiAnlatır) {
  QStringList seçenekler;
  const QString kullanım = Çalıştır(yol("/usr/bin/selvaran"), {"--yardim"}).çıktı;
  static const QRegularExpression seçenek(R"(--[a-z]+)");
  for (auto it = seçenek.globalMatch(kullanım); it.hasNext();) seçenekler << it.next().captured();
  seçenekler.removeDuplicates();
  for (const char* beklenen :
       {"--ara", "--ayet", "--ceviri", "--sure", "--yardim", "--help", "--surum", "--version"})
    EXPECT_TRUE(seçenekler.contains(QString::fromLatin1(beklenen))) << beklenen;

  struct Sayfa {
    const char* dil;  // for man -L
    const char* yol;
    QStringList başlıklar;
    const char* ad;  // in the NAME line
  };
  const Sayfa sayfalar[] = {
      {"en",
       "/usr/share/man/man1/selvaran.1.gz",
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT", "FILES"},
       "read and search two Turkish translations of the Quran"},
      {"tr",
       "/usr/share/man/tr/man1/selvaran.1.gz",
       {"AD", "ÖZET", "AÇIKLAMA", "SEÇENEKLER", "ÇIKIŞ DURUMU", "ORTAM", "DOSYALAR"},
       "iki Türkçe mealini okuma ve arama programı"},
  };
  for (const Sayfa& sayfa : sayfalar) {
    SCOPED_TRACE(sayfa.dil);
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("MANWIDTH", "80");
    const KomutSonucu denetim =
        Çalıştır("man", {"--warnings", "-l", yol(QString::fromLatin1(sayfa.yol))}, ortam);
    EXPECT_EQ(denetim.kod, 0);
    EXPECT_EQ(denetim.hata, QString());
    const QString metin = denetim.çıktı;
    for (const QString& başlık : sayfa.başlıklar)
      EXPECT_TRUE(metin.contains(
          QRegularExpression("^" + başlık + "$", QRegularExpression::MultilineOption)))
          << başlık.toStdString();
    for (const QString& s : seçenekler) EXPECT_TRUE(metin.contains(s)) << s.toStdString();
    EXPECT_TRUE(metin.contains("--arapca"));
    for (const char* yer :
         {"/usr/lib/selvaran/", "/usr/share/selvaran/", ".config/Pirimtel/Selvaran.ini",
          ".local/share/Pirimtel/Selvaran/kurulum-*/Zedoz", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
          "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"})
      EXPECT_TRUE(metin.contains(QString::fromLatin1(yer))) << yer;

    // man finds the page by the language it is asked in.
    ortam.insert("MANPATH", yol("/usr/share/man"));
    const KomutSonucu bulunan = Çalıştır("man", {"-L", sayfa.dil, "selvaran"}, ortam);
    EXPECT_EQ(bulunan.kod, 0) << bulunan.hata.toStdString();
    EXPECT_TRUE(bulunan.çıktı.contains(QString::fromUtf8(sayfa.ad))) << bulunan.çıktı.toStdString();
  }
}
