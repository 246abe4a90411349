#pragma once

// A printed PDF read as a person reads the paper, with poppler's tools: the words with their
// boxes in points on each page (pdftotext -bbox), the runs of text with the face and size they
// are set in (pdftohtml -xml), and the fonts the file carries (pdffonts).

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

struct BasılıSözcük {
  QString metin;
  int sayfa;    // from 0
  QRectF kutu;  // points, from the page's top left corner
};

struct BasılıParça {
  QString metin;
  QString yazıTipi;  // the family, e.g. "DejaVuSans"
  double punto;
  bool kalın;  // set in the family's bold face
};

struct BasılıYazıTipi {
  QString ad;
  bool gömülü;
};

struct BasılıBelge {
  QString hata;  // empty when every tool read the file
  QList<QSizeF> sayfalar;
  QList<BasılıSözcük> sözcükler;  // in reading order
  QList<BasılıParça> parçalar;    // in reading order
  QList<BasılıYazıTipi> yazıTipleri;
};

BasılıBelge BasılıBelgeyiOku(const QString& pdf);

// The words' lines: a new line where a word starts below the one before it.
QList<QList<BasılıSözcük>> Satırlar(const QList<BasılıSözcük>& sözcükler);

// Text without its whitespace, ligatures read as their letters: words compared across line
// breaks.
QString Bitişik(const QString& metin);
QString Bitişik(const QStringList& parçalar);

// The 1-based pages with ink in the band of the given width (points) along any edge of the
// paper, rendered at a point a pixel by poppler's pdftoppm; the tool's failure in hata.
QList<int> KenardaMürekkepOlanSayfalar(const QString& pdf, double kenar, QString& hata);
