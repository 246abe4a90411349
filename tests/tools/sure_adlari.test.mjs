// The extractor's corrections of sura names, against the pinned names package itself.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { surahNamesTr } from 'quran-meta/i18n';
import { correctedName, nameErrata } from '../../tools/extract/sure_adlari.mjs';

const packageName = (n) => surahNamesTr[n][0];

test('every correction still meets the spelling the pinned package has', () => {
  for (const [n, packageSpelling] of nameErrata) assert.equal(packageName(n), packageSpelling);
});

test('the two misspelt names come out with the dotted i, the others as the package has them', () => {
  const names = [];
  for (let n = 1; n <= 114; n++) names.push(correctedName(n, packageName(n)));
  assert.equal(names[56], 'Hadid');
  assert.equal(names[82], 'Mutaffifin');
  const corrected = new Set(nameErrata.map(([n]) => n));
  for (let n = 1; n <= 114; n++)
    if (!corrected.has(n)) assert.equal(names[n - 1], packageName(n), `sura ${n}`);
  assert.equal(new Set(names).size, 114, 'names stay unique');
});

test('a package that spells an entry otherwise stops the extraction, naming both spellings', () => {
  const cases = [
    [57, 'Hadîd'],
    [83, 'Mutaffifin'],
    [57, ''],
  ];
  for (const [n, changed] of cases) {
    assert.throws(
      () => correctedName(n, changed),
      (error) =>
        error.message.includes(`sure ${n}`) &&
        error.message.includes(`"${changed}"`) &&
        error.message.includes(`"${packageName(n)}"`),
    );
  }
});
