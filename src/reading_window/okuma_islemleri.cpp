// What the reading window does: showing and marking, following and choosing, zoom, find, copy,
// printing and the word processor export.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <limits>

#include "acik_tenvin.h"
#include "goruntu_ayarlari.h"
#include "kuran_sayilari.h"
#include "mesaj_kutusu.h"
#include "mushaf_duzeni.h"
#include "okuma_ayarlari.h"
#include "okuma_baskisi.h"
#include "okuma_bulma.h"
#include "okuma_gorunumu.h"
#include "okuma_gruplari.h"
#include "okuma_penceresi.h"
#include "renk.h"
#include "sure_basligi.h"
#include "word_aktarimi.h"
#include "yazdirma.h"

namespace {

// A function-local static holds the print question for every window. By default it opens the print
// dialog and answers whether the reader accepted it.
OkumaPenceresi::YazdırmaSorusu& yazdırmaSorusu() {
  static OkumaPenceresi::YazdırmaSorusu soru = [](QPrinter& yazıcı, QWidget* sahip) {
    QPrintDialog diyalog(&yazıcı, sahip);
    diyalog.setWindowTitle(QStringLiteral("Sureyi Yazdır"));
    return diyalog.exec() == QDialog::Accepted;
  };
  return soru;
}

// The save question answers with a path; an empty path means the reader cancelled, and
// PdfOlarakKaydet then stops.
OkumaPenceresi::DosyaSorusu& dosyaSorusu() {
  static OkumaPenceresi::DosyaSorusu soru = [](QWidget* sahip, const QString& önerilen) {
    return QFileDialog::getSaveFileName(sahip, QStringLiteral("PDF Olarak Kaydet"), önerilen,
                                        QStringLiteral("PDF belgeleri (*.pdf)"));
  };
  return soru;
}

}  // namespace

// Swaps in a new question and returns the old one, so a caller can put it back afterwards.
OkumaPenceresi::YazdırmaSorusu OkumaPenceresi::YazdırmaSorusunuDeğiştir(YazdırmaSorusu yeni) {
  return std::exchange(yazdırmaSorusu(), std::move(yeni));
}

OkumaPenceresi::DosyaSorusu OkumaPenceresi::DosyaSorusunuDeğiştir(DosyaSorusu yeni) {
  return std::exchange(dosyaSorusu(), std::move(yeni));
}

// The zoomed size when one is set; otherwise the size from the settings index, clamped to 0 to
// BoyutSayısı-1 so an out-of-range stored index still gives a size.
double OkumaPenceresi::Punto() const {
  return punto_.value_or(PuntoDeğeri(static_cast<std::int16_t>(
      std::clamp<int>(GörüntüAyarları.YazıBoyutuSırası, 0, BoyutSayısı - 1))));
}

void OkumaPenceresi::Başlığıİşle() { setWindowTitle(BirimPencereBaşlığı(birim_)); }

