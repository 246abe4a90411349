#pragma once

// The rich text box: a read-only, selectable text box offering exactly the operations the
// windows use (plain text, selection, per-run colour and bold, font and background).

#include <QTextEdit>
#include <cstdint>

class ZenginMetinKutusu : public QTextEdit {
 public:
  explicit ZenginMetinKutusu(QWidget* üst = nullptr);

  QString Text() const;
  void SetText(const QString& metin);  // replaces all content, plain, default format

  int SelStart() const;
  void SetSelStart(int başlangıç);  // leaves nothing selected
  int SelLength() const;
  void SetSelLength(int uzunluk);  // selects that run from SelStart
  QString SelText() const;

  // Colours are 0x00BBGGRR values (255 = red).  With nothing selected, the colour at the caret.
  std::uint32_t SelColor() const;
  void SetSelColor(std::uint32_t renk);
  void SetSelBold(bool kalın);
  // Both at once: the text is laid out again once instead of twice.
  void SetSelColorAndBold(std::uint32_t renk, bool kalın);

  void SetFontName(const QString& ad);
  void SetFontSize(double punto);
  void SetBackColor(std::uint32_t renk);

 private:
  int Uzunluk() const;  // the size of Text()
};
