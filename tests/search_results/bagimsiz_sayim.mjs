// An independent count of search hits, read straight from the data packages (not from our
// database): prints "sura|verse" for every verse whose text holds the phrase.
//   node bagimsiz_sayim.mjs 1|2|ar PHRASE
// A translation (1, 2) is compared per UTF-16 unit with the Turkish rules: I with ı, İ with i,
// the apostrophe forms ' ’ ‘ ´ ʼ all alike, â Â as a, î Î as i, û Û as u, every other character
// lower-cased on its own.  The Arabic text (ar) is matched by
// the regular expression tests/database/arapca_kurali.mjs makes of the typed phrase.
import { createRequire } from 'node:module';
import { translationVerses } from '../paket_mealleri.mjs';
import { arabicPattern } from '../database/arapca_kurali.mjs';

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
  return translationVerses(translation);
}

const pattern = translation === 'ar' ? arabicPattern(phrase) : null;
const wanted = turkishFold(phrase);
const holds =
  translation === 'ar'
    ? (text) => pattern !== null && pattern.test(text)
    : (text) => turkishFold(oneLine(text)).includes(wanted);
const hits = verses()
  .filter(([, , text]) => holds(text))
  .sort((a, b) => a[0] - b[0] || a[1] - b[1]);
for (const [sura, verse] of hits) console.log(`${sura}|${verse}`);
