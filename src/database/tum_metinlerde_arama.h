#pragma once

// Searching every text of the Quran at once, in memory: the reading window's search panel.
// The texts come as sources, each a list of texts keyed by verse and compared the Arabic way or
// the Turkish way (with word forms or as written); the reader's own texts can be added as a
// source of their own beside the Quran's.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "arapca_katlama.h"
#include "ayet_yeri.h"
#include "kelime_bicimleri.h"

enum class Karşılaştırma { Arapça, Türkçe };

// One verse found: the first source (in the sources' order) whose text holds the phrase.
struct Bulgu {
  int sure;
  int ayet;
  int kaynak;
  int sıra;  // the text's place in its source
};

// A line of text around a hit: the hits inside it as (start, length) in satır.
struct ÖzetSatırı {
  QString satır;
  QList<std::pair<int, int>> işaretler;
};

// The comparison a phrase is searched with; none for one that is not searched (mixed scripts,
// too few letters).
std::optional<Karşılaştırma> ArananKarşılaştırma(const QString& ifade);
// Quran order, one hit a verse: of a verse found in several sources, the first source's.
void AyetBaşınaBir(QList<Bulgu>& bulgular);

class TümMetinler {
 public:
  void KaynakEkle(const QString& ad, Karşılaştırma karşılaştırma,
                  const std::vector<AyetYeri>& yerler, const QStringList& metinler);
  void SözlüğüKoy(BiçimSözlüğü sözlük) { sözlük_ = std::move(sözlük); }
  const BiçimSözlüğü& Sözlük() const { return sözlük_; }
  // The Arabic text and the two translations of the open data file, with its word forms.
  static TümMetinler KurandanOku();

  void SureAdınıKoy(int sure, const QString& ad) { sureAdları_.insert(sure, ad); }
  // "Bakara 2:255"
  QString Kaynakça(int sure, int ayet) const;

  int KaynakSayısı() const { return static_cast<int>(kaynaklar_.size()); }
  QString KaynakAdı(int kaynak) const { return kaynaklar_[static_cast<std::size_t>(kaynak)].ad; }
  const QString& Metin(const Bulgu& b) const;

  // One hit a verse in Quran order: an Arabic phrase in the Arabic sources, any other in the
  // Turkish ones, only in the sources chosen (seçili[i] for source i).
  QList<Bulgu> Ara(const QString& ifade, const QList<bool>& seçili, bool biçimler) const;
  // (start, length) of every hit of the phrase in the verse's text.
  QList<std::pair<int, int>> Aralıklar(const Bulgu& b, const QString& ifade, bool biçimler) const;

 private:
  struct Kaynak {
    QString ad;
    Karşılaştırma karşılaştırma;
    std::vector<AyetYeri> yerler;
    QStringList metinler;
    std::vector<std::vector<ArapçaBirim>> arapça;  // each text's units, the Arabic way
    BiçimliMetinler türkçe;                        // the Turkish way
  };
  BiçimliMetinler::Desen TürkçeDesen(const Kaynak& k, const QString& ifade, bool biçimler) const;
  std::vector<Kaynak> kaynaklar_;
  BiçimSözlüğü sözlük_;
  QHash<int, QString> sureAdları_;
};

// About genişlik characters of metin around its first hit, cut at blanks, with "…" where the
// text goes on; the hits that fall inside, moved to the line.
ÖzetSatırı ÖzetÇıkar(const QString& metin, const QList<std::pair<int, int>>& aralıklar,
                     int genişlik = 110);
