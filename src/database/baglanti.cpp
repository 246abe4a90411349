#include "baglanti.h"

#include <optional>

#include "dosya_yerleri.h"

std::unique_ptr<ÇalışmaAlanı> KuranÇalışmaAlanı;
Veritabanı* KuranVeritabanı = nullptr;
QString SorguMetni;
std::unique_ptr<KayıtKümesi> BulunanSureKümesi;

Kimlik& EtkinKimlik() {
  static Kimlik kimlik;
  return kimlik;
}

namespace {
// The program folder of the open connection, whose account lock the exit steps take again.
QString& AçıkProgramKlasörü() {
  static QString klasör;
  return klasör;
}

// The administrator's workspace.  The user's copy of the workgroup is the user's to lose: it is
// made when missing or made from another installed file, and made again once when it is damaged
// (not a database, or the administrator cannot log on).  A busy file is no damage: the engine
// waits for it and then reports it, and the file stays.  The caller holds the account lock.
std::unique_ptr<ÇalışmaAlanı> yöneticiAlanı(const ÇalışmaGrubuYeri& grup, const QString& kurulan,
                                            const Kimlik& kimlik) {
  const auto oturumAç = [&] {
    return Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası, 2);
  };
  if (!grup.kopya) return oturumAç();
  if (!KopyaGüncelMi(kurulan, grup.yol)) KopyayıYenile(kurulan, grup.yol);
  try {
    return oturumAç();
  } catch (const MotorHatası& hata) {
    if (hata.numara() == HataNo::DosyaKullanımda) throw;
  }
  KopyayıYenile(kurulan, grup.yol);
  return oturumAç();
}
}  // namespace

void BağlantıyıAç(const QString& programKlasörü, const Kimlik& kimlik, bool özel) {
  EtkinKimlik() = kimlik;
  const QString kurulan = programKlasörü + "Zedoz";
  const ÇalışmaGrubuYeri grup = ÇalışmaGrubunuBul(kurulan);
  Motor().SetSystemDB(grup.yol);
  AçıkProgramKlasörü() = programKlasörü;

  std::optional<HesapKilidi> kilit(std::in_place, programKlasörü);
  KuranÇalışmaAlanı = yöneticiAlanı(grup, kurulan, kimlik);
  Hesaplar& hesaplar = KuranÇalışmaAlanı->Users();
  bool var = false;
  for (int i = 0; i < hesaplar.Count() && !var; ++i) var = hesaplar.Name(i) == kimlik.programHesabı;
  if (!var) {
    Hesap hesap = KuranÇalışmaAlanı->CreateUser(kimlik.programHesabı);
    hesap.PID = kimlik.programPID;
    hesap.Password = kimlik.programParolası;
    hesaplar.Append(hesap);
  }
  // The program logs on before the administrator's workspace closes: the last connection to
  // close folds the workgroup's log back into the file and flushes both to disk, which start-up
  // need not wait for.
  std::unique_ptr<ÇalışmaAlanı> program;
  try {
    program = Motor().CreateWorkspace("", kimlik.programHesabı, kimlik.programParolası, 2);
  } catch (...) {
    KuranÇalışmaAlanı->Close();
    throw;
  }
  KuranÇalışmaAlanı->Close();
  KuranÇalışmaAlanı = std::move(program);
  kilit.reset();
  KuranVeritabanı = &KuranÇalışmaAlanı->OpenDatabase(programKlasörü + "Zedoz.mde", özel, true,
                                                     ";PWD=" + kimlik.veritabanıParolası);
}

namespace {
template <class F>
void adım(F&& f) {
  try {
    f();
  } catch (...) {
    // Exit goes on whatever a step does.
  }
}
}  // namespace

void BağlantıyıKapat(const Kimlik& kimlik) {
  adım([] {
    BulunanSureKümesi.reset();
    if (KuranÇalışmaAlanı) KuranÇalışmaAlanı->Close();
    KuranVeritabanı = nullptr;
  });
  std::optional<HesapKilidi> kilit;
  adım([&] {
    if (!AçıkProgramKlasörü().isEmpty()) kilit.emplace(AçıkProgramKlasörü());
  });
  adım([&] {
    KuranÇalışmaAlanı = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası, 2);
  });
  // Without a workspace (start-up never got that far) the remaining steps have nothing to do.
  if (!KuranÇalışmaAlanı) return;
  adım([&] {
    Hesaplar& hesaplar = KuranÇalışmaAlanı->Users();
    if (hesaplar.Count() > 3) hesaplar.Delete(kimlik.programHesabı);
  });
  adım([] { KuranÇalışmaAlanı->Close(); });
}
