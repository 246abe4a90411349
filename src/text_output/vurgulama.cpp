#include "vurgulama.h"

#include "metin_karsilastirma.h"
#include "zengin_metin_kutusu.h"

namespace {
constexpr std::uint32_t Siyah = 0x00000000;
constexpr std::uint32_t Kırmızı = 0x000000FF;
}  // namespace

void EskiVurguyuTemizle(ZenginMetinKutusu& kutu) {
  if (kutu.SelColor() == Siyah) return;
  kutu.SetSelStart(0);
  kutu.SetSelLength(static_cast<int>(kutu.Text().size()));
  kutu.SetSelColorAndBold(Siyah, false);
}

void İfadeyiVurgula(ZenginMetinKutusu& kutu, const QString& ifade) {
  // An empty phrase would match everywhere; the callers never pass one, but mark nothing then.
  if (!ifade.isEmpty()) {
    for (int yer : GeçtiğiYerler(kutu.Text(), ifade)) {
      kutu.SetSelStart(yer);
      kutu.SetSelLength(static_cast<int>(ifade.size()));
      kutu.SetSelColorAndBold(Kırmızı, true);
    }
  }
  kutu.SetSelStart(kutu.SelStart() + 1);
}
