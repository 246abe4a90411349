#pragma once

// Writing the data files: used by the data builder and by tests that need odd fixtures.
// The program itself never writes a data file.

#include <QString>
#include <memory>

struct MushafBirimleri;
struct SureKünyesi;

// Creates a new workgroup file holding the built-in accounts "admin" (with the given password),
// "Creator" and "Engine".  Fails if the file exists.
void ÇalışmaGrubuOluştur(const QString& yol, const QString& yöneticiParolası);

// Builds a new database file: the two tables, the Arabic text's table, the Mushaf's units and
// the suras' Arabic names beside them, and the hashed database password.
class VeritabanıYazıcısı {
 public:
  VeritabanıYazıcısı(const QString& yol, const QString& veritabanıParolası);
  ~VeritabanıYazıcısı();
  void SureEkle(int kurandakiSırası, int inişSırası, const QString& ad);
  void AyetEkle(int kurandakiSırası, int ayetNo, const QString& metin1, const QString& metin2);
  void ArapçaAyetEkle(int kurandakiSırası, int ayetNo, const QString& metin);
  // A word form of the translations with one of its dictionary forms.
  void BiçimEkle(const QString& biçim, const QString& kök);
  void BirimleriEkle(const MushafBirimleri& birimler);
  void KünyeEkle(const SureKünyesi& künye);
  // Commits everything; without it nothing is kept.
  void Bitir();

 private:
  struct Durum;
  std::unique_ptr<Durum> durum_;
};
