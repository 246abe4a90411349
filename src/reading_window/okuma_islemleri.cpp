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

#include "acik_tenvin.h"
#include "goruntu_ayarlari.h"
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

constexpr int SureSayısı = 114;

OkumaPenceresi::YazdırmaSorusu& yazdırmaSorusu() {
  static OkumaPenceresi::YazdırmaSorusu soru = [](QPrinter& yazıcı, QWidget* sahip) {
    QPrintDialog diyalog(&yazıcı, sahip);
    diyalog.setWindowTitle(QStringLiteral("Sureyi Yazdır"));
    return diyalog.exec() == QDialog::Accepted;
  };
  return soru;
}

OkumaPenceresi::DosyaSorusu& dosyaSorusu() {
  static OkumaPenceresi::DosyaSorusu soru = [](QWidget* sahip, const QString& önerilen) {
    return QFileDialog::getSaveFileName(sahip, QStringLiteral("PDF Olarak Kaydet"), önerilen,
                                        QStringLiteral("PDF belgeleri (*.pdf)"));
  };
  return soru;
}

}  // namespace

OkumaPenceresi::YazdırmaSorusu OkumaPenceresi::YazdırmaSorusunuDeğiştir(YazdırmaSorusu yeni) {
  return std::exchange(yazdırmaSorusu(), std::move(yeni));
}

OkumaPenceresi::DosyaSorusu OkumaPenceresi::DosyaSorusunuDeğiştir(DosyaSorusu yeni) {
  return std::exchange(dosyaSorusu(), std::move(yeni));
}

int OkumaPenceresi::BoyutSırası() const {
  return boyutSırası_.value_or(
      std::clamp<int>(GörüntüAyarları.YazıBoyutuSırası, 0, BoyutSayısı - 1));
}

double OkumaPenceresi::Punto() const {
  return PuntoDeğeri(static_cast<std::int16_t>(BoyutSırası()));
}

void OkumaPenceresi::Başlığıİşle() {
  const QString ad =
      içerik_.bilgi.ad.isEmpty() ? QString() : SureAdıBaşlığı(içerik_.bilgi.ad) + " - ";
  setWindowTitle(ad + QStringLiteral("Okuma"));
}

void OkumaPenceresi::İçeriğiOku(int sure) {
  try {
    içerik_ = SureyiGruplarıylaOku(sure, mushaf_ ? QList{MetinTürü::Arapça} : türler_);
    if (mushaf_) SayfaBaşlarınıEkle(içerik_);
  } catch (const std::exception&) {
    // A damaged data file: the window stays, empty, rather than taking the program down.
    içerik_ = {};
    içerik_.bilgi.no = sure;
  }
}

void OkumaPenceresi::BelgeyiKur() {
  const QString yazıTipi =
      GörüntüAyarları.YazıTipiAdı.isEmpty() ? font().family() : GörüntüAyarları.YazıTipiAdı;
  BelgeBiçimi biçim{yazıTipi, Punto(), vurgu_, {}};
  biçim.mushaf = mushaf_;
  OkumaBelgesi yeni = OkumaBelgesiKur(içerik_, biçim);
  // The marks hold cursors into the old document: they go before it does.
  Metin->setExtraSelections({});
  bulunanlar_.clear();
  şimdikiBulunan_ = -1;
  Metin->setDocument(yeni.belge.get());
  belge_ = std::move(yeni);  // the old document goes only once the view has let it go
  Metin->SütunuSığdır();
  Başlığıİşle();
  if (BulÇubuğu->isVisible()) Bul(BulKutusu->text());
  İşaretleriÇiz();
  if (BelgeDeğişti) BelgeDeğişti();
}

void OkumaPenceresi::Göster(int sure, int ayet, const std::optional<AramaVurgusu>& vurgu) {
  const bool başkaSure = sure != içerik_.bilgi.no;
  if (başkaSure) İçeriğiOku(sure);
  if (başkaSure || vurgu != vurgu_) {
    vurgu_ = vurgu;
    BelgeyiKur();
  }
  // The reader's own choice stays where it is on the screen; the main window's goes to the top.
  AyetiİşaretLe(ayet, !kendiSeçimi_ || başkaSure);
}

