/*
 * Builds a throwaway data set in a temporary folder: a work group file, a database filled with the
 * given suras and verses through the program's writer, and an identity file, all from the fixed
 * identity.
 */
#include "kucuk_veri.h"

#include <set>

#include "veri_yazici.h"

KüçükVeri::KüçükVeri(const std::vector<KüçükAyet>& ayetler, std::vector<KüçükSure> sureler)
    : kimlik_{"admin", "sınama-yönetici", "Inpzvpt", "sınama-program", "123", "sınama veri"} {
  // With no suras given, one is made for each distinct sura number in the verses, in ascending
  // order; verses in suras 3 and 1 give suras 1 and 3, each with iniş equal to its number.
  if (sureler.empty()) {
    std::set<int> numaralar;
    for (const auto& a : ayetler) numaralar.insert(a.sure);
    for (int n : numaralar) sureler.push_back({n, n, QString("Sure %1").arg(n)});
  }
  ÇalışmaGrubuOluştur(yol("Zedoz"), kimlik_.yöneticiParolası);
  VeritabanıYazıcısı yazıcı(yol("Zedoz.mde"), kimlik_.veritabanıParolası);
  for (const auto& s : sureler) yazıcı.SureEkle(s.no, s.iniş, s.ad);
  for (const auto& a : ayetler) yazıcı.AyetEkle(a.sure, a.ayet, a.metin1, a.metin2);
  yazıcı.Bitir();
  KimlikYaz(yol("Zedoz.kimlik"), kimlik_);
}
