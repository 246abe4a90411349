// Qt's own dialogs speak Turkish once the program has loaded Qt's translations.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "qt_cevirisi.h"

namespace {

QStringList Düğmeler(const QWidget& pencere) {
  QStringList yazılar;
  for (const QPushButton* düğme : pencere.findChildren<QPushButton*>())
    yazılar << düğme->text().remove(u'&');
  return yazılar;
}

TEST(QtÇevirisi, KaydetmePenceresiTürkçeKonuşur) {
  // The dialog Qt draws itself, as on a desktop without a file dialog of its own.
  const auto pencere = [] {
    auto d = std::make_unique<QFileDialog>(nullptr, QStringLiteral("PDF Olarak Kaydet"));
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(QFileDialog::AcceptSave);
    return d;
  };
  EXPECT_TRUE(Düğmeler(*pencere()).contains("Save")) << "English before";
  ASSERT_TRUE(QtÇevirileriniYükle()) << "qt6-translations-l10n";
  EXPECT_TRUE(QtÇevirileriniYükle()) << "a second call is harmless";
  const auto kaydet = pencere();
  const QStringList düğmeler = Düğmeler(*kaydet);
  EXPECT_TRUE(düğmeler.contains("Kaydet")) << düğmeler.join(", ").toStdString();
  EXPECT_TRUE(düğmeler.contains("İptal")) << düğmeler.join(", ").toStdString();
  EXPECT_FALSE(düğmeler.contains("Save"));
  QStringList etiketler;
  for (const QLabel* etiket : kaydet->findChildren<QLabel*>()) etiketler << etiket->text();
  EXPECT_FALSE(etiketler.join(' ').contains("File name")) << etiketler.join(", ").toStdString();
}

}  // namespace
