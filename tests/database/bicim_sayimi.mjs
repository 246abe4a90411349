// An independent count of word-form hits, read straight from the data packages (not from our
// data file or the extractor): for each dictionary form given, prints "lemma|sura|verse" for
// every verse of the translation holding a word the analyser gives that dictionary form, or
// the dictionary form itself as written.
//   node bicim_sayimi.mjs 1|2 LEMMA...
// A word is a run of letters, an apostrophe between letters kept. A word the analyser does not
// know is tried with the circumflex letters plain, then capitalised, then in today's spelling
// (a syllable-closing b, c, d written p, ç, t: kalbleri, azab); a name with an ending after an
// apostrophe counts as the name.
import { createRequire } from 'node:module';
import { translationVerses } from '../paket_mealleri.mjs';
import { dirname } from 'node:path';

const require = createRequire(import.meta.url);
const [translation, ...lemmas] = process.argv.slice(2);
if (!['1', '2'].includes(translation) || !lemmas.length) {
  console.error('kullanım: node bicim_sayimi.mjs 1|2 KÖK...');
  process.exit(2);
}

const cwd = process.cwd();
process.chdir(dirname(require.resolve('nlptoolkit-morphologicalanalysis/package.json')));
const { FsmMorphologicalAnalyzer } = require('nlptoolkit-morphologicalanalysis');
const fsm = new FsmMorphologicalAnalyzer();
process.chdir(cwd);

const lower = (s) => s.toLocaleLowerCase('tr');
const plain = (s) =>
  lower(s)
    .replaceAll('â', 'a').replaceAll('î', 'i').replaceAll('û', 'u')
    .replace(/[’‘´ʼ]/g, "'");

function analyse(w) {
  for (const form of [w, w[0].toLocaleUpperCase('tr') + w.slice(1)]) {
    const p = fsm.morphologicalAnalysis(form);
    if (p.size() > 0) {
      const roots = [];
      for (let i = 0; i < p.size(); i++) roots.push(lower(p.getFsmParse(i).getWord().getName()));
      return roots;
    }
  }
  return [];
}

const modern = (w) => w.replace(/b(?![aeıioöuü])/g, 'p').replace(/c(?![aeıioöuü])/g, 'ç')
  .replace(/d(?![aeıioöuü])/g, 't');

const cache = new Map();
function rootsOf(word) {
  if (cache.has(word)) return cache.get(word);
  let r = analyse(word);
  const apostrophe = word.indexOf("'");
  if (!r.length && apostrophe > 0) {
    const name = word.slice(0, apostrophe);
    r = analyse(name);
    if (!r.length) r = analyse(modern(name));
    if (!r.length) r = [name];
  }
  if (!r.length && modern(word) !== word) r = analyse(modern(word));
  cache.set(word, r);
  return r;
}

function verses() {
  return translationVerses(translation);
}

const rows = verses().sort((a, b) => a[0] - b[0] || a[1] - b[1]);
for (const lemma of lemmas.map(plain)) {
  for (const [sura, verse, text] of rows) {
    const folded = plain(text.replace(/\s*[\r\n]+\s*/g, ' '));
    const words = folded.match(/\p{L}+(?:'\p{L}+)*/gu) ?? [];
    if (folded.includes(lemma) || words.some((w) => rootsOf(w).includes(lemma)))
      console.log(`${lemma}|${sura}|${verse}`);
  }
}