void OkumaPenceresi::GörüntüAyarlarınıUygula() {
  if (görülenBoyut_ >= 0 && görülenBoyut_ != GörüntüAyarları.YazıBoyutuSırası) boyutSırası_.reset();
  görülenBoyut_ = GörüntüAyarları.YazıBoyutuSırası;
  QPalette renkler = Metin->palette();
  renkler.setColor(QPalette::Base,
                   RenkDeğerindenRenk(RenkDeğeri(GörüntüAyarları.ZeminRengiSırası)));
  renkler.setColor(QPalette::Text, Qt::black);
  Metin->setPalette(renkler);
  BelgeyiKur();
  if (ayet_ > 0) AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::AyetiİşaretLe(int ayet, bool üste) {
  ayet_ = ayet;
  İşaretleriÇiz();
  const int sıra = AyetSırası(belge_.ayetler, ayet);
  if (sıra < 0) return;
  if (üste) {
    // The first verse comes with the heading above it; a verse of the Mushaf view by its line.
    const double üst = SatırınÜstü(*belge_.belge, belge_.ayetler[sıra].başlangıç);
    Metin->verticalScrollBar()->setValue(sıra == 0 ? 0 : qRound(üst));
  } else {
    QTextCursor imleç(belge_.belge.get());
    imleç.setPosition(belge_.ayetler[sıra].başlangıç);
    Metin->setTextCursor(imleç);
    Metin->ensureCursorVisible();
  }
}

void OkumaPenceresi::İşaretleriÇiz() {
  QList<QTextEdit::ExtraSelection> işaretler;
  const QColor zemin = Metin->palette().color(QPalette::Base);
  if (const int sıra = AyetSırası(belge_.ayetler, ayet_); sıra >= 0 && mushaf_) {
    // A verse running on inside the paragraph: its own letters.
    QTextEdit::ExtraSelection şimdiki;
    şimdiki.cursor = QTextCursor(belge_.belge.get());
    şimdiki.cursor.setPosition(belge_.ayetler[sıra].başlangıç);
    şimdiki.cursor.setPosition(belge_.ayetler[sıra].bitiş, QTextCursor::KeepAnchor);
    şimdiki.format.setBackground(zemin.darker(115));
    işaretler << şimdiki;
  } else if (sıra >= 0) {
    // One shade darker than the background, whatever colour the reader chose, across the
    // column: a mark a paragraph, as a full-width mark covers only its last line.
    const AyetAralığı& ayet = belge_.ayetler[sıra];
    for (QTextBlock blok = belge_.belge->findBlock(ayet.başlangıç);
         blok.isValid() && blok.position() < ayet.bitiş; blok = blok.next()) {
      QTextEdit::ExtraSelection şimdiki;
      // Past the paragraph's end: only then does its last line take the whole width.
      şimdiki.cursor = QTextCursor(blok);
      şimdiki.cursor.setPosition(
          std::min(blok.position() + blok.length(), belge_.belge->characterCount() - 1),
          QTextCursor::KeepAnchor);
      şimdiki.format.setBackground(zemin.darker(115));
      şimdiki.format.setProperty(QTextFormat::FullWidthSelection, true);
      işaretler << şimdiki;
    }
  }
  // The search's hits in the Arabic text: the colour alone, drawn over the joined letters.
  for (const Eşleşme& e : belge_.arapçaVurgular) {
    QTextEdit::ExtraSelection vurgu;
    vurgu.cursor = QTextCursor(belge_.belge.get());
    vurgu.cursor.setPosition(e.başlangıç);
    vurgu.cursor.setPosition(e.başlangıç + e.uzunluk, QTextCursor::KeepAnchor);
    vurgu.format.setForeground(QColor(255, 0, 0));
    işaretler << vurgu;
  }
  for (int i = 0; i < bulunanlar_.size(); ++i) {
    QTextEdit::ExtraSelection bulunan;
    bulunan.cursor = QTextCursor(belge_.belge.get());
    bulunan.cursor.setPosition(bulunanlar_[i].başlangıç);
    bulunan.cursor.setPosition(bulunanlar_[i].başlangıç + bulunanlar_[i].uzunluk,
                               QTextCursor::KeepAnchor);
    const bool seçili = i == şimdikiBulunan_;
    bulunan.format.setBackground(seçili ? QColor(255, 140, 0) : QColor(255, 230, 120));
    bulunan.format.setForeground(Qt::black);
    bulunan.format.setFontUnderline(true);
    işaretler << bulunan;
  }
  Metin->setExtraSelections(işaretler);
}

void OkumaPenceresi::AyetiSeç(int ayet) {
  kendiSeçimi_ = true;
  if (AyetSeçimi)
    AyetSeçimi(içerik_.bilgi.no, ayet);
  else
    Göster(içerik_.bilgi.no, ayet, vurgu_);
  kendiSeçimi_ = false;
}

void OkumaPenceresi::AyetAdımı(int yön) {
  if (belge_.ayetler.isEmpty()) return;
  const int sıra = AyetSırası(belge_.ayetler, ayet_);
  const int yeni = std::clamp(sıra < 0 ? 0 : sıra + yön, 0, int(belge_.ayetler.size()) - 1);
  AyetiSeç(belge_.ayetler[yeni].no);
}

void OkumaPenceresi::KomşuSure(int yön) {
  const int sure = içerik_.bilgi.no + yön;
  if (sure < 1 || sure > SureSayısı) return;
  if (AyetSeçimi)
    AyetSeçimi(sure, 1);
  else
    Göster(sure, 1, std::nullopt);
}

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
  İçeriğiOku(içerik_.bilgi.no);
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::MushafDüzeni(bool açık) {
  for (QAction* öğe : TürMenüleri) öğe->setEnabled(!açık);
  if (açık == mushaf_) return;
  mushaf_ = açık;
  İçeriğiOku(içerik_.bilgi.no);
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::Yakınlaştır(int adım) {
  const int yeni = YakınlaştırmaAdımı(BoyutSırası(), adım);
  if (yeni == BoyutSırası() && boyutSırası_) return;
  boyutSırası_ = yeni;
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::OlağanBoyut() {
  boyutSırası_.reset();
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::Bul(const QString& ifade) {
  bulunanlar_ = GösterilenMetinlerdeBul(içerik_, belge_.ayetler, ifade);
  şimdikiBulunan_ = bulunanlar_.isEmpty() ? -1 : 0;
  BulunanaGit();
}

void OkumaPenceresi::SonrakiniBul(bool ileri) {
  if (!BulÇubuğu->isVisible()) {
    BulÇubuğunuAç();
    return;
  }
  şimdikiBulunan_ = SonrakiEşleşme(şimdikiBulunan_, int(bulunanlar_.size()), ileri);
  BulunanaGit();
}

void OkumaPenceresi::BulunanaGit() {
  BulDurumu->setText(BulmaDurumu(BulKutusu->text(), şimdikiBulunan_, int(bulunanlar_.size())));
  İşaretleriÇiz();
  if (şimdikiBulunan_ < 0) return;
  const Eşleşme& e = bulunanlar_[şimdikiBulunan_];
  QTextCursor imleç(belge_.belge.get());
  imleç.setPosition(e.başlangıç + e.uzunluk);
  Metin->setTextCursor(imleç);
  Metin->ensureCursorVisible();
}

std::optional<std::pair<int, int>> OkumaPenceresi::SeçilenAyetler() const {
  const QTextCursor imleç = Metin->textCursor();
  if (imleç.hasSelection()) {
    const int ilk = KonumdakiAyet(belge_.ayetler, imleç.selectionStart());
    const int son = KonumdakiAyet(belge_.ayetler, imleç.selectionEnd() - 1);
    if (son >= 0) return std::pair{std::max(ilk, 0), son};
  }
  const int şimdiki = AyetSırası(belge_.ayetler, ayet_);
  if (şimdiki < 0) return std::nullopt;
  return std::pair{şimdiki, şimdiki};
}

void OkumaPenceresi::KaynağıylaKopyala() {
  if (const auto ayetler = SeçilenAyetler())
    QApplication::clipboard()->setText(KaynaklıMetin(içerik_, ayetler->first, ayetler->second));
}

QString OkumaPenceresi::SeçiliMetin() const {
  const QTextCursor imleç = Metin->textCursor();
  if (imleç.hasSelection()) return DüzSeçim(imleç);
  const int şimdiki = AyetSırası(belge_.ayetler, ayet_);
  return şimdiki < 0 ? QString() : KaynaklıMetin(içerik_, şimdiki, şimdiki);
}

void OkumaPenceresi::Yazdır() {
  const std::unique_ptr<QPrinter> yazıcı = YazıcıyıHazırla();
  if (!yazıcı) return;
  yazıcı->setDocName(SureAdıBaşlığı(içerik_.bilgi.ad));
  if (!yazdırmaSorusu()(*yazıcı, this)) return;
  SureyiBas(içerik_, Punto(), *yazıcı, mushaf_);
}

void OkumaPenceresi::PdfOlarakKaydet() {
  const QString önerilen = QDir::home().filePath(SureAdıBaşlığı(içerik_.bilgi.ad) + ".pdf");
  QString yol = dosyaSorusu()(this, önerilen);
  if (yol.isEmpty()) return;
  if (!yol.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) yol += QStringLiteral(".pdf");
  if (!SureyiPdfeYaz(içerik_, Punto(), yol, mushaf_)) {
    MesajKutusunuOrtala();
    MesajKutusuGöster(
        MesajSimgesi::Kritik,
        QStringLiteral("PDF dosyası yazılamadı:\n%1").arg(QDir::toNativeSeparators(yol)));
  }
}

void OkumaPenceresi::WordeGönder() {
  const SureBilgisi& b = içerik_.bilgi;
  // The word processor draws the Arabic text with the same font, and gets the signs it draws.
  ::WordeYapıştır(SureBaşlığı(b.ad, QString::number(b.iniş), QString::number(b.no)),
                  AçıkTenvinleÇiz(SeçiliMetin()));
}
