// A second start while the program runs hands over to the running copy and ends quietly, also
// while the running copy sits in a modal window.

#include "duzenek.h"

namespace {
struct İlkDurum {
  const char* ad;
  const char* tuşlar;       // brought about in the running copy before the second start
  const char* açıkPencere;  // the modal window it then shows, or nullptr
};

// Named by its case in test lists, not by its bytes.
void PrintTo(const İlkDurum& durum, std::ostream* çıktı) { *çıktı << durum.ad; }

const İlkDurum Durumlar[] = {
    {"AnaPencere", nullptr, nullptr},
    {"SonucPenceresiAcik", "alt+t", "ifadesinin"},
};

class İkinciBaşlatma : public UçtanUçDüzenek, public ::testing::WithParamInterface<İlkDurum> {};
}  // namespace

TEST_P(İkinciBaşlatma, İlkKopyayaDevreder) {
  Kurulum kurulum;
  auto ilk = kurulum.Başlat(*ekran_);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window";
  QString açık;
  if (GetParam().tuşlar) {
    ekran_->Tuşla(QStringLiteral("alt+c"));
    ekran_->Yaz(QStringLiteral("alemlerin"));
    ekran_->Tuşla(QString::fromUtf8(GetParam().tuşlar));
    açık = ekran_->PencereBekle(QString::fromUtf8(GetParam().açıkPencere));
    ASSERT_FALSE(açık.isEmpty()) << "the modal window did not open";
  }

  auto ikinci = kurulum.Başlat(*ekran_);
  ASSERT_TRUE(BitmesiniBekle(*ikinci)) << "the second start did not end";
  EXPECT_EQ(ikinci->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ikinci->exitCode(), 0) << BitişMetni(*ikinci);
  Görüntü(QStringLiteral("ikinci-baslatmadan-sonra"));
  EXPECT_EQ(ekran_->Pencereler(AnaPencereDeseni()).size(), 1);
  EXPECT_TRUE(ekran_->Pencereler(MesajKutusuDeseni()).isEmpty()) << "the second start spoke";
  EXPECT_EQ(ilk->state(), QProcess::Running);
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar() << kurulum.programHesabı());

  if (!açık.isEmpty()) {
    ekran_->Odakla(açık);
    ekran_->Tuşla(QStringLiteral("alt+k"));
    ASSERT_TRUE(ekran_->KaybolmasınıBekle(QString::fromUtf8(GetParam().açıkPencere)));
  }
  EscapeİleKapat(ana, *ilk);
  EXPECT_EQ(ilk->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ilk->exitCode(), 0) << BitişMetni(*ilk);
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());
}

INSTANTIATE_TEST_SUITE_P(, İkinciBaşlatma, ::testing::ValuesIn(Durumlar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });
