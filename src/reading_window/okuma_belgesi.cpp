#include "okuma_belgesi.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <limits>

#include "acik_tenvin.h"
#include "arapca_katlama.h"
#include "arapca_yazi_tipi.h"
#include "besmele.h"
#include "mushaf_duzeni.h"
#include "okuma_gruplari.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double BaşlıkOranı = 1.5;
constexpr double AdOranı = 0.8;

QTextCharFormat Yazı(const BelgeBiçimi& biçim, bool kalın = false, double oran = 1) {
  QTextCharFormat yazı;
  yazı.setFontFamilies({biçim.yazıTipi});
  yazı.setFontPointSize(biçim.punto * oran);
  yazı.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
  yazı.setForeground(biçim.renkler.metin);
  return yazı;
}

// The text with the search phrase's occurrences in red bold.
void VurgularıylaEkle(QTextCursor& imleç, const QString& metin, const QTextCharFormat& düz,
                      const QList<Eşleşme>& vurgular, const QColor& renk) {
  QTextCharFormat vurgulu = düz;
  vurgulu.setForeground(renk);
  vurgulu.setFontWeight(QFont::Bold);
  int yer = 0;
  for (const Eşleşme& e : vurgular) {
    // Overlapping occurrences are marked as one run.
    const int baş = std::max(e.başlangıç, yer);
    const int son = e.başlangıç + e.uzunluk;
    if (son <= baş) continue;
    imleç.insertText(metin.mid(yer, baş - yer), düz);
    imleç.insertText(metin.mid(baş, son - baş), vurgulu);
    yer = son;
  }
  imleç.insertText(metin.mid(yer), düz);
}

// The paragraph of a right-to-left text, laid out from the right edge.  Its lines keep the
// font's own spacing: a Quran font's ascent and descent hold its stacked marks, and a larger
// spacing would leave gaps in the current verse's mark.
QTextBlockFormat SağdanSolaParagraf(QTextBlockFormat biçim) {
  biçim.setLayoutDirection(Qt::RightToLeft);
  biçim.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  biçim.setIndent(0);
  return biçim;
}

QTextCharFormat ArapçaYazı(const BelgeBiçimi& biçim) {
  QTextCharFormat yazı;
  yazı.setFontFamilies({biçim.arapçaYazıTipi.isEmpty() ? ArapçaYazıTipi() : biçim.arapçaYazıTipi});
  yazı.setFontPointSize(ArapçaPuntosu(biçim.punto, biçim.arapçaOranı));
  yazı.setFontWeight(QFont::Normal);
  yazı.setForeground(biçim.renkler.metin);
  return yazı;
}

}  // namespace

double ArapçaPuntosu(double punto, double oran) { return punto * oran; }

const QString& ArapçaYazıTipi() {
  static const QString aile = ArapçaYazıTipiAilesi();
  return aile;
}

QString SureBilgiSatırı(const SureBilgisi& bilgi) {
  const QString satır =
      QStringLiteral("Kur'andaki Sırası: %1     İniş Sırası: %2     Ayet Sayısı: %3")
          .arg(bilgi.no)
          .arg(bilgi.iniş)
          .arg(bilgi.ayetSayısı);
  return bilgi.indiğiYer.isEmpty()
             ? satır
             : satır + QStringLiteral("     ") + İndiğiYerYazısı(bilgi.indiğiYer);
}

QString EksikMetinUyarısı(const EksikMetin& eksik, int ayetSayısı) {
  const QString ad = TürTanımı(eksik.tür).ad;
  if (eksik.ayetSayısı >= ayetSayısı)
    return QStringLiteral("Bu surenin %1 metni veri dosyasında yok.").arg(ad);
  return QStringLiteral("Bu surenin %1 ayetinin %2 metni veri dosyasında yok.")
      .arg(eksik.ayetSayısı)
      .arg(ad);
}

