/*
 * A dialog where the reader types a place to go. Accepting parses the text against the sura names
 * and Mushaf places. A failed parse shows the error in red under the box and keeps the dialog
 * open. A successful one closes it and reports the target through gidildi.
 */
#include "git_kutusu.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// adlar is kept as its own copy, but yerler is held by reference and must outlive the dialog.
GitKutusu::GitKutusu(const QList<SureAdı>& adlar, const MushafYerleri& yerler, QWidget* üst)
    : QDialog(üst), adlar_(adlar), yerler_(yerler) {
  setWindowTitle(QStringLiteral("Git"));
  auto* düzen = new QVBoxLayout(this);
  auto* etiket = new QLabel(QStringLiteral("&Ayet, sure, cüz ya da sayfa:"), this);
  Kutu = new QLineEdit(this);
  Kutu->setAccessibleName(QStringLiteral("Gidilecek yer"));
  Kutu->setPlaceholderText(QStringLiteral("2:255, Bakara 255, cüz 15, sayfa 293"));
  etiket->setBuddy(Kutu);
  Mesaj = new QLabel(this);
  Mesaj->setAccessibleName(QStringLiteral("Git iletisi"));
  Mesaj->setWordWrap(true);
  Mesaj->setStyleSheet(QStringLiteral("color: #a00000"));
  Mesaj->hide();
  auto* düğmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  düğmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Git"));
  düğmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
  // The buttons call accept(), so Ok runs through the override below.
  connect(düğmeler, &QDialogButtonBox::accepted, this, [this] { accept(); });
  connect(düğmeler, &QDialogButtonBox::rejected, this, [this] { reject(); });
  // Any edit hides an error left from the last try.
  connect(Kutu, &QLineEdit::textChanged, Mesaj, &QLabel::hide);
  düzen->addWidget(etiket);
  düzen->addWidget(Kutu);
  düzen->addWidget(Mesaj);
  düzen->addWidget(düğmeler);
  setMinimumWidth(360);
}

void GitKutusu::accept() {
  QString hata;
  const std::optional<GitmeHedefi> hedef = GitmeİfadesiniOku(Kutu->text(), adlar_, yerler_, hata);
  if (!hedef) {
    Mesaj->setText(hata);
    Mesaj->show();
    // The text is selected so that typing replaces the entry that failed.
    Kutu->selectAll();
    return;
  }
  // The dialog is closed before gidildi runs.
  QDialog::accept();
  if (gidildi) gidildi(*hedef);
}
