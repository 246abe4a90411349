#pragma once

// The reading window: the whole current sura as one selectable text on a window of any size,
// following the main window's sura and verse, with zoom, colour themes, find, copy with the
// reference, printing of the sura and the word processor export.

#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "okuma_belgesi.h"
#include "okuma_temasi.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QTimer;
class QToolButton;
class OkumaGörünümü;
class GitKutusu;
struct GitmeHedefi;
class OkuyucuDenetçisi;
class AramaPaneli;

class OkumaPenceresi : public QMainWindow {
 public:
  explicit OkumaPenceresi(QWidget* üst = nullptr);
  ~OkumaPenceresi() override;

  // The reader chose a verse here (a click, Up/Down, another sura): the main window chooses it
  // and calls Göster back.  Without it the window follows its own choice.
  std::function<void(int sure, int ayet)> AyetSeçimi;
  // The text was laid out anew (another sura, size or kinds).
  std::function<void()> BelgeDeğişti;

  // Restores the kept place, size and state and shows the window in front.
  void Aç();
  // Shows the sura, marks the verse as the current one and scrolls it to the top; the phrase
  // of a search in the sura is marked in its kind's texts.  What is shown already stays as it
  // is.
  void Göster(int sure, int ayet, const std::optional<AramaVurgusu>& vurgu = std::nullopt);
  // Font, size and the light theme's background follow the display settings; a changed size
  // ends the zoom.
  void GörüntüAyarlarınıUygula();

  int Sure() const { return sure_; }
  int Ayet() const { return ayet_; }
  // The current verse's sura as far as the unit shown holds it.
  const OkumaSuresi& İçerik() const;
  const OkunanBirim& Birimİçeriği() const { return birim_; }
  Birim GösterilenBirim() const { return birimTürü_; }
  const MushafYerleri& Yerler() const { return yerler_; }
  // The document shown.  The first screen comes first: the rest of the unit's verses follow in
  // pieces while the window is idle, and at once wherever they are needed.
  const OkumaBelgesi& Belge() const { return belge_; }
  bool BelgeTamam() const;
  void BelgeyiTamamla();
  // The verse at the top of the view, the first whose last line ends below the view's top: an
  // index into Belge().ayetler, -1 for an empty text.
  int ÜsttekiAyet() const;
  const QList<MetinTürü>& Türler() const { return türler_; }
  double Punto() const;
  bool Yakınlaştırılmış() const { return punto_.has_value(); }
  double ArapçaOranı() const { return arapçaOranı_; }
  OkumaTeması Tema() const { return tema_; }
  const OkumaRenkleri& Renkler() const { return renkler_; }
  const QList<Eşleşme>& Bulunanlar() const { return bulunanlar_; }
  int ŞimdikiBulunan() const { return şimdikiBulunan_; }

  void TürüGöster(MetinTürü tür, bool göster);  // at least one kind stays shown
  void MushafDüzeni(bool açık);
  bool MushafDüzeniAçık() const { return mushaf_; }
  void Yakınlaştır(int adım);
  void OlağanBoyut();
  void ArapçaOranınıSeç(double oran);
  void TemayıSeç(OkumaTeması tema);
  void AyetAdımı(int yön);
  void KomşuSure(int yön);  // the next or previous unit: sura, cüz or page
  void BirimiSeç(Birim birim);
  void GitKutusunuAç();
  // What the go-to box understood: its verse is chosen (in the main window too), and a cüz or
  // a page named becomes the unit shown.
  void Git(const GitmeHedefi& hedef);
  void TamEkran();
  void BulÇubuğunuAç();
  void BulmayıKapat();  // the bar and its marks go
  void Bul(const QString& ifade);
  void SonrakiniBul(bool ileri);
  void KaynağıylaKopyala();
  void Yazdır();
  void PdfOlarakKaydet();
  void WordeGönder();

  // Controls.
  OkumaGörünümü* Metin = nullptr;
  QWidget* BulÇubuğu = nullptr;
  QLineEdit* BulKutusu = nullptr;
  QLabel* BulDurumu = nullptr;
  QToolButton* ÖncekiButonu = nullptr;
  QToolButton* SonrakiButonu = nullptr;
  QToolButton* BulKapatButonu = nullptr;
  QLabel* KonumÇubuğu = nullptr;       // "Bakara 2:255 · Cüz 3 · Sayfa 42", the verse at the top
  GitKutusu* AçıkGitKutusu = nullptr;  // while the go-to box is open

  // The reader's bookmarks, notes, hatim and place.
  OkuyucuDenetçisi* Okuyucu = nullptr;

