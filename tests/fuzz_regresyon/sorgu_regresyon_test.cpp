#include <gtest/gtest.h>

#include <set>

#include "baglanti.h"
#include "desen.h"
#include "kucuk_veri.h"
#include "metin_karsilastirma.h"
#include "motor_hatasi.h"
#include "sorgu_degerleri.h"
#include "sorgular.h"

namespace {

QString nulİle(const char* önce, const char* sonra) {
  return QString::fromUtf8(önce) + QChar(0) + QString::fromUtf8(sonra);
}

struct Durum {
  QString ifade;
  std::set<int> ayetler;
};

}  // namespace

// A phrase holding a NUL (first found as "İ" followed by NULs) once cut the query text short and
// failed with a syntax error; it must find exactly the verses that hold it.
TEST(SorguRegresyonu, NulTutanİfadeTamOlarakOnuİçerenAyetleriBulur) {
  KüçükVeri veri({{1, 1, nulİle("a", "b"), "x"},
                  {1, 2, "ab", "x"},
                  {1, 3, "İstanbul", "x"},
                  {1, 4, nulİle("", "") + "[!]", "x"}});
  BağlantıyıAç(veri.klasör(), veri.kimlik());
  const Durum durumlar[] = {
      {QString::fromUtf8("İ") + QString(5, QChar(0)), {}},
      {nulİle("a", "b"), {1}},
      {nulİle("", ""), {1, 4}},
      {nulİle("", "[!]"), {4}},
      {"ab", {2}},
      {"İST", {3}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ifade.toUtf8().toHex().toStdString());
    std::set<int> bulunan;
    std::unique_ptr<KayıtKümesi> küme;
    ASSERT_NO_THROW(küme = KuranVeritabanı->OpenRecordset(SuredeAramaSorgusu(0, d.ifade, "1")));
    for (; !küme->Eof(); küme->MoveNext()) bulunan.insert(küme->AlanSayı("AyetNo"));
    EXPECT_EQ(bulunan, d.ayetler);
    ASSERT_NO_THROW(küme = KuranVeritabanı->OpenRecordset(TümSurelerdeAramaSorgusu(0, d.ifade)));
    EXPECT_EQ(küme->RecordCount(), d.ayetler.empty() ? 0 : 1);
  }
  BağlantıyıKapat(veri.kimlik());
}

// The escaped NUL, read by the pattern matcher, matches a NUL and nothing else.
TEST(SorguRegresyonu, KaçışlıNulYalnızcaNuleUyar) {
  const QString desen = "*" + DesenDeğeri(QString(QChar(0))) + "*";
  EXPECT_FALSE(desen.contains(QChar(0)));
  const struct {
    QString metin;
    bool uyar;
  } durumlar[] = {
      {nulİle("a", "b"), true},        {QString(QChar(0)), true},  {"ab", false},
      {QString(QChar(0xFFFF)), false}, {QString(QChar(1)), false}, {"", false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(DesenUyarMı(d.metin, desen), d.uyar) << d.metin.toUtf8().toHex().toStdString();
}
