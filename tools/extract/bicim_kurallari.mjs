// How a translation's text is cut into words and how a word's dictionary forms are found.

// A word: letters, with an apostrophe between letters (Musa'nın, Kur’an’ı).
export function wordsOf(text) {
  return [...text.matchAll(/\p{L}+(?:['’‘´ʼ]\p{L}+)*/gu)].map((m) => m[0].toLocaleLowerCase('tr'));
}

const plainLetters = (w) =>
  w.replace(/[âÂ]/g, 'a').replace(/[îÎ]/g, 'i').replace(/[ûÛ]/g, 'u').replace(/['’‘´ʼ]/g, "'");

function roots(analyser, word) {
  const found = new Set();
  for (const form of [word, word.charAt(0).toLocaleUpperCase('tr') + word.slice(1)]) {
    const parses = analyser.morphologicalAnalysis(form);
    for (let i = 0; i < parses.size(); i++)
      found.add(parses.getFsmParse(i).getWord().getName().toLocaleLowerCase('tr'));
    if (found.size) break;
  }
  return [...found];
}

// The Diyanet translation keeps older spellings (kalbleri, azab, gazab): a b, c or d that
// closes a syllable is written p, ç, t today.
const today = (w) =>
  w.replace(/[bcd](?=[^aeıioöuü]|$)/g, (c) => ({ b: 'p', c: 'ç', d: 't' })[c]);

// The dictionary forms of a word as the texts write it; none for a word the analyser does not
// know in any spelling.
export function lemmasOf(analyser, word) {
  const plain = plainLetters(word);
  let found = roots(analyser, plain);
  if (!found.length && plain.includes("'")) {
    // A name with its ending after an apostrophe: the name is the dictionary form.
    const name = plain.slice(0, plain.indexOf("'"));
    found = roots(analyser, name);
    if (!found.length) found = roots(analyser, today(name));
    if (!found.length) found = [name];
  }
  if (!found.length && today(plain) !== plain) found = roots(analyser, today(plain));
  return found.sort();
}
