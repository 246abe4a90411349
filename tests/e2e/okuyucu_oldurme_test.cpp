// The real program killed (SIGKILL) while the reader adds bookmarks and notes by keys in the
// reading window: at the next start every mark committed before the kill is there, the one in
// flight is there whole or not at all, and the store opens.  The marks are read back by the
// program's own terminal commands, as a reader would after the crash.

#include <QDir>

#include "aktarim_dosyasi.h"
#include "duzenek.h"

namespace {

// How a round ends: the moment the program is killed.
enum class An {
  YerİmiKaydedilirken,  // Return on a bookmark's name: its commit under way
  NotYazılırken,        // the note's box open with text in it: nothing of it stored yet
  NotKaydedilirken,     // Ctrl+Enter on a note
};

struct Tur {
  const char* ad;
  int yerİmi;  // bookmarks added whole before the last step
  An an;
};

void PrintTo(const Tur& t, std::ostream* o) { *o << t.ad; }

const Tur Turlar[] = {
    {"YerImiKaydedilirken", 3, An::YerİmiKaydedilirken},
    {"NotYazilirken", 2, An::NotYazılırken},
    {"NotKaydedilirken", 1, An::NotKaydedilirken},
};

class OkuyucuÖldürme : public UçtanUçDüzenek {
 protected:
  QMap<QString, QString> Ortam() const { return {{QStringLiteral("XDG_DATA_HOME"), veri_}}; }

  // A terminal command of the program on the same store; its exit code and standard output.
  std::pair<int, QString> Komut(const QStringList& argümanlar) {
    auto süreç = kurulum_.Başlat(*ekran_, Ortam(), {}, QProcess::SeparateChannels, argümanlar);
    EXPECT_TRUE(BitmesiniBekle(*süreç));
    const QString hata = QString::fromUtf8(süreç->readAllStandardError());
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    return {süreç->exitCode(), QString::fromUtf8(süreç->readAllStandardOutput())};
  }

  // Answers the question window named ad: its text typed, then the keys that close it.
  void Yanıtla(const QString& ad, const QString& metin, const QString& tuşlar) {
    const QString soru = ekran_->PencereBekle(QStringLiteral("^%1$").arg(ad));
    if (soru.isEmpty()) Görüntü(QStringLiteral("soru-yok"));
    ASSERT_FALSE(soru.isEmpty()) << "no window " << ad.toStdString();
    Odakla(soru);
    ekran_->Yaz(metin);
    if (!tuşlar.isEmpty()) ekran_->Tuşla(tuşlar);
  }

  // Keys to the reading window (a verse chosen there is chosen in the main window too, which
  // may come forward).
  void Kısayol(const QString& okuma, const QString& tuşlar) {
    Odakla(okuma);
    ekran_->Tuşla(tuşlar);
  }

  void Git(const QString& okuma, int sure, int ayet) {
    Kısayol(okuma, QStringLiteral("ctrl+g"));
    Yanıtla(QStringLiteral("Git"), QStringLiteral("%1:%2").arg(sure).arg(ayet),
            QStringLiteral("Return"));
  }

