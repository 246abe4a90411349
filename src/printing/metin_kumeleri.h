#pragma once

// A run of text shaped for a PDF page: its glyphs with the characters each cluster of them
// stands for, in the form a PDF needs to give a reader the text back.  The clusters are
// HarfBuzz's (a letter with its marks, a ligature with its letters), taken left to right as
// the glyphs stand on the page, since a PDF reader puts right-to-left text back in reading
// order itself.

#include <QByteArray>
#include <QString>
#include <vector>

typedef struct hb_font_t hb_font_t;

struct KümeGlifi {
  unsigned int no;
  double x;  // from the run's left end, on its baseline, y downwards
  double y;
};

struct MetinKümesi {
  int bayt;  // of the characters, in UTF-8
  int glif;
};

struct MetinliGlifler {
  std::vector<KümeGlifi> glifler;  // cluster after cluster, left to right
  QByteArray utf8;                 // each cluster's characters, in reading order within it
  std::vector<MetinKümesi> kümeler;
  bool eksikGlif = false;  // the font lacks a character: drawn some other way
};

// The text shaped by yazı (at its units per em) for a font of piksel pixels, set in a run as
// wide as genişlik: where the shaped text is narrower or wider, its spaces take the difference,
// as a justified line's do; without spaces it stays at the run's reading start.
// A cluster of several glyphs, or of one moved off its place (a mark over its letter, a letter
// raised on a cursive join), is framed by two blank glyphs (the font's space) on the baseline at
// its two ends: a PDF reader takes the characters of such a cluster as standing between its
// first glyph's origin and its last glyph's end, and a frame narrower than the cluster's advance,
// or off the line, reads as a break inside a word.
MetinliGlifler MetinliŞekillendir(hb_font_t* yazı, double piksel, const QString& metin,
                                  bool sağdanSola, double genişlik);
