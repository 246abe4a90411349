/*
 * Implements the main-window fixture and helpers for reading the packaged verse texts. SetUp
 * clears settings, swaps the message-box and process-end hooks for recorders, and points the
 * shared store into a fresh data copy. Başlat then logs on and shows the form, Kapat closes it,
 * and TearDown undoes everything, closing the connection only if the test left it open. The
 * helpers fold text, find matching verses and suras from the package files, list a list widget's
 * items and type text key by key.
 */
#include "ana_form_duzenegi.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include "ayar_deposu.h"
#include "baglanti.h"
#include "giris_modulu.h"
#include "kimlik.h"
#include "ortak_depo.h"
#include "surec.h"

void AnaFormDüzeneği::SetUp() {
  AyarlarıSil();
  ProgramBaşlığı = ProgramBaşlığıOluştur(2, 1, 1);
  eskiGösterici_ = MesajGöstericisiniDeğiştir([this](const Mesaj& mesaj) {
    mesajlar_.push_back(mesaj);
    // Each box takes the next queued answer, one per box.
    if (yanıtlar_.empty()) return MesajYanıtı::Tamam;
    const MesajYanıtı yanıt = yanıtlar_.front();
    yanıtlar_.pop_front();
    return yanıt;
  });
  // The old hooks are kept so that TearDown can put them back.
  eskiBitirici_ = SüreçBitiriciyiDeğiştir([this](int kod) { bitişler_.push_back(kod); });
  kopya_ = std::make_unique<VeriKopyası>();
  // Each test's reading window starts without bookmarks or a place kept.
  OrtakDepoYolunuDeğiştir(kopya_->yol(QStringLiteral("okuyucu/okuyucu.sqlite")));
}

void AnaFormDüzeneği::TearDown() {
  // The form is destroyed first, then the connection, and the hooks and store path are restored
  // after both.
  if (form_) {
    form_->hide();
    form_.reset();
  }
  // Kapat clears bağlı_, so a test that closed the form does not close the connection a second
  // time.
  if (bağlı_) BağlantıyıKapat(EtkinKimlik());
  MesajGöstericisiniDeğiştir(eskiGösterici_);
  SüreçBitiriciyiDeğiştir(eskiBitirici_);
  AyarlarıSil();
  OrtakDepoYolunuDeğiştir({});
}

AnaForm& AnaFormDüzeneği::Başlat(bool etkinleştir) {
  BağlantıyıAç(kopya_->klasör(), KimlikOku(kopya_->yol(KimlikDosyasıAdı)));
  bağlı_ = true;
  form_ = std::make_unique<AnaForm>();
  form_->Yükle();
  form_->show();
  if (etkinleştir) {
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  return *form_;
}

void AnaFormDüzeneği::Kapat() {
  form_->close();
  bağlı_ = false;
}

// Texts are read once per translation and cached in a static table at index çeviri-1; a value of 3
// reads the Arabic file. Each line is sura|verse|text, and everything after the second field is
// joined again, so "2|5|a|b" stores "a|b" at [2][5].
const std::vector<std::vector<QString>>& PaketMetinleri(int çeviri) {
  static std::vector<std::vector<QString>> metinler[3];
  auto& hedef = metinler[çeviri - 1];
  if (hedef.empty()) {
    hedef.resize(115);
    QFile dosya(MetinKlasörü() +
                (çeviri == 3 ? QString("arapca.txt") : QString("ceviri-%1.txt").arg(çeviri)));
    EXPECT_TRUE(dosya.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& satır : QString::fromUtf8(dosya.readAll()).split('\n')) {
      const QStringList parçalar = satır.split('|');
      // Lines with fewer than three fields, such as an empty last line, are skipped.
      if (parçalar.size() < 3) continue;
      auto& sure = hedef[parçalar[0].toInt()];
      // Each line sets the sura's size to its verse number plus one, so index 0 stays empty and
      // the last line read for a sura decides its length.
      sure.resize(parçalar[1].toInt() + 1);
      sure[parçalar[1].toInt()] = parçalar.mid(2).join('|');
    }
  }
  return hedef;
}

QString TestKatla(const QString& metin) {
  QString sonuç = metin;
  sonuç.replace(u'İ', u'i').replace(u'I', u'ı');
  sonuç = sonuç.toLower();
  // The typographic and modifier apostrophe forms all become a plain ' so that either spelling
  // matches.
  for (QChar kesme : {QChar(0x2019), QChar(0x2018), QChar(0x00B4), QChar(0x02BC)}) {
    sonuç.replace(kesme, u'\'');
  }
  // Lower-cased above, so only the small circumflex letters are left.
  sonuç.replace(u'â', u'a').replace(u'î', u'i').replace(u'û', u'u');
  return sonuç;
}

std::vector<int> PakettekiAyetler(int çeviri, int sure, const QString& ifade) {
  std::vector<int> ayetler;
  const auto& metinler = PaketMetinleri(çeviri)[sure];
  // Counting starts at 1 because index 0 is the empty slot. The text and the phrase are both
  // folded, so case and apostrophe form do not matter.
  for (int no = 1; no < static_cast<int>(metinler.size()); ++no) {
    if (TestKatla(metinler[no]).contains(TestKatla(ifade))) ayetler.push_back(no);
  }
  return ayetler;
}

std::vector<int> PakettekiSureler(int çeviri, const QString& ifade) {
  std::vector<int> sureler;
  // Scans every sura from 1 to 114 through the cached texts.
  for (int sure = 1; sure <= 114; ++sure) {
    if (!PakettekiAyetler(çeviri, sure, ifade).empty()) sureler.push_back(sure);
  }
  return sureler;
}

QStringList Liste(const QListWidget& liste) {
  QStringList öğeler;
  for (int i = 0; i < liste.count(); ++i) öğeler << liste.item(i)->text();
  return öğeler;
}

void Yaz(QWidget* denetim, const QString& metin) {
  for (const QChar c : metin) {
    // ASCII characters go through keyClick, which maps them to key codes. Other characters are
    // sent as a press and a release with Key_unknown and the character as event text, so the
    // widget still receives the letter.
    if (c.unicode() < 0x80) {
      QTest::keyClick(denetim, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, denetim, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, denetim, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}
