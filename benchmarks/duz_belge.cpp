/*
 * Builds a throwaway QTextDocument with one block per shown text, in sura, verse and text order,
 * the Arabic blocks right to left in the Arabic font and size. Setting the width and asking for
 * the document size forces the whole layout.
 */
#include "duz_belge.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

#include "goruntu_ayarlari.h"
#include "okuma_belgesi.h"

void düzBirimBelgesi(const OkunanBirim& birim, double genişlik, double punto) {
  QTextDocument belge;
  QFont yazı(GörüntüAyarları.YazıTipiAdı);
  yazı.setPointSizeF(punto);
  belge.setDefaultFont(yazı);
  QTextCharFormat arapça;
  arapça.setFontFamilies({ArapçaYazıTipi()});
  arapça.setFontPointSize(ArapçaPuntosu(punto));
  QTextBlockFormat sağdan;
  sağdan.setLayoutDirection(Qt::RightToLeft);
  QTextCursor imleç(&belge);
  for (const OkumaSuresi& sure : birim.sureler)
    for (const OkumaAyeti& ayet : sure.ayetler)
      for (const GösterilenMetin& m : ayet.metinler) {
        const bool sağdanSola = m.tür == MetinTürü::Arapça;
        // A block is inserted before every text, so the document's first block stays empty.
        imleç.insertBlock(sağdanSola ? sağdan : QTextBlockFormat());
        imleç.insertText(m.metin, sağdanSola ? arapça : QTextCharFormat());
      }
  belge.setTextWidth(genişlik);
  benchmark::DoNotOptimize(belge.documentLayout()->documentSize());
}
