/*
 * Gives each end-to-end test its own X screen and an emptied screenshot folder named after the
 * test. Screenshots are numbered in the order they are taken. The focus and closing helpers use a
 * window manager when one is asked for, and otherwise hand the focus over directly.
 */
#include "duzenek.h"

#include <QDir>

void UçtanUçDüzenek::SetUp() {
  // A machine without Xvfb or openbox skips these tests rather than failing them.
  if (!XEkranı::VarMı()) GTEST_SKIP() << "Xvfb is not installed";
  if (PencereYöneticisiyle() && !XEkranı::PencereYöneticisiVarMı())
    GTEST_SKIP() << "openbox is not installed";
  ekran_ = std::make_unique<XEkranı>(PencereYöneticisiyle());
  const auto* bilgi = ::testing::UnitTest::GetInstance()->current_test_info();
  QString ad =
      QString::fromUtf8(bilgi->test_suite_name()) + u'.' + QString::fromUtf8(bilgi->name());
  // A parameterized name contains a slash, e.g. "AyarYazılamaz.KapanışSürer/AyarDosyasiBirKlasor",
  // which would otherwise open a subfolder.
  ad.replace(u'/', u'_');
  çıktıKlasörü_ = QStringLiteral(SELVARAN_E2E_CIKTI "/") + ad;
  QDir(çıktıKlasörü_).removeRecursively();
  QDir().mkpath(çıktıKlasörü_);
}

QString UçtanUçDüzenek::Görüntü(const QString& ad, const QString& pencere) {
  // The counter is padded to two digits, so the third screenshot is "03-acik.png" and the files
  // sort in the order they were taken.
  const QString yol =
      QStringLiteral("%1/%2-%3.png").arg(çıktıKlasörü_).arg(++sıra_, 2, 10, QChar(u'0')).arg(ad);
  ekran_->Görüntü(yol, pencere);
  return yol;
}

void UçtanUçDüzenek::Odakla(const QString& pencere) {
  // With a window manager the focus is only waited for and checked; the failure message names the
  // window that has it instead.
  if (!PencereYöneticisiyle()) {
    ekran_->Odakla(pencere);
    return;
  }
  EXPECT_TRUE(ekran_->EtkinOlmasınıBekle(pencere))
      << "the window manager left the keyboard with " << ekran_->EtkinPencere().toStdString()
      << " (" << ekran_->PencereAdı(ekran_->EtkinPencere()).toStdString() << "), not with "
      << pencere.toStdString() << " (" << ekran_->PencereAdı(pencere).toStdString() << ")";
}

QString UçtanUçDüzenek::AnaPencereyiBekle() {
  const QString pencere = ekran_->PencereBekle(AnaPencereDeseni());
  // When no main window comes, a screenshot of the whole screen shows what came up in its place.
  if (!pencere.isEmpty())
    Odakla(pencere);
  else
    Görüntü(QStringLiteral("ana-pencere-yok"));  // what the screen showed instead
  return pencere;
}

void UçtanUçDüzenek::EscapeİleKapat(const QString& anaPencere, QProcess& süreç) {
  Odakla(anaPencere);
  ekran_->Tuşla(QStringLiteral("Escape"));
  const QString soru = ekran_->PencereBekle(MesajKutusuDeseni());
  ASSERT_FALSE(soru.isEmpty()) << "Escape asked nothing";
  Görüntü(QStringLiteral("cikis-sorusu"), soru);
  Odakla(soru);
  ekran_->Tuşla(QStringLiteral("Return"));
  ASSERT_TRUE(BitmesiniBekle(süreç)) << "the program did not end after Yes";
}

std::string BitişMetni(const QProcess& süreç) {
  // Any state other than NotRunning, including Starting, is reported as still running.
  if (süreç.state() != QProcess::NotRunning) return "still runs";
  return süreç.exitStatus() == QProcess::CrashExit
             ? "ended by a signal"
             : "exit code " + std::to_string(süreç.exitCode());
}
