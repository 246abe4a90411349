// Key preview, the focus convention and the key rules of the three text boxes.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ana_form.h"
#include "mesaj_kutusu.h"
#include "odak_kurali.h"
#include "tus_kurallari.h"
#include "yerlesim.h"
#include "zengin_metin_kutusu.h"

namespace {

// Both the main Return key and the keypad Enter count.
bool EnterMi(const QKeyEvent* olay) {
  return olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
}

// A key that types a character (Backspace and control chords included); Tab, Delete and
// movement keys are not characters and pass every rule untouched.
bool KarakterMi(const QKeyEvent* olay) {
  const QString metin = olay->text();
  // Keys that give no text, such as arrows or function keys, or that give several characters, are
  // not characters.
  if (metin.size() != 1) return false;
  const QChar c = metin.front();
  // Escape's character is left out as well, so Escape reaches its own rule untouched.
  return c != u'\t' && c != QChar(0x7F) && c != QChar(0x1B);
}

// Puts a replacement where the typed character would have gone.
bool Değiştir(QLineEdit* kutu, const QKeyEvent* olay, const QString& yeni) {
  // When the rule returns the typed character unchanged, the key goes on and the box types it
  // itself. Otherwise the replacement is inserted at the cursor, replacing any selection, and the
  // key is consumed; an empty replacement therefore swallows the key.
  if (yeni == olay->text()) return false;
  kutu->insert(yeni);
  return true;
}

}  // namespace

// Keys consumed by TuşBasıldı stop here. Focus events always go on to the base filter after the
// caption colouring.
bool AnaForm::eventFilter(QObject* nesne, QEvent* olay) {
  switch (olay->type()) {
    case QEvent::KeyPress:
      if (TuşBasıldı(nesne, static_cast<QKeyEvent*>(olay))) return true;
      break;
    case QEvent::FocusIn:
      OdakDeğişti(nesne, true);
      break;
    case QEvent::FocusOut:
      OdakDeğişti(nesne, false);
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(nesne, olay);
}

// Escape reaches here when no filtered control handled it, for example when the window itself has
// focus.
void AnaForm::keyPressEvent(QKeyEvent* olay) {
  if (olay->key() == Qt::Key_Escape) {
    ÇıkışSorusu();
    return;
  }
  QMainWindow::keyPressEvent(olay);
}

bool AnaForm::TuşBasıldı(QObject* nesne, QKeyEvent* olay) {
  // Escape asks about quitting from any filtered control, ahead of every other rule.
  if (olay->key() == Qt::Key_Escape) {
    ÇıkışSorusu();
    return true;
  }
  // The keyword box is checked before the Enter rule, so its Enter searches instead of moving
  // focus.
  if (nesne == AnahtarSözcüğeGöreBulKutusu) return AnahtarSözcükTuşu(olay);
  // Enter moves to the next control in tab order for a control with a buddy caption or for any of
  // the four radio buttons.
  if (EnterMi(olay) && EnterİleİlerlerMi(nesne)) {
    focusNextPrevChild(true);
    return true;
  }
  if (nesne == AdaGöreSureBulKutusu) return AdKutusuTuşu(olay);
  if (nesne == AyetBulKutusu) return AyetKutusuTuşu(olay);
  return false;
}

bool AnaForm::AnahtarSözcükTuşu(QKeyEvent* olay) {
  // Enter searches even with one character, so that the length message can say why not.
  if (EnterMi(olay)) {
    if (!AnahtarSözcüğeGöreBulKutusu->text().isEmpty()) SuredeBul();
    // Returning false lets the box see Enter too, whether or not a search ran.
    return false;
  }
  if (!KarakterMi(olay)) return false;
  return Değiştir(AnahtarSözcüğeGöreBulKutusu, olay, AnahtarSözcükKarakteri(olay->text()));
}

bool AnaForm::AdKutusuTuşu(QKeyEvent* olay) {
  if (!KarakterMi(olay)) return false;
  return Değiştir(AdaGöreSureBulKutusu, olay, AdKutusuKarakteri(olay->text()));
}

bool AnaForm::AyetKutusuTuşu(QKeyEvent* olay) {
  // A key is blocked only when it is a character the verse box does not accept; non-characters
  // always pass.
  return KarakterMi(olay) && !AyetKutusunaGirerMi(olay->text());
}

bool AnaForm::EnterİleİlerlerMi(QObject* nesne) const {
  return OdakEtiketi(nesne) != nullptr || nesne == KurandakiSırayaGöreSeçeneği ||
         nesne == İnişSırasınaGöreSeçeneği || nesne == ÇeviriSeçeneği1 || nesne == ÇeviriSeçeneği2;
}

QLabel* AnaForm::OdakEtiketi(QObject* nesne) const {
  if (nesne == AnahtarSözcüğeGöreBulKutusu) return nullptr;  // its own rules, not Enter's
  // Every Etiket entry must already exist, since each one is dereferenced.
  for (QLabel* etiket : Etiket) {
    if (etiket->buddy() == nesne) return etiket;
  }
  return nullptr;
}

void AnaForm::OdakDeğişti(QObject* nesne, bool geldi) {
  // The keyword box goes straight to Etiket[10], since OdakEtiketi excludes it.
  QLabel* etiket = nesne == AnahtarSözcüğeGöreBulKutusu ? Etiket[10] : OdakEtiketi(nesne);
  if (!etiket) return;
  OdakEtiketiniBoya(etiket, geldi);
  // On focus out only the caption colour changes.
  if (!geldi) return;
  // The whole text is selected on entry, so typing replaces it.
  if (auto* kutu = qobject_cast<QLineEdit*>(nesne)) kutu->selectAll();
  for (std::uint8_t i = 0; i < AyetMetniKutusu.size(); ++i) {
    // Records which verse box had focus last; the context menu acts on that box. This is reached
    // only because Etiket[8] and Etiket[9] are the boxes' buddies: a control with no caption
    // returns above.
    if (nesne == AyetMetniKutusu[i]) EtkinMetinKutusu = i;
  }
}

void AnaForm::ÇıkışSorusu() {
  MesajKutusunuOrtala();
  const MesajYanıtı yanıt =
      MesajKutusuGöster(MesajSimgesi::Soru, "Programdan çıkmak istediğinizden emin misiniz?",
                        MesajDüğmeleri::EvetHayır);
  // The window closes only on Yes, and closing then runs closeEvent with its saving steps.
  if (yanıt == MesajYanıtı::Evet) close();
}
