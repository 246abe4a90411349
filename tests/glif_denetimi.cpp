/*
 * Shapes a text with QTextLayout and reports what Qt really drew: Glifler lists each glyph run
 * with its font family, and GlifSorunları folds those runs into other families used and the count
 * of glyph-0 boxes.
 */
#include "glif_denetimi.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

QList<QPair<QString, QList<quint32>>> Glifler(const QString& metin, const QFont& yazı) {
  QTextLayout düzen(metin, yazı);
  QTextOption seçenek;
  seçenek.setTextDirection(Qt::RightToLeft);
  düzen.setTextOption(seçenek);
  düzen.beginLayout();
  // A line width of 1e6 leaves the paragraph unwrapped for any test text.
  for (QTextLine satır = düzen.createLine(); satır.isValid(); satır = düzen.createLine())
    satır.setLineWidth(1e6);
  düzen.endLayout();
  QList<QPair<QString, QList<quint32>>> sonuç;
  for (const QGlyphRun& koşu : düzen.glyphRuns())
    sonuç.append({koşu.rawFont().familyName(), koşu.glyphIndexes()});
  return sonuç;
}

GlifSorunu GlifSorunları(const QString& metin, const QFont& yazı) {
  GlifSorunu sorun;
  for (const auto& [aile, glifler] : Glifler(metin, yazı)) {
    // A family is listed once, however many runs it draws, and the asked family is never listed.
    if (aile != yazı.family() && !sorun.başkaYazıTipleri.contains(aile))
      sorun.başkaYazıTipleri << aile;
    sorun.eksikGlif += static_cast<int>(glifler.count(0));
  }
  return sorun;
}
