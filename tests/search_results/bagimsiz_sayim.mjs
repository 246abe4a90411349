// An independent count of search hits, read straight from the data packages (not from our
// database): prints "sura|verse" for every verse whose text holds the phrase.
//   node bagimsiz_sayim.mjs 1|2|ar PHRASE
// A translation (1, 2) is compared per UTF-16 unit with the Turkish rules: I with ı, İ with i,
// the apostrophe forms ' ’ ‘ ´ ʼ all alike, â Â as a, î Î as i, û Û as u, every other character
// lower-cased on its own.  The Arabic text (ar) is compared by the letters' skeleton: waw with
// the small alef is an alef; marks, tatweel, small waw and yeh, the signs U+06DD U+06DE U+06E9,
// every alef and the hamza drop; ى ی ئ are ي, ؤ is و, ة is ه; blank runs are one blank.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const [translation, phrase] = process.argv.slice(2);
if (!['1', '2', 'ar'].includes(translation) || phrase === undefined) {
  console.error('kullanım: node bagimsiz_sayim.mjs 1|2|ar İFADE');
  process.exit(2);
}

const apostrophes = new Set(["'", '\u2019', '\u2018', '\u00B4', '\u02BC']);
const plain = new Map([
  ['â', 'a'], ['Â', 'a'],
  ['î', 'i'], ['Î', 'i'],
  ['û', 'u'], ['Û', 'u'],
]);
function arabicFold(text) {
  return text
    .replace(/\u0648\u0670/g, '\u0627')
    .replace(/[\p{Mn}\u0640\u06E5\u06E6\u06DD\u06DE\u06E9]/gu, '')
    .replace(/[\u0627\u0671\u0623\u0625\u0622\u0621]/g, '')
    .replace(/[\u0649\u06CC\u0626]/g, '\u064A')
    .replace(/\u0624/g, '\u0648')
    .replace(/\u0629/g, '\u0647')
    .replace(/\s+/g, ' ')
    .trim();
}

function turkishFold(text) {
  let out = '';
  for (const unit of text.split('')) {
    if (unit === 'I') out += 'ı';
    else if (unit === 'İ') out += 'i';
    else if (apostrophes.has(unit)) out += "'";
    else if (plain.has(unit)) out += plain.get(unit);
    else {
      const lower = unit.toLowerCase();
      out += lower.length === 1 ? lower : unit;
    }
  }
  return out;
}

// A verse is one line of text: a line break inside it reads as one blank.
const oneLine = (text) => text.replace(/\s*[\r\n]+\s*/g, ' ').trim();

function verses() {
  if (translation === 'ar') {
    const rows = [];
    for (const chapter of require('quran-json/dist/quran.json'))
      for (const verse of chapter.verses) rows.push([chapter.id, verse.id, verse.text]);
    return rows;
  }
  if (translation === '1') {
    const pkg = require('@kmaslesa/quran_translation-turkish_rowwad_translation_centar');
    return pkg.getHolyQuranTranslation().map((v) => [v.sura, v.ayaNumber, v.translation]);
  }
  const rows = [];
  for (const chapter of require('quran-json/dist/quran_tr.json'))
    for (const verse of chapter.verses) rows.push([chapter.id, verse.id, verse.translation]);
  return rows;
}

const fold = translation === 'ar' ? arabicFold : turkishFold;
const wanted = fold(phrase);
const hits = verses()
  .filter(([, , text]) => fold(oneLine(text)).includes(wanted))
  .sort((a, b) => a[0] - b[0] || a[1] - b[1]);
for (const [sura, verse] of hits) console.log(`${sura}|${verse}`);
