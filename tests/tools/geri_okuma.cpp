/*
 * Reads a built target folder back through the engine and derives the rows the fixture expects,
 * both as '|'-joined texts so a test can compare plain string lists. VeritabanınıOku logs on to
 * the built workgroup as the fixture's administrator, opens the database with the fixture's
 * database password and reads the three tables through Satırlar. BeklenenSatırlar builds the same
 * three lists from fikstür.sureler alone, without touching any file.
 */
#include "geri_okuma.h"

#include <QDir>

#include "motor.h"

namespace {

// Runs the query and joins the named fields of each record with '|', in the order given here, so
// the field list and not the query's columns decides the text.
QStringList Satırlar(Veritabanı& vt, const QString& sorgu, const QStringList& alanlar) {
  QStringList satırlar;
  const std::unique_ptr<KayıtKümesi> küme = vt.OpenRecordset(sorgu);
  for (küme->MoveFirst(); !küme->Eof(); küme->MoveNext()) {
    QStringList değerler;
    for (const QString& alan : alanlar) değerler << küme->Alan(alan);
    satırlar << değerler.join(u'|');
  }
  küme->Close();
  return satırlar;
}

}  // namespace

VeritabanıSatırları VeritabanınıOku(const KaynakFikstürü& fikstür) {
  const QDir hedef(fikstür.hedef());
  Motor().SetSystemDB(hedef.filePath(ÇalışmaGrubuDosyası));
  const std::unique_ptr<ÇalışmaAlanı> alan =
      Motor().CreateWorkspace({}, fikstür.kimlik.yöneticiAdı, fikstür.kimlik.yöneticiParolası);
  // The database password goes into the connect text after ";PWD="; a wrong one makes the engine
  // refuse the open.
  Veritabanı& vt = alan->OpenDatabase(hedef.filePath(VeritabanıDosyası), true, true,
                                      ";PWD=" + fikstür.kimlik.veritabanıParolası);
  VeritabanıSatırları satırlar{
      Satırlar(vt, "SELECT * FROM [SureListesiTablosu] ORDER BY [KurandakiSirasi]",
               {"KurandakiSirasi", "InisSirasi", "SureAdi"}),
      Satırlar(vt, "SELECT * FROM [AyetMetinleriTablosu] ORDER BY [KurandakiSirasi], [AyetNo]",
               {"KurandakiSirasi", "AyetNo", "AyetMetni-1", "AyetMetni-2"}),
      Satırlar(vt, "SELECT * FROM ArapcaMetinTablosu ORDER BY KurandakiSirasi, AyetNo",
               {"KurandakiSirasi", "AyetNo", "ArapcaMetin"})};
  // The rows are already held in the QStringLists, so the workspace can be closed before returning
  // them.
  alan->Close();
  return satırlar;
}

VeritabanıSatırları BeklenenSatırlar(const KaynakFikstürü& fikstür) {
  VeritabanıSatırları satırlar;
  // For sura 2 this gives "2|113|Sûre-i Çığ 2" and the verse rows "2|1|…", "2|2|…" and "2|3|…".
  for (const FikstürSuresi& s : fikstür.sureler) {
    satırlar.sureler
        << QStringLiteral("%1|%2|%3").arg(s.kurandakiSırası).arg(s.inişSırası).arg(s.ad);
    // Verse numbers are the index plus one, matching the 1-based, gapless numbering of the
    // sources; metinler2 is read with the same index. The two-argument arg fills %3 and %4 in one
    // pass, so nothing in the first text is filled again by the second.
    for (std::size_t i = 0; i < s.metinler1.size(); ++i)
      satırlar.ayetler << QStringLiteral("%1|%2|%3|%4")
                              .arg(s.kurandakiSırası)
                              .arg(i + 1)
                              .arg(s.metinler1[i], s.metinler2[i]);
    for (std::size_t i = 0; i < s.arapça.size(); ++i)
      satırlar.arapça
          << QStringLiteral("%1|%2|%3").arg(s.kurandakiSırası).arg(i + 1).arg(s.arapça[i]);
  }
  return satırlar;
}
