// The Medina Mushaf's cüz and page boundaries and its sajda verses, from quran-meta's lists
// of verse ids (1 to 6236): "number|sura|aya" for the first verse of each cüz and page,
// "sura|aya" for each sajda.
import { createHafs, getListsOfRiwaya } from 'quran-meta';

// The second sajda of Hac is not one in the Hanafi reading a Turkish Mushaf follows.
export const HanafiOlmayanSecde = [22, 77];

const hafs = createHafs();
const lists = getListsOfRiwaya('Hafs');

// The package's boundary lists hold a placeholder at index 0 and the id past the last verse
// at the end; what lies between is the first verse of unit 1, 2, ...
function starts(list, name, count) {
  const ids = list.slice(1, -1);
  if (list[0] !== 0 || ids.length !== count)
    throw new Error(`quran-meta: ${name} should hold ${count} units, not ${ids.length}`);
  return ids.map((id, i) => [i + 1, ...hafs.findSurahAyahByAyahId(id)]);
}

export const juzStarts = () => starts(lists.JuzList, 'JuzList', 30);
export const pageStarts = () => starts(lists.PageList, 'PageList', 604);

export function sajdas() {
  const all = lists.SajdaList.map((id) => hafs.findSurahAyahByAyahId(id));
  const [sura, aya] = HanafiOlmayanSecde;
  const kept = all.filter(([s, a]) => !(s === sura && a === aya));
  if (kept.length !== all.length - 1)
    throw new Error(`quran-meta: SajdaList no longer holds ${sura}:${aya}`);
  return kept;
}
