#pragma once

// A main window on a fresh copy of the real data files, with an empty settings store, message
// boxes answered by a recorder and the end of the process observed instead of done.

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <memory>
#include <vector>

#include "ana_form.h"
#include "mesaj_kutusu.h"
#include "veri_kopyasi.h"

class AnaFormDüzeneği : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs on, creates, loads and shows the window, as start-up does, then activates it as a
  // window manager does; a desktop without a keyboard (a headless compositor) activates nothing.
  AnaForm& Başlat(bool etkinleştir = true);
  // Closes the window as the close box does; the connection is closed with it.
  void Kapat();

  AnaForm& form() { return *form_; }

  std::unique_ptr<VeriKopyası> kopya_;
  std::unique_ptr<AnaForm> form_;
  std::vector<Mesaj> mesajlar_;
  std::deque<MesajYanıtı> yanıtlar_;  // answers for the next boxes; Tamam when none is left
  std::vector<int> bitişler_;

 private:
  MesajGöstericisi eskiGösterici_;
  std::function<void(int)> eskiBitirici_;
  bool bağlı_ = false;
};

// The verse texts of a translation (1 or 2) as the data package gives them: [sura][verse].
const std::vector<std::vector<QString>>& PaketMetinleri(int çeviri);
// A plain fold made for the tests: Turkish I pairs, lower case, the apostrophe forms as one,
// the circumflex letters as their plain ones.
QString TestKatla(const QString& metin);
// The verses of a sura whose text holds the phrase, counted from the package text.
std::vector<int> PakettekiAyetler(int çeviri, int sure, const QString& ifade);
// The suras with at least one such verse.
std::vector<int> PakettekiSureler(int çeviri, const QString& ifade);

// Types the text key by key, letters outside ASCII included.
void Yaz(class QWidget* denetim, const QString& metin);

// Items of a list widget as text.
QStringList Liste(const class QListWidget& liste);
