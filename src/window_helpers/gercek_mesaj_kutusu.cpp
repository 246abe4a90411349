/*
 * Builds the program's message boxes from a Mesaj: a QMessageBox subclass that can recentre itself
 * on show, given an icon, the text, optional details, and either Yes/No or a single button
 * relabelled in Turkish. The caller owns the returned box and decides how to show it.
 */
#include "gercek_mesaj_kutusu.h"

#include <QAbstractButton>
#include <QShowEvent>
#include <optional>

namespace {
// Moves itself after the box has sized itself, before the window is mapped.
class OrtalananKutu : public QMessageBox {
 public:
  explicit OrtalananKutu(std::optional<QRect> başvuru) : başvuru_(başvuru) {}

 protected:
  void showEvent(QShowEvent* olay) override {
    QMessageBox::showEvent(olay);
    // The base showEvent runs first, so the frame size used for centring is final; without a
    // reference rectangle Qt's own placement stands.
    if (başvuru_) move(OrtalanmışKonum(*başvuru_, frameGeometry().size()));
  }

 private:
  std::optional<QRect> başvuru_;
};

QMessageBox::Icon QtSimgesi(MesajSimgesi simge) {
  switch (simge) {
    case MesajSimgesi::Soru:
      return QMessageBox::Question;
    case MesajSimgesi::Bilgi:
      return QMessageBox::Information;
    case MesajSimgesi::Kritik:
      // Critical falls out of the switch, so a value outside the three listed still gets an icon.
      break;
  }
  return QMessageBox::Critical;
}
}  // namespace

std::unique_ptr<QMessageBox> MesajKutusuOluştur(const Mesaj& mesaj) {
  auto kutu = std::make_unique<OrtalananKutu>(mesaj.ortalamaPenceresi);
  kutu->setWindowTitle(QStringLiteral(SELVARAN_URUN_ADI));
  kutu->setIcon(QtSimgesi(mesaj.simge));
  kutu->setText(mesaj.metin);
  // An empty detail adds no details section.
  if (!mesaj.ayrıntı.isEmpty()) kutu->setDetailedText(mesaj.ayrıntı);
  if (mesaj.düğmeler == MesajDüğmeleri::EvetHayır) {
    kutu->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    kutu->setDefaultButton(QMessageBox::Yes);
    // The whole interface is Turkish, whatever translations the system has.
    kutu->button(QMessageBox::Yes)->setText(QStringLiteral("&Evet"));
    kutu->button(QMessageBox::No)->setText(QStringLiteral("&Hayır"));
  } else {
    kutu->setStandardButtons(QMessageBox::Ok);
    // "Tamam" carries no '&', so this button has no access key.
    kutu->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
  }
  return kutu;
}
