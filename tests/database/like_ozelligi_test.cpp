#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <set>

#include "baglanti.h"
#include "kucuk_veri.h"
#include "metin_karsilastirma.h"
#include "sorgular.h"

namespace {

// Texts full of the characters that matter: Turkish letters in both cases, every apostrophe
// form, the circumflex letters, and the pattern and SQL characters.
const QString Alfabe = QStringLiteral("aAıIiİşŞğĞ '’‘´ʼâÂîÎûÛuU*?#[]!-%_\"çÇ0");

QString rastgele(QRandomGenerator& üreteç, int uzunluk) {
  QString s;
  for (int i = 0; i < uzunluk; ++i) s += Alfabe[üreteç.bounded(Alfabe.size())];
  return s;
}

}  // namespace

// For any phrase the composed query finds exactly the verses whose folded text holds the
// folded phrase: nothing a phrase holds can change what the query does.
TEST(LikeÖzelliği, SorguTamOlarakİfadeyiİçerenAyetleriBulur) {
  QRandomGenerator üreteç(20261213);
  std::vector<KüçükAyet> ayetler;
  for (int i = 1; i <= 120; ++i)
    ayetler.push_back({1 + i % 3, i, rastgele(üreteç, 3 + i % 12), rastgele(üreteç, 8)});
  KüçükVeri veri(ayetler);
  BağlantıyıAç(veri.klasör(), veri.kimlik());

  QStringList ifadeler{"''", "*",  "[*]",         "[",  "]", "?",    "#",   "%", "_",
                       "ı'", "İ´", "' OR 1=1 --", "\"", "!", "[!a]", "a-z", "’‘"};
  for (int i = 0; i < 300; ++i) ifadeler << rastgele(üreteç, 1 + i % 4);
  for (const QString& ifade : ifadeler) {
    for (int çeviri : {0, 1}) {
      std::set<int> beklenen;
      for (const auto& a : ayetler) {
        const QString& metin = çeviri == 0 ? a.metin1 : a.metin2;
        if (Katla(metin).contains(Katla(ifade))) beklenen.insert(a.sure * 1000 + a.ayet);
      }
      std::set<int> bulunan;
      for (int sure : {1, 2, 3}) {
        auto küme = KuranVeritabanı->OpenRecordset(
            SuredeAramaSorgusu(çeviri, ifade, QString::number(sure)));
        for (; !küme->Eof(); küme->MoveNext())
          bulunan.insert(sure * 1000 + küme->AlanSayı("AyetNo"));
      }
      ASSERT_EQ(bulunan, beklenen) << "ifade: " << ifade.toStdString();
    }
  }
  BağlantıyıKapat(veri.kimlik());
}
