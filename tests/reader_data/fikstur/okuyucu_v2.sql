-- A store of this version: the place names its unit, and there is a hatim half done.
CREATE TABLE yer_imleri(sure INTEGER NOT NULL, ayet INTEGER NOT NULL,
  ad TEXT NOT NULL DEFAULT '', tarih TEXT NOT NULL, PRIMARY KEY(sure, ayet)) WITHOUT ROWID;
CREATE TABLE notlar(sure INTEGER NOT NULL, ayet INTEGER NOT NULL, metin TEXT NOT NULL,
  tarih TEXT NOT NULL, PRIMARY KEY(sure, ayet)) WITHOUT ROWID;
CREATE TABLE yer(kimlik INTEGER PRIMARY KEY CHECK(kimlik = 1), sure INTEGER NOT NULL,
  ayet INTEGER NOT NULL, birim TEXT NOT NULL DEFAULT 'sure', no INTEGER NOT NULL DEFAULT 1);
CREATE TABLE hatimler(kimlik INTEGER PRIMARY KEY, baslangic TEXT NOT NULL, hedef TEXT,
  bitis TEXT);
CREATE TABLE hatim_okunanlar(hatim INTEGER NOT NULL REFERENCES hatimler(kimlik)
  ON DELETE CASCADE, tur TEXT NOT NULL CHECK(tur IN ('cuz', 'sayfa')),
  no INTEGER NOT NULL, tarih TEXT NOT NULL, PRIMARY KEY(hatim, tur, no)) WITHOUT ROWID;
INSERT INTO yer_imleri VALUES (112, 1, 'İhlas', '2026-03-04T08:00:00Z');
INSERT INTO notlar VALUES (2, 286, 'Bakara''nın sonu', '2026-03-05T10:00:00Z');
INSERT INTO yer VALUES (1, 2, 142, 'cuz', 2);
INSERT INTO hatimler VALUES (1, '2026-03-01', '2026-03-30', NULL);
INSERT INTO hatim_okunanlar VALUES (1, 'cuz', 1, '2026-03-01');
INSERT INTO hatim_okunanlar VALUES (1, 'sayfa', 22, '2026-03-02');
PRAGMA user_version = 2;
