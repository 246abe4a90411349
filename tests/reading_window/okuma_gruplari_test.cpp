// Verses a translation renders together, shown once after the group's last verse: the groups
// found in a translation, the sura joined, and 26:124-135 in the window, its PDF and its copy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "acik_tenvin.h"
#include "arapca_ayet.h"
#include "basili_sayfa.h"
#include "okuma_baskisi.h"
#include "okuma_bulma.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "okuma_gruplari.h"

namespace {

// Builds a verse-number-to-text map from UTF-8 literals; QMap keeps its keys sorted, and if a
// number is repeated the later text replaces the earlier one.
QMap<int, QString> Metinler(std::initializer_list<std::pair<int, const char*>> liste) {
  QMap<int, QString> metinler;
  for (const auto& [no, metin] : liste) metinler.insert(no, QString::fromUtf8(metin));
  return metinler;
}

// Each case gives verse texts and the groups expected, each as {first verse, last verse}: only
// neighbouring verse numbers with identical text group, so an intervening verse, a gap in
// numbering or a difference in letter case breaks a group, and a verse alone never forms one.
TEST(AyetGrupları, ArdışıkAyetlerinAynıMetniBirGrup) {
  const struct {
    const char* ad;
    QMap<int, QString> metinler;
    QList<AyetGrubu> beklenen;
  } durumlar[] = {
      {"boş", {}, {}},
      {"hepsi ayrı", Metinler({{1, "a"}, {2, "b"}, {3, "c"}}), {}},
      {"iki", Metinler({{1, "a"}, {2, "a"}, {3, "b"}}), {{1, 2}}},
      {"üç, sonda", Metinler({{1, "b"}, {2, "a"}, {3, "a"}, {4, "a"}}), {{2, 4}}},
      {"yan yana iki grup", Metinler({{1, "a"}, {2, "a"}, {3, "b"}, {4, "b"}}), {{1, 2}, {3, 4}}},
      {"araya giren", Metinler({{1, "a"}, {2, "b"}, {3, "a"}}), {}},
      {"atlanan ayet", Metinler({{1, "a"}, {3, "a"}}), {}},
      {"büyük küçük harf", Metinler({{1, "a"}, {2, "A"}}), {}},
  };
  for (const auto& d : durumlar) EXPECT_EQ(AyetGrupları(d.metinler), d.beklenen) << d.ad;
}

// Verse 1's translation 2 is "tek" and verses 2-4 share "ortak", so verses 2 to 4 (indexes 1 to 3)
// make one group.
TEST(AyetGrupları, BirleştirilenSureyeGrupMetniSonAyetteKalır) {
  OkumaSuresi sure;
  sure.bilgi = {26, "Şuara", 47, 4};
  for (int no = 1; no <= 4; ++no)
    sure.ayetler.append({no,
                         {{MetinTürü::Arapça, QString("ar%1").arg(no)},
                          {MetinTürü::Çeviri1, QString("bir%1").arg(no)},
                          {MetinTürü::Çeviri2, no == 1 ? "tek" : "ortak"}},
                         {}});
  // Works in place: verses 2 and 3 (indexes 1 and 2) drop their translation 2 entry and note the
  // kind in gruptakiler, while verse 4, the group's last, keeps the shared text.
  GruplarıBirleştir(sure);
  for (int i : {1, 2}) {
    ASSERT_EQ(sure.ayetler[i].metinler.size(), 2) << "its own Arabic and translation 1";
    EXPECT_EQ(sure.ayetler[i].metinler[0].metin, QString("ar%1").arg(i + 1));
    EXPECT_EQ(sure.ayetler[i].metinler[1].metin, QString("bir%1").arg(i + 1));
    EXPECT_EQ(sure.ayetler[i].gruptakiler, QList<MetinTürü>{MetinTürü::Çeviri2});
  }
  ASSERT_EQ(sure.ayetler[3].metinler.size(), 3);
  EXPECT_EQ(sure.ayetler[3].metinler[2].metin, "ortak");
  // grupİlki holds the group's first verse number, here 2; a text outside any group gets 0.
  EXPECT_EQ(sure.ayetler[3].metinler[2].grupİlki, 2);
  EXPECT_EQ(sure.ayetler[0].metinler[2].grupİlki, 0);

  // Indexes 1 to 3 are verses 2 to 4: each verse's own texts under its reference, blank lines
  // between verses, then the group's text once under the range reference, after a single newline.
  EXPECT_EQ(KaynaklıMetin(sure, 1, 3),
            "Şuara 26:2\nar2\nbir2\n\nŞuara 26:3\nar3\nbir3\n\nŞuara 26:4\nar4\nbir4\n"
            "Şuara 26:2-4\nortak");
  // Even a range covering only verse 2 appends the whole group's text and range reference.
  EXPECT_EQ(KaynaklıMetin(sure, 1, 1), "Şuara 26:2\nar2\nbir2\nŞuara 26:2-4\nortak")
      << "a verse of the group brings the group's text";
}

class OkumaGruplarıGerçek : public OkumaDüzeneği {};

// Aç is called only for the setup it does; the window itself goes unused.
TEST_F(OkumaGruplarıGerçek, TümVerideDiyanet570BirinciÇeviriBirGrup) {
  OkumaPenceresi& p = Aç();
  (void)p;
  int sayı[2] = {0, 0};
  QList<AyetGrubu> şuara;
  // Counts groups over all 114 suras for both translations and keeps sura 26's translation 2
  // groups for the final check.
  for (int sure = 1; sure <= 114; ++sure)
    for (int ç : {0, 1}) {
      const MetinTürü tür = ç == 0 ? MetinTürü::Çeviri1 : MetinTürü::Çeviri2;
      const QList<AyetGrubu> gruplar = AyetGrupları(TürTanımı(tür).sureMetinleri(sure));
      sayı[ç] += static_cast<int>(gruplar.size());
      if (sure == 26 && ç == 1) şuara = gruplar;
    }
  EXPECT_EQ(sayı[0], 1);
  EXPECT_EQ(sayı[1], 570);
  EXPECT_TRUE(şuara.contains(AyetGrubu{124, 135})) << "one group of twelve";
}

TEST_F(OkumaGruplarıGerçek, Şuara124_135PenceredePdfdeVeKopyadaBirKez) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Şuara", 124);
  // Verses 124 and 135 holding the same translation 2 text confirms that the group spans this
  // range in the data.
  const QString grup = PaketMetinleri(2)[26][124];
  ASSERT_EQ(PaketMetinleri(2)[26][135], grup);
  const QString metin = p.Belge().belge->toPlainText();
  EXPECT_EQ(metin.count(grup), 1);
  // (The window names each translation before its text.)
  const QString ad1 = TürTanımı(MetinTürü::Çeviri1).ad + "  ";
  // The group's paragraph starts a line with the range, the translation's name, two spaces and the
  // text.
  const QString grupSatırı = "124-135. " + TürTanımı(MetinTürü::Çeviri2).ad + "  " + grup;
  EXPECT_TRUE(metin.contains("\n" + grupSatırı)) << "numbered with the group";
  // Each verse keeps its own Arabic and translation 1, in order, before the group's text.
  int yer = 0;
  for (int no = 124; no <= 135; ++no) {
    // (As drawn: the open tanween in the font's signs, the no-break space read as a blank.)
    const QString çizilen =
        AçıkTenvinleÇiz(ArapçaAyetMetni(PaketMetinleri(3)[26][no], no)).replace(QChar(0xA0), u' ');
    const int arapça = metin.indexOf(çizilen, yer);
    const int birinci =
        metin.indexOf(QString("%1. ").arg(no) + ad1 + PaketMetinleri(1)[26][no], yer);
    // Greater than 0 because the sura heading comes before the first verse.
    EXPECT_GT(arapça, 0) << no;
    EXPECT_GT(birinci, arapça) << no;
    yer = std::max(yer, birinci);
  }
  // The group line must come after the last verse's translation 1, not after verse 124.
  EXPECT_GT(metin.indexOf(grupSatırı), yer) << "after the group's last verse";

