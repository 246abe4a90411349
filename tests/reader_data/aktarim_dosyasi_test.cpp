/*
 * Tests the reader-data export file. AktarımDosyası turns the store's full contents into bytes,
 * AktarımDosyasınıOku parses bytes back into data or a reason for refusal, and
 * OkuyucuDeposu::Birleştir merges parsed data into a store and reports what it added. The round
 * trip checks that exporting, importing into an empty store and exporting again gives identical
 * bytes, and that a second merge adds nothing. The merge test checks that what the store holds is
 * kept and only what is missing is added. Each refused file is built by editing a valid one.
 */
#include "aktarim_dosyasi.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "okuyucu_deposu.h"
#include "okuyucu_fiksturu.h"

namespace {

// One fixed instant in UTC, so the exported timestamps depend neither on the clock nor on the time
// zone, and the byte comparisons repeat.
const QDateTime Zaman(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

// A store with some of everything.
void Doldur(OkuyucuDeposu& depo) {
  // A pipe and quotes in the name, and a newline, a tab and brackets in the note below, exercise
  // escaping in the exported text.
  depo.YerİmiEkle({2, 255, QStringLiteral("Âyetü'l-Kürsî | \"tırnak\""), Zaman});
  // A bookmark with an empty name.
  depo.YerİmiEkle({114, 6, {}, Zaman.addDays(1)});
  depo.NotuYaz({18, 10, QStringLiteral("İlk satır\nİkinci satır\t{}[]"), Zaman});
  const qint64 h1 = depo.HatimBaşlat(QDate(2025, 3, 1), QDate(2025, 3, 30));
  // The first hatim gets all 30 cüz, one a day, and an end date; the second stays open with one
  // cüz and one page.
  for (int c = 1; c <= 30; ++c) depo.Okundu(h1, HatimParçası::Cüz, c, QDate(2025, 3, c));
  const qint64 h2 = depo.HatimBaşlat(QDate(2026, 2, 18), std::nullopt);
  depo.Okundu(h2, HatimParçası::Cüz, 1, QDate(2026, 2, 18));
  depo.Okundu(h2, HatimParçası::Sayfa, 22, QDate(2026, 2, 19));
  depo.YeriYaz({Birim::Sayfa, 50, 3, 1});
}

TEST(Aktarım, DışaAktarBoşDepoyaİçeAktarYenidenDışaAktarAynı) {
  QTemporaryDir kök;
  OkuyucuDeposu ilk(kök.filePath(QStringLiteral("ilk.sqlite")));
  Doldur(ilk);
  const QByteArray dosya = AktarımDosyası(ilk.TümünüOku());

  OkuyucuDeposu boş(kök.filePath(QStringLiteral("bos.sqlite")));
  const AktarımOkuması okuma = AktarımDosyasınıOku(dosya);
  ASSERT_TRUE(okuma.veri) << okuma.sorun.toStdString();
  const BirleştirmeRaporu rapor = boş.Birleştir(*okuma.veri);
  // The report counts what was new: 2 bookmarks, 1 note, 2 hatims and the reading place.
  EXPECT_EQ(rapor.metin(), QStringLiteral("Eklendi: 2 yer imi, 1 not, 2 hatim, okuma yeri."));
  // Equal bytes show that nothing was lost or reordered on the way, the first hatim's end date
  // included, which is checked next.
  EXPECT_EQ(AktarımDosyası(boş.TümünüOku()), dosya);
  EXPECT_EQ(boş.HatimleriOku()[0].bitiş, QDate(2025, 3, 30));

  // Again: nothing twice.
  EXPECT_TRUE(boş.Birleştir(*okuma.veri).boşMu());
  EXPECT_EQ(AktarımDosyası(boş.TümünüOku()), dosya);
}

TEST(Aktarım, BirleştirmeOlanıKorurEksiğiEkler) {
  QTemporaryDir kök;
  OkuyucuDeposu depo(kök.filePath(QStringLiteral("okuyucu.sqlite")));
  depo.YerİmiEkle({2, 255, QStringLiteral("benim adım"), Zaman});
  depo.NotuYaz({18, 10, QStringLiteral("Benim notum"), Zaman});
  const qint64 h = depo.HatimBaşlat(QDate(2026, 2, 18), std::nullopt);
  depo.Okundu(h, HatimParçası::Cüz, 1, QDate(2026, 2, 18));
  depo.YeriYaz({Birim::Sure, 36, 36, 1});

  OkuyucuVerisi gelen;
  gelen.yerİmleri = {{2, 255, QStringLiteral("onun adı"), Zaman}, {3, 1, {}, Zaman}};
  gelen.notlar = {{18, 10, QStringLiteral("Onun notu"), Zaman},
                  {18, 11, QStringLiteral("Yeni"), Zaman}};
  // Same start date as the stored hatim, so it is matched to it: cüz 1 is already there, and only
  // cüz 2 is added as one okundu işareti.
  Hatim aynı{0, QDate(2026, 2, 18), {}, {}, {{1, QDate(2026, 2, 18)}, {2, QDate(2026, 2, 19)}}, {}};
  gelen.hatimler = {aynı};
  gelen.yer = OkumaYeri{Birim::Sure, 1, 1, 1};
  const BirleştirmeRaporu rapor = depo.Birleştir(gelen);
  // Bookmark 2:255 exists, so only 3:1 is added; note 18:10 exists and gets the incoming text
  // appended, and 18:11 is new. The incoming reading place is not counted.
  EXPECT_EQ(rapor.metin(),
            QStringLiteral("Eklendi: 1 yer imi, 1 not, 1 nota ek, 1 okundu işareti."));
  EXPECT_EQ(depo.YerİmiBul(2, 255)->ad, QStringLiteral("benim adım"));
  // The incoming note follows the reader's own text after an empty line.
  EXPECT_EQ(depo.NotBul(18, 10)->metin, QStringLiteral("Benim notum\n\nOnun notu"));
  EXPECT_EQ(depo.HatimleriOku().size(), 1);
  EXPECT_EQ(depo.HatimleriOku()[0].okunanCüzler.size(), 2);
  EXPECT_EQ(depo.YeriOku()->sure, 36) << "the reader's own place stays";
}

// A small valid file, one bookmark without a name; each refusal case edits a copy of it.
QByteArray Geçerli() {
  OkuyucuVerisi veri;
  veri.yerİmleri = {{2, 255, {}, Zaman}};
  return AktarımDosyası(veri);
}

// Replaces or adds one top-level field; a null QJsonValue is written as JSON null.
QByteArray Değiştir(const char* alan, const QJsonValue& değer) {
  QJsonObject kök = QJsonDocument::fromJson(Geçerli()).object();
  kök.insert(QLatin1StringView(alan), değer);
  return QJsonDocument(kök).toJson();
}

struct RetDurumu {
  const char* ad;
  std::function<QByteArray()> dosya;
  const char* sorunda;  // a part of the reason given
};
// Lets gtest name a case in its output, since the std::function member cannot be printed.
void PrintTo(const RetDurumu& d, std::ostream* os) { *os << d.ad; }

class AktarımReddi : public ::testing::TestWithParam<RetDurumu> {};

// Refused whole: nothing of the file reaches the store.
TEST_P(AktarımReddi, DosyaBütünüyleReddedilirSebebiSöylenir) {
  const RetDurumu& d = GetParam();
  const AktarımOkuması okuma = AktarımDosyasınıOku(d.dosya());
  EXPECT_FALSE(okuma.veri);
  // Only part of the reason is matched, so the wording around it may change.
  EXPECT_TRUE(okuma.sorun.contains(QString::fromUtf8(d.sorunda))) << okuma.sorun.toStdString();
}

QJsonArray Bir(std::initializer_list<QPair<QString, QJsonValue>> alanlar) {
  // A one-element array holding one object built from the given fields.
  return QJsonArray{QJsonObject(alanlar)};
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, AktarımReddi,
    ::testing::Values(
        RetDurumu{"Kesilmis", [] { return Geçerli().chopped(20); }, "JSON eksik ya da bozuk"},
        RetDurumu{"Bos", [] { return QByteArray(); }, "JSON eksik ya da bozuk"},
        RetDurumu{"BaskaBicimSurumu", [] { return Değiştir("surum", 2); },
                  "biçim sürümü 2; bu program yalnızca 1. sürümü okur"},
        RetDurumu{"SurumYok", [] { return Değiştir("surum", QJsonValue()); }, "belirsiz"},
        RetDurumu{"BaskaBicim", [] { return Değiştir("bicim", "baska"); },
                  "Selvaran okuyucu verisi değil"},
        RetDurumu{"Dizi", [] { return QByteArray("[1,2]"); }, "Selvaran okuyucu verisi değil"},
        RetDurumu{"CokBuyuk",
                  [] {
                    QByteArray b = Geçerli();
                    // Drops the last two bytes before a closing brace is added back, so a padding
                    // field of EnBüyükAktarım bytes makes the file larger than that size.
                    b.chop(2);
                    return b + ",\"dolgu\":\"" + QByteArray(EnBüyükAktarım, 'a') + "\"}";
                  },
                  "çok büyük"},
        RetDurumu{"KuranDisiAyet",
                  [] {
                    // Sure 2 has no verse 287: a valid sure number with a verse past its end is
                    // refused.
                    return Değiştir(
                        "yer_imleri",
                        Bir({{"sure", 2}, {"ayet", 287}, {"tarih", "2026-03-01T08:00:00Z"}}));
                  },
                  "Kur'an'da olmayan bir ayet: 2:287"},
        RetDurumu{"KuranDisiSure",
                  [] {
                    // 115 is one past the last sure.
                    return Değiştir("notlar", Bir({{"sure", 115},
                                                   {"ayet", 1},
                                                   {"metin", "x"},
                                                   {"tarih", "2026-03-01T08:00:00Z"}}));
                  },
                  "\"sure\" 1 ile 114"},
        RetDurumu{"KesirliAyet",
                  [] {
                    // A fractional verse number is refused rather than rounded.
                    return Değiştir(
                        "yer_imleri",
                        Bir({{"sure", 2}, {"ayet", 2.5}, {"tarih", "2026-03-01T08:00:00Z"}}));
                  },
                  "tam sayı"},
        RetDurumu{"KuranDisiCuz",
                  [] {
                    // 31 is one past the last cüz.
                    return Değiştir("hatimler",
                                    Bir({{"baslangic", "2026-03-01"},
                                         {"cuzler", Bir({{"no", 31}, {"tarih", "2026-03-01"}})}}));
                  },
                  "\"no\" 1 ile 30"},
        RetDurumu{"KuranDisiSayfa",
                  [] {
                    // 605 is one past the last page, 604.
                    return Değiştir(
                        "hatimler",
                        Bir({{"baslangic", "2026-03-01"},
                             {"sayfalar", Bir({{"no", 605}, {"tarih", "2026-03-01"}})}}));
                  },
                  "\"no\" 1 ile 604"},
        RetDurumu{
            "GecersizTarih",
            [] {
              return Değiştir("yer_imleri", Bir({{"sure", 1}, {"ayet", 1}, {"tarih", "dün"}}));
            },
            "geçerli bir tarih değil"},
        RetDurumu{"CokFazlaYerImi",
                  [] {
                    QJsonArray dizi;
                    // Identical bookmarks in a number meant to exceed the allowed record count;
                    // duplicates are not what is refused.
                    for (int i = 0; i < 6237; ++i)
                      dizi.append(
                          QJsonObject{{"sure", 1}, {"ayet", 1}, {"tarih", "2026-03-01T08:00:00Z"}});
                    return Değiştir("yer_imleri", dizi);
                  },
                  "çok fazla kayıt"},
        RetDurumu{"KuranDisiYer",
                  [] {
                    // The reading place's page number is range-checked like the hatim pages.
                    return Değiştir(
                        "yer",
                        QJsonObject{{"birim", "sayfa"}, {"no", 605}, {"sure", 1}, {"ayet", 1}});
                  },
                  "\"no\" 1 ile 604"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
