// The Arabic text exactly as the data package holds it, without the extractor:
//   node arapca_paket.mjs  ->  "sura|verse|text" for every verse, in reading order
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
for (const chapter of require('quran-json/dist/quran.json'))
  for (const verse of chapter.verses) console.log(`${chapter.id}|${verse.id}|${verse.text}`);
