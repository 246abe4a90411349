/*
 * A read-only QTextEdit whose selection and formatting calls all go through a QTextCursor: each
 * setter copies the widget's cursor, moves or formats the copy, and sets it back. Positions are
 * character offsets into Text(), clamped to its length, and SetSelLength measures from the current
 * selection start, so a run is chosen by SetSelStart followed by SetSelLength. Formatting calls
 * merge into the selected run only. Colours cross the interface as packed integers, converted by
 * RenkDeğerindenRenk and RenktenRenkDeğeri.
 */
#include "zengin_metin_kutusu.h"

#include <QApplication>
#include <QPalette>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "renk.h"

namespace {

// The format every fresh text starts with: black, regular weight.
QTextCharFormat VarsayılanBiçim() {
  QTextCharFormat biçim;
  biçim.setForeground(QColor(Qt::black));
  biçim.setFontWeight(QFont::Normal);
  return biçim;
}

// Only the selected run changes; with nothing selected, only what would be typed next.
void SeçimeUygula(QTextEdit& kutu, const QTextCharFormat& biçim) {
  QTextCursor imleç = kutu.textCursor();
  // mergeCharFormat keeps the properties the given format leaves unset, so a colour change leaves
  // the weight alone, and the other way round.
  imleç.mergeCharFormat(biçim);
  // The copy is set back so the widget keeps the selection and, with nothing selected, the format
  // of what would be typed next.
  kutu.setTextCursor(imleç);
}

}  // namespace

ZenginMetinKutusu::ZenginMetinKutusu(QWidget* üst) : QTextEdit(üst) {
  setReadOnly(true);
  setAcceptRichText(false);
  setTabChangesFocus(true);
  // Selection by mouse and keyboard only; links are not activated.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QPalette p = palette();
  // Text defaults to black whatever the system palette says, in line with VarsayılanBiçim.
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
}

QString ZenginMetinKutusu::Text() const {
  // The raw text keeps every character as stored (no-break spaces too), so positions match.
  QString metin = document()->toRawText();
  // Each separator becomes one '\n', one character for one, so offsets in the returned string
  // still match cursor positions.
  metin.replace(QChar::ParagraphSeparator, u'\n');
  metin.replace(QChar::LineSeparator, u'\n');
  return metin;
}

void ZenginMetinKutusu::SetText(const QString& metin) {
  document()->clear();
  QTextCursor imleç(document());
  // The block's format is set as well, so the caret at position 0, with no character before it,
  // reports black rather than an unset colour.
  imleç.setBlockCharFormat(VarsayılanBiçim());
  imleç.insertText(metin, VarsayılanBiçim());
  imleç.setPosition(0);
  setTextCursor(imleç);
  setCurrentCharFormat(VarsayılanBiçim());
}

// The text's length without copying it: the document counts one closing separator more.
int ZenginMetinKutusu::Uzunluk() const { return document()->characterCount() - 1; }

int ZenginMetinKutusu::SelStart() const { return textCursor().selectionStart(); }

void ZenginMetinKutusu::SetSelStart(int başlangıç) {
  QTextCursor imleç = textCursor();
  // Out-of-range values are clamped; for example, -5 becomes 0, and 1000 on a 40-character text
  // becomes 40.
  imleç.setPosition(std::clamp(başlangıç, 0, Uzunluk()));
  setTextCursor(imleç);
}

int ZenginMetinKutusu::SelLength() const {
  const QTextCursor imleç = textCursor();
  return imleç.selectionEnd() - imleç.selectionStart();
}

void ZenginMetinKutusu::SetSelLength(int uzunluk) {
  const int başlangıç = SelStart();
  // A negative length selects nothing, and the end is clamped; for example, start 30 with length
  // 20 on 40 characters ends at 40.
  const int son = std::clamp(başlangıç + std::max(uzunluk, 0), 0, Uzunluk());
  QTextCursor imleç = textCursor();
  // Anchoring at the start means the run always reads forwards from SelStart, whatever direction
  // the earlier selection had.
  imleç.setPosition(başlangıç);
  imleç.setPosition(son, QTextCursor::KeepAnchor);
  setTextCursor(imleç);
}

QString ZenginMetinKutusu::SelText() const {
  // selectedText gives paragraph breaks as U+2029; they become '\n' as in Text.
  QString seçili = textCursor().selectedText();
  seçili.replace(QChar::ParagraphSeparator, u'\n');
  seçili.replace(QChar::LineSeparator, u'\n');
  return seçili;
}

std::uint32_t ZenginMetinKutusu::SelColor() const {
  QTextCursor imleç = textCursor();
  if (imleç.hasSelection()) {
    // A selection reports the colour of its first character.
    const int başlangıç = imleç.selectionStart();
    // charFormat reports the character before the position, so one past the start gives the first
    // selected character.
    imleç.setPosition(başlangıç + 1);
  }
  const QTextCharFormat biçim = imleç.charFormat();
  // A format with no foreground set counts as 0, the same value as black.
  if (!biçim.hasProperty(QTextFormat::ForegroundBrush)) return 0;
  return RenktenRenkDeğeri(biçim.foreground().color());
}

void ZenginMetinKutusu::SetSelColor(std::uint32_t renk) {
  QTextCharFormat biçim;
  biçim.setForeground(RenkDeğerindenRenk(renk));
  SeçimeUygula(*this, biçim);
}

void ZenginMetinKutusu::SetSelBold(bool kalın) {
  QTextCharFormat biçim;
  biçim.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
  SeçimeUygula(*this, biçim);
}

void ZenginMetinKutusu::SetSelColorAndBold(std::uint32_t renk, bool kalın) {
  QTextCharFormat biçim;
  biçim.setForeground(RenkDeğerindenRenk(renk));
  biçim.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
  SeçimeUygula(*this, biçim);
}

void ZenginMetinKutusu::SetFontName(const QString& ad) {
  QFont yazıTipi = font();
  yazıTipi.setFamily(ad);
  setFont(yazıTipi);
  // The document keeps its own default font, so it is set alongside the widget's font for the
  // change to reach the text.
  document()->setDefaultFont(yazıTipi);
}

void ZenginMetinKutusu::SetFontSize(double punto) {
  QFont yazıTipi = font();
  yazıTipi.setPointSizeF(punto);
  setFont(yazıTipi);
  document()->setDefaultFont(yazıTipi);
}

void ZenginMetinKutusu::SetBackColor(std::uint32_t renk) {
  QPalette p = palette();
  // Base is the palette role the text area's background is filled with.
  p.setColor(QPalette::Base, RenkDeğerindenRenk(renk));
  setPalette(p);
}
