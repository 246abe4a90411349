#pragma once

// Word forms: Turkish changes a word's ending as it inflects (kalp, kalbi; azap, azabı), so a
// word asked for in every form finds every form of its dictionary form. The forms and their
// dictionary forms come with the data file (analysed when the data were built); nothing is
// analysed here. Words are compared under the program's fold (metin_karsilastirma.h).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <string_view>
#include <unordered_set>
#include <vector>

// The table of the data file that holds them: one row per form and dictionary form.
inline constexpr const char* BiçimTablosu = "KelimeBicimleri";

class BiçimSözlüğü {
 public:
  // biçim is folded.
  void Ekle(const QString& biçim, const QString& kök);
  // Every form sharing a dictionary form with kelime (folded), kelime itself included.
  QStringList AynıKöktenBiçimler(const QString& kelime) const;
  qsizetype BiçimSayısı() const { return kökler_.size(); }

 private:
  QHash<QString, QList<int>> kökler_;  // form -> dictionary forms' numbers
  QHash<QString, int> kökNo_;
  QList<QStringList> biçimler_;  // dictionary form's number -> its forms
};

// The forms stored in the open data file; none in a file built without them.
BiçimSözlüğü BiçimSözlüğünüOku();

// [baş, son) of each word of a text: letters, with an apostrophe between letters (Musa'nın).
struct KelimeYeri {
  int baş;
  int son;
};
QList<KelimeYeri> Kelimeler(QStringView metin);

// Texts searched by word forms, each folded and cut into words once, every distinct word
// numbered, so that a phrase is matched by numbers.
class BiçimliMetinler {
 public:
  struct Desen {
    QString yazıldığıGibi;                     // the phrase folded
    std::vector<std::vector<bool>> kelimeler;  // per word of the phrase: which words it finds
  };

  qsizetype Ekle(const QString& metin);
  qsizetype Sayı() const { return static_cast<qsizetype>(metinler_.size()); }
  Desen DesenKur(const BiçimSözlüğü& sözlük, const QString& ifade) const;
  // The phrase as written, or its words in order each in any of its forms.
  bool İçeriyorMu(qsizetype i, const Desen& desen) const;
  // (start, length) of every match in text i, in order, overlapping ones joined: a match by
  // forms covers the whole words matched.
  QList<std::pair<int, int>> Aralıklar(qsizetype i, const Desen& desen) const;

 private:
  struct Kelime {
    int baş;
    int son;
    int no;
  };
  struct Metin {
    QString katlanmış;
    std::vector<Kelime> kelimeler;
  };
  std::vector<Metin> metinler_;
  QHash<QString, int> kelimeNo_;
};

// One phrase matched straight on texts, each folded as it comes, without numbering their words
// first: for a single pass over many texts.
class BiçimTarayıcısı {
 public:
  BiçimTarayıcısı(const BiçimSözlüğü& sözlük, const QString& ifade);
  // katlanmışMetin: folded with the program's fold.
  bool İçeriyorMu(QStringView katlanmışMetin) const;

 private:
  QString yazıldığıGibi_;
  QStringList biçimler_;  // holds the text the views below point into
  std::vector<std::unordered_set<std::u16string_view>> kelimeler_;
};

// The matches of ifade in one text: the reading window's marks.
QList<std::pair<int, int>> BiçimliGeçtiğiAralıklar(const BiçimSözlüğü& sözlük, const QString& metin,
                                                   const QString& ifade);
