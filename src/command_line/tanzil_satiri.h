#pragma once

// The terminal's verse line, Tanzil's format: sura|verse|text.

#include <QString>

class KayıtKümesi;

// The current verse row of küme with its text from the field alan.
QString TanzilSatırı(const KayıtKümesi& küme, const QString& alan);