// Any unfinished builder is dropped and the idle timer stopped before a new document is built.
// Verses are then added ParçaAyeti at a time until the verse to mark is in the document, so it can
// be found and scrolled to. A negative ayet means the current verse; 0 builds one chunk only.
void OkumaPenceresi::BelgeyiKur(int ayet) {
  const QString yazıTipi =
      GörüntüAyarları.YazıTipiAdı.isEmpty() ? font().family() : GörüntüAyarları.YazıTipiAdı;
  BelgeBiçimi biçim{yazıTipi, Punto(), vurgu_};
  biçim.arapçaOranı = arapçaOranı_;
  biçim.renkler = renkler_;
  biçim.çeviriAdları = true;
  biçim.yerler = &yerler_;
  biçim.mushaf = mushaf_;
  kurucu_.reset();
  parçaZamanlayıcısı_->stop();
  auto kurucu = std::make_unique<OkumaBelgesiKurucusu>(birim_, biçim);
  OkumaBelgesi yeni = kurucu->Başlat();
  // Built before it is shown, the verses are laid out once, when first looked at.
  if (ayet < 0) ayet = ayet_;
  // The do-while guarantees at least one chunk even when no verse is sought.
  do kurucu->Ekle(yeni, ParçaAyeti);
  while (!kurucu->Bitti() && ayet > 0 && AyetSırası(yeni.ayetler, sure_, ayet) < 0);
  // The marks hold cursors into the old document: they go before it does.
  Metin->setExtraSelections({});
  Metin->İşaretiKoy({}, {});
  bulunanlar_.clear();
  şimdikiBulunan_ = -1;
  // The view is handed the new document before belge_ is replaced, since replacing belge_ frees
  // the old document.
  Metin->BelgeyiGöster(yeni.belge.get());
  belge_ = std::move(yeni);  // the old document goes only once the view has let it go
  // The builder is kept only while verses remain; the boyandı callback restarts the timer that
  // adds the rest.
  if (!kurucu->Bitti()) kurucu_ = std::move(kurucu);
  // Enough verses to fill the first screen.
  AşağıyaKadarKur(Metin->viewport()->height());
  Başlığıİşle();
  // The old hits pointed into the old document, so an open search runs again.
  if (BulÇubuğu->isVisible()) Bul(BulKutusu->text());
  İşaretleriÇiz();
  KonumuGüncelle();
  if (BelgeDeğişti) BelgeDeğişti();
}

bool OkumaPenceresi::BelgeTamam() const { return !kurucu_; }

// Does nothing without a builder. Marks are redrawn only when the chunk added Arabic highlights.
// Once the builder is finished it is dropped, the timer stopped, and BelgeDeğişti told.
void OkumaPenceresi::ParçaEkle(int ayetSayısı) {
  if (!kurucu_) return;
  const qsizetype vurgular = belge_.arapçaVurgular.size();
  kurucu_->Ekle(belge_, ayetSayısı);
  if (belge_.arapçaVurgular.size() != vurgular) İşaretleriÇiz();
  if (!kurucu_->Bitti()) return;
  kurucu_.reset();
  parçaZamanlayıcısı_->stop();
  // What is drawn under the verses finds its own now.
  if (BelgeDeğişti) BelgeDeğişti();
}

// The largest count adds every remaining verse in one call.
void OkumaPenceresi::BelgeyiTamamla() { ParçaEkle(std::numeric_limits<int>::max()); }

// Stops when the verse is present or the builder is done. A verse outside the unit therefore
// builds the whole document.
void OkumaPenceresi::AyeteKadarKur(int sure, int ayet) {
  while (kurucu_ && AyetSırası(belge_.ayetler, sure, ayet) < 0) ParçaEkle(ParçaAyeti);
}

// alt is in document coordinates; verses are added until the last block's foot reaches it.
void OkumaPenceresi::AşağıyaKadarKur(double alt) {
  const QTextDocument& belge = *belge_.belge;
  while (kurucu_ && belge.documentLayout()->blockBoundingRect(belge.lastBlock()).bottom() < alt)
    ParçaEkle(ParçaAyeti);
}

// Returns at once when the unit, the verse and the highlight are all unchanged. Content is reread
// only for a verse outside the unit, and the document is rebuilt when the unit or the highlight
// changed.
void OkumaPenceresi::Göster(int sure, int ayet, const std::optional<AramaVurgusu>& vurgu) {
  const bool başkaBirim = !BirimdeMi(sure, ayet);
  const bool başkaAyet = sure != sure_ || ayet != ayet_;
  if (!başkaBirim && !başkaAyet && vurgu == vurgu_) return;
  sure_ = sure;
  if (başkaBirim) İçeriğiOku(sure, ayet);
  if (başkaBirim || vurgu != vurgu_) {
    vurgu_ = vurgu;
    BelgeyiKur(ayet);
  }
  // A verse the reader chose here is marked already and stays where it is on the screen.
  AyetiİşaretLe(ayet, başkaBirim || başkaAyet);
}

