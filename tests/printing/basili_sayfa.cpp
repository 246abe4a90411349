/*
 * Runs poppler's pdftotext, pdftohtml and pdffonts on one PDF in turn and parses each tool's
 * output into a single BasılıBelge: page sizes with word boxes, styled runs of text, and the font
 * table. Çalıştır appends each tool's failure to belge.hata without stopping the others, so a
 * partial result can come back with a non-empty error. The remaining helpers group words into
 * lines, drop whitespace for text comparisons, and render pages with pdftoppm to find ink near the
 * paper's edges.
 */
#include "basili_sayfa.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Waits at most 60 seconds; a timeout, a crash and a non-zero exit all count as failure. On
// failure çıktı is left as it was, so a caller reusing one buffer must check the result before
// parsing it.
bool Çalıştır(const QString& program, const QStringList& argümanlar, QByteArray& çıktı,
              QString& hata) {
  QProcess süreç;
  süreç.start(program, argümanlar);
  if (!süreç.waitForFinished(60000) || süreç.exitStatus() != QProcess::NormalExit ||
      süreç.exitCode() != 0) {
    hata += program + " failed: " + süreç.errorString() + " " +
            QString::fromLocal8Bit(süreç.readAllStandardError()) + "\n";
    return false;
  }
  çıktı = süreç.readAllStandardOutput();
  return true;
}

// A missing or non-numeric attribute reads as 0.
double Sayı(const QXmlStreamReader& xml, const char* ad) {
  return xml.attributes().value(QLatin1String(ad)).toDouble();
}

void SözcükleriOku(const QByteArray& html, BasılıBelge& belge) {
  QXmlStreamReader xml(html);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"page") {
      belge.sayfalar.append({Sayı(xml, "width"), Sayı(xml, "height")});
    } else if (xml.name() == u"word") {
      const QRectF kutu(QPointF(Sayı(xml, "xMin"), Sayı(xml, "yMin")),
                        QPointF(Sayı(xml, "xMax"), Sayı(xml, "yMax")));
      // A word belongs to the last page element seen; a word before any page element would get -1.
      const int sayfa = static_cast<int>(belge.sayfalar.size()) - 1;
      // readElementText consumes through the word's end element, so the loop resumes after it.
      belge.sözcükler.append({xml.readElementText(), sayfa, kutu});
    }
  }
  if (xml.hasError()) belge.hata += "pdftotext -bbox: " + xml.errorString() + "\n";
}

// A subset font's name opens with a tag of six capitals and a plus (ABCDEF+DejaVuSans); the
// family is the rest.
QString AltKümeEtiketsiz(const QString& ad) {
  // Only a tag at the very start is removed, e.g. "ABCDEF+DejaVuSans" becomes "DejaVuSans"; a name
  // without one is returned unchanged.
  static const QRegularExpression etiket(QStringLiteral("^[A-Z]{6}\\+"));
  return QString(ad).remove(etiket);
}

// Each run with its family and size; poppler marks a run set in a bold face (by the face's name,
// as pdffonts lists it) with a <b> element.
void ParçalarıOku(const QByteArray& belgeXml, BasılıBelge& belge) {
  QXmlStreamReader xml(belgeXml);
  QHash<QString, BasılıParça> yazıTipleri;
  double sayfaYüksekliği = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"page") {
      sayfaYüksekliği = Sayı(xml, "height");
    } else if (xml.name() == u"fontspec") {
      yazıTipleri.insert(
          xml.attributes().value(QLatin1String("id")).toString(),
          {QString(), AltKümeEtiketsiz(xml.attributes().value(QLatin1String("family")).toString()),
           Sayı(xml, "size"), false});
    } else if (xml.name() == u"text") {
      // The fontspec entry supplies family and size, with empty text and not bold; an unknown font
      // id yields a value-initialized run with an empty family, size 0 and not bold.
      BasılıParça parça =
          yazıTipleri.value(xml.attributes().value(QLatin1String("font")).toString());
      // A line drawn beside the paper, as Qt draws the rest of a paragraph that a page break
      // cuts, is nowhere on it.
      const double üst = Sayı(xml, "top");
      // A line is kept when any part of its height overlaps the page: with height 842, a line at
      // top 850, or at top -20 with height 15, is dropped.
      const bool kağıtta = üst < sayfaYüksekliği && üst + Sayı(xml, "height") > 0;
      // derinlik counts the open elements, starting at 1 for the text element itself. A <b> at any
      // depth marks the whole run bold, and the characters of all nested elements are joined into
      // one text.
      for (int derinlik = 1; derinlik > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement()) {
          ++derinlik;
          parça.kalın |= xml.name() == u"b";
        } else if (xml.isEndElement()) {
          --derinlik;
        } else if (xml.isCharacters()) {
          parça.metin += xml.text();
        }
      }
      if (kağıtta) belge.parçalar.append(parça);
    }
  }
  if (xml.hasError()) belge.hata += "pdftohtml -xml: " + xml.errorString() + "\n";
}

