#pragma once

// The reusable link label: a caption that opens its address when clicked, reports mouse
// movement to its host, sizes itself to its caption and keeps its settings in the host's saved
// layout.  Colours are 0x00BBGGRR values; a value with the top bit set names a system colour.

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
class ÖzellikTorbası;

class WebEtiketi : public QWidget {
  Q_OBJECT

 public:
  explicit WebEtiketi(QWidget* sahip = nullptr);

  QString Caption() const;
  void SetCaption(const QString& başlık);  // then the resize step
  bool FontUnderline() const;
  void SetFontUnderline(bool altıÇizili);
  std::uint32_t ForeColor() const;
  void SetForeColor(std::uint32_t YeniRenk);
  QFont Font() const;
  void SetFont(const QFont& yazıTipi);
  std::uint32_t PasifRenk() const;
  void SetPasifRenk(std::uint32_t YeniRenk);
  // Reading the active colour also gives it to the caption, as writing does.
  std::uint32_t AktifRenk();
  void SetAktifRenk(std::uint32_t YeniRenk);
  QString Url() const;
  void SetUrl(const QString& adres);
  bool RenkDeğiştir() const;
  void SetRenkDeğiştir(bool değiştir);

  // The properties written since creation, each once, in the order first written: the ones
  // the host's saved layout must keep.
  QStringList DeğişenÖzellikler() const { return değişenler_; }

  // Lifecycle steps the host runs: a new instance takes the initial values, or the saved layout
  // is loaded; the resize step follows either.
  void YeniÖrnek();
  void ÖzellikleriOku(const ÖzellikTorbası& torba);
  void ÖzellikleriYaz(ÖzellikTorbası& torba) const;
  void Boyutlandır();

  QLabel* Etiket() const { return etiket_; }

 Q_SIGNALS:
  // Every movement over the caption: button and shift-key states as bit sets (1 left or
  // Shift, 2 right or Ctrl, 4 middle or Alt), the position in the caption's twips.
  void MouseMove(short Button, short Shift, float X, float Y);

 protected:
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void DeğişenOlarakİşaretle(const char* ad);
  void RengiUygula(std::uint32_t renk);
  QFont OrtamYazıTipi() const;

  QLabel* etiket_;
  std::uint32_t
      yazıRengi_;  // the caption's colour as given: the palette cannot keep a system index
  std::uint32_t aktifRenk_ = 0;
  std::uint32_t pasifRenk_ = 0;
  QString url_;
  bool renkDeğiştir_ = false;
  QStringList değişenler_;
};

// The saved layout's defaults.
inline constexpr const char* VarsayılanBaşlık = "...";
inline constexpr std::uint32_t VarsayılanYazıRengi = 0x80000012;  // the text colour of buttons
inline constexpr std::uint32_t VarsayılanAktifRenk = 0xFF0000;    // blue
inline constexpr std::uint32_t VarsayılanPasifRenk = 0x404080;