// Fills Base and Text for the active and inactive groups, so the page keeps its colours when the
// window loses focus. Returns whether the theme's colours differ from before.
bool OkumaPenceresi::RenkleriUygula() {
  const OkumaRenkleri önceki = renkler_;
  renkler_ = TemaRenkleri(tema_, RenkDeğerindenRenk(RenkDeğeri(GörüntüAyarları.ZeminRengiSırası)),
                          QApplication::palette());
  QPalette renkler = Metin->palette();
  for (const QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
    renkler.setColor(grup, QPalette::Base, renkler_.zemin);
    renkler.setColor(grup, QPalette::Text, renkler_.metin);
  }
  Metin->setPalette(renkler);
  return !(renkler_ == önceki);
}

// görülenBoyut_ starts below zero, so the first call keeps a stored zoom. Later, only a change of
// the settings' size index drops the zoom.
void OkumaPenceresi::GörüntüAyarlarınıUygula() {
  if (görülenBoyut_ >= 0 && görülenBoyut_ != GörüntüAyarları.YazıBoyutuSırası) punto_.reset();
  görülenBoyut_ = GörüntüAyarları.YazıBoyutuSırası;
  RenkleriUygula();
  BelgeyiKur();
  if (ayet_ > 0) AyetiİşaretLe(ayet_, true);
}

// The menu checks are set before the early return, so they follow tema even when it is already the
// current one.
void OkumaPenceresi::TemayıSeç(OkumaTeması tema) {
  for (int i = 0; i < TemaMenüleri.size(); ++i)
    TemaMenüleri[i]->setChecked(OkumaTemaları()[i].tema == tema);
  if (tema == tema_) return;
  tema_ = tema;
  RenkleriUygula();
  BelgeyiKur();
  // false: the verse is only kept in view, not moved to the top.
  if (ayet_ > 0) AyetiİşaretLe(ayet_, false);
}

void OkumaPenceresi::ArapçaOranınıSeç(double oran) {
  oran = GeçerliArapçaOranı(oran);
  for (int i = 0; i < ArapçaOranıMenüleri.size(); ++i)
    ArapçaOranıMenüleri[i]->setChecked(qFuzzyCompare(ArapçaOranları()[i], oran));
  // Compared with qFuzzyCompare because the ratios are doubles from a fixed list.
  if (qFuzzyCompare(oran, arapçaOranı_)) return;
  arapçaOranı_ = oran;
  BelgeyiKur();
  if (ayet_ > 0) AyetiİşaretLe(ayet_, true);
}

// Gives an empty rectangle for an index out of range or a block not yet laid out. The top comes
// from the line at the verse's start and the foot from the line holding its last character
// (bitiş-1, or başlangıç for an empty verse). When that line is not found, the block's last line
// is used. The width is the whole viewport.
QRectF OkumaPenceresi::AyetAlanı(int sıra) const {
  if (sıra < 0 || sıra >= belge_.ayetler.size()) return {};
  const AyetAralığı& ayet = belge_.ayetler[sıra];
  QAbstractTextDocumentLayout* düzen = belge_.belge->documentLayout();
  const QTextBlock ilk = belge_.belge->findBlock(ayet.başlangıç);
  const QTextBlock son = belge_.belge->findBlock(std::max(ayet.başlangıç, ayet.bitiş - 1));
  // Laid out as far as the verse's end; then from its first line's top to its last line's foot.
  düzen->blockBoundingRect(son);
  if (ilk.layout()->lineCount() == 0 || son.layout()->lineCount() == 0) return {};
  // By the lines that hold the verse: one of the Mushaf view runs on inside its paragraph.
  const double üst = SatırınÜstü(*belge_.belge, ayet.başlangıç);
  QTextLine sonSatır =
      son.layout()->lineForTextPosition(std::max(ayet.başlangıç, ayet.bitiş - 1) - son.position());
  if (!sonSatır.isValid()) sonSatır = son.layout()->lineAt(son.layout()->lineCount() - 1);
  const double alt = son.layout()->position().y() + sonSatır.y() + sonSatır.height();
  return QRectF(0, üst, Metin->viewport()->width(), alt - üst);
}

