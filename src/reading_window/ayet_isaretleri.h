#pragma once

// The reader's marks drawn over the reading window's text: a ribbon beside a bookmarked verse's
// number, a pen mark beside a verse with a note, the note in a tooltip over its verse, and the
// notes the reader opened drawn under their verses (in room made below the verse's last line).

#include <QIcon>
#include <QMap>
#include <QSet>
#include <QWidget>

class OkumaPenceresi;

// The marks as small icons, for lists.
QIcon YerİmiSimgesi();
QIcon NotSimgesi();

class Ayetİşaretleri : public QWidget {
 public:
  explicit Ayetİşaretleri(OkumaPenceresi* pencere);

  // The marks of the sura shown: verse numbers bookmarked, notes by verse, notes opened.
  void Güncelle(const QSet<int>& yerİmli, const QMap<int, QString>& notlar,
                const QSet<int>& açıkNotlar);
  // The document was laid out anew: the room under opened notes is made again.
  void BelgeDeğişti();

  const QSet<int>& Yerİmli() const { return yerİmli_; }
  const QMap<int, QString>& Notlar() const { return notlar_; }
  const QSet<int>& AçıkNotlar() const { return açık_; }
  // The verse of the shown sura under a point of the text's viewport; 0 for none.
  int NoktadakiAyet(const QPoint& nokta) const;
  // Where the mark of the verse is drawn, in the viewport; empty when it is not in view.
  QRect İşaretYeri(int ayet) const;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yeriniAyarla();
  void boşluklarıAyarla();
  QRectF notAlanı(int ayet) const;

  OkumaPenceresi* pencere_;
  // The view's viewport, watched without going through the window: the window's own part is
  // gone while its children still close.
  QWidget* görünüm_;
  QSet<int> yerİmli_;
  QMap<int, QString> notlar_;
  QSet<int> açık_;
};
