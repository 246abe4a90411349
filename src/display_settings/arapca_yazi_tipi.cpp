/*
 * Picks the Arabic font family. It takes the preferred family when it is listed for "ar";
 * otherwise fontconfig's best match for the language, if listed; otherwise the first listed
 * family.
 */
#include "arapca_yazi_tipi.h"

#include <fontconfig/fontconfig.h>

#include "turkce_yazi_tipleri.h"

namespace {

// Builds a pattern that asks only for the language dil and applies the configuration's and the
// default substitutions. It returns the family of the best match, or an empty text when creating
// the pattern or matching fails. Every pattern and language set created here is destroyed here.
QString EnUygunAile(FcConfig* yapılandırma, const char* dil) {
  FcPattern* desen = FcPatternCreate();
  if (!desen) return {};
  FcLangSet* diller = FcLangSetCreate();
  FcLangSetAdd(diller, reinterpret_cast<const FcChar8*>(dil));
  FcPatternAddLangSet(desen, FC_LANG, diller);
  FcLangSetDestroy(diller);
  FcConfigSubstitute(yapılandırma, desen, FcMatchPattern);
  FcDefaultSubstitute(desen);
  FcResult sonuç = FcResultNoMatch;
  FcPattern* bulunan = FcFontMatch(yapılandırma, desen, &sonuç);
  QString aile;
  FcChar8* ad = nullptr;
  if (bulunan && FcPatternGetString(bulunan, FC_FAMILY, 0, &ad) == FcResultMatch)
    aile = QString::fromUtf8(reinterpret_cast<const char*>(ad));
  if (bulunan) FcPatternDestroy(bulunan);
  FcPatternDestroy(desen);
  return aile;
}

}  // namespace

QString ArapçaYazıTipiAilesi(FcConfig* yapılandırma) {
  const QStringList aileler = DilinYazıTipiAileleri("ar", yapılandırma);
  if (aileler.contains(QLatin1String(AmiriQuran))) return QString::fromLatin1(AmiriQuran);
  // With no family listed for Arabic, fontconfig is not asked at all.
  if (aileler.isEmpty()) return {};
  // fontconfig's own choice may be a font that does not cover the language: only a listed one.
  const QString seçilen = EnUygunAile(yapılandırma, "ar");
  return aileler.contains(seçilen) ? seçilen : aileler.first();
}
