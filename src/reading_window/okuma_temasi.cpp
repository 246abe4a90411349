#include "okuma_temasi.h"

#include <QPalette>
#include <cmath>

namespace {

double Işıklık(const QColor& renk) {
  const auto doğrusal = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * doğrusal(renk.redF()) + 0.7152 * doğrusal(renk.greenF()) +
         0.0722 * doğrusal(renk.blueF());
}

QColor Karışım(const QColor& a, const QColor& b, double oran) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * oran),
                          float(a.greenF() + (b.greenF() - a.greenF()) * oran),
                          float(a.blueF() + (b.blueF() - a.blueF()) * oran));
}

// The hits look alike in every theme: dark text on amber.
void Bulunanlar(OkumaRenkleri& r) {
  r.bulunan = QColor(255, 226, 110);
  r.şimdikiBulunan = QColor(255, 150, 30);
  r.bulunanYazısı = Qt::black;
}

bool Okunur(const OkumaRenkleri& r) {
  return KarşıtlıkOranı(r.metin, r.zemin) >= 7 && KarşıtlıkOranı(r.soluk, r.zemin) >= 4.5 &&
         KarşıtlıkOranı(r.vurgu, r.zemin) >= 4.5 && KarşıtlıkOranı(r.uyarı, r.zemin) >= 4.5 &&
         KarşıtlıkOranı(r.metin, r.işaret) >= 4.5 && KarşıtlıkOranı(r.vurgu, r.işaret) >= 4.5 &&
         KarşıtlıkOranı(r.soluk, r.işaret) >= 4.5;
}

OkumaRenkleri Gece() {
  OkumaRenkleri r;
  r.zemin = QColor(0x1e, 0x1e, 0x1e);
  r.metin = QColor(0xe6, 0xe6, 0xe6);
  r.soluk = QColor(0xa8, 0xa8, 0xa8);
  r.vurgu = QColor(0xff, 0x8a, 0x80);
  r.uyarı = QColor(0xff, 0xb4, 0x8a);
  r.işaret = QColor(0x36, 0x36, 0x36);
  Bulunanlar(r);
  return r;
}

OkumaRenkleri Sepya() {
  OkumaRenkleri r;
  r.zemin = QColor(0xf4, 0xec, 0xd8);
  r.metin = QColor(0x3b, 0x2f, 0x20);
  r.soluk = QColor(0x6b, 0x5a, 0x45);
  r.vurgu = QColor(0x9e, 0x10, 0x10);
  r.uyarı = QColor(0x8b, 0x00, 0x00);
  r.işaret = QColor(0xe6, 0xd8, 0xb8);
  Bulunanlar(r);
  return r;
}

}  // namespace

const QList<OkumaTemasıTanımı>& OkumaTemaları() {
  static const QList<OkumaTemasıTanımı> temalar{
      {OkumaTeması::Açık, QStringLiteral("&Açık")},
      {OkumaTeması::Sepya, QStringLiteral("&Sepya")},
      {OkumaTeması::Gece, QStringLiteral("&Gece")},
      {OkumaTeması::Sistem, QStringLiteral("S&istem")},
  };
  return temalar;
}

double KarşıtlıkOranı(const QColor& a, const QColor& b) {
  const double la = Işıklık(a);
  const double lb = Işıklık(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

OkumaRenkleri AçıkRenkler(const QColor& zemin) {
  OkumaRenkleri r;
  r.metin = Qt::black;
  r.soluk = QColor(0x50, 0x50, 0x50);
  r.vurgu = QColor(0xb0, 0x00, 0x00);
  r.uyarı = QColor(0x90, 0x00, 0x00);
  Bulunanlar(r);
  // A strong background the dialog offers (magenta) would drown the red marks: it is lightened
  // towards white only as far as every text reads on it.
  for (int adım = 0; adım <= 20; ++adım) {
    r.zemin = Karışım(zemin, Qt::white, adım / 20.0);
    r.işaret = r.zemin.darker(112);
    if (Okunur(r)) break;
  }
  return r;
}

OkumaRenkleri TemaRenkleri(OkumaTeması tema, const QColor& açıkZemin, const QPalette& sistem) {
  switch (tema) {
    case OkumaTeması::Açık:
      return AçıkRenkler(açıkZemin);
    case OkumaTeması::Sepya:
      return Sepya();
    case OkumaTeması::Gece:
      return Gece();
    case OkumaTeması::Sistem:
      break;
  }
  // The desktop's background and text with the marks of the light or the night theme, whichever
  // it is closer to; a palette whose own text reads poorly gives way to that theme whole.
  const QColor zemin = sistem.color(QPalette::Active, QPalette::Base);
  const bool koyu = Işıklık(zemin) < 0.2;
  OkumaRenkleri r = koyu ? Gece() : AçıkRenkler();
  const OkumaRenkleri yedek = r;
  r.zemin = zemin;
  r.metin = sistem.color(QPalette::Active, QPalette::Text);
  r.işaret = koyu ? zemin.lighter(140) : zemin.darker(112);
  if (koyu && r.işaret == zemin) r.işaret = yedek.işaret;
  return Okunur(r) ? r : yedek;
}
