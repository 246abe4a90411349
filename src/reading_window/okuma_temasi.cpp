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

// A theme of fixed colours, the hits as in every theme.
OkumaRenkleri Sabit(QRgb zemin, QRgb metin, QRgb soluk, QRgb vurgu, QRgb uyarı, QRgb işaret) {
  OkumaRenkleri r;
  r.zemin = QColor(zemin);
  r.metin = QColor(metin);
  r.soluk = QColor(soluk);
  r.vurgu = QColor(vurgu);
  r.uyarı = QColor(uyarı);
  r.işaret = QColor(işaret);
  Bulunanlar(r);
  return r;
}

OkumaRenkleri Gece() { return Sabit(0x1e1e1e, 0xe6e6e6, 0xa8a8a8, 0xff8a80, 0xffb48a, 0x363636); }

OkumaRenkleri Sepya() { return Sabit(0xf4ecd8, 0x3b2f20, 0x6b5a45, 0x9e1010, 0x8b0000, 0xe6d8b8); }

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
