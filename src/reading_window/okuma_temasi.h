#pragma once

// The reading window's colours: light on the settings dialog's background, sepia, night, or the
// desktop's own palette.  Text stands at least 7:1 against its background, the marked text and
// the hits at least 4.5:1 against theirs.

#include <QColor>
#include <QList>
#include <QString>

class QPalette;

enum class OkumaTeması { Açık, Sepya, Gece, Sistem };

struct OkumaTemasıTanımı {
  OkumaTeması tema;
  QString ad;  // the Görünüm menu's item
};
const QList<OkumaTemasıTanımı>& OkumaTemaları();

struct OkumaRenkleri {
  QColor zemin;
  QColor metin;
  QColor soluk;           // the translations' names
  QColor vurgu;           // the searched phrase
  QColor uyarı;           // the missing-text notice
  QColor işaret;          // the current verse's band
  QColor bulunan;         // a find hit
  QColor şimdikiBulunan;  // the hit the reader is on
  QColor bulunanYazısı;
  bool operator==(const OkumaRenkleri&) const = default;
};

// The colours on paper and in the light theme on a white background.
OkumaRenkleri AçıkRenkler(const QColor& zemin = Qt::white);

// açıkZemin: the settings dialog's background; sistem: the desktop's palette.
OkumaRenkleri TemaRenkleri(OkumaTeması tema, const QColor& açıkZemin, const QPalette& sistem);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double KarşıtlıkOranı(const QColor& a, const QColor& b);
