// One session of the real program under X, driven by keys as a user drives it, then checked as
// a user would check it: settings kept, data file untouched, workgroup as built, a clean exit.

#include <QImage>
#include <QSet>
#include <QSettings>

#include "bagimsiz_sayim.h"
#include "duzenek.h"

namespace {
// Found in the first sura and in a handful of others; lower case, as the texts are not.
const QString İfade = QStringLiteral("alemlerin rabbi");

int RenkSayısı(const QImage& görüntü) {
  QSet<QRgb> renkler;
  for (int y = 0; y < görüntü.height(); y += 4)
    for (int x = 0; x < görüntü.width(); x += 4) renkler.insert(görüntü.pixel(x, y));
  return renkler.size();
}
}  // namespace

// On the bare server and under a window manager: there the windows get the keyboard from the
// manager alone when they open and close, and the Alt shortcuts work without any help.
class UçtanUçOturum : public UçtanUçDüzenek, public ::testing::WithParamInterface<bool> {
 protected:
  bool PencereYöneticisiyle() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Ekranlar, UçtanUçOturum, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& bilgi) {
                           return bilgi.param ? "Openbox" : "YalinSunucu";
                         });

TEST_P(UçtanUçOturum, AraSureDeğiştirEscapeİleKapat) {
  Kurulum kurulum;
  auto program = kurulum.Başlat(*ekran_);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window";

  // What a user sees first: the 800 by 600 window, drawn.
  const QImage açılış(Görüntü(QStringLiteral("acilis"), ana));
  EXPECT_EQ(açılış.size(), QSize(800, 600));
  EXPECT_GT(RenkSayısı(açılış), 8) << "the main window looks blank";
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar() << kurulum.programHesabı());

  ekran_->Tuşla(QStringLiteral("alt+c"));
  ekran_->Yaz(İfade);
  Görüntü(QStringLiteral("ifade"));
  ekran_->Tuşla(QStringLiteral("alt+b"));
  Görüntü(QStringLiteral("surede-bul"));

  ekran_->Tuşla(QStringLiteral("alt+t"));
  const QString sonuç = ekran_->PencereBekle(QStringLiteral("ifadesinin"));
  ASSERT_FALSE(sonuç.isEmpty()) << "no result window";
  Görüntü(QStringLiteral("tum-surelerde-bul"), sonuç);
  const auto sureler = BağımsızSureler(1, İfade).size();
  EXPECT_EQ(ekran_->PencereAdı(sonuç),
            QStringLiteral("\"%1\" ifadesinin geçtiği %2 sure bulundu!").arg(İfade).arg(sureler));

  Odakla(sonuç);
  ekran_->Tuşla(QStringLiteral("alt+k"));
  EXPECT_TRUE(ekran_->KaybolmasınıBekle(QStringLiteral("ifadesinin")));
  Odakla(ana);
  // The second sura, then its third verse.
  ekran_->Tuşla(QStringLiteral("alt+s Down"));
  ekran_->Tuşla(QStringLiteral("alt+e Down Down"));
  const QImage seçim(Görüntü(QStringLiteral("sure-degisti"), ana));
  EXPECT_NE(seçim, açılış);

  // The reading window on the same sura, opened with Ctrl+O and closed with Ctrl+W.
  ekran_->Tuşla(QStringLiteral("ctrl+o"));
  const QString okuma = ekran_->PencereBekle(QStringLiteral("^Bakara Suresi - Okuma$"));
  ASSERT_FALSE(okuma.isEmpty()) << "no reading window";
  const QImage okumaGörüntüsü(Görüntü(QStringLiteral("okuma"), okuma));
  EXPECT_GT(okumaGörüntüsü.width(), 400);
  EXPECT_GT(RenkSayısı(okumaGörüntüsü), 8) << "the reading window looks blank";
  Odakla(okuma);
  ekran_->Tuşla(QStringLiteral("ctrl+w"));
  EXPECT_TRUE(ekran_->KaybolmasınıBekle(QStringLiteral("- Okuma$")));
  Odakla(ana);

  // The settings dialog from the menu bar, then from a verse box's menu opened by the keyboard
  // (its last item), each closed with Escape: the keyboard goes back to the main window.
  for (const QString& tuşlar : {QStringLiteral("alt+p a"), QStringLiteral("alt+2 Menu Up Return"),
                                QStringLiteral("alt+1 shift+F10 Up Return")}) {
    ekran_->Tuşla(tuşlar);
    const QString ayarPenceresi = ekran_->PencereBekle(QStringLiteral("Tipi Ayarlar"));
    ASSERT_FALSE(ayarPenceresi.isEmpty()) << "no settings dialog after " << tuşlar.toStdString();
    Odakla(ayarPenceresi);
    Görüntü(QStringLiteral("ayarlar"), ayarPenceresi);
    ekran_->Tuşla(QStringLiteral("Escape"));
    EXPECT_TRUE(ekran_->KaybolmasınıBekle(QStringLiteral("Tipi Ayarlar")));
    Odakla(ana);
  }

  // The next search in all suras brings the window back loaded for its own phrase.
  const QString ikinciİfade = QStringLiteral("musa");
  ekran_->Tuşla(QStringLiteral("alt+c"));
  ekran_->Yaz(ikinciİfade);
  ekran_->Tuşla(QStringLiteral("alt+t"));
  const QString ikinci = ekran_->PencereBekle(QStringLiteral("ifadesinin"));
  ASSERT_FALSE(ikinci.isEmpty()) << "no result window for the second search";
  Görüntü(QStringLiteral("ikinci-tum-surelerde-bul"), ikinci);
  EXPECT_EQ(ekran_->PencereAdı(ikinci), QStringLiteral("\"%1\" ifadesinin geçtiği %2 sure bulundu!")
                                            .arg(ikinciİfade)
                                            .arg(BağımsızSureler(1, ikinciİfade).size()));
  Odakla(ikinci);
  ekran_->Tuşla(QStringLiteral("Escape"));
  EXPECT_TRUE(ekran_->KaybolmasınıBekle(QStringLiteral("ifadesinin")));

  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);

  QSettings ayarlar(kurulum.ayarDosyası(), QSettings::IniFormat);
  EXPECT_EQ(ayarlar.value("Ayarlar/Son Sure").toString(), "1");
  EXPECT_EQ(ayarlar.value("Ayarlar/Son Ayet").toString(), "2");
  EXPECT_EQ(ayarlar.value("Ayarlar/Siralama Sec").toString(), "1");
  EXPECT_GT(ayarlar.value("Ayarlar/Okuma Genislik").toInt(), 400 * 15)
      << "the reading window's size";
  EXPECT_EQ(kurulum.Özet("Zedoz.mde"), ÖzgünVeriÖzeti());
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());
}
