#pragma once

// The reader's marks in the reading window: bookmarks (Ctrl+D), notes (Ctrl+Shift+N), the side
// panel (Ctrl+B), the hatim and its progress on the status line, the place left, and the export
// and import of all of it.  Every change goes to the store at once; one it could not keep is
// reported and the window goes on.

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "ayet_isaretleri.h"
#include "mushaf_yerleri.h"
#include "okuyucu_kayitlari.h"
#include "okuyucu_paneli.h"

class OkumaPenceresi;
class OkuyucuDeposu;
class QAction;
class QLabel;
class QMenu;

class OkuyucuDenetçisi : public QObject {
 public:
  explicit OkuyucuDenetçisi(OkumaPenceresi* pencere);

  // The verse the marks act on: the one right-clicked while its menu is open, else the current.
  AyetYeri HedefAyet() const;
  void YerİminiDeğiştir();  // adds (asking an optional name) or removes
  void NotuDüzenle();       // an empty text removes the note
  void NotuAçKapat();       // shows the note under its verse, or hides it
  void İşaretiDüzenle(İşaretTürü tür, int sure, int ayet);
  void İşaretiSil(İşaretTürü tür, int sure, int ayet);
  void SonSilineniGeriGetir();

  void HatmeBaşla();
  void HedefiBelirle();
  // Asks which, offering the cüz of the verse (the first not read where the data has no cüz).
  void CüzOkundu();
  // The page at the top of the view (the first not read where the data has no pages).
  void SayfaOkundu();

  void DışaAktar();
  void İçeAktar();

  // What Yenile reads again.
  enum Kapsam { YerİmleriKapsamı = 1, NotlarKapsamı = 2, HatimlerKapsamı = 4, HepsiKapsamı = 7 };
  // Reads the store again and redraws the marks, the panel and the status line.
  void Yenile(int kapsam = HepsiKapsamı);
  const QList<AyetNotu>& Notlar() const { return notlar_; }
  // Called after the notes were read again (the search panel looks in them).
  std::function<void()> NotlarOkundu;
  // The unit shown and the verse at the top of its view.
  OkumaYeri ŞimdikiYer() const;
  // Writes the place when it changed since it was last written.
  void YeriYaz();
  // The window shows the unit kept with the verse kept at the top, through the main window when
  // it follows one.
  void YeriGeriGetir();

  QMenu* YerİmleriMenüsü = nullptr;
  QMenu* HatimMenüsü = nullptr;
  QMenu* GeçmişHatimlerMenüsü = nullptr;
  QAction* YerİmiMenüsü = nullptr;
  QAction* NotMenüsü = nullptr;
  QAction* NotuGösterMenüsü = nullptr;
  QAction* PanelMenüsü = nullptr;
  QAction* DışaAktarMenüsü = nullptr;
  QAction* İçeAktarMenüsü = nullptr;
  QAction* HatmeBaşlaMenüsü = nullptr;
  QAction* HedefMenüsü = nullptr;
  QAction* CüzOkunduMenüsü = nullptr;
  QAction* SayfaOkunduMenüsü = nullptr;
  QLabel* HatimDurumu = nullptr;
  OkuyucuPaneli* Panel = nullptr;
  Ayetİşaretleri* İşaretler = nullptr;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void menüleriKur();
  void hatimMenüsünüKur();
  void işaretleriGüncelle();
  void hatmiGöster();
  // Runs a change of the store; a failure is reported, and false returned.  What changed is read
  // again, or, given yerinde, changed in the window's lists the way the store changed.
  bool kaydet(const std::function<void(OkuyucuDeposu&)>& iş, int kapsam = HepsiKapsamı,
              const std::function<void()>& yerinde = {});
  OkuyucuDeposu* depo() const;
  // The unit of the verse, 0 where the data has none.
  int birimNo(bool cüz, AyetYeri ayet);

  struct Silinen {
    İşaretTürü tür;
    Yerİmi yerİmi;
    AyetNotu not_;
  };

  OkumaPenceresi* p_;
  QList<Yerİmi> yerİmleri_;
  QList<AyetNotu> notlar_;
  QList<Hatim> hatimler_;
  QList<Silinen> silinenler_;
  Ayetİşaretleri::AyetKümesi açıkNotlar_;  // verses of the shown unit
  std::pair<Birim, int> açıkNotlarınBirimi_{Birim::Sure, 0};
  AyetYeri sağTıkAyeti_;
  QTimer yerZamanlayıcısı_;
  std::optional<OkumaYeri> yazılanYer_;
  bool yerGeriGeldi_ = false;
  std::optional<MushafYerleri> mushaf_;
};
