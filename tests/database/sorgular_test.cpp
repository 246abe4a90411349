/*
 * Runs the query builders against a live connection to a copy of the data. The suite-wide fixture
 * opens the connection once, before the first test, and closes it after the last. Every test reads
 * through the shared database handle, usually one column at a time with sütun. The tests cover the
 * sura orderings, single-row lookups, verse order, how a record set behaves when it is empty, and
 * the numbered engine errors raised by broken or refused statements.
 */
#include <gtest/gtest.h>

#include "baglanti.h"
#include "sorgular.h"
#include "veri_kopyasi.h"

namespace {

class Sorgular : public ::testing::Test {
 protected:
  // The copy must exist before the connection opens, because the credentials are read from a file
  // inside the copy's folder.
  static void SetUpTestSuite() {
    veri = new VeriKopyası;
    BağlantıyıAç(veri->klasör(), KimlikOku(veri->yol("Zedoz.kimlik")));
  }
  // The connection is closed before the copy it reads from is deleted.
  static void TearDownTestSuite() {
    BağlantıyıKapat(EtkinKimlik());
    delete veri;
  }
  // Collects the named field from the current row up to Eof, so an empty result gives an empty
  // list.
  static QStringList sütun(const QString& sorgu, const QString& alan) {
    auto küme = KuranVeritabanı->OpenRecordset(sorgu);
    QStringList değerler;
    for (; !küme->Eof(); küme->MoveNext()) değerler << küme->Alan(alan);
    return değerler;
  }
  static VeriKopyası* veri;
};
VeriKopyası* Sorgular::veri = nullptr;

}  // namespace

TEST_F(Sorgular, SureSıralamaları) {
  const QStringList kuran = sütun(KurandakiSırayaGöreSurelerSorgusu(), "SureAdi");
  ASSERT_EQ(kuran.size(), 114);
  EXPECT_EQ(kuran.first(), "Fatiha");
  EXPECT_EQ(kuran.last(), "Nas");
  const QStringList iniş = sütun(İnişSırasınaGöreSurelerSorgusu(), "SureAdi");
  ASSERT_EQ(iniş.size(), 114);
  EXPECT_EQ(iniş.first(), "Alak");
  // The two orderings are compared as sets, so each ordering must hold the same 114 names with
  // nothing extra.
  EXPECT_EQ(QSet<QString>(kuran.begin(), kuran.end()), QSet<QString>(iniş.begin(), iniş.end()));
}

TEST_F(Sorgular, TekSatırlıkAramalar) {
  EXPECT_EQ(sütun(AdaGöreSureSorgusu("Al-i İmran"), "KurandakiSirasi"), QStringList{"3"});
  EXPECT_EQ(sütun(AdaGöreSureSorgusu("Al-i İmran"), "InisSirasi"), QStringList{"89"});
  // The name holds a quote and an always-true OR. The lookup must still return no rows rather than
  // every sura.
  EXPECT_TRUE(sütun(AdaGöreSureSorgusu("Yok' OR '1'='1"), "SureAdi").isEmpty());
  EXPECT_EQ(sütun(NoyaGöreSureSorgusu("114"), "SureAdi"), QStringList{"Nas"});
  EXPECT_EQ(sütun(SonuçSureAdıSorgusu(2), "SureAdi"), QStringList{"Bakara"});
  EXPECT_EQ(sütun(AyetSorgusu("1", "2"), "AyetMetni-1"),
            sütun(SonuçAyetSorgusu("1", "2"), "AyetMetni-1"));
  // Sura 1 has seven verses, so asking for verse 8 must find nothing.
  EXPECT_TRUE(sütun(AyetSorgusu("1", "8"), "AyetNo").isEmpty());
}

TEST_F(Sorgular, SureninAyetleriSıralıGelir) {
  auto küme = KuranVeritabanı->OpenRecordset(SureninAyetleriSorgusu("2"));
  // RecordCount is read after moving to the last row. The walk then restarts from the first row,
  // and each row's AyetNo must equal its 1-based position, from 1 to 286.
  küme->MoveLast();
  EXPECT_EQ(küme->RecordCount(), 286);
  küme->MoveFirst();
  for (int beklenen = 1; !küme->Eof(); küme->MoveNext(), ++beklenen)
    ASSERT_EQ(küme->AlanSayı("AyetNo"), beklenen);
}

TEST_F(Sorgular, KayıtKümesiDavranışı) {
  // There is no sura 115, so the empty set is at Bof and Eof at once. Moving or reading a field
  // then throws MotorHatası.
  auto boş = KuranVeritabanı->OpenRecordset(SureninAyetleriSorgusu("115"));
  EXPECT_TRUE(boş->Bof() && boş->Eof());
  EXPECT_THROW(boş->MoveFirst(), MotorHatası);
  EXPECT_THROW(boş->Alan("AyetNo"), MotorHatası);
  auto küme = KuranVeritabanı->OpenRecordset(SureninAyetleriSorgusu("1"));
  EXPECT_FALSE(küme->Bof() || küme->Eof());
  EXPECT_THROW(küme->Alan("YokAlan"), MotorHatası);
}

TEST_F(Sorgular, BozukSorgularNumaralıHataVerir) {
  struct Durum {
    const char* sorgu;
    int numara;
  };
  const Durum durumlar[] = {
      {"SELECT * FROM [SureListesiTablosu] WHERE [KurandakiSirasi]=", HataNo::SözdizimiHatası},
      {"SELECT * FROM [YokTablo]", HataNo::TabloYok},
      {"SELECT [YokAlan] FROM [SureListesiTablosu]", HataNo::ParametreEksik},
      {"DELETE FROM [SureListesiTablosu]", HataNo::İzinYok},
  };
  // Every broken statement must throw. If OpenRecordset returns instead, ADD_FAILURE records the
  // statement.
  for (const auto& d : durumlar) {
    try {
      KuranVeritabanı->OpenRecordset(d.sorgu);
      ADD_FAILURE() << d.sorgu;
    } catch (const MotorHatası& hata) {
      EXPECT_EQ(hata.numara(), d.numara) << d.sorgu << ": " << hata.açıklama().toStdString();
      EXPECT_FALSE(hata.açıklama().isEmpty());
    }
  }
  // After all these errors the same connection must still answer an ordinary query with all 114
  // suras.
  EXPECT_EQ(sütun(KurandakiSırayaGöreSurelerSorgusu(), "SureAdi").size(), 114);
}
