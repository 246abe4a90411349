#pragma once

// What the reader keeps: bookmarks, notes, the place left, hatims.  Plain values, the same for
// the store and for an export file.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <algorithm>
#include <optional>

#include "birim.h"

struct Yerİmi {
  int sure = 0;
  int ayet = 0;
  QString ad;  // empty: no name
  QDateTime tarih;
  friend bool operator==(const Yerİmi&, const Yerİmi&) = default;
};

struct AyetNotu {
  int sure = 0;
  int ayet = 0;
  QString metin;  // plain text, several lines
  QDateTime tarih;
  friend bool operator==(const AyetNotu&, const AyetNotu&) = default;
};

// Where the reading window was left: the unit shown and the verse at the top of its view.
struct OkumaYeri {
  Birim birim = Birim::Sure;
  int no = 1;
  int sure = 1;
  int ayet = 1;
  friend bool operator==(const OkumaYeri&, const OkumaYeri&) = default;
};

enum class HatimParçası { Cüz, Sayfa };

struct Hatim {
  qint64 kimlik = 0;  // the store's; 0 for one not stored
  QDate başlangıç;
  std::optional<QDate> hedef;
  std::optional<QDate> bitiş;       // set when every page is read
  QMap<int, QDate> okunanCüzler;    // cüz -> the day it was marked read
  QMap<int, QDate> okunanSayfalar;  // page -> the day it was marked read
  friend bool operator==(const Hatim&, const Hatim&) = default;
};

// Everything in one value: what an export file holds.
struct OkuyucuVerisi {
  QList<Yerİmi> yerİmleri;  // in Quran order
  QList<AyetNotu> notlar;   // in Quran order
  QList<Hatim> hatimler;    // by start date
  std::optional<OkumaYeri> yer;
  friend bool operator==(const OkuyucuVerisi&, const OkuyucuVerisi&) = default;
};

// A bookmark or note put into a list kept in Quran order, in place of the one on its verse:
// the list the store would give after the same change, without reading it again.
template <class Kayıt>
void KuranSırasınaKoy(QList<Kayıt>& liste, const Kayıt& kayıt) {
  const auto yer =
      std::lower_bound(liste.begin(), liste.end(), kayıt, [](const Kayıt& a, const Kayıt& b) {
        return std::pair(a.sure, a.ayet) < std::pair(b.sure, b.ayet);
      });
  if (yer != liste.end() && yer->sure == kayıt.sure && yer->ayet == kayıt.ayet)
    *yer = kayıt;
  else
    liste.insert(yer, kayıt);
}
// The one on the verse taken out of such a list.
template <class Kayıt>
void KuranSırasındanÇıkar(QList<Kayıt>& liste, int sure, int ayet) {
  liste.removeIf([&](const Kayıt& k) { return k.sure == sure && k.ayet == ayet; });
}

// "sure", "cuz", "sayfa": the unit's name in the store and in export files.
QString BirimDosyaAdı(Birim birim);
std::optional<Birim> DosyaAdındanBirim(const QString& ad);