  // The PDF, read with poppler.
  QTemporaryDir klasör;
  const QString pdf = klasör.filePath("suara.pdf");
  // Writes the window's content at its point size, then reads the words back from the PDF.
  ASSERT_TRUE(SureyiPdfeYaz(p.İçerik(), p.Punto(), pdf));
  const BasılıBelge basılı = BasılıBelgeyiOku(pdf);
  ASSERT_TRUE(basılı.hata.isEmpty()) << basılı.hata.toStdString();
  QStringList sözcükler;
  for (const BasılıSözcük& s : basılı.sözcükler) sözcükler << s.metin;
  EXPECT_EQ(Bitişik(sözcükler).count(Bitişik(grup)), 1);
  // The range label is one word in the PDF and must appear once.
  EXPECT_EQ(sözcükler.count("124-135."), 1);

  // The copy with the reference of verses inside the group, translation 2 alone shown.
  p.TürüGöster(MetinTürü::Arapça, false);
  p.TürüGöster(MetinTürü::Çeviri1, false);
  AnaPenceredeSeç("Şuara", 130);
  QApplication::clipboard()->clear();
  QTest::keyClick(p.Metin, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Şuara 26:124-135\n" + grup);
  // Every verse of the group marks and finds the one paragraph.
  const auto& ayetler = p.Belge().ayetler;
  // ilk and son are the indexes of verses 124 and 135 in the document map.
  const int ilk = AyetSırası(ayetler, 124), son = AyetSırası(ayetler, 135);
  // Every verse of the group shares the last verse's start, so any of them marks the group's
  // paragraph.
  for (int i = ilk; i <= son; ++i) EXPECT_EQ(ayetler[i].başlangıç, ayetler[son].başlangıç);
  // Looking up that start position returns the last verse's index, the one holding the group's
  // text.
  EXPECT_EQ(KonumdakiAyet(ayetler, ayetler[son].başlangıç), son);
  EXPECT_EQ(p.Belge().belge->toPlainText().count(grup), 1);
}

}  // namespace
