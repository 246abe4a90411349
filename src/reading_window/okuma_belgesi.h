#pragma once

// The sura laid out as one document: the heading (name, facts, any missing text), then every
// verse with its number and its texts, one paragraph each.  The map beside it says where each
// verse and each of its texts stands, for marking, finding, copying and scrolling.

#include <QList>
#include <QString>
#include <QTextCursor>
#include <memory>
#include <optional>

#include "okuma_birimi.h"
#include "okuma_boyutu.h"
#include "okuma_icerigi.h"
#include "okuma_temasi.h"

class QTextDocument;

struct MetinAralığı {
  MetinTürü tür;
  int başlangıç;  // document position of the text's first character
  int uzunluk;
};

struct AyetAralığı {
  int no;
  int başlangıç;  // the verse's first paragraph
  int bitiş;      // just after its last character
  QList<MetinAralığı> metinler;
  int sure = 0;
};

// The phrase of a search marked in one kind's texts, red and bold.
struct AramaVurgusu {
  MetinTürü tür;
  QString ifade;
  bool operator==(const AramaVurgusu&) const = default;
};

struct BelgeBiçimi {
  QString yazıTipi;
  double punto = 11;
  std::optional<AramaVurgusu> vurgu;
  QString arapçaYazıTipi;  // empty: ArapçaYazıTipi()
  double arapçaOranı = OlağanArapçaOranı;
  OkumaRenkleri renkler = AçıkRenkler();
  bool çeviriAdları = false;  // each translation's name before its text
  // The sajda marks and the rules where a cüz or a page begins; none without.
  const MushafYerleri* yerler = nullptr;
  bool birimBaşlığı = false;  // a cüz or a page opens with its own heading ("3. Cüz")
  bool mushaf = false;        // the Mushaf view: the Arabic text running on (mushaf_duzeni.h)
};

// The Arabic text's size beside translations of the given size: larger by the reader's ratio,
// so that its marks read clearly, and following every zoom step of the window.
double ArapçaPuntosu(double punto, double oran = OlağanArapçaOranı);

// The format property that marks a translation's name: shown, but no part of the text a copy
// takes.
inline constexpr int ÇeviriAdıÖzelliği = 0x100001;
// The family for the Arabic text, asked of fontconfig once.
const QString& ArapçaYazıTipi();

struct OkumaBelgesi {
  std::unique_ptr<QTextDocument> belge;
  QList<AyetAralığı> ayetler;  // in document order
  // The search's hits in the Arabic text, by document position, for the window to draw over
  // the text: a format of their own would part the joined letters of a word.
  QList<Eşleşme> arapçaVurgular;
};

OkumaBelgesi OkumaBelgesiKur(const OkumaSuresi& sure, const BelgeBiçimi& biçim);
// A unit's suras one after the other, each sura's heading where it begins inside the unit.
OkumaBelgesi OkumaBelgesiKur(const OkunanBirim& birim, const BelgeBiçimi& biçim);
// The document built a few verses at a time, so that a view shows its first screen without
// waiting for the rest of the unit.  Built to the end, it is the document OkumaBelgesiKur
// gives.
class OkumaBelgesiKurucusu {
 public:
  OkumaBelgesiKurucusu(OkunanBirim birim, BelgeBiçimi biçim);

  // The document with the unit's heading, no verse yet (the Mushaf view's whole).  Ekle goes on
  // with this document only.
  OkumaBelgesi Başlat();
  // Appends the next verses, at least ayetSayısı of them while any are left; a group's verses
  // stay in one piece.
  void Ekle(OkumaBelgesi& belge, int ayetSayısı);
  bool Bitti() const;

 private:
  void AyetiEkle(OkumaBelgesi& belge, const OkumaSuresi& sure, const OkumaAyeti& ayet);

  OkunanBirim birim_;
  BelgeBiçimi biçim_;
  QTextCursor imleç_;
  QList<İçSınır> sınırlar_;
  qsizetype sure_ = 0;  // the next verse: index into birim_.sureler and its ayetler
  qsizetype ayet_ = 0;
  bool ilkBlok_ = true;
};

// An empty document in the reading font and size, for a view to fill.
OkumaBelgesi BoşOkumaBelgesi(const BelgeBiçimi& biçim);

// The verse a document position falls in (index into ayetler), -1 before the first.
int KonumdakiAyet(const QList<AyetAralığı>& ayetler, int konum);
// The index of verse number no, -1 when the sura has none.
int AyetSırası(const QList<AyetAralığı>& ayetler, int no);
// The index of verse ayet of sura sure, -1 when the document has none.
int AyetSırası(const QList<AyetAralığı>& ayetler, int sure, int ayet);

// The notice above the verses for texts some verses lack.
QString EksikMetinUyarısı(const EksikMetin& eksik, int ayetSayısı);
// "Kur'andaki Sırası: 2   İniş Sırası: 87   Ayet Sayısı: 286"
QString SureBilgiSatırı(const SureBilgisi& bilgi);

// The mark of a search in translation çeviri (0 or 1), as the windows number translations; a
// phrase in Arabic letters was searched in the Arabic text, and is marked there.
AramaVurgusu ÇeviriVurgusu(int çeviri, const QString& ifade);