namespace {

// A rule across the column with the unit's name at the margin, where a cüz or a page begins.
void SınırEkle(QTextCursor& imleç, const QString& yazı, const BelgeBiçimi& biçim) {
  QTextBlockFormat çizgi;
  çizgi.setTopMargin(std::round(biçim.punto * 0.9));
  çizgi.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength());
  imleç.insertBlock(çizgi);
  // At the body's size, so that the page keeps one reading size, and grey beside the text.
  QTextCharFormat gri = Yazı(biçim);
  gri.setForeground(biçim.renkler.soluk);
  imleç.insertText(yazı, gri);
}

// The sura's heading where it begins: its names, its facts, any missing text, then the
// Besmele it opens with.
void SureBaşlığıEkle(QTextCursor& imleç, const OkumaSuresi& sure, const BelgeBiçimi& biçim,
                     bool ilkBlok) {
  QTextBlockFormat ortalı;
  ortalı.setAlignment(Qt::AlignHCenter);
  if (ilkBlok) {
    imleç.setBlockFormat(ortalı);
  } else {
    ortalı.setTopMargin(std::round(biçim.punto * 1.8));
    imleç.insertBlock(ortalı);
    ortalı.setTopMargin(0);
  }
  imleç.insertText(SureAdıBaşlığı(sure.bilgi.ad), Yazı(biçim, true, BaşlıkOranı));
  ArapçaAdıEkle(imleç, sure.bilgi, ArapçaYazı(biçim));
  imleç.insertBlock(ortalı);
  imleç.insertText(SureBilgiSatırı(sure.bilgi), Yazı(biçim));
  for (const EksikMetin& eksik : sure.eksikler) {
    imleç.insertBlock(ortalı);
    QTextCharFormat uyarı = Yazı(biçim, true);
    uyarı.setForeground(biçim.renkler.uyarı);
    imleç.insertText(EksikMetinUyarısı(eksik, sure.bilgi.ayetSayısı), uyarı);
  }
  BesmeleParagraflarınıEkle(imleç, sure.besmele, Yazı(biçim), ArapçaYazı(biçim), biçim.punto * 0.9);
}

// The verse's paragraphs: the number opens the first left-to-right text (a right-to-left text
// carries it in its end-of-verse sign), a sajda's mark beside it.
AyetAralığı AyetEkle(QTextCursor& imleç, int sure, const OkumaAyeti& ayet, const BelgeBiçimi& biçim,
                     bool secde, bool ilkBlok, QList<Eşleşme>& arapçaVurgular) {
  // The paragraphs' spacing in whole pixels: one at a fractional height leaves a background row
  // between the current verse's marked lines.
  const double satırAralığı = biçim.punto * 0.9;
  const QTextCharFormat düz = Yazı(biçim);
  const QTextCharFormat numara = Yazı(biçim, true);
  const QTextCharFormat arapça = ArapçaYazı(biçim);
  QTextCharFormat secdeYazısı = Yazı(biçim, true);
  secdeYazısı.setForeground(biçim.renkler.uyarı);
  QTextCharFormat ad = Yazı(biçim, false, AdOranı);
  ad.setForeground(biçim.renkler.soluk);
  ad.setProperty(ÇeviriAdıÖzelliği, true);
  // A group's text stands under the group's numbers; the sajda's mark beside the first number.
  bool secdeYazıldı = !secde;
  const auto numarayıYaz = [&](int grupİlki) {
    QTextBlockFormat asılı = imleç.blockFormat();
    asılı.setIndent(1);
    asılı.setTextIndent(-imleç.document()->indentWidth());
    imleç.setBlockFormat(asılı);
    const QString no = grupİlki > 0 ? GrupNumarası(grupİlki, ayet.no) : QString::number(ayet.no);
    imleç.insertText(no + QStringLiteral(". "), numara);
    if (!secdeYazıldı) imleç.insertText(SecdeİşaretiMetni + u' ', secdeYazısı);
    secdeYazıldı = true;
  };
  QTextBlockFormat ilk;
  ilk.setTopMargin(std::round(satırAralığı));
  if (ilkBlok)
    imleç.setBlockFormat(ilk);
  else
    imleç.insertBlock(ilk);
  AyetAralığı aralık{ayet.no, imleç.position(), 0, {}, sure};
  bool numaraYazıldı = false;
  bool ilkMetin = true;
  for (const GösterilenMetin& m : ayet.metinler) {
    const MetinTürüTanımı& tanım = TürTanımı(m.tür);
    if (!ilkMetin) {
      QTextBlockFormat sonraki;
      sonraki.setTopMargin(std::round(satırAralığı / 3));
      sonraki.setIndent(numaraYazıldı && m.grupİlki == 0 ? 1 : 0);
      imleç.insertBlock(sonraki);
    }
    if (tanım.sağdanSola) imleç.setBlockFormat(SağdanSolaParagraf(imleç.blockFormat()));
    if (!tanım.sağdanSola && (m.grupİlki > 0 || !numaraYazıldı)) {
      numarayıYaz(m.grupİlki);
      numaraYazıldı = true;
    }
    if (!tanım.sağdanSola && biçim.çeviriAdları) imleç.insertText(tanım.ad + u"  "_s, ad);
    ilkMetin = false;
    aralık.metinler.append({m.tür, imleç.position(), static_cast<int>(m.metin.size())});
    QList<Eşleşme> vurgular;
    if (biçim.vurgu && biçim.vurgu->tür == m.tür)
      vurgular = tanım.eşleşmeler(m.metin, biçim.vurgu->ifade);
    if (tanım.sağdanSola) {
      for (const Eşleşme& e : vurgular)
        arapçaVurgular.append({imleç.position() + e.başlangıç, e.uzunluk});
      imleç.insertText(AçıkTenvinleÇiz(m.metin), arapça);
    } else {
      VurgularıylaEkle(imleç, m.metin, düz, vurgular, biçim.renkler.vurgu);
    }
  }
  if (ayet.metinler.isEmpty()) {
    numarayıYaz(0);
  } else if (!secdeYazıldı) {
    imleç.insertBlock(QTextBlockFormat());
    imleç.insertText(SecdeİşaretiMetni, secdeYazısı);
  }
  aralık.bitiş = imleç.position();
  return aralık;
}

}  // namespace

