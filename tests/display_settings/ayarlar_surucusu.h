#pragma once

// Driving the display-settings dialog as a user does, with the display values and the store
// put back after each test.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "ayarlar_formu.h"
#include "goruntu_ayarlari.h"

class QComboBox;

// Picks a drop-down list's entry with the keyboard (Home, then Down).
void KlavyeyleSeç(QComboBox* liste, int sıra);
void KlavyeyleSeç(QComboBox* liste, const QString& metin);

// The entries of a drop-down list.
QStringList Öğeler(const QComboBox& liste);

class AyarlarFormuTesti : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the dialog and shows it, as exec does, without a nested event loop.
  static std::unique_ptr<AyarlarFormu> Aç();
  // Sets the values in memory and in the store, as a main window that loaded them holds them.
  static void DeğerleriKoy(const QString& yazıTipi, int boyut, int renk);

 private:
  GörüntüDeğerleri önceki_;
};
