// The terminal's PDF: the pages "PDF Olarak Kaydet" writes from the reading window, written by
// the program without a window or a display, and its answers to what it cannot do.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "okuma_duzenegi.h"
#include "pdf_istegi.h"
#include "veri_kopyasi.h"

namespace {

// One run of the built program: its exit code, -1 when it timed out or did not end normally, and
// what it wrote to standard error.
struct Çıkış {
  int kod = -1;
  QString hata;
};

// The built program, as a user runs it on a terminal: no display, nothing but the arguments.
Çıkış Çalıştır(const QStringList& args) {
  // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM from the inherited environment leaves
  // the program no display to fall back on, so a PDF run that still needs one fails here even on a
  // desktop session.
  QProcess süreç;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.remove(QStringLiteral("DISPLAY"));
  ortam.remove(QStringLiteral("WAYLAND_DISPLAY"));
  ortam.remove(QStringLiteral("QT_QPA_PLATFORM"));
  süreç.setProcessEnvironment(ortam);
  süreç.start(ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)), args);
  // A run still going after two minutes is killed and reaped; the default result then has code -1
  // and an empty error text, which fails any check for 0 or 2.
  if (!süreç.waitForFinished(120000)) {
    süreç.kill();
    süreç.waitForFinished();
    return {};
  }
  // A crash reports -1 instead of whatever exitCode holds, so it cannot pass as success.
  return {süreç.exitStatus() == QProcess::NormalExit ? süreç.exitCode() : -1,
          QString::fromUtf8(süreç.readAllStandardError())};
}

// Returns a tool's standard output; if the tool is missing or times out, this is whatever was
// read, possibly empty.
QString Çıktısı(const QString& program, const QStringList& args) {
  QProcess süreç;
  süreç.start(program, args);
  süreç.waitForFinished(60000);
  return QString::fromUtf8(süreç.readAllStandardOutput());
}

