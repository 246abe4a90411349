#include "pdf_arapcasi.h"

#include <QProcess>

#include "arapca_katlama.h"

namespace {

// The folded text's Arabic letters, words parted by one space and the text closed by one.
QString Sözcükleri(const QString& metin) {
  // Letters only: the marks go before the fold, as poppler may give a line's last mark at the
  // next line's start; a narrow space inside a word (2:72) parts it as any space does.
  QString yalın;
  for (const QChar c : metin)
    if (c.category() == QChar::Separator_Space)
      yalın += u' ';
    else if (c.category() != QChar::Mark_NonSpacing)
      yalın += c;
  QString harfler = ArapçaİfadeyiKatla(yalın).harfler;
  for (QChar& c : harfler)
    if (!(c.isLetter() && c.script() == QChar::Script_Arabic)) c = u' ';
  return u' ' + harfler.simplified() + u' ';
}

}  // namespace

QList<int> ArapçasıOkunmayanAyetler(const QString& pdf, const OkumaSuresi& sure) {
  QProcess süreç;
  süreç.start(QStringLiteral("pdftotext"),
              {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  süreç.waitForFinished(60000);
  const QString okunan = Sözcükleri(QString::fromUtf8(süreç.readAllStandardOutput()));
  QList<int> okunmayanlar;
  qsizetype yer = 0;
  for (const OkumaAyeti& ayet : sure.ayetler)
    for (const GösterilenMetin& m : ayet.metinler) {
      if (m.tür != MetinTürü::Arapça) continue;
      const QString sözcükler = Sözcükleri(m.metin);
      const qsizetype bulunan = okunan.indexOf(sözcükler, yer);
      if (sözcükler.trimmed().isEmpty() || bulunan < 0) {
        okunmayanlar << ayet.no;
        continue;
      }
      yer = bulunan + sözcükler.size() - 1;  // the closing space opens the next verse
    }
  return okunmayanlar;
}

int ArapçalıAyetSayısı(const OkumaSuresi& sure) {
  int sayı = 0;
  for (const OkumaAyeti& ayet : sure.ayetler)
    for (const GösterilenMetin& m : ayet.metinler) sayı += m.tür == MetinTürü::Arapça;
  return sayı;
}
