-- A store as the first version of the program left it: bookmarks, notes, the sura and verse.
CREATE TABLE yer_imleri(sure INTEGER NOT NULL, ayet INTEGER NOT NULL,
  ad TEXT NOT NULL DEFAULT '', tarih TEXT NOT NULL, PRIMARY KEY(sure, ayet)) WITHOUT ROWID;
CREATE TABLE notlar(sure INTEGER NOT NULL, ayet INTEGER NOT NULL, metin TEXT NOT NULL,
  tarih TEXT NOT NULL, PRIMARY KEY(sure, ayet)) WITHOUT ROWID;
CREATE TABLE yer(kimlik INTEGER PRIMARY KEY CHECK(kimlik = 1), sure INTEGER NOT NULL,
  ayet INTEGER NOT NULL);
INSERT INTO yer_imleri VALUES (2, 255, 'Âyetü''l-Kürsî', '2026-03-01T08:00:00Z');
INSERT INTO yer_imleri VALUES (1, 1, '', '2026-03-02T09:30:00Z');
INSERT INTO notlar VALUES (18, 10, 'Ashab-ı Kehf.
İkinci satır.', '2026-03-03T10:00:00Z');
INSERT INTO yer VALUES (1, 36, 12);
PRAGMA user_version = 1;
