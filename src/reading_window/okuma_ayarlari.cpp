/*
 * Turns the reading window's saved state to and from the settings store, and works out where the
 * window opens. OkumaDurumunuOku and OkumaDurumunuYaz are a pair: the rectangle is kept in twips
 * and read back as pixels, the Arabic ratio as a whole percent, the shown kinds as a
 * comma-separated key list, and the unit as 0 to 2. The point size and the unit are checked on
 * reading, so that a bad stored value falls back to a default. AçılışAlanı then fits the restored
 * rectangle to the screens present.
 */
#include "okuma_ayarlari.h"

#include <algorithm>
#include <cmath>
#include "ayar_deposu.h"
#include "ekranda_tut.h"

#include "okuma_boyutu.h"
#include "twip.h"

namespace {

// EkrandaTutulanKonum takes its point, size and screen in twips, so AçılışAlanı converts with this
// and turns the result back with Piksel.
QRect TwipOlarak(const QRect& r) {
  return {Twip(r.x()), Twip(r.y()), Twip(r.width()), Twip(r.height())};
}

// An empty intersection is an invalid rectangle and counts as no overlap.
int Alanı(const QRect& r) { return r.isValid() ? r.width() * r.height() : 0; }

}  // namespace

QRect AçılışAlanı(const std::optional<QRect>& kayıtlı, const QList<QRect>& ekranlar) {
  if (ekranlar.isEmpty()) return kayıtlı.value_or(QRect(0, 0, 800, 600));
  int seçilen = -1;
  int enÇok = 0;
  // With nothing stored the loop does not run and the centred fallback follows; on equal overlaps
  // the earlier screen wins, as only a strictly larger area replaces it.
  for (int i = 0; kayıtlı && i < ekranlar.size(); ++i) {
    const int ortak = Alanı(ekranlar[i].intersected(*kayıtlı));
    if (ortak > enÇok) {
      enÇok = ortak;
      seçilen = i;
    }
  }
  if (seçilen < 0) {
    const QRect& ekran = ekranlar.front();
    // A 1920×1080 screen at (0,0) gives 1280×720 at (320,180).
    const QSize boyut(ekran.width() * 2 / 3, ekran.height() * 2 / 3);
    return {ekran.left() + (ekran.width() - boyut.width()) / 2,
            ekran.top() + (ekran.height() - boyut.height()) / 2, boyut.width(), boyut.height()};
  }
  const QRect& ekran = ekranlar[seçilen];
  // Shrunk to the screen before it is placed, so a window stored on a larger screen still fits.
  const QSize boyut = kayıtlı->size().boundedTo(ekran.size());
  const QPoint yer =
      EkrandaTutulanKonum(TwipOlarak(QRect(kayıtlı->topLeft(), boyut)).topLeft(),
                          TwipOlarak(QRect(QPoint(), boyut)).size(), TwipOlarak(ekran));
  return {QPoint(Piksel(yer.x()), Piksel(yer.y())), boyut};
}

QString TürlerMetni(const QList<MetinTürü>& türler) {
  QStringList anahtarlar;
  for (const MetinTürü tür : türler) anahtarlar << TürTanımı(tür).anahtar;
  return anahtarlar.join(u',');
}

QList<MetinTürü> MetindekiTürler(const QString& metin) {
  QList<MetinTürü> türler;
  // In the kinds' own order, each once.
  const QStringList anahtarlar = metin.split(u',', Qt::SkipEmptyParts);
  for (const MetinTürüTanımı& tanım : MetinTürleri())
    if (anahtarlar.contains(tanım.anahtar)) türler << tanım.tür;
  // Nothing recognised, an empty setting included, shows every kind.
  if (türler.isEmpty())
    for (const MetinTürüTanımı& tanım : MetinTürleri()) türler << tanım.tür;
  return türler;
}

OkumaDurumu OkumaDurumunuOku() {
  OkumaDurumu durum;
  const int genişlik = TamSayıOku(Ayar::OkumaGenişlik);
  const int yükseklik = TamSayıOku(Ayar::OkumaYükseklik);
  // A place is restored only when both corners were stored and the size is positive; otherwise
  // alan stays empty and AçılışAlanı centres the window.
  if (AyarMetni(Ayar::OkumaSol) && AyarMetni(Ayar::OkumaUst) && genişlik > 0 && yükseklik > 0) {
    durum.alan = QRect(Piksel(TamSayıOku(Ayar::OkumaSol)), Piksel(TamSayıOku(Ayar::OkumaUst)),
                       Piksel(genişlik), Piksel(yükseklik));
  }
  durum.büyütülmüş = TamSayıOku(Ayar::OkumaBüyütülmüş) == 1;
  const double punto = SayıOku(Ayar::OkumaPuntosu, 0);
  // A size outside the allowed range leaves punto empty, so the display settings' size is used.
  if (punto >= EnKüçükOkumaPuntosu && punto <= EnBüyükOkumaPuntosu) durum.punto = punto;
  // Stored as a percentage: 150 reads back as 1.5.
  durum.arapçaOranı = GeçerliArapçaOranı(TamSayıOku(Ayar::OkumaArapçaOranı) / 100.0);
  durum.tema = static_cast<OkumaTeması>(TamSayıOku(Ayar::OkumaTeması));
  durum.türler = MetindekiTürler(MetinOku(Ayar::OkumaMetinleri, QString()));
  // A stored number outside 0 to 2 is clamped: 5 reads as 2.
  durum.birim = static_cast<Birim>(std::clamp(TamSayıOku(Ayar::OkumaBirimi), 0, 2));
  durum.mushaf = TamSayıOku(Ayar::OkumaMushaf) == 1;
  return durum;
}

void OkumaDurumunuYaz(const OkumaDurumu& durum) {
  const AyarYazımı toplu;
  if (durum.alan) {
    AyarıYaz(Ayar::OkumaSol, Twip(durum.alan->x()));
    AyarıYaz(Ayar::OkumaUst, Twip(durum.alan->y()));
    AyarıYaz(Ayar::OkumaGenişlik, Twip(durum.alan->width()));
    AyarıYaz(Ayar::OkumaYükseklik, Twip(durum.alan->height()));
  }
  AyarıYaz(Ayar::OkumaBüyütülmüş, durum.büyütülmüş ? 1.0 : 0.0);
  // Back at the dialog's size is kept too: the next opening follows the dialog again.
  AyarıYaz(Ayar::OkumaPuntosu, durum.punto.value_or(0));
  // Rounded to a whole percent, the form OkumaDurumunuOku divides by 100.
  AyarıYaz(Ayar::OkumaArapçaOranı, std::round(durum.arapçaOranı * 100));
  AyarıYaz(Ayar::OkumaTeması, double(static_cast<int>(durum.tema)));
  AyarıYaz(Ayar::OkumaMetinleri, TürlerMetni(durum.türler));
  AyarıYaz(Ayar::OkumaBirimi, double(static_cast<int>(durum.birim)));
  AyarıYaz(Ayar::OkumaMushaf, durum.mushaf ? 1.0 : 0.0);
}
