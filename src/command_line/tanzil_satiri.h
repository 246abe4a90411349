#pragma once

// The terminal's verse line, Tanzil's format: sura|verse|text.

#include <QString>

class KayıtKümesi;

// The current verse row of küme in translation çeviri (0 or 1).
QString TanzilSatırı(const KayıtKümesi& küme, int çeviri);
