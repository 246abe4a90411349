#include "gercek_mushaf.h"

#include "baglanti.h"
#include "kimlik.h"
#include "motor.h"
#include "sorgular.h"
#include "veri_kopyasi.h"

namespace {

struct Okunan {
  MushafYerleri yerler;
  QList<SureAdı> adlar;
};

const Okunan& Oku() {
  static const Okunan okunan = [] {
    VeriKopyası kopya;
    BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
    Okunan o{MushafYerleriniOku(), {}};
    auto sureler = KuranVeritabanı->OpenRecordset(KurandakiSırayaGöreSurelerSorgusu());
    for (; !sureler->Eof(); sureler->MoveNext())
      o.adlar.append({sureler->AlanSayı("KurandakiSirasi"), sureler->Alan("SureAdi")});
    sureler->Close();
    BağlantıyıKapat(EtkinKimlik());
    return o;
  }();
  return okunan;
}

}  // namespace

const MushafYerleri& GerçekYerler() { return Oku().yerler; }
const QList<SureAdı>& GerçekSureAdları() { return Oku().adlar; }
