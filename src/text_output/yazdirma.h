#pragma once

// Printing a verse box's whole text under the sura heading, straight to the default printer.

#include <QList>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QTextDocument;
class ZenginMetinKutusu;

// A face every Debian desktop has, at a size that reads well on paper; the display settings
// are the screen's, not the page's.
inline const QString YazdırmaYazıTipi = QStringLiteral("DejaVu Sans");
constexpr double YazdırmaPuntosu = 11;

inline const QString YazıcıYokMesajı =
    QStringLiteral("Bilgisayarınızda yüklü bir yazıcı olmadığı için yazdırma işlemi iptal edildi!");

// Fills the hidden print box: the heading in bold up to its last character, an empty line, then
// the text in regular weight, all in the fixed print font.
void YazdırKutusunuDoldur(ZenginMetinKutusu& yazdırKutusu, const QString& başlık,
                          const QString& metin);

// No default printer: the centred critical message and nothing else.  Any other failure is
// silent.  The heading is read only once a printer is known.
void Yazdır(ZenginMetinKutusu& yazdırKutusu, const std::function<QString()>& başlık,
            const QString& metin);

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