  Kurulum kurulum_;
  QString veri_ = kurulum_.yol(QStringLiteral("veri"));
};

class OkuyucuÖldürmeTurları : public OkuyucuÖldürme, public ::testing::WithParamInterface<Tur> {};

TEST_P(OkuyucuÖldürmeTurları, ÖncesindeKaydedilenKalırDepoAçılır) {
  const Tur tur = GetParam();
  // Marks from an earlier session, already in the store.
  QStringList yerİmleri{QStringLiteral("1|1|eski")};
  {
    auto program = kurulum_.Başlat(*ekran_, Ortam());
    ASSERT_FALSE(AnaPencereyiBekle().isEmpty());
    ekran_->Tuşla(QStringLiteral("ctrl+o"));
    const QString okuma = ekran_->PencereBekle(QStringLiteral(" - Okuma$"));
    ASSERT_FALSE(okuma.isEmpty()) << "no reading window";
    Kısayol(okuma, QStringLiteral("ctrl+d"));
    Yanıtla(QStringLiteral("Yer İmi"), QStringLiteral("eski"), QStringLiteral("Return"));
    // The next question comes only after the add returned: the add is committed.
    Git(okuma, 2, 1);
    Kısayol(okuma, QStringLiteral("ctrl+shift+n"));
    Yanıtla(QStringLiteral("Not"), QStringLiteral("eski not"), QStringLiteral("ctrl+Return"));
    Git(okuma, 2, 2);
    program->kill();
    ASSERT_TRUE(BitmesiniBekle(*program));
  }
  ASSERT_EQ(Komut({QStringLiteral("--yer-imleri")}), std::pair(0, yerİmleri.join(u'\n') + u'\n'));

  auto program = kurulum_.Başlat(*ekran_, Ortam());
  ASSERT_FALSE(AnaPencereyiBekle().isEmpty()) << "no main window after the kill";
  ekran_->Tuşla(QStringLiteral("ctrl+o"));
  const QString okuma = ekran_->PencereBekle(QStringLiteral(" - Okuma$"));
  ASSERT_FALSE(okuma.isEmpty()) << "no reading window after the kill";
  QMap<QString, QString> notlar{{QStringLiteral("2:1"), QStringLiteral("eski not")}};
  for (int i = 1; i <= tur.yerİmi; ++i) {
    Git(okuma, 3, i);
    Kısayol(okuma, QStringLiteral("ctrl+d"));
    Yanıtla(QStringLiteral("Yer İmi"), QStringLiteral("y%1").arg(i), QStringLiteral("Return"));
    yerİmleri << QStringLiteral("3|%1|y%1").arg(i);
    Git(okuma, 3, i);
    Kısayol(okuma, QStringLiteral("ctrl+shift+n"));
    Yanıtla(QStringLiteral("Not"), QStringLiteral("not %1").arg(i), QStringLiteral("Return"));
    ekran_->Yaz(QStringLiteral("ikinci satir"));
    ekran_->Tuşla(QStringLiteral("ctrl+Return"));
    notlar.insert(QStringLiteral("3:%1").arg(i), QStringLiteral("not %1\nikinci satir").arg(i));
  }
  // The last step, and the kill while it is under way.
  std::optional<QString> uçuşta;  // a bookmark line or a note that may or may not be stored
  Git(okuma, 4, 1);
  switch (tur.an) {
    case An::YerİmiKaydedilirken:
      Kısayol(okuma, QStringLiteral("ctrl+d"));
      Yanıtla(QStringLiteral("Yer İmi"), QStringLiteral("son"), QStringLiteral("Return"));
      uçuşta = QStringLiteral("4|1|son");
      break;
    case An::NotYazılırken:
      Kısayol(okuma, QStringLiteral("ctrl+shift+n"));
      Yanıtla(QStringLiteral("Not"), QStringLiteral("yarim kalan"), {});
      break;
    case An::NotKaydedilirken:
      Kısayol(okuma, QStringLiteral("ctrl+shift+n"));
      Yanıtla(QStringLiteral("Not"), QStringLiteral("son not"), QStringLiteral("ctrl+Return"));
      uçuşta = QStringLiteral("son not");
      break;
  }
  Görüntü(QStringLiteral("oldurulmeden-once"));
  program->kill();
  ASSERT_TRUE(BitmesiniBekle(*program));
  ASSERT_EQ(program->exitStatus(), QProcess::CrashExit);

  // The store opens; every bookmark committed is there, the one in flight whole or not at all.
  const auto [kod, çıktı] = Komut({QStringLiteral("--yer-imleri")});
  ASSERT_EQ(kod, 0);
  const QStringList okunan = çıktı.split(u'\n', Qt::SkipEmptyParts);
  if (uçuşta && uçuşta->startsWith(u'4') && okunan.contains(*uçuşta)) yerİmleri << *uçuşta;
  EXPECT_EQ(okunan, yerİmleri);

  const QString dosya = kurulum_.yol(QStringLiteral("disari.json"));
  ASSERT_EQ(Komut({QStringLiteral("--disa-aktar"), dosya}).first, 0);
  const AktarımOkuması aktarım = AktarımDosyasınıAç(dosya);
  ASSERT_TRUE(aktarım.veri) << aktarım.sorun.toStdString();
  QMap<QString, QString> okunanNotlar;
  for (const AyetNotu& n : aktarım.veri->notlar)
    okunanNotlar.insert(QStringLiteral("%1:%2").arg(n.sure).arg(n.ayet), n.metin);
  if (uçuşta && !uçuşta->startsWith(u'4') && okunanNotlar.contains(QStringLiteral("4:1")))
    notlar.insert(QStringLiteral("4:1"), *uçuşta);
  EXPECT_EQ(okunanNotlar, notlar);
  // Nothing was set aside as damaged.
  EXPECT_EQ(QDir(veri_ + QStringLiteral("/Pirimtel/Selvaran"))
                .entryList({QStringLiteral("*bozuk*")}, QDir::Files),
            QStringList());
}

INSTANTIATE_TEST_SUITE_P(, OkuyucuÖldürmeTurları, ::testing::ValuesIn(Turlar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
