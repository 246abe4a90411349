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

 private:
  std::unique_ptr<QTemporaryDir> dizin_;
};

// Where the built data files and the extracted texts lie.
QString VeriKlasörü();
QString MetinKlasörü();
