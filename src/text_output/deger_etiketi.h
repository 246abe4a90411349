#pragma once

// A label for values that change with every choice. QLabel shapes its text again at every
// paint and lays it out three times to answer a size hint; here each text is laid out once for
// the whole process, by font, and drawn where QLabel's style would draw it, in the colour it
// would use. Only labels proven to look and size the same take that way: the Fusion style, one
// line of plain text with no mnemonic, the default alignment, no frame, margin or indent.
// Everything else is QLabel's own work as before.

#include <QLabel>

class DeğerEtiketi : public QLabel {
 public:
  explicit DeğerEtiketi(QWidget* üst = nullptr) : QLabel(üst) {}
  DeğerEtiketi(const QString& metin, QWidget* üst) : QLabel(metin, üst) {}

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // How many paints and size answers each way: which way a case takes is part of what tests
  // check.
  struct Sayım {
    int kendiÇizim = 0;
    int qtÇizim = 0;
    int kendiBoyut = 0;
    int qtBoyut = 0;
  };
  const Sayım& sayım() const { return sayım_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  bool KendiYolu() const;

  mutable Sayım sayım_;
};