  // Menus.
  QMenu* OkumaMenüsü = nullptr;
  QMenu* DüzenMenüsü = nullptr;
  QMenu* GörünümMenüsü = nullptr;
  QMenu* GitMenüsü = nullptr;
  QMenu* SağMenü = nullptr;
  QMenu* ArapçaBoyutuMenüsü = nullptr;
  QMenu* RenklerMenüsü = nullptr;
  QList<QAction*> TürMenüleri;          // one a kind, in the kinds' order
  QList<QAction*> ArapçaOranıMenüleri;  // in ArapçaOranları()' order
  QList<QAction*> TemaMenüleri;         // in OkumaTemaları()' order
  QAction* MushafDüzeniMenüsü = nullptr;
  QAction* YazdırMenüsü = nullptr;
  QAction* PdfMenüsü = nullptr;
  QAction* WordeGönderMenüsü = nullptr;
  QAction* KapatMenüsü = nullptr;
  QAction* KopyalaMenüsü = nullptr;
  QAction* KaynağıylaKopyalaMenüsü = nullptr;
  QAction* TümünüSeçMenüsü = nullptr;
  QAction* BulMenüsü = nullptr;
  QAction* SonrakiniBulMenüsü = nullptr;
  QAction* ÖncekiniBulMenüsü = nullptr;
  QAction* BüyütMenüsü = nullptr;
  QAction* KüçültMenüsü = nullptr;
  QAction* OlağanBoyutMenüsü = nullptr;
  QAction* TamEkranMenüsü = nullptr;
  QAction* ÖncekiSureMenüsü = nullptr;
  QAction* SonrakiSureMenüsü = nullptr;
  QAction* KurandaAraMenüsü = nullptr;
  AramaPaneli* AramaPaneliNesnesi = nullptr;
  QAction* GitKutusuMenüsü = nullptr;
  QList<QAction*> BirimMenüleri;  // Sure, Cüz, Sayfa

  // Seams for tests: the print dialog (true when the reader prints) and the file dialog that
  // names the PDF (empty when cancelled).
  using YazdırmaSorusu = std::function<bool(QPrinter&, QWidget*)>;
  using DosyaSorusu = std::function<QString(QWidget*, const QString& önerilen)>;
  static YazdırmaSorusu YazdırmaSorusunuDeğiştir(YazdırmaSorusu yeni);
  static DosyaSorusu DosyaSorusunuDeğiştir(DosyaSorusu yeni);

 protected:
  void closeEvent(QCloseEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  void moveEvent(QMoveEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void changeEvent(QEvent* olay) override;

 private:
  void MenüleriKur();
  void BulÇubuğunuKur();
  // Builds the document as far as a screen below the verse before showing it (-1: the current
  // verse); the rest follows in pieces.
  void BelgeyiKur(int ayet = -1);
  // Verses a piece of the document: enough to go on with, few enough not to keep the reader.
  static constexpr int ParçaAyeti = 8;
  void ParçaEkle(int ayetSayısı);
  void AyeteKadarKur(int sure, int ayet);
  void AşağıyaKadarKur(double alt);  // document pixels
  void İçeriğiOku(int sure, int ayet);
  void KonumuGüncelle();
  void BirimleriHazırla(Birim kayıtlıBirim);
  void BirimMenüleriniKur();
  void KonumÇubuğunuKur();
  void BirimMenüleriniİşle();
  void Başlığıİşle();
  void İşaretleriÇiz();
  void AyetiİşaretLe(int ayet, bool üste);
  void AyetiGörünürYap(int sıra);
  QRectF AyetAlanı(int sıra) const;
  bool RenkleriUygula();  // true when a colour changed
  void NormalAlanıTut();
  void AyetiSeç(int sure, int ayet);
  bool BirimdeMi(int sure, int ayet) const;
  void BulunanaGit();
  std::optional<std::pair<int, int>> SeçilenAyetler() const;
  QString SeçiliMetin() const;

  MushafYerleri yerler_;
  Birim birimTürü_ = Birim::Sure;
  OkunanBirim birim_;
  int sure_ = 0;
  OkumaBelgesi belge_;
  std::unique_ptr<OkumaBelgesiKurucusu> kurucu_;  // while belge_ lacks some verses
  QTimer* parçaZamanlayıcısı_ = nullptr;
  QList<MetinTürü> türler_;
  std::optional<double> punto_;  // the zoom; none follows the display settings
  int görülenBoyut_ = -1;        // the display settings' size last applied
  double arapçaOranı_ = OlağanArapçaOranı;
  OkumaTeması tema_ = OkumaTeması::Açık;
  OkumaRenkleri renkler_;
  QRect normalAlan_;     // where the window stands when neither maximised nor full screen
  bool mushaf_ = false;  // the Mushaf view: the Arabic text alone, running on
  std::optional<AramaVurgusu> vurgu_;
  int ayet_ = 0;
  QList<Eşleşme> bulunanlar_;
  int şimdikiBulunan_ = -1;
};