OkumaBelgesi OkumaBelgesiKur(const OkumaSuresi& sure, const BelgeBiçimi& biçim) {
  return OkumaBelgesiKur(OkunanBirim{Birim::Sure, sure.bilgi.no, {sure}}, biçim);
}

OkumaBelgesi OkumaBelgesiKur(const OkunanBirim& birim, const BelgeBiçimi& biçim) {
  OkumaBelgesiKurucusu kurucu(birim, biçim);
  OkumaBelgesi sonuç = kurucu.Başlat();
  kurucu.Ekle(sonuç, std::numeric_limits<int>::max());
  return sonuç;
}

OkumaBelgesiKurucusu::OkumaBelgesiKurucusu(OkunanBirim birim, BelgeBiçimi biçim)
    : birim_(std::move(birim)), biçim_(std::move(biçim)) {}

OkumaBelgesi OkumaBelgesiKurucusu::Başlat() {
  if (biçim_.mushaf) {
    // Its paragraphs are whole pages: built at once.
    sure_ = birim_.sureler.size();
    return MushafBelgesiKur(birim_, biçim_);
  }
  OkumaBelgesi sonuç = BoşOkumaBelgesi(biçim_);
  QTextDocument& belge = *sonuç.belge;
  // A translation's wrapped lines start where the number ends on the first: as far as a
  // three-digit number reaches.
  belge.setIndentWidth(
      std::round(QFontMetricsF(Yazı(biçim_, true).font()).horizontalAdvance(u"000. "_s)));

  imleç_ = QTextCursor(&belge);
  if (biçim_.birimBaşlığı && birim_.birim != Birim::Sure) {
    QTextBlockFormat ortalı;
    ortalı.setAlignment(Qt::AlignHCenter);
    imleç_.setBlockFormat(ortalı);
    imleç_.insertText(BirimBaskıBaşlığı(birim_.birim, birim_.no),
                      Yazı(biçim_, true, BaşlıkOranı * 1.2));
    ilkBlok_ = false;
  }
  if (biçim_.yerler) sınırlar_ = İçSınırlar(birim_, *biçim_.yerler);
  return sonuç;
}

