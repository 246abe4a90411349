// Every word of the two translations with its dictionary forms, for the word-form search:
//   node kelime_bicimleri.mjs KLASÖR  (reads ceviri-1.txt and ceviri-2.txt there, writes
//   bicimler.txt: "form|lemma lemma ...", one distinct word form a line, sorted)
// The analyser runs here only; the program looks the forms up.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { wordsOf, lemmasOf } from './bicim_kurallari.mjs';

const dir = process.argv[2];
if (!dir) {
  console.error('kullanım: node kelime_bicimleri.mjs KLASÖR');
  process.exit(2);
}

const require = createRequire(import.meta.url);
// The analyser reads its lexicon from the working folder.
const home = dirname(require.resolve('nlptoolkit-morphologicalanalysis/package.json'));
const here = process.cwd();
process.chdir(home);
const { FsmMorphologicalAnalyzer } = require('nlptoolkit-morphologicalanalysis');
const analyser = new FsmMorphologicalAnalyzer();
process.chdir(here);

const words = new Set();
for (const file of ['ceviri-1.txt', 'ceviri-2.txt']) {
  for (const line of readFileSync(join(dir, file), 'utf8').split('\n')) {
    const text = line.split('|').slice(2).join('|');
    for (const word of wordsOf(text)) words.add(word);
  }
}
const lines = [];
for (const word of [...words].sort()) {
  const lemmas = lemmasOf(analyser, word);
  if (lemmas.length) lines.push(`${word}|${lemmas.join(' ')}`);
}
writeFileSync(join(dir, 'bicimler.txt'), lines.join('\n') + '\n', 'utf8');
