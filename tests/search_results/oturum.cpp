/*
 * Each test starts on its own fresh copy of the data and logs on with the credentials read from
 * that copy. Message boxes and process-end requests are recorded instead of shown and done, and
 * each box is answered Tamam. TearDown closes the connection and puts the earlier handlers back.
 * The test then fails if any message or end request was recorded.
 */
#include "oturum.h"

#include "baglanti.h"
#include "surec.h"

void Oturum::SetUp() {
  kopya_ = std::make_unique<VeriKopyası>();
  kimlik_ = KimlikOku(kopya_->yol(QString::fromUtf8(KimlikDosyasıAdı)));
  BağlantıyıAç(kopya_->klasör(), kimlik_);
  eskiGösterici_ = MesajGöstericisiniDeğiştir([this](const Mesaj& mesaj) {
    mesajlar_.append(mesaj.metin);
    return MesajYanıtı::Tamam;
  });
  eskiBitirici_ = SüreçBitiriciyiDeğiştir([this](int kod) { bitişler_.append(kod); });
}

void Oturum::TearDown() {
  BağlantıyıKapat(kimlik_);
  MesajGöstericisiniDeğiştir(eskiGösterici_);
  SüreçBitiriciyiDeğiştir(eskiBitirici_);
  // Every recorded message text is joined with newlines into the failure output, so an unexpected
  // report can be read from the log.
  EXPECT_TRUE(mesajlar_.isEmpty()) << mesajlar_.join(u'\n').toStdString();
  EXPECT_TRUE(bitişler_.isEmpty());
}
