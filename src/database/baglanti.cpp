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

// The account steps: the administrator logs on, the program's account is added when missing,
// the program logs on.  On a full disk the account cannot be added: the program then goes on in
// the administrator's workspace (its exit steps find nothing to remove) rather than not start.
std::unique_ptr<ÇalışmaAlanı> hesapAdımları(const Kimlik& kimlik) {
  auto yönetici = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası, 2);
  Hesaplar& hesaplar = yönetici->Users();
  if (yönetici->yalnızOkunur()) {
    qWarning("Disk dolu: program hesabı eklenmeden sürüyor");
    return yönetici;
  }
  if (!hesaplar.Adlar().contains(kimlik.programHesabı)) {
    Hesap hesap = yönetici->CreateUser(kimlik.programHesabı);
    hesap.PID = kimlik.programPID;
    hesap.Password = kimlik.programParolası;
    try {
      hesaplar.Append(hesap);
    } catch (const MotorHatası& hata) {
      if (hata.numara() != HataNo::DiskDolu) throw;
      qWarning("Program hesabı eklenemedi, disk dolu (%s)", qUtf8Printable(hata.ayrıntı()));
      return yönetici;
    }
  }
  // The program logs on before the administrator's workspace closes: the last connection to
  // close folds the workgroup's log back into the file and flushes both to disk, which start-up
  // need not wait for.
  std::unique_ptr<ÇalışmaAlanı> program;
  try {
    program = Motor().CreateWorkspace("", kimlik.programHesabı, kimlik.programParolası, 2);
  } catch (...) {
    yönetici->Close();
    throw;
  }
  yönetici->Close();
  return program;
}

// The user's copy of the workgroup is the user's to lose: it is made when missing or made from
// another installed file, and made again once when the account steps fail on it in any way that
// may be its damage (header, pages, a format the engine does not know, a file it will only
// read).  A busy file or a full disk is no damage: the copy stays and the failure is reported.
// The caller holds the account lock.
std::unique_ptr<ÇalışmaAlanı> çalışmaAlanıAç(const ÇalışmaGrubuYeri& grup, const QString& kurulan,
                                             const Kimlik& kimlik) {
  if (!grup.kopya) return hesapAdımları(kimlik);
  if (!KopyaGüncelMi(kurulan, grup.yol)) KopyayıYenile(kurulan, grup.yol);
  try {
    return hesapAdımları(kimlik);
  } catch (const MotorHatası& hata) {
    if (!HasarMı(hata)) throw;
    qWarning("Kullanıcı kopyası bozuk, yeniden yapılıyor: %s (%s)", qUtf8Printable(grup.yol),
             qUtf8Printable(hata.ayrıntı().isEmpty() ? hata.açıklama() : hata.ayrıntı()));
  }
  KopyayıYenile(kurulan, grup.yol);
  return hesapAdımları(kimlik);
}
}  // namespace

void BağlantıyıAç(const QString& programKlasörü, const Kimlik& kimlik, bool özel) {
  EtkinKimlik() = kimlik;
  const QString kurulan = programKlasörü + "Zedoz";
  const ÇalışmaGrubuYeri grup = ÇalışmaGrubunuBul(kurulan);
  Motor().SetSystemDB(grup.yol);
  AçıkProgramKlasörü() = programKlasörü;

  std::optional<HesapKilidi> kilit(std::in_place, programKlasörü);
  KuranÇalışmaAlanı = çalışmaAlanıAç(grup, kurulan, kimlik);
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
