/*
 * Each Sor overload calls an answerer kept in a function-local static std::function, which starts
 * as the real modal dialog. The replace functions swap a new answerer in with std::exchange and
 * hand back the old one, so a test can answer and then put the dialog back. Cancelling gives
 * nullopt, or an empty path for files.
 */
#include "okuyucu_sorulari.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

std::optional<QString> metinDiyaloğu(QWidget* sahip, const MetinSorusu& soru) {
  // A single line goes through QInputDialog, where tamam tells a cancel apart from an accepted
  // empty text.
  if (!soru.çokSatırlı) {
    bool tamam = false;
    const QString yanıt = QInputDialog::getText(sahip, soru.başlık, soru.etiket, QLineEdit::Normal,
                                                soru.metin, &tamam);
    return tamam ? std::optional(yanıt) : std::nullopt;
  }
  // The dialog lives on the stack and owns its children, which are destroyed with it on return;
  // the text is read after exec while they still exist.
  QDialog diyalog(sahip);
  diyalog.setWindowTitle(soru.başlık);
  auto* düzen = new QVBoxLayout(&diyalog);
  auto* etiket = new QLabel(soru.etiket, &diyalog);
  auto* kutu = new QPlainTextEdit(soru.metin, &diyalog);
  kutu->setAccessibleName(soru.etiket);
  etiket->setBuddy(kutu);
  auto* düğmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &diyalog);
  QObject::connect(düğmeler, &QDialogButtonBox::accepted, &diyalog, &QDialog::accept);
  QObject::connect(düğmeler, &QDialogButtonBox::rejected, &diyalog, &QDialog::reject);
  // Enter starts a new line in the box; Ctrl+Enter keeps the text, as in other note editors.
  for (const QKeySequence& tuş :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
    QObject::connect(new QShortcut(tuş, &diyalog), &QShortcut::activated, &diyalog,
                     &QDialog::accept);
  düzen->addWidget(etiket);
  düzen->addWidget(kutu);
  düzen->addWidget(düğmeler);
  diyalog.resize(480, 300);
  if (diyalog.exec() != QDialog::Accepted) return std::nullopt;
  return kutu->toPlainText();
}

std::optional<std::optional<QDate>> tarihDiyaloğu(QWidget* sahip, const TarihSorusu& soru) {
  QDialog diyalog(sahip);
  diyalog.setWindowTitle(soru.başlık);
  auto* düzen = new QVBoxLayout(&diyalog);
  // An invalid preset date opens the box on today.
  auto* kutu = new QDateEdit(soru.tarih.isValid() ? soru.tarih : QDate::currentDate(), &diyalog);
  kutu->setCalendarPopup(true);
  kutu->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
  auto* yok = new QCheckBox(QStringLiteral("Tarih yok"), &diyalog);
  // The "Tarih yok" box is shown only when no date is allowed, and it starts checked when no date
  // was given.
  yok->setVisible(soru.boşOlabilir);
  yok->setChecked(soru.boşOlabilir && !soru.tarih.isValid());
  QObject::connect(yok, &QCheckBox::toggled, kutu, &QWidget::setDisabled);
  // setChecked ran before the connection, so no toggled signal fired; the starting state is
  // applied here.
  kutu->setDisabled(yok->isChecked());
  auto* düğmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &diyalog);
  QObject::connect(düğmeler, &QDialogButtonBox::accepted, &diyalog, &QDialog::accept);
  QObject::connect(düğmeler, &QDialogButtonBox::rejected, &diyalog, &QDialog::reject);
  düzen->addWidget(new QLabel(soru.etiket, &diyalog));
  düzen->addWidget(kutu);
  düzen->addWidget(yok);
  düzen->addWidget(düğmeler);
  if (diyalog.exec() != QDialog::Accepted) return std::nullopt;
  // When no date is not allowed, the box is hidden and unchecked, so an accepted dialog always
  // gives a date.
  return yok->isChecked() ? std::optional<QDate>() : std::optional<QDate>(kutu->date());
}

// Each answerer is made on first use, whether by Sor or by a replace function.
MetinYanıtı& metinYanıtı() {
  static MetinYanıtı y = metinDiyaloğu;
  return y;
}
TarihYanıtı& tarihYanıtı() {
  static TarihYanıtı y = tarihDiyaloğu;
  return y;
}
SayıYanıtı& sayıYanıtı() {
  static SayıYanıtı y = [](QWidget* sahip, const SayıSorusu& s) -> std::optional<int> {
    bool tamam = false;
    const int sayı =
        QInputDialog::getInt(sahip, s.başlık, s.etiket, s.değer, s.en, s.çok, 1, &tamam);
    return tamam ? std::optional(sayı) : std::nullopt;
  };
  return y;
}
DosyaYanıtı& dosyaYanıtı() {
  static DosyaYanıtı y = [](QWidget* sahip, const DosyaSorusu& s) {
    // Saving and opening both show only .json files.
    const QString süzgeç = QStringLiteral("JSON dosyaları (*.json)");
    return s.kaydet ? QFileDialog::getSaveFileName(sahip, s.başlık, s.önerilen, süzgeç)
                    : QFileDialog::getOpenFileName(sahip, s.başlık, s.önerilen, süzgeç);
  };
  return y;
}

}  // namespace

std::optional<QString> Sor(QWidget* sahip, const MetinSorusu& soru) {
  return metinYanıtı()(sahip, soru);
}
std::optional<std::optional<QDate>> Sor(QWidget* sahip, const TarihSorusu& soru) {
  return tarihYanıtı()(sahip, soru);
}
std::optional<int> Sor(QWidget* sahip, const SayıSorusu& soru) { return sayıYanıtı()(sahip, soru); }
QString Sor(QWidget* sahip, const DosyaSorusu& soru) { return dosyaYanıtı()(sahip, soru); }

// Returns the answerer that was in place before the swap.
MetinYanıtı MetinYanıtınıDeğiştir(MetinYanıtı yeni) {
  return std::exchange(metinYanıtı(), std::move(yeni));
}
TarihYanıtı TarihYanıtınıDeğiştir(TarihYanıtı yeni) {
  return std::exchange(tarihYanıtı(), std::move(yeni));
}
SayıYanıtı SayıYanıtınıDeğiştir(SayıYanıtı yeni) {
  return std::exchange(sayıYanıtı(), std::move(yeni));
}
DosyaYanıtı DosyaYanıtınıDeğiştir(DosyaYanıtı yeni) {
  return std::exchange(dosyaYanıtı(), std::move(yeni));
}
