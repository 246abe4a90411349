#pragma once

// The etched line under the menu bar: a row in the button shadow colour over a row of white.

#include <QWidget>

class KazınmışÇizgi : public QWidget {
 public:
  explicit KazınmışÇizgi(QWidget* üst);

 protected:
  void paintEvent(QPaintEvent* olay) override;
};
