// The sura names as the program shows them: the package's names with its misspellings put right.

// Names the package misspells: [number, the package's spelling, the right one].  Turkish writes
// these with the dotted i (Diyanet: Hadîd, Mutaffifîn), and a reader types them so.
export const nameErrata = [
  [57, 'Hadıd', 'Hadid'],
  [83, 'Mutaffifın', 'Mutaffifin'],
];

// A package version that spells an entry otherwise must be looked at, not silently patched.
export function correctedName(n, name) {
  const entry = nameErrata.find(([number]) => number === n);
  if (!entry) return name;
  const [, packageSpelling, correct] = entry;
  if (name !== packageSpelling) {
    throw new Error(
      `sure ${n}: paketteki ad "${name}", düzeltme tablosunun beklediği "${packageSpelling}"`);
  }
  return correct;
}
