// The dialog's controls at their layout places, in twips.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ayarlar_formu.h"
#include "kutu_cercevesi.h"
#include "twip.h"
#include "yazi_sigdirma.h"

namespace {

constexpr double TasarımPuntosu = 8.25;
const QColor TasarımAltlıkRengi(0xE0, 0xE0, 0xE0);

// The captions end at one right edge, beside their lists.
QLabel* EtiketKur(QWidget* üst, const QString& metin, int sol, int tepe, int genişlik) {
  auto* etiket = Yerleştir(new QLabel(metin, üst), sol, tepe, genişlik, 195);
  etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Sığdır(etiket, metin);
  return etiket;
}

// Drop-down lists: an entry is picked, never typed, and the entries keep their order.
QComboBox* ListeKur(QWidget* üst, int tepe) {
  auto* liste = Yerleştir(new QComboBox(üst), 1620, tepe, 2205, 315);
  liste->setEditable(false);
  liste->setInsertPolicy(QComboBox::NoInsert);
  return liste;
}

// None of the buttons is the default one, so Enter in a list picks nothing by itself.
QPushButton* DüğmeKur(QWidget* üst, const QString& başlık, int tepe) {
  auto* düğme = Yerleştir(new QPushButton(başlık, üst), 4710, tepe, 1245, 345);
  düğme->setAutoDefault(false);
  DüğmeyiSığdır(düğme);
  return düğme;
}

}  // namespace

void AyarlarFormu::DenetimleriKur() {
  QFont yazıTipi = font();
  yazıTipi.setPointSizeF(TasarımPuntosu);
  setFont(yazıTipi);

  Çerçeve = Yerleştir(new QGroupBox(this), 270, 240, 4125, 2925);
  Altlık = Yerleştir(new QWidget(Çerçeve), 90, 180, 3945, 2655);
  Altlık->setAutoFillBackground(true);
  QPalette altlıkRengi = Altlık->palette();
  altlıkRengi.setColor(QPalette::Window, TasarımAltlıkRengi);
  Altlık->setPalette(altlıkRengi);

  Etiket[0] = EtiketKur(Altlık, QStringLiteral("Yazı Tipleri:"), 660, 120, 810);
  YazıTipiListesi = ListeKur(Altlık, 90);
  Etiket[1] = EtiketKur(Altlık, QStringLiteral("Yazı Tipi Boyutu:"), 285, 540, 1185);
  YazıTipiBoyutuListesi = ListeKur(Altlık, 510);
  Etiket[2] = EtiketKur(Altlık, QStringLiteral("Zemin Rengi:"), 525, 960, 945);
  ZeminRengiListesi = ListeKur(Altlık, 930);

  ÖrnekMetinKutusu = Yerleştir(new QPlainTextEdit(Altlık), 120, 1350, 3705, 1215);
  ÖrnekMetinKutusu->setPlainText(QStringLiteral(
      "Eğer \"Tamam\" düğmesine basarsanız ayet metni buradaki gibi görünecektir.\n"));
  ÖrnekMetinKutusu->setTabChangesFocus(true);
  KutuÇerçevesi::Kur(ÖrnekMetinKutusu);

  İlkAyarlarButonu = DüğmeKur(this, QStringLiteral("İlk Ayarlar"), 1980);
  TamamButonu = DüğmeKur(this, QStringLiteral("Tamam"), 2400);
  İptalButonu = DüğmeKur(this, QStringLiteral("İptal"), 2820);
}

void AyarlarFormu::SekmeSırasınıKur() {
  const QList<QWidget*> sıra{YazıTipiListesi,  YazıTipiBoyutuListesi, ZeminRengiListesi,
                             ÖrnekMetinKutusu, İlkAyarlarButonu,      TamamButonu,
                             İptalButonu};
  for (qsizetype i = 1; i < sıra.size(); ++i) setTabOrder(sıra[i - 1], sıra[i]);
}
