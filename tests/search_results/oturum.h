#pragma once

// A test logged on to a fresh copy of the real data as the program logs on, with the fatal
// report and the end of the process recorded instead of shown and done.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "kimlik.h"
#include "mesaj_kutusu.h"
#include "veri_kopyasi.h"

class Oturum : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QStringList mesajlar_;
  QList<int> bitişler_;

 private:
  std::unique_ptr<VeriKopyası> kopya_;
  Kimlik kimlik_;
  MesajGöstericisi eskiGösterici_;
  std::function<void(int)> eskiBitirici_;
};
