#pragma once

// Small data files made by the program's own writer, for cases the real data cannot show.

#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "kimlik.h"

struct KüçükAyet {
  int sure;
  int ayet;
  QString metin1;
  QString metin2;
};

struct KüçükSure {
  int no;
  int iniş;
  QString ad;
};

class KüçükVeri {
 public:
  // Suras default to 1..n named "Sure n" for the suras the verses use.
  explicit KüçükVeri(const std::vector<KüçükAyet>& ayetler, std::vector<KüçükSure> sureler = {});
  QString klasör() const { return dizin_.path() + "/"; }
  QString yol(const QString& ad) const { return klasör() + ad; }
  const Kimlik& kimlik() const { return kimlik_; }

 private:
  QTemporaryDir dizin_;
  Kimlik kimlik_;
};
