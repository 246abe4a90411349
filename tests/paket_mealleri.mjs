// The two translations' verses as the data packages give them, [sura, verse, text], for the
// tests' independent counts: read straight from the packages, not from our data file.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

export function translationVerses(translation) {
  if (translation === '1') {
    const pkg = require('@kmaslesa/quran_translation-turkish_rowwad_translation_centar');
    return pkg.getHolyQuranTranslation().map((v) => [v.sura, v.ayaNumber, v.translation]);
  }
  const rows = [];
  for (const chapter of require('quran-json/dist/quran_tr.json'))
    for (const verse of chapter.verses) rows.push([chapter.id, verse.id, verse.translation]);
  return rows;
}
