#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh folder holding copies of the real data files (Zedoz.mde, Zedoz, Zedoz.kimlik), so
// that a test may log on, change accounts and lock the database without touching the build.
class VeriKopyası {
 public:
  VeriKopyası();
  // The folder, ending in "/".
  QString klasör() const;
  QString yol(const QString& ad) const { return klasör() + ad; }
  // Copies the program beside the data, which it then uses, and gives the copy's path.
  QString ProgramıKopyala(const QString& program) const;

 private:
  std::unique_ptr<QTemporaryDir> dizin_;
};

// The built program beside copies of the data, made once a test process: a run logs on and
// changes the workgroup beside it, and the build's own must stay as built.
QString ProgramınKopyası(const QString& program);

// Where the built data files and the extracted texts lie.
QString VeriKlasörü();
QString MetinKlasörü();
