#pragma once

// Text layouts kept for the whole process. Windows open again with the same lists and labels,
// and the same names and numbers come back with every choice, so each text is laid out once per
// font and one more number that changes its layout (a line width, a resolution): a changed font
// or number finds other layouts, never stale ones.

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStyle>
#include <memory>
#include <unordered_map>
#include <vector>

// What the style's own text drawing was read for: the Fusion style itself; a subclass, a proxy
// or a style sheet may draw text otherwise.
inline bool FusionStili(const QStyle* stil) {
  return stil && stil->proxy() == stil &&
         qstrcmp(stil->metaObject()->className(), "QFusionStyle") == 0;
}

template <class Dizilim>
class DizilimDeposu {
 public:
  using Dizici = std::unique_ptr<Dizilim> (*)(const QString& metin, const QFont& yazıTipi,
                                              int sayı);

  static DizilimDeposu& Al() {
    static DizilimDeposu* depo = [] {
      // Emptied with the application: a layout holds font engines that go with it.
      qAddPostRoutine([] { Al().gruplar_.clear(); });
      return new DizilimDeposu;
    }();
    return *depo;
  }

  const Dizilim& Bul(const QString& metin, const QFont& yazıTipi, int sayı, Dizici diz) {
    auto& dizilimler = Grup(yazıTipi, sayı);
    std::unique_ptr<Dizilim>& yer = dizilimler[metin];
    if (!yer) {
      yer = diz(metin, yazıTipi, sayı);
      ++toplam_;
    }
    return *yer;
  }

 private:
  // The program's texts are a few hundred names and numbers in a few fonts; past these they
  // come from elsewhere and keeping them all would only grow.
  static constexpr std::size_t EnÇokGrup = 16;
  static constexpr std::size_t EnÇokDizilim = 4096;

  struct Grup_ {
    QFont yazıTipi;
    int sayı;
    std::unordered_map<QString, std::unique_ptr<Dizilim>> dizilimler;
  };

  std::unordered_map<QString, std::unique_ptr<Dizilim>>& Grup(const QFont& yazıTipi, int sayı) {
    for (const auto& grup : gruplar_)
      if (grup->sayı == sayı && grup->yazıTipi == yazıTipi) return grup->dizilimler;
    if (gruplar_.size() >= EnÇokGrup || toplam_ >= EnÇokDizilim) {
      gruplar_.clear();
      toplam_ = 0;
    }
    gruplar_.push_back(std::make_unique<Grup_>(Grup_{yazıTipi, sayı, {}}));
    return gruplar_.back()->dizilimler;
  }

  std::vector<std::unique_ptr<Grup_>> gruplar_;
  std::size_t toplam_ = 0;
};
