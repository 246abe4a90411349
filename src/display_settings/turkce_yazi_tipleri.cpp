/*
 * Lists font families through fontconfig. A pattern that carries only the requested language is
 * matched against the configuration's fonts, asking only for the family property. Each fontconfig
 * object is held in a unique_ptr whose stateless deleter calls the matching destroy function, so
 * every early return releases what was created.
 */
#include "turkce_yazi_tipleri.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// The destroy function is a template argument, so the deleter has no state and each pointer type
// names its own release call.
template <auto Bırak>
struct Bırakıcı {
  template <typename T>
  void operator()(T* p) const {
    Bırak(p);
  }
};

using Desen = std::unique_ptr<FcPattern, Bırakıcı<FcPatternDestroy>>;
using DilKümesi = std::unique_ptr<FcLangSet, Bırakıcı<FcLangSetDestroy>>;
using NesneKümesi = std::unique_ptr<FcObjectSet, Bırakıcı<FcObjectSetDestroy>>;
using YazıTipiKümesi = std::unique_ptr<FcFontSet, Bırakıcı<FcFontSetDestroy>>;

}  // namespace

QStringList TürkçeYazıTipiAileleri() { return DilinYazıTipiAileleri("tr"); }

QStringList DilinYazıTipiAileleri(const char* dil, FcConfig* yapılandırma) {
  const Desen desen(FcPatternCreate());
  const DilKümesi diller(FcLangSetCreate());
  // A failed creation gives an empty list rather than a query with a partial pattern.
  if (!desen || !diller) return {};
  FcLangSetAdd(diller.get(), reinterpret_cast<const FcChar8*>(dil));
  FcPatternAddLangSet(desen.get(), FC_LANG, diller.get());  // the pattern keeps a copy
  const NesneKümesi nesneler(FcObjectSetBuild(FC_FAMILY, nullptr));
  const YazıTipiKümesi kümesi(FcFontList(yapılandırma, desen.get(), nesneler.get()));
  QStringList aileler;
  if (!kümesi) return aileler;
  for (int i = 0; i < kümesi->nfont; ++i) {
    FcChar8* aile = nullptr;
    // Index 0 of FC_FAMILY is the font's first family name; fonts without one are skipped.
    if (FcPatternGetString(kümesi->fonts[i], FC_FAMILY, 0, &aile) == FcResultMatch)
      aileler << QString::fromUtf8(reinterpret_cast<const char*>(aile));
  }
  return aileler;
}