// What a reader of the file meets: its pages' text, and how many pages and of what size.
QString Sayfalar(const QString& pdf) {
  // Only the Pages and Page size lines are kept, with whitespace collapsed, because other pdfinfo
  // lines, such as the creation date, can differ between two files holding the same pages.
  const QString bilgi = Çıktısı(QStringLiteral("pdfinfo"), {pdf});
  QStringList özet;
  for (const QString& satır : bilgi.split(u'\n'))
    if (satır.startsWith(QStringLiteral("Pages:")) ||
        satır.startsWith(QStringLiteral("Page size:")))
      özet << satır.simplified();
  return özet.join(u'\n') + u'\n' +
         Çıktısı(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

using PdfKomutu = OkumaDüzeneği;

// Each case writes one sura twice, from the window's menu and from the terminal with the matching
// options, and the two files must agree in page count, page size and text.
TEST_F(PdfKomutu, PencereninKaydettiğiSayfalarıPencereAçmadanYazar) {
  OkumaPenceresi& p = Aç();
  QTemporaryDir klasör;
  const struct {
    const char* sure;
    QStringList seçenekler;
    QList<MetinTürü> gizlenen;
  } durumlar[] = {
      {"Fatiha", {"--sure", "1"}, {}},
      {"Yasin",
       {"--sure", "36", "--arapca-yok", "--ceviri", "2"},
       {MetinTürü::Arapça, MetinTürü::Çeviri1}},
      {"İhlas", {"--ceviri", "1", "--sure", "112"}, {MetinTürü::Çeviri2}},
  };
  for (const auto& d : durumlar) {
    // Every kind is shown first, then the case's kinds hidden, so no case inherits the toggles of
    // the one before.
    for (const MetinTürüTanımı& t : MetinTürleri()) p.TürüGöster(t.tür, true);
    for (const MetinTürü tür : d.gizlenen) p.TürüGöster(tür, false);
    AnaPenceredeSeç(d.sure, 1);
    const QString pencereden = klasör.filePath(QString(d.sure) + "-pencere.pdf");
    // The file question is answered with the target path; the previous asker is kept and put back
    // right after the trigger, so the replacement does not reach later cases.
    const auto eski =
        OkumaPenceresi::DosyaSorusunuDeğiştir([&](QWidget*, const QString&) { return pencereden; });
    p.PdfMenüsü->trigger();
    OkumaPenceresi::DosyaSorusunuDeğiştir(eski);
    ASSERT_TRUE(QFile::exists(pencereden)) << d.sure;

    const QString uçbirimden = klasör.filePath(QString(d.sure) + "-ucbirim.pdf");
    // The case's options follow "--pdf path" in their own order; İhlas gives --ceviri before
    // --sure.
    const Çıkış ç = Çalıştır(QStringList{"--pdf", uçbirimden} + d.seçenekler);
    EXPECT_EQ(ç.kod, 0) << d.sure << ": " << ç.hata.toStdString();
    const QString sayfalar = Sayfalar(uçbirimden);
    // A count starting with 1 to 9 rules out zero pages and an empty pdfinfo result before the two
    // files are compared.
    EXPECT_TRUE(sayfalar.contains(QRegularExpression("Pages: [1-9]"))) << sayfalar.toStdString();
    EXPECT_EQ(sayfalar, Sayfalar(pencereden)) << d.sure;
  }
  EXPECT_TRUE(mesajlar_.empty());
}

// Each bad run must exit with 2 and name its problem on standard error; the final check shows that
// no run, including those with valid arguments, left a file in the folder.
TEST(PdfKomutuHataları, YazılamayanDosyaVeYanlışKullanımİkiİleBiter) {
  QTemporaryDir klasör;
  // The parent folder does not exist, so the file cannot be created.
  const QString yok = klasör.filePath("olmayan-klasor/fatiha.pdf");
  const struct {
    QStringList args;
    QString ileti;
  } durumlar[] = {
      {{"--pdf", yok, "--sure", "1"}, "PDF dosyası yazılamadı: " + yok},
      {{"--pdf", klasör.filePath("a.pdf")}, "Yazılacak sure verilmedi: --sure N"},
      {{"--pdf", klasör.filePath("a.pdf"), "--sure", "115"},
       "Sure numarası 1 ile 114 arasında olmalı: 115"},
      {{"--pdf", klasör.filePath("a.pdf"), "--sure", "1", "--ceviri", "3"},
       "Çeviri numarası 1 ya da 2 olmalı: 3"},
      {{"--pdf", klasör.filePath("a.pdf"), "--sure", "1", "--ara", "rahmet"},
       "Bilinmeyen argüman: --ara"},
      {{"--sure", "1", "--pdf"}, "--pdf için bir değer gerekli."},
  };
  for (const auto& d : durumlar) {
    const Çıkış ç = Çalıştır(d.args);
    EXPECT_EQ(ç.kod, 2) << d.args.join(u' ').toStdString();
    EXPECT_TRUE(ç.hata.contains(d.ileti)) << ç.hata.toStdString();
  }
  EXPECT_EQ(QDir(klasör.path()).entryList(QDir::Files), QStringList{}) << "no file left behind";
}

// Options are accepted in any order, each at most once; without --ceviri no translation is set,
// and a second --sure yields no request and sets hata to that message.
TEST(PdfİsteğiniOku, SeçeneklerHerSıradaBirKez) {
  QString hata;
  const auto istek = PdfİsteğiniOku({"--arapca-yok", "--sure", "2", "--pdf", "b.pdf"}, hata);
  ASSERT_TRUE(istek) << hata.toStdString();
  EXPECT_EQ(istek->dosya, "b.pdf");
  EXPECT_EQ(istek->no, 2);
  EXPECT_FALSE(istek->arapça);
  EXPECT_FALSE(istek->çeviri.has_value());
  EXPECT_FALSE(PdfİsteğiniOku({"--pdf", "a.pdf", "--sure", "1", "--sure", "2"}, hata));
  EXPECT_EQ(hata, "--sure birden çok kez verildi.");
  // Only a --pdf argument makes a PDF request; "pdf" as the value of another option does not.
  EXPECT_TRUE(PdfİsteğiMi({"--sure", "1", "--pdf", "x"}));
  EXPECT_FALSE(PdfİsteğiMi({"--ara", "pdf"}));
}

}  // namespace
