#pragma once

// What the process was started for, decided from its arguments before any window exists: the
// window (with Qt's own options only), the terminal, the usage, the version, or a wrong argument.

#include <QString>
#include <QStringList>

class QTextStream;

enum class BaşlatmaKipi { Pencere, KomutSatırı, Yardım, Sürüm, YanlışArgüman };

struct Başlatma {
  BaşlatmaKipi kip;
  QString sorun;  // YanlışArgüman: what is wrong, in Turkish
};

// args: the arguments after the program's name.
Başlatma BaşlatmaKipiniBul(const QStringList& args);
QStringList ProgramArgümanları(int argc, char** argv);

// "Selvaran 2.1.1": the product name and the version the build was given.
QString SürümMetni();

// The answer without a window: the usage on out and 0 for Yardım; the version on out and 0 for
// Sürüm; the problem and the usage on err and 2 for YanlışArgüman.
int KullanımıYaz(const Başlatma& başlatma, QTextStream& out, QTextStream& err);
