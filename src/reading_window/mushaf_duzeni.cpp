/*
 * Builds the Mushaf view's document. It keeps only the right-to-left kinds of each verse and runs
 * them together in justified paragraphs, starting a new paragraph where a printed page begins.
 * Each verse's start, end and text ranges go into ayetler, and the searched phrase's hits go into
 * arapçaVurgular. SayfaBaşlarınıEkle must have filled each sura's sayfaBaşları before the build.
 * SatırınÜstü gives the y of the line that holds a position.
 */
#include "mushaf_duzeni.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "acik_tenvin.h"
#include "besmele.h"
#include "mushaf_yerleri.h"
#include "okuma_birimi.h"

namespace {

QTextCharFormat Yazı(const QString& aile, double punto, bool kalın, const QColor& renk) {
  QTextCharFormat yazı;
  yazı.setFontFamilies({aile});
  yazı.setFontPointSize(punto);
  yazı.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
  yazı.setForeground(renk);
  return yazı;
}

}  // namespace

OkumaBelgesi MushafBelgesiKur(const OkunanBirim& birim, const BelgeBiçimi& biçim) {
  OkumaBelgesi sonuç = BoşOkumaBelgesi(biçim);
  QTextCursor imleç(sonuç.belge.get());
  const QString arapçaAile =
      biçim.arapçaYazıTipi.isEmpty() ? ArapçaYazıTipi() : biçim.arapçaYazıTipi;
  const QTextCharFormat arapça =
      Yazı(arapçaAile, ArapçaPuntosu(biçim.punto, biçim.arapçaOranı), false, biçim.renkler.metin);
  // The gap above paragraphs, rounded: punto 14 gives 12.6, so 13.
  const double boşluk = std::round(biçim.punto * 0.9);

  QTextBlockFormat ortalı;
  ortalı.setAlignment(Qt::AlignHCenter);
  // A paragraph a page, as a Mushaf ends its page at a line's end: a single paragraph of a
  // long sura would also be laid out whole at every change.
  QTextBlockFormat mushaf;
  mushaf.setLayoutDirection(Qt::RightToLeft);
  mushaf.setAlignment(Qt::AlignJustify);
  mushaf.setTopMargin(boşluk);
  QTextBlockFormat sonraki = mushaf;
  sonraki.setTopMargin(0);

  bool ilkBlok = true;
  // A new document already holds one empty block, so the first opening formats that block rather
  // than inserting another; this avoids an empty paragraph at the top.
  const auto blokAç = [&](const QTextBlockFormat& biçimi) {
    if (ilkBlok)
      imleç.setBlockFormat(biçimi);
    else
      imleç.insertBlock(biçimi);
    ilkBlok = false;
  };
  // Only units other than a sura get this heading; a sura unit opens with the sura's own heading.
  if (biçim.birimBaşlığı && birim.birim != Birim::Sure) {
    blokAç(ortalı);
    imleç.insertText(BirimBaskıBaşlığı(birim.birim, birim.no),
                     Yazı(biçim.yazıTipi, biçim.punto * 1.8, true, biçim.renkler.metin));
  }
  for (const OkumaSuresi& sure : birim.sureler) {
    // A sura beginning inside the unit opens with its heading and its Besmele.
    if (birim.birim == Birim::Sure || SureBaşlıyor(sure)) {
      QTextBlockFormat başlık = ortalı;
      // Only a heading below earlier content gets the larger space above it.
      if (!ilkBlok) başlık.setTopMargin(std::round(biçim.punto * 1.8));
      blokAç(başlık);
      imleç.insertText(SureAdıBaşlığı(sure.bilgi.ad),
                       Yazı(biçim.yazıTipi, biçim.punto * 1.5, true, biçim.renkler.metin));
      ArapçaAdıEkle(imleç, sure.bilgi, arapça);
      QList<GösterilenMetin> besmele;
      for (const GösterilenMetin& m : sure.besmele)
        if (TürTanımı(m.tür).sağdanSola) besmele << m;
      BesmeleParagraflarınıEkle(imleç, besmele, arapça, arapça, boşluk);
    }
    blokAç(mushaf);
    bool ilkAyet = true;
    for (const OkumaAyeti& ayet : sure.ayetler) {
      // A verse that begins a new page opens a paragraph with no top margin; other verses follow
      // the last one after a space.
      if (!ilkAyet && sure.sayfaBaşları.contains(ayet.no))
        imleç.insertBlock(sonraki);
      else if (!ilkAyet)
        imleç.insertText(QStringLiteral(" "), arapça);
      ilkAyet = false;
      // bitiş is filled in once the verse's texts are written.
      AyetAralığı aralık{ayet.no, imleç.position(), 0, {}, sure.bilgi.no};
      for (const GösterilenMetin& m : ayet.metinler) {
        const MetinTürüTanımı& tanım = TürTanımı(m.tür);
        if (!tanım.sağdanSola) continue;
        aralık.metinler.append({m.tür, imleç.position(), static_cast<int>(m.metin.size())});
        if (biçim.vurgu && biçim.vurgu->tür == m.tür)
          for (const Eşleşme& e : tanım.eşleşmeler(m.metin, biçim.vurgu->ifade))
            sonuç.arapçaVurgular.append({imleç.position() + e.başlangıç, e.uzunluk});
        imleç.insertText(AçıkTenvinleÇiz(m.metin), arapça);
      }
      aralık.bitiş = imleç.position();
      sonuç.ayetler.append(std::move(aralık));
    }
  }
  return sonuç;
}

void SayfaBaşlarınıEkle(OkumaSuresi& sure, const MushafYerleri& yerler) {
  // önceki is 0 until the first verse, so the first verse is never marked. For pages 10, 10, 11
  // only the third verse is added.
  int önceki = 0;
  for (const OkumaAyeti& ayet : sure.ayetler) {
    const int sayfa = yerler.BirimNo(Birim::Sayfa, {sure.bilgi.no, ayet.no});
    if (sayfa != önceki && önceki != 0) sure.sayfaBaşları << ayet.no;
    önceki = sayfa;
  }
}

double SatırınÜstü(const QTextDocument& belge, int konum) {
  const QTextBlock blok = belge.findBlock(konum);
  // Called for its side effect: the layout is forced up to this block, so blok.layout() has lines.
  belge.documentLayout()->blockBoundingRect(blok);  // laid out as far as the block
  const QTextLayout* düzen = blok.layout();
  // A block without a layout gives 0, and a layout without lines gives the block's own y.
  if (!düzen || düzen->lineCount() == 0) return düzen ? düzen->position().y() : 0;
  QTextLine satır = düzen->lineForTextPosition(konum - blok.position());
  // A position past the last line falls back to the first line.
  if (!satır.isValid()) satır = düzen->lineAt(0);
  return düzen->position().y() + satır.y();
}