bool OkumaBelgesiKurucusu::Bitti() const { return sure_ >= birim_.sureler.size(); }

void OkumaBelgesiKurucusu::Ekle(OkumaBelgesi& belge, int ayetSayısı) {
  // One change for the layout of a shown document, not one for every insertion.
  imleç_.beginEditBlock();
  int eklenen = 0;
  // A verse shown with its group takes its place from a later one: a piece ends after that.
  while (!Bitti() && (eklenen < ayetSayısı ||
                      (!belge.ayetler.isEmpty() && belge.ayetler.constLast().başlangıç < 0))) {
    const OkumaSuresi& sure = birim_.sureler[sure_];
    if (ayet_ == 0 && (birim_.birim == Birim::Sure || SureBaşlıyor(sure))) {
      SureBaşlığıEkle(imleç_, sure, biçim_, ilkBlok_);
      ilkBlok_ = false;
    }
    if (ayet_ < sure.ayetler.size()) {
      AyetiEkle(belge, sure, sure.ayetler[ayet_]);
      ++eklenen;
    }
    if (++ayet_ >= sure.ayetler.size()) {
      ++sure_;
      ayet_ = 0;
    }
  }
  imleç_.endEditBlock();
  GruptakiAyetleriYerleştir(belge.ayetler);
}

void OkumaBelgesiKurucusu::AyetiEkle(OkumaBelgesi& belge, const OkumaSuresi& sure,
                                     const OkumaAyeti& ayet) {
  const AyetYeri yer{sure.bilgi.no, ayet.no};
  if (!sınırlar_.isEmpty() && sınırlar_.first().ayet == yer) {
    SınırEkle(imleç_, sınırlar_.first().yazı, biçim_);
    sınırlar_.removeFirst();
  }
  if (ayet.metinler.isEmpty() && !ayet.gruptakiler.isEmpty()) {
    belge.ayetler.append({ayet.no, -1, -1, {}, sure.bilgi.no});  // shown with its group
    return;
  }
  const bool secde = biçim_.yerler && biçim_.yerler->SecdeMi(yer);
  belge.ayetler.append(
      AyetEkle(imleç_, sure.bilgi.no, ayet, biçim_, secde, ilkBlok_, belge.arapçaVurgular));
  ilkBlok_ = false;
}

OkumaBelgesi BoşOkumaBelgesi(const BelgeBiçimi& biçim) {
  OkumaBelgesi sonuç;
  sonuç.belge = std::make_unique<QTextDocument>();
  sonuç.belge->setUndoRedoEnabled(false);
  QFont varsayılan(biçim.yazıTipi);
  varsayılan.setPointSizeF(biçim.punto);
  sonuç.belge->setDefaultFont(varsayılan);
  return sonuç;
}

int KonumdakiAyet(const QList<AyetAralığı>& ayetler, int konum) {
  const auto sonraki =
      std::upper_bound(ayetler.begin(), ayetler.end(), konum,
                       [](int k, const AyetAralığı& a) { return k < a.başlangıç; });
  return static_cast<int>(sonraki - ayetler.begin()) - 1;
}

int AyetSırası(const QList<AyetAralığı>& ayetler, int sure, int ayet) {
  for (int i = 0; i < ayetler.size(); ++i)
    if (ayetler[i].sure == sure && ayetler[i].no == ayet) return i;
  return -1;
}

int AyetSırası(const QList<AyetAralığı>& ayetler, int no) {
  for (int i = 0; i < ayetler.size(); ++i)
    if (ayetler[i].no == no) return i;
  return -1;
}

AramaVurgusu ÇeviriVurgusu(int çeviri, const QString& ifade) {
  if (ArapçaMı(ifade)) return {MetinTürü::Arapça, ifade};
  return {çeviri == 0 ? MetinTürü::Çeviri1 : MetinTürü::Çeviri2, ifade};
}
