#pragma once

// A printer that writes a PDF file whose text can be copied and searched.  Qt's own PDF writer
// gives a glyph its characters only by walking the font's character map backwards, so the
// contextual forms and ligatures of Arabic, which the font reaches by its substitutions and
// never by that map, carry no text: a reader copying the page gets the vowel marks alone.  This
// one takes the same layout, page size, margins and page breaks from Qt, and draws each run of
// text through cairo with the characters of every glyph cluster attached.  Its output format and
// file are its own: set them no other way.

#include <QPrinter>
#include <memory>

class PdfÇizici;

// The engine is held by a base made before QPrinter and ended after it: QPrinter does not own
// engines set on it, and may reach them until it is gone.
struct PdfÇiziciSahibi {
  explicit PdfÇiziciSahibi(const QString& yol);
  ~PdfÇiziciSahibi();
  std::unique_ptr<PdfÇizici> çizici;
};

class MetinliPdfYazıcısı : private PdfÇiziciSahibi, public QPrinter {
 public:
  explicit MetinliPdfYazıcısı(const QString& yol);
};
