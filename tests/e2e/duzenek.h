#pragma once

// The fixture of the end-to-end tests: a private X server (bare, or with a window manager where a
// test asks for one), a folder for the screenshots of each test, and the steps every run shares.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <memory>

#include "kurulum.h"
#include "x_ekrani.h"

class UçtanUçDüzenek : public ::testing::Test {
 protected:
  void SetUp() override;

  // Whether the test runs under a window manager, as on a desktop.
  virtual bool PencereYöneticisiyle() const { return false; }

  // The window is to have the keyboard now.  A window manager gives it the focus itself (checked
  // here); on the bare server nothing does, so xdotool hands it over.
  void Odakla(const QString& pencere);

  // Screenshot of the window (or the screen) numbered in order into the test's output folder;
  // returns its path.
  QString Görüntü(const QString& ad, const QString& pencere = QStringLiteral("root"));
  // Waits for the main window and gives it the focus; empty when it never came.
  QString AnaPencereyiBekle();
  // Escape, a screenshot of the question, and Return for its default answer Yes; then waits for
  // the process to end.
  void EscapeİleKapat(const QString& anaPencere, QProcess& süreç);

  std::unique_ptr<XEkranı> ekran_;
  QString çıktıKlasörü_;

 private:
  int sıra_ = 0;
};

// Prints a finished process's end the way a reader wants it in a failure.
std::string BitişMetni(const QProcess& süreç);
