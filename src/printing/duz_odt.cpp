/*
 * Writes plain text as a flat OpenDocument text with QXmlStreamWriter. DüzOdtBelgesi first checks
 * whether any line reads right to left. If none does, the whole text becomes one paragraph.
 * Otherwise it declares the style, fo and svg namespaces and an Arabic paragraph style, then
 * writes one paragraph for each right-to-left line and one for each run of other lines.
 * ParagrafıYaz writes a paragraph's characters, turning newlines, tabs and repeated spaces into
 * the format's elements.
 */
#include "duz_odt.h"

#include <QStringList>
#include <QXmlStreamWriter>
#include <algorithm>

#include "arapca_ayet.h"

namespace {

const QString Ofis = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString Metin = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString Stil = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString Svg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString ArapçaStili = QStringLiteral("Arapca");
const QString ArapçaYazıTipi = QString::fromLatin1(AmiriQuran);

// The characters XML 1.0 allows; ParagrafıYaz drops every other character, control characters
// among them.
bool XmlKarakteriMi(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The format collapses spaces: one that follows another, or opens a line, must be spelt.
void ParagrafıYaz(QXmlStreamWriter& xml, const QString& metin) {
  QString parça;
  bool boşlukGerekir = true;  // at a line's start or right after a space
  const auto boşalt = [&] {
    if (!parça.isEmpty()) xml.writeCharacters(parça);
    parça.clear();
  };
  for (const char32_t c : metin.toUcs4()) {
    // Dropping \r makes "\r\n" a single line break.
    if (!XmlKarakteriMi(c) || c == U'\r') continue;
    if (c == U'\n' || c == U'\t') {
      boşalt();
      xml.writeEmptyElement(Metin,
                            c == U'\n' ? QStringLiteral("line-break") : QStringLiteral("tab"));
      boşlukGerekir = true;
    } else if (c == U' ' && boşlukGerekir) {
      boşalt();
      xml.writeEmptyElement(Metin, QStringLiteral("s"));
    } else {
      parça += QString::fromUcs4(&c, 1);
      // A written space sets the flag so that the next space is spelt, and any other character
      // clears it.
      boşlukGerekir = c == U' ';
    }
  }
  boşalt();
}

// The Arabic paragraphs' style: right to left against the right margin (LibreOffice reads
// "start" as the left one), in the Arabic font (the complex-script font, which the word
// processor uses for Arabic letters), larger than the translations.
void ArapçaStiliniYaz(QXmlStreamWriter& xml) {
  xml.writeStartElement(Ofis, QStringLiteral("font-face-decls"));
  xml.writeEmptyElement(Stil, QStringLiteral("font-face"));
  xml.writeAttribute(Stil, QStringLiteral("name"), ArapçaYazıTipi);
  // The family name is quoted because it contains a blank.
  xml.writeAttribute(Svg, QStringLiteral("font-family"), "'" + ArapçaYazıTipi + "'");
  xml.writeEndElement();
  xml.writeStartElement(Ofis, QStringLiteral("automatic-styles"));
  xml.writeStartElement(Stil, QStringLiteral("style"));
  xml.writeAttribute(Stil, QStringLiteral("name"), ArapçaStili);
  xml.writeAttribute(Stil, QStringLiteral("family"), QStringLiteral("paragraph"));
  xml.writeEmptyElement(Stil, QStringLiteral("paragraph-properties"));
  xml.writeAttribute(Stil, QStringLiteral("writing-mode"), QStringLiteral("rl-tb"));
  xml.writeAttribute(Fo, QStringLiteral("text-align"), QStringLiteral("right"));
  xml.writeEmptyElement(Stil, QStringLiteral("text-properties"));
  xml.writeAttribute(Stil, QStringLiteral("font-name-complex"), ArapçaYazıTipi);
  xml.writeAttribute(Stil, QStringLiteral("font-size-complex"), QStringLiteral("18pt"));
  xml.writeEndElement();
  xml.writeEndElement();
}

void ParagrafAç(QXmlStreamWriter& xml, bool arapça) {
  xml.writeStartElement(Metin, QStringLiteral("p"));
  // Other paragraphs take no style, so they keep the word processor's defaults.
  if (arapça) xml.writeAttribute(Metin, QStringLiteral("style-name"), ArapçaStili);
}

}  // namespace

QByteArray DüzOdtBelgesi(const QString& metin) {
  QByteArray belge;
  QXmlStreamWriter xml(&belge);
  xml.writeStartDocument();
  xml.writeNamespace(Ofis, QStringLiteral("office"));
  xml.writeNamespace(Metin, QStringLiteral("text"));
  const QStringList satırlar = metin.split(u'\n');
  // QString::isRightToLeft judges by the first strong directional character, so a line that opens
  // with Arabic counts as right to left even with Latin text after it.
  const auto sağdanSola = [](const QString& satır) { return satır.isRightToLeft(); };
  const bool arapça = std::any_of(satırlar.begin(), satırlar.end(), sağdanSola);
  // The namespaces are declared before the root element so that they appear on it; without Arabic
  // lines, only office and text are needed.
  if (arapça) {
    xml.writeNamespace(Stil, QStringLiteral("style"));
    xml.writeNamespace(Fo, QStringLiteral("fo"));
    xml.writeNamespace(Svg, QStringLiteral("svg"));
  }
  xml.writeStartElement(Ofis, QStringLiteral("document"));
  xml.writeAttribute(Ofis, QStringLiteral("version"), QStringLiteral("1.2"));
  xml.writeAttribute(Ofis, QStringLiteral("mimetype"),
                     QStringLiteral("application/vnd.oasis.opendocument.text"));
  if (arapça) ArapçaStiliniYaz(xml);
  xml.writeStartElement(Ofis, QStringLiteral("body"));
  xml.writeStartElement(Ofis, QStringLiteral("text"));
  // Without Arabic lines the whole text, newlines included, is one paragraph, and writeEndDocument
  // closes every open element.
  if (!arapça) {
    xml.writeStartElement(Metin, QStringLiteral("p"));
    ParagrafıYaz(xml, metin);
    xml.writeEndDocument();
    return belge;
  }
  // Each run of other lines stays one paragraph with line breaks.
  for (qsizetype i = 0; i < satırlar.size();) {
    const bool sağdan = sağdanSola(satırlar[i]);
    qsizetype son = i + 1;
    while (!sağdan && son < satırlar.size() && !sağdanSola(satırlar[son])) ++son;
    ParagrafAç(xml, sağdan);
    ParagrafıYaz(xml, satırlar.mid(i, son - i).join(u'\n'));
    xml.writeEndElement();
    i = son;
  }
  xml.writeEndDocument();
  return belge;
}
