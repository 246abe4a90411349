#pragma once

// Reading the terminal's request for a PDF: selvaran --pdf FILE --sure N | --cuz N | --sayfa N
// [--arapca-yok] [--ceviri 1|2] writes the pages the reading window saves as PDF, without a
// window.

#include <QString>
#include <QStringList>
#include <optional>

// What the pages hold: one unit of the Quran.  A new unit is one more kind here and one more
// option in PdfİsteğiniOku.
enum class PdfBirimi { Sure, Cüz, Sayfa };

struct Pdfİsteği {
  QString dosya;
  PdfBirimi birim = PdfBirimi::Sure;
  int no = 0;                 // the sura's number
  QString numara;             // a cüz's or a page's, as written: its range is the data's
  bool arapça = true;         // the Arabic text shown above the translations
  std::optional<int> çeviri;  // 0 or 1: that translation alone; none: both
};

inline const char* const PdfKullanımı =
    R"(Kullanım: selvaran --pdf DOSYA --sure N | --cuz N | --sayfa N [--arapca-yok] [--ceviri 1|2]

  --pdf DOSYA    Okuma penceresinin "PDF Olarak Kaydet" ile yazdığı sayfaları DOSYA'ya yazar.
  --sure N       Yazılacak sure (1 ile 114 arası).
  --cuz N        Yazılacak cüz (1 ile 30 arası), kendi başlığıyla ("3. Cüz").
  --sayfa N      Medine Mushafının yazılacak sayfası (1 ile 604 arası).
  --arapca-yok   Ayetlerin Arapça metni yazılmaz.
  --ceviri 1|2   Yalnızca bu çeviri yazılır (olağan: ikisi de).

Çıkış kodu 0: yazıldı, 2: yanlış kullanım, yazılamayan dosya ya da kullanılamayan veritabanı.)";

// The arguments ask for a PDF.
bool PdfİsteğiMi(const QStringList& args);
// The request, or nothing with a Turkish message in hata.
std::optional<Pdfİsteği> PdfİsteğiniOku(const QStringList& args, QString& hata);
