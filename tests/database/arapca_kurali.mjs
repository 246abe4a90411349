// An Arabic phrase typed in modern spelling, turned into a regular expression over the Quran's
// Uthmani text as the package writes it (every mark in place). It shares no code with the
// program, which folds both sides into letters; it is what the tests count the program against.
//   - the typed phrase: marks and what cannot be seen drop, the small alef is an alef (a waw or
//     alef maksura carrying it too), أ إ آ ٱ are ا, ؤ و, ئ ى ی ي, ة ه, ک ك, the hamza drops,
//     yeh and waw runs are one letter, digits and punctuation are word breaks;
//   - in the verse: between two letters any marks, the hamza, tatweel, the small waw and yeh, a
//     small alef and a letter marked as not read (U+0652, U+06DF, U+06E0) may stand; a typed
//     letter doubled may be the verse's letter with a shadda; a typed alef may be the small
//     alef, alone or on a waw or alef maksura; the words يا and ها may be joined to the next.

const MARK = '[\\u064B-\\u0651\\u0653-\\u065F\\u06D6-\\u06DC\\u06E1-\\u06E6\\u06E8\\u06EA-\\u06ED\\u0640\\u0621\\u0674\\u06DD\\u06DE\\u06E9\\u2009\\u200B-\\u200F\\u202A-\\u202E\\u2066-\\u2069\\u061C]';
const NOT_READ = '[\\u0652\\u06DF\\u06E0]';
const GAP = `(?:${MARK}|\\u0670|\\p{L}${MARK}*${NOT_READ}|${NOT_READ})*`;
const WORD_BREAK = `\\s+(?:[\\u06DE\\u06E9\\u06DD]\\s*)*`;

const LETTER = {
  'ا': '(?:[اٱأإآ]|(?<![وى])\\u0670|[وى]\\u0670)',
  'ي': `(?:[يئىی\\u06E7](?:${GAP}[يئىی\\u06E7])*)`,
  'و': `(?:[وؤ](?!\\u0670)(?:${GAP}[وؤ](?!\\u0670))*)`,
  'ه': '[هة]',
  'ك': '[كک]',
};

export function typedLetters(phrase) {
  return phrase
    .replace(/[وى]\u0670/g, 'ا')
    .replace(/\u0670/g, 'ا')
    .replace(/\u06E7/g, 'ي')
    .replace(/[\p{Mn}\p{Cf}\u0640\u0621\u0674\u2009\u06E5\u06E6]/gu, '')
    .replace(/[أإآٱ]/g, 'ا')
    .replace(/ؤ/g, 'و')
    .replace(/[ئىی]/g, 'ي')
    .replace(/ة/g, 'ه')
    .replace(/ک/g, 'ك')
    .replace(/[^\p{L}]+/gu, ' ')
    .replace(/ي+/g, 'ي')
    .replace(/و+/g, 'و')
    .trim();
}

const escape = (c) => c.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

function wordPattern(word) {
  const parts = [];
  const letters = [...word];
  for (let i = 0; i < letters.length; i++) {
    const c = letters[i];
    const one = LETTER[c] ?? escape(c);
    if (!LETTER[c] && letters[i + 1] === c) {
      parts.push(`(?:${one}(?=${MARK}*\\u0651)|${one}${GAP}${one})`);
      i++;
    } else parts.push(one);
  }
  return parts.join(GAP);
}

// null for a phrase that keeps fewer than two letters.
export function arabicPattern(phrase) {
  const typed = typedLetters(phrase);
  if (typed.replace(/ /g, '').length < 2) return null;
  const words = typed.split(' ');
  let source = wordPattern(words[0]);
  for (let i = 1; i < words.length; i++) {
    const joinable = words[i - 1] === 'يا' || words[i - 1] === 'ها';
    source += GAP + (joinable ? `(?:${WORD_BREAK})?` : WORD_BREAK) + GAP + wordPattern(words[i]);
  }
  return new RegExp(source, 'u');
}
