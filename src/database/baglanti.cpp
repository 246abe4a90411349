#include "baglanti.h"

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
// The administrator's workspace.  The user's copy of the workgroup is the user's to lose: one
// that cannot be opened, or no longer knows the administrator, is made again from the installed
// file once.
std::unique_ptr<ÇalışmaAlanı> yöneticiAlanı(const ÇalışmaGrubuYeri& grup, const QString& kurulan,
                                            const Kimlik& kimlik) {
  try {
    return Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası, 2);
  } catch (const MotorHatası&) {
    if (!grup.kopya) throw;
  }
  KopyayıYenile(kurulan, grup.yol);
  return Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası, 2);
}
}  // namespace

void BağlantıyıAç(const QString& programKlasörü, const Kimlik& kimlik, bool özel) {
  EtkinKimlik() = kimlik;
  const QString kurulan = programKlasörü + "Zedoz";
  const ÇalışmaGrubuYeri grup = ÇalışmaGrubunuBul(kurulan);
  Motor().SetSystemDB(grup.yol);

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
