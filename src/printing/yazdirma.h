#pragma once

// Documents on paper: the default printer made ready, and a document painted onto its pages.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QRectF;
class QTextDocument;

// A face every Debian desktop has, at a size that reads well on paper; the display settings
// are the screen's, not the page's.
inline const QString YazdırmaYazıTipi = QStringLiteral("DejaVu Sans");
constexpr double YazdırmaPuntosu = 11;

inline const QString YazıcıYokMesajı =
    QStringLiteral("Bilgisayarınızda yüklü bir yazıcı olmadığı için yazdırma işlemi iptal edildi!");

// The default printer at high resolution, as every window prints.  No default printer: the
// centred critical message, and none.
std::unique_ptr<QPrinter> YazıcıyıHazırla();

// What stands at each page's foot, below the text: its height in points and how it is drawn
// (the painter in points, so a font is sized with setPixelSize; the band's rectangle, the page
// from 1 and the page count).
struct SayfaAyağı {
  double yükseklik = 0;
  std::function<void(QPainter&, const QRectF&, int sayfa, int sayfaSayısı)> çiz;
};

// A stretch of a document: its first character's position and the position just after its last.
struct BelgeAralığı {
  int başlangıç;
  int bitiş;
};

// The document on the printer's pages at its own point sizes, wrapped within the printable
// width and paginated, the same page whatever the printer's resolution.  Each of bölünmezler
// that fits on a page is printed on one.
void SayfalaraBas(const QTextDocument& belge, QPrinter& yazıcı, const SayfaAyağı& ayak = {},
                  const QList<BelgeAralığı>& bölünmezler = {});