// Sets the verse, builds up to it and redraws the marks; a verse not in the unit stops there. With
// üste, the verse's top goes to the top of the view, after enough is built and prepared below to
// fill a screen. Otherwise the scroll moves only as far as needed to show it.
void OkumaPenceresi::AyetiİşaretLe(int ayet, bool üste) {
  ayet_ = ayet;
  AyeteKadarKur(sure_, ayet);
  İşaretleriÇiz();
  const int sıra = AyetSırası(belge_.ayetler, sure_, ayet);
  if (sıra < 0) return;
  if (üste) {
    // The first verse comes with the heading above it.
    const double üst = sıra == 0 ? 0 : AyetAlanı(sıra).top();
    AşağıyaKadarKur(üst + Metin->viewport()->height());
    Metin->AşağısınıHazırla(belge_.ayetler[sıra].başlangıç, üst + Metin->viewport()->height());
    Metin->verticalScrollBar()->setValue(qRound(üst));
  } else {
    AyetiGörünürYap(sıra);
  }
}

// Builds at least one screen below the verse's top, or to its foot when the verse is taller.
// GörünürKaydırma then picks the scroll value from the current one and the verse's span.
void OkumaPenceresi::AyetiGörünürYap(int sıra) {
  const QRectF alan = AyetAlanı(sıra);
  QScrollBar* çubuk = Metin->verticalScrollBar();
  const double alt = std::max(alan.bottom(), alan.top() + Metin->viewport()->height());
  AşağıyaKadarKur(alt);
  Metin->AşağısınıHazırla(belge_.ayetler[sıra].başlangıç, alt);
  çubuk->setValue(
      GörünürKaydırma(çubuk->value(), Metin->viewport()->height(), alan.top(), alan.bottom()));
}

// In the Mushaf view, the band is cleared and the current verse's letters get the mark colour as a
// selection. Otherwise the band covers AyetAlanı, which is empty when the verse is not found. The
// Arabic search highlights and the find hits follow, the current hit in its own colour.
void OkumaPenceresi::İşaretleriÇiz() {
  QList<QTextEdit::ExtraSelection> işaretler;
  if (const int sıra = AyetSırası(belge_.ayetler, sure_, ayet_); mushaf_ && sıra >= 0) {
    // A verse running on inside the paragraph: its own letters.
    Metin->İşaretiKoy({}, renkler_.işaret);
    QTextEdit::ExtraSelection şimdiki;
    şimdiki.cursor = QTextCursor(belge_.belge.get());
    şimdiki.cursor.setPosition(belge_.ayetler[sıra].başlangıç);
    şimdiki.cursor.setPosition(belge_.ayetler[sıra].bitiş, QTextCursor::KeepAnchor);
    şimdiki.format.setBackground(renkler_.işaret);
    işaretler << şimdiki;
  } else {
    Metin->İşaretiKoy(AyetAlanı(sıra), renkler_.işaret);
  }
  // The search's hits in the Arabic text: the colour alone, drawn over the joined letters.
  for (const Eşleşme& e : belge_.arapçaVurgular) {
    QTextEdit::ExtraSelection vurgu;
    vurgu.cursor = QTextCursor(belge_.belge.get());
    vurgu.cursor.setPosition(e.başlangıç);
    vurgu.cursor.setPosition(e.başlangıç + e.uzunluk, QTextCursor::KeepAnchor);
    vurgu.format.setForeground(renkler_.vurgu);
    işaretler << vurgu;
  }
  for (int i = 0; i < bulunanlar_.size(); ++i) {
    QTextEdit::ExtraSelection bulunan;
    bulunan.cursor = QTextCursor(belge_.belge.get());
    bulunan.cursor.setPosition(bulunanlar_[i].başlangıç);
    bulunan.cursor.setPosition(bulunanlar_[i].başlangıç + bulunanlar_[i].uzunluk,
                               QTextCursor::KeepAnchor);
    const bool seçili = i == şimdikiBulunan_;
    bulunan.format.setBackground(seçili ? renkler_.şimdikiBulunan : renkler_.bulunan);
    bulunan.format.setForeground(renkler_.bulunanYazısı);
    bulunan.format.setFontUnderline(true);
    işaretler << bulunan;
  }
  Metin->setExtraSelections(işaretler);
}

