/*
 * Builds the program's data files. It reads the installation identity, then reads and checks every
 * source text. It writes the database, the work group file and the identity file into a temporary
 * folder beside the target, then renames each into place. Any refused input throws a
 * DerlemeHatası, either before anything is written or while files are written inside the temporary
 * folder.
 */
#include "derleyici.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

#include "bicim_okuyucu.h"
#include "birim_okuyucu.h"
#include "derleme_hatasi.h"
#include "dogrulama.h"
#include "kimlik.h"
#include "kunye_okuyucu.h"
#include "kurulum_okuyucu.h"
#include "sure_okuyucu.h"
#include "tanzil_okuyucu.h"
#include "veri_yazici.h"

namespace {

struct Kaynaklar {
  SureBilgileri sureler;
  std::array<Çeviri, 2> çeviriler;
  Çeviri arapça;  // read and checked like a translation
  std::vector<std::pair<QString, QString>> biçimler;
  MushafBirimleri birimler;
  std::vector<SureKünyesi> künyeler;
};

Kaynaklar KaynaklarıOku(const QDir& klasör) {
  // A braced initializer is evaluated left to right, so the sura file is read before the texts,
  // and the texts before the word forms.
  Kaynaklar k{SureleriOku(klasör.filePath(SureDosyası)),
              {TanzilOku(klasör.filePath(ÇeviriDosyaları[0])),
               TanzilOku(klasör.filePath(ÇeviriDosyaları[1]))},
              TanzilOku(klasör.filePath(ArapçaDosyası)),
              BiçimleriOku(klasör.filePath(BiçimDosyası))};
  // The texts are checked against the suras here, which the index loop in VeritabanınıYaz relies
  // on.
  for (const Çeviri& çeviri : k.çeviriler) ÇeviriyiDoğrula(k.sureler, çeviri);
  ÇeviriyiDoğrula(k.sureler, k.arapça);
  // The units need the verified sura list and are read after the texts.
  k.birimler = BirimleriOku(klasör, k.sureler);
  k.künyeler = KünyeleriOku(klasör);
  return k;
}

// The texts are checked to hold the same verses in the same order, so one index walks them all.
void VeritabanınıYaz(const QString& yol, const Kaynaklar& k, const QString& parola) {
  VeritabanıYazıcısı yazıcı(yol, parola);
  for (const KaynakSure& sure : k.sureler.sureler)
    yazıcı.SureEkle(sure.kurandakiSırası, sure.inişSırası, sure.ad);
  const std::vector<KaynakAyet>& ayetler1 = k.çeviriler[0].ayetler;
  const std::vector<KaynakAyet>& ayetler2 = k.çeviriler[1].ayetler;
  const std::vector<KaynakAyet>& arapça = k.arapça.ayetler;
  for (std::size_t i = 0; i < ayetler1.size(); ++i) {
    // Verse i of both translations goes into one row, taking sura and number from the first.
    yazıcı.AyetEkle(ayetler1[i].sure, ayetler1[i].ayetNo, ayetler1[i].metin, ayetler2[i].metin);
    yazıcı.ArapçaAyetEkle(arapça[i].sure, arapça[i].ayetNo, arapça[i].metin);
  }
  for (const auto& [biçim, kök] : k.biçimler) yazıcı.BiçimEkle(biçim, kök);
  yazıcı.BirimleriEkle(k.birimler);
  for (const SureKünyesi& künye : k.künyeler) yazıcı.KünyeEkle(künye);
  // Called after every addition; nothing may be added after Bitir.
  yazıcı.Bitir();
}

// rename(2) replaces an existing file in one step; QFile::rename would not replace it.
void YerineKoy(const QString& kaynak, const QString& hedef) {
  // std::rename returns nonzero on failure, which becomes a DerlemeHatası naming the target.
  if (std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()))
    throw DerlemeHatası(QStringLiteral("%1: dosya yerine konamadı").arg(hedef));
}

}  // namespace

void VeriDosyalarınıDerle(const DerlemeYolları& yollar) {
  // The installation is read first, so a bad installation fails before any source is read.
  const Kimlik kimlik = KurulumuOku(yollar.kurulum);
  // Every source fault throws here, before the target folder is created or touched.
  const Kaynaklar kaynaklar = KaynaklarıOku(QDir(yollar.kaynak));

  const QDir hedef(yollar.hedef);
  // mkpath on "." creates the target folder and any missing parents, and succeeds when it already
  // exists.
  if (!hedef.mkpath(QStringLiteral(".")))
    throw DerlemeHatası(QStringLiteral("%1: klasör oluşturulamadı").arg(yollar.hedef));
  // Beside the targets, so that putting a file in place is a rename on the same file system.
  QTemporaryDir geçici(hedef.filePath(QStringLiteral(".veri-XXXXXX")));
  if (!geçici.isValid())
    throw DerlemeHatası(QStringLiteral("%1: geçici klasör oluşturulamadı").arg(yollar.hedef));

  VeritabanınıYaz(geçici.filePath(VeritabanıDosyası), kaynaklar, kimlik.veritabanıParolası);
  ÇalışmaGrubuOluştur(geçici.filePath(ÇalışmaGrubuDosyası), kimlik.yöneticiParolası);
  KimlikYaz(geçici.filePath(KimlikDosyasıAdı), kimlik);

  // The files are moved one at a time in this order. When geçici is destroyed, QTemporaryDir
  // removes the folder and anything left in it.
  for (const char* ad : {VeritabanıDosyası, ÇalışmaGrubuDosyası, KimlikDosyasıAdı})
    YerineKoy(geçici.filePath(ad), hedef.filePath(ad));
}
