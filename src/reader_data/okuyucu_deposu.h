#pragma once

// The reader's store: one SQLite file of the user's own, in WAL mode with full synchronous
// commits, every change committed when it is made.  Several processes of the same user may
// hold it open at once (the window and a terminal import): SQLite's own locks order their
// writes, and a writer waits for another's commit instead of failing.

#include <QString>
#include <memory>
#include <stdexcept>

#include "okuyucu_kayitlari.h"

class SqliteBağlantısı;

// A change that could not be stored; metin says why, in the reader's words.
class OkuyucuHatası : public std::runtime_error {
 public:
  enum class Tür { DiskDolu, SaltOkunur, Bozuk, Diğer };
  OkuyucuHatası(Tür tür, const QString& metin);
  Tür tür() const { return tür_; }
  const QString& metin() const { return metin_; }

 private:
  Tür tür_;
  QString metin_;
};

struct BirleştirmeRaporu {
  int yerİmi = 0;
  int not_ = 0;
  int genişletilenNot = 0;  // notes on a verse that had another: the new text added under it
  int hatim = 0;
  int hatimİşareti = 0;  // cüz and pages marked read in hatims already there
  bool yer = false;
  bool boşMu() const {
    return !yerİmi && !not_ && !genişletilenNot && !hatim && !hatimİşareti && !yer;
  }
  // "2 yer imi, 1 not ..." or "Eklenecek yeni bir şey yoktu."
  QString metin() const;
};

class OkuyucuDeposu {
 public:
  // Opens (or makes) the store at yol.  A damaged file throws OkuyucuHatası of kind Bozuk and is
  // left as it is; a file of a newer program is opened read-only.
  explicit OkuyucuDeposu(const QString& yol);
  ~OkuyucuDeposu();
  OkuyucuDeposu(const OkuyucuDeposu&) = delete;
  OkuyucuDeposu& operator=(const OkuyucuDeposu&) = delete;

  const QString& Yol() const { return yol_; }
  // A store of a newer version of the program: it is read, never written.
  bool SaltOkunur() const { return saltOkunur_; }
  int Sürüm() const { return sürüm_; }

  QList<Yerİmi> YerİmleriniOku() const;
  std::optional<Yerİmi> YerİmiBul(int sure, int ayet) const;
  // Every write throws OkuyucuHatası when it could not be stored; nothing is then changed.
  void YerİmiEkle(const Yerİmi& yerİmi);  // replaces the one on that verse
  void YerİminiAdlandır(int sure, int ayet, const QString& ad);
  void YerİminiSil(int sure, int ayet);

  QList<AyetNotu> NotlarıOku() const;
  std::optional<AyetNotu> NotBul(int sure, int ayet) const;
  void NotuYaz(const AyetNotu& not_);  // an empty text removes the note
  void NotuSil(int sure, int ayet);

  std::optional<OkumaYeri> YeriOku() const;
  void YeriYaz(const OkumaYeri& yer);

  QList<Hatim> HatimleriOku() const;  // by start date; the last unfinished one is the current
  qint64 HatimBaşlat(const QDate& başlangıç, const std::optional<QDate>& hedef);
  void HedefiDeğiştir(qint64 hatim, const std::optional<QDate>& hedef);
  // Marks (or unmarks) a cüz or a page read; the hatim ends the day its last page is read.
  void Okundu(qint64 hatim, HatimParçası parça, int no, const QDate& gün, bool okundu = true);
  void HatmiSil(qint64 hatim);

  OkuyucuVerisi TümünüOku() const;
  // Adds what the store lacks, in one transaction: all of it or nothing.
  BirleştirmeRaporu Birleştir(const OkuyucuVerisi& veri);

  // A consistent copy of the store in hedef (replaced atomically).  False when it failed.
  bool Yedekle(const QString& hedef) const;

 private:
  template <class İş>
  void değiştir(İş&& iş);
  void açVeDenetle(bool salt);
  void hatmiDenetle(qint64 hatim, const QDate& gün);

  QString yol_;
  std::unique_ptr<SqliteBağlantısı> db_;
  bool saltOkunur_ = false;
  int sürüm_ = 0;
};
