#pragma once

// What the reading window keeps between openings and the arithmetic that restores it: a place
// on a screen that still exists, its own text size, the kinds of text it shows, the Arabic
// text's size and the colours.

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

#include "birim.h"
#include "metin_turleri.h"
#include "okuma_temasi.h"

// Where the window opens: the stored rectangle (pixels) on the screen that holds most of it,
// no larger than that screen and kept on it the way the main window is; with none stored, or
// none on any screen, two thirds of the first screen, centred.  ekranlar: the screens'
// available areas, the first the primary.
QRect AçılışAlanı(const std::optional<QRect>& kayıtlı, const QList<QRect>& ekranlar);

// Settings key text of the shown kinds ("1,2") and back; unknown keys are dropped, and a list
// left empty shows every kind.
QString TürlerMetni(const QList<MetinTürü>& türler);
QList<MetinTürü> MetindekiTürler(const QString& metin);

struct OkumaDurumu {
  std::optional<QRect> alan;  // pixels
  bool büyütülmüş = false;
  std::optional<double> punto;  // none: the display settings' size
  QList<MetinTürü> türler;
  double arapçaOranı = 1.5;
  OkumaTeması tema = OkumaTeması::Açık;
  Birim birim = Birim::Sure;  // the unit shown; kept as 0 sura, 1 cüz, 2 page
  bool mushaf = false;        // the Mushaf view
};

OkumaDurumu OkumaDurumunuOku();
void OkumaDurumunuYaz(const OkumaDurumu& durum);