// pdffonts prints a table: name, type, encoding, then emb, sub, uni as yes/no, then the object.
void YazıTipleriniOku(const QByteArray& tablo, BasılıBelge& belge) {
  const QStringList satırlar = QString::fromUtf8(tablo).split(u'\n', Qt::SkipEmptyParts);
  static const QRegularExpression evetHayır(
      QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s"));
  // mid(2) skips the header line and the dashed rule. A row counts only where the yes/no triple
  // matches; the name is the first space-separated field and the first capture is the emb column.
  for (const QString& satır : satırlar.mid(2)) {
    const auto eşleşme = evetHayır.match(satır);
    if (!eşleşme.hasMatch()) continue;
    belge.yazıTipleri.append(
        {satır.section(u' ', 0, 0, QString::SectionSkipEmpty), eşleşme.captured(1) == u"yes"});
  }
}

}  // namespace

// One çıktı buffer serves all three tools, relying on each call's result to decide whether it
// holds fresh output.
BasılıBelge BasılıBelgeyiOku(const QString& pdf) {
  BasılıBelge belge;
  QByteArray çıktı;
  if (Çalıştır("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}, çıktı, belge.hata))
    SözcükleriOku(çıktı, belge);
  // At zoom 1 the sizes are points.
  if (Çalıştır("pdftohtml", {"-xml", "-i", "-q", "-stdout", "-zoom", "1", pdf}, çıktı, belge.hata))
    ParçalarıOku(çıktı, belge);
  if (Çalıştır("pdffonts", {pdf}, çıktı, belge.hata)) YazıTipleriniOku(çıktı, belge);
  return belge;
}

// The words must already be in reading order. A word starts a new line when it is on another page
// or its top is below the previous word's vertical centre: after a box spanning y 100 to 112
// (centre 106), a top of 107 starts a line, while 104 joins it.
QList<QList<BasılıSözcük>> Satırlar(const QList<BasılıSözcük>& sözcükler) {
  QList<QList<BasılıSözcük>> satırlar;
  for (const BasılıSözcük& sözcük : sözcükler) {
    const bool yeniSatır = satırlar.isEmpty() || sözcük.sayfa != satırlar.last().last().sayfa ||
                           sözcük.kutu.top() > satırlar.last().last().kutu.center().y();
    if (yeniSatır) satırlar.append(QList<BasılıSözcük>());
    satırlar.last().append(sözcük);
  }
  return satırlar;
}

QString Bitişik(const QString& metin) {
  QString sonuç;
  // NFKC turns compatibility forms such as the "ﬁ" ligature into their letters before whitespace
  // is dropped.
  for (const QChar c : metin.normalized(QString::NormalizationForm_KC))
    if (!c.isSpace()) sonuç += c;
  return sonuç;
}

QString Bitişik(const QStringList& parçalar) { return Bitişik(parçalar.join(QString())); }

QList<int> KenardaMürekkepOlanSayfalar(const QString& pdf, double kenar, QString& hata) {
  QList<int> sayfalar;
  // The rendered images live in the temporary folder and go with it when the function returns.
  QTemporaryDir klasör;
  QByteArray çıktı;
  if (!klasör.isValid() ||
      !Çalıştır("pdftoppm", {"-gray", "-r", "72", pdf, klasör.filePath("s")}, çıktı, hata))
    return sayfalar;
  // Anti-aliasing may grey the pixel a glyph's edge falls in: the band stops a pixel short.
  const int bant = static_cast<int>(kenar) - 1;
  // Page numbers are taken from each file's position in name order, plus one.
  const QStringList dosyalar = QDir(klasör.path()).entryList({"s-*.pgm"}, QDir::Files, QDir::Name);
  for (int i = 0; i < dosyalar.size(); ++i) {
    const QImage sayfa(klasör.filePath(dosyalar[i]));
    bool mürekkep = false;
    for (int y = 0; y < sayfa.height() && !mürekkep; ++y)
      for (int x = 0; x < sayfa.width() && !mürekkep; ++x) {
        const bool kenarda =
            x < bant || y < bant || x >= sayfa.width() - bant || y >= sayfa.height() - bant;
        // A pixel is ink when its grey is below 160 of 255, and the scan of a page stops at the
        // first one. At 72 dpi a pixel is a point, so kenar 12 gives an 11-pixel band: on a
        // 595-wide page, x 0 to 10 and 584 to 594.
        mürekkep = kenarda && qGray(sayfa.pixel(x, y)) < 160;
      }
    if (mürekkep) sayfalar.append(i + 1);
  }
  return sayfalar;
}
