#pragma once

// The reader's marks drawn over the reading window's text: a ribbon beside a bookmarked verse's
// number, a pen mark beside a verse with a note, the note in a tooltip over its verse, and the
// notes the reader opened drawn under their verses (in room made below the verse's last line).

#include <QIcon>
#include <QMap>
#include <QWidget>
#include <set>

#include "ayet_yeri.h"

class OkumaPenceresi;

// The marks as small icons, for lists.
QIcon YerİmiSimgesi();
QIcon NotSimgesi();

class Ayetİşaretleri : public QWidget {
 public:
  explicit Ayetİşaretleri(OkumaPenceresi* pencere);

  using AyetKümesi = std::set<AyetYeri>;
  using AyetNotları = QMap<AyetYeri, QString>;

  // The marks of the verses shown, of every sura a cüz or a page holds: the verses bookmarked,
  // the notes by verse, the notes opened.
  void Güncelle(const AyetKümesi& yerİmli, const AyetNotları& notlar, const AyetKümesi& açıkNotlar);
  // The document was laid out anew: the room under opened notes is made again.
  void BelgeDeğişti();

  const AyetKümesi& Yerİmli() const { return yerİmli_; }
  const AyetNotları& Notlar() const { return notlar_; }
  const AyetKümesi& AçıkNotlar() const { return açık_; }
  // The verse under a point of the text's viewport; sura 0 for none.
  AyetYeri NoktadakiAyet(const QPoint& nokta) const;
  // Where the mark of the verse is drawn, in the viewport; empty when it is not in view.
  QRect İşaretYeri(AyetYeri ayet) const;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yeriniAyarla();
  void boşluklarıAyarla();
  QRectF notAlanı(AyetYeri ayet) const;

  OkumaPenceresi* pencere_;
  // The view's viewport, watched without going through the window: the window's own part is
  // gone while its children still close.
  QWidget* görünüm_;
  AyetKümesi yerİmli_;
  AyetNotları notlar_;
  AyetKümesi açık_;
};
