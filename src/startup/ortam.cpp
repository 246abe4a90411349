#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QWidget>
#include <string_view>
#include <utility>

#include "giris_modulu.h"
#include "turkce_yazi_tipi.h"

QString TersBölüEkle(const QString& yol) {
  const QChar ayraç = QDir::separator();
  if (yol.endsWith(ayraç)) return yol;
  return yol + ayraç;
}

bool DosyaVarMı(const QString& yol) { return !yol.isEmpty() && QFileInfo::exists(yol); }

bool TürkçeHarfleriKapsarMı(const QFont& yazıTipi) {
  const QFontMetrics ölçü(yazıTipi);
  for (const char32_t harf : std::u32string_view(U"ğĞıİşŞçÇöÖüÜ")) {
    if (!ölçü.inFontUcs4(harf)) return false;
  }
  return true;
}

namespace {
// The first Latin family that has every Turkish letter, looked up once.
QString TürkçeAile() {
  static const QString aile = [] {
    for (const QString& aday : QFontDatabase::families(QFontDatabase::Latin)) {
      if (TürkçeHarfleriKapsarMı(QFont(aday))) return aday;
    }
    return QString();
  }();
  return aile;
}

// A window has a few fonts among many controls, and every opening checks them all again.
// Comparing fonts is far cheaper than building their keys, and there are only a handful.
bool BilinenTürkçeHarfleriKapsarMı(const QFont& yazıTipi) {
  static QList<std::pair<QFont, bool>> bilinen;
  for (const auto& [bilinenYazıTipi, kapsar] : std::as_const(bilinen))
    if (bilinenYazıTipi == yazıTipi) return kapsar;
  bilinen.append({yazıTipi, TürkçeHarfleriKapsarMı(yazıTipi)});
  return bilinen.constLast().second;
}

void YazıTipiniDenetle(QWidget* denetim) {
  const QFont& yazıTipi = denetim->font();
  if (BilinenTürkçeHarfleriKapsarMı(yazıTipi)) return;
  const QString aile = TürkçeAile();
  if (aile.isEmpty()) return;
  QFont yeni = yazıTipi;
  yeni.setFamily(aile);
  denetim->setFont(yeni);
}
}  // namespace

void TürkçeKarakterKümesiAyarla(QWidget* pencere) {
  if (!pencere) return;
  QList<QWidget*> denetimler{pencere};
  denetimler += pencere->findChildren<QWidget*>();
  for (QWidget* denetim : denetimler) {
    try {
      YazıTipiniDenetle(denetim);
    } catch (...) {
      // One control that refuses does not stop the pass.
    }
  }
}
