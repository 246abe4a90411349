#pragma once

// Reading a flat ODT file's text back as a word processor would: line breaks, tabs and spelt
// spaces become characters again, and paragraphs are separated by a line break.

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

inline QString OdtMetni(const QByteArray& belge) {
  const QString metinAlanı = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
  QXmlStreamReader xml(belge);
  QString metin;
  bool paragrafta = false;
  bool ilkParagraf = true;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.namespaceUri() == metinAlanı) {
      const auto ad = xml.name();
      if (ad == u"p") {
        if (!ilkParagraf) metin += u'\n';
        paragrafta = true;
        ilkParagraf = false;
      }
      if (ad == u"line-break") metin += u'\n';
      if (ad == u"tab") metin += u'\t';
      if (ad == u"s") {
        const auto sayı = xml.attributes().value(metinAlanı, QStringLiteral("c"));
        metin += QString(sayı.isEmpty() ? 1 : sayı.toInt(), u' ');
      }
    } else if (xml.isEndElement() && xml.name() == u"p") {
      paragrafta = false;
    } else if (xml.isCharacters() && paragrafta) {
      metin += xml.text();
    }
  }
  return xml.hasError() ? QStringLiteral("<XML hatası: %1>").arg(xml.errorString()) : metin;
}