// The main window is told last, after this window already shows the verse.
void OkumaPenceresi::AyetiSeç(int sure, int ayet) {
  // Marked here first: the main window's answer then finds nothing changed.
  if (BirimdeMi(sure, ayet)) {
    sure_ = sure;
    AyetiİşaretLe(ayet, false);
  } else {
    Göster(sure, ayet, vurgu_);
  }
  if (AyetSeçimi) AyetSeçimi(sure, ayet);
}

// yön is a step, +1 or -1. A current verse that is not found goes to the first verse. Stepping
// past the last built verse builds more first. The result is clamped, so with 5 verses, no
// builder, index 4 and yön +1, it stays on 4.
void OkumaPenceresi::AyetAdımı(int yön) {
  if (belge_.ayetler.isEmpty()) return;
  const int sıra = AyetSırası(belge_.ayetler, sure_, ayet_);
  while (kurucu_ && sıra + yön >= belge_.ayetler.size()) ParçaEkle(ParçaAyeti);
  const int yeni = std::clamp(sıra < 0 ? 0 : sıra + yön, 0, int(belge_.ayetler.size()) - 1);
  AyetiSeç(belge_.ayetler[yeni].sure, belge_.ayetler[yeni].no);
}

// The new list follows MetinTürleri order whatever order the items were toggled in. When it would
// be empty, the items are re-checked with their signals blocked, so that re-checking does not call
// this method again.
void OkumaPenceresi::TürüGöster(MetinTürü tür, bool göster) {
  QList<MetinTürü> yeni;
  for (const MetinTürüTanımı& tanım : MetinTürleri())
    if (tanım.tür == tür ? göster : türler_.contains(tanım.tür)) yeni << tanım.tür;
  if (yeni.isEmpty()) {
    // The last shown kind stays: its item is checked again.
    for (QAction* öğe : TürMenüleri) {
      const QSignalBlocker sessiz(öğe);
      öğe->setChecked(türler_.contains(MetinTürleri()[TürMenüleri.indexOf(öğe)].tür));
    }
    return;
  }
  if (yeni == türler_) return;
  türler_ = yeni;
  İçeriğiOku(sure_, ayet_);
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

// The kind items are disabled while the Mushaf view is on. Content is reread for at least verse 1.
void OkumaPenceresi::MushafDüzeni(bool açık) {
  for (QAction* öğe : TürMenüleri) öğe->setEnabled(!açık);
  if (açık == mushaf_) return;
  mushaf_ = açık;
  İçeriğiOku(sure_, std::max(ayet_, 1));
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

// Returns when the size did not change and a zoom is already stored; at a limit with no zoom
// stored, the size is still stored.
void OkumaPenceresi::Yakınlaştır(int adım) {
  const double yeni = YakınlaştırılmışPunto(Punto(), adım);
  if (yeni == Punto() && punto_) return;
  punto_ = yeni;
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::OlağanBoyut() {
  punto_.reset();
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::Bul(const QString& ifade) {
  BelgeyiTamamla();  // hits are counted over the whole unit
  bulunanlar_ = GösterilenMetinlerdeBul(birim_, belge_.ayetler, ifade);
  şimdikiBulunan_ = bulunanlar_.isEmpty() ? -1 : 0;
  BulunanaGit();
}

// With the bar hidden, opening it (which searches again) takes the place of a step.
void OkumaPenceresi::SonrakiniBul(bool ileri) {
  if (!BulÇubuğu->isVisible()) {
    BulÇubuğunuAç();
    return;
  }
  şimdikiBulunan_ = SonrakiEşleşme(şimdikiBulunan_, int(bulunanlar_.size()), ileri);
  BulunanaGit();
}

// The cursor goes to the hit's end, so the view can show it even when its verse is taller than the
// screen.
void OkumaPenceresi::BulunanaGit() {
  BulDurumu->setText(BulmaDurumu(BulKutusu->text(), şimdikiBulunan_, int(bulunanlar_.size())));
  İşaretleriÇiz();
  if (şimdikiBulunan_ < 0) return;
  const Eşleşme& e = bulunanlar_[şimdikiBulunan_];
  QTextCursor imleç(belge_.belge.get());
  imleç.setPosition(e.başlangıç + e.uzunluk);
  Metin->setTextCursor(imleç);
  // The hit's whole verse when it fits; a taller verse as far as the hit.
  const int sıra = KonumdakiAyet(belge_.ayetler, e.başlangıç);
  if (sıra >= 0 && AyetAlanı(sıra).height() <= Metin->viewport()->height())
    AyetiGörünürYap(sıra);
  else
    Metin->ensureCursorVisible();
}

// A selection gives the verse indices of its first and last characters. A start outside any verse,
// such as in the heading, counts as verse 0. When the last character is in no verse, the current
// verse is used; with neither, the result is empty.
std::optional<std::pair<int, int>> OkumaPenceresi::SeçilenAyetler() const {
  const QTextCursor imleç = Metin->textCursor();
  if (imleç.hasSelection()) {
    const int ilk = KonumdakiAyet(belge_.ayetler, imleç.selectionStart());
    const int son = KonumdakiAyet(belge_.ayetler, imleç.selectionEnd() - 1);
    if (son >= 0) return std::pair{std::max(ilk, 0), son};
  }
  const int şimdiki = AyetSırası(belge_.ayetler, sure_, ayet_);
  if (şimdiki < 0) return std::nullopt;
  return std::pair{şimdiki, şimdiki};
}

void OkumaPenceresi::KaynağıylaKopyala() {
  if (const auto ayetler = SeçilenAyetler())
    QApplication::clipboard()->setText(KaynaklıMetin(birim_, ayetler->first, ayetler->second));
}

// A selection is copied plain; with none, the current verse comes with its reference.
QString OkumaPenceresi::SeçiliMetin() const {
  const QTextCursor imleç = Metin->textCursor();
  if (imleç.hasSelection()) return DüzSeçim(imleç);
  const int şimdiki = AyetSırası(belge_.ayetler, sure_, ayet_);
  return şimdiki < 0 ? QString() : KaynaklıMetin(birim_, şimdiki, şimdiki);
}

void OkumaPenceresi::Yazdır() {
  const std::unique_ptr<QPrinter> yazıcı = YazıcıyıHazırla();
  if (!yazıcı) return;
  yazıcı->setDocName(BirimBelgeAdı(birim_));
  if (!yazdırmaSorusu()(*yazıcı, this)) return;
  BirimiBas(birim_, &yerler_, Punto(), *yazıcı, mushaf_);
}

void OkumaPenceresi::PdfOlarakKaydet() {
  const QString önerilen = QDir::home().filePath(BirimBelgeAdı(birim_) + ".pdf");
  QString yol = dosyaSorusu()(this, önerilen);
  if (yol.isEmpty()) return;
  // The extension is added when the chosen name lacks it, in any letter case.
  if (!yol.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) yol += QStringLiteral(".pdf");
  if (!BirimiPdfeYaz(birim_, &yerler_, Punto(), yol, mushaf_)) {
    MesajKutusunuOrtala();
    MesajKutusuGöster(
        MesajSimgesi::Kritik,
        QStringLiteral("PDF dosyası yazılamadı:\n%1").arg(QDir::toNativeSeparators(yol)));
  }
}

// SeçiliMetin gives either the selection or the current verse with its reference.
void OkumaPenceresi::WordeGönder() {
  const SureBilgisi& b = İçerik().bilgi;
  // The word processor draws the Arabic text with the same font, and gets the signs it draws.
  ::WordeYapıştır(SureBaşlığı(b.ad, QString::number(b.iniş), QString::number(b.no)),
                  AçıkTenvinleÇiz(SeçiliMetin()));
}
