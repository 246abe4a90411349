/*
 * Builds a flat OpenDocument text file in memory: one document whose body holds a single paragraph
 * with the whole text, written by a QXmlStreamWriter into a byte array. ParagrafıYaz walks the
 * text by code point and drops characters XML cannot carry, as well as carriage returns. It turns
 * line feeds and tabs into line-break and tab elements and writes out the spaces the format would
 * otherwise collapse. writeEndDocument closes every element still open.
 */
#include "duz_odt.h"

#include <QXmlStreamWriter>

namespace {

const QString Ofis = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString Metin = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// The XML 1.0 character ranges; surrogates, U+FFFE and U+FFFF fall outside them.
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
      boşlukGerekir = c == U' ';
    }
  }
  boşalt();
}

}  // namespace

QByteArray DüzOdtBelgesi(const QString& metin) {
  QByteArray belge;
  QXmlStreamWriter xml(&belge);
  xml.writeStartDocument();
  xml.writeNamespace(Ofis, QStringLiteral("office"));
  xml.writeNamespace(Metin, QStringLiteral("text"));
  xml.writeStartElement(Ofis, QStringLiteral("document"));
  xml.writeAttribute(Ofis, QStringLiteral("version"), QStringLiteral("1.2"));
  xml.writeAttribute(Ofis, QStringLiteral("mimetype"),
                     QStringLiteral("application/vnd.oasis.opendocument.text"));
  xml.writeStartElement(Ofis, QStringLiteral("body"));
  xml.writeStartElement(Ofis, QStringLiteral("text"));
  xml.writeStartElement(Metin, QStringLiteral("p"));
  ParagrafıYaz(xml, metin);
  xml.writeEndDocument();
  return belge;
}
