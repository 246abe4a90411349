/*
 * Runs the reader's terminal commands: it checks that the argument list has one of the accepted
 * shapes, opens the store, then exports, imports or prints the bookmarks. Each helper returns an
 * exit code. An OkuyucuHatası or MotorHatası thrown while the store is used becomes exit code 2,
 * with a message on err.
 */
#include "okuyucu_komutu.h"

#include <QTextStream>

#include "aktarim_dosyasi.h"
#include "depo_acilisi.h"
#include "motor_hatasi.h"

namespace {

constexpr int Tamam = 0;
constexpr int Olmadı = 2;

const QString DışaAktar = QStringLiteral("--disa-aktar");
const QString İçeAktar = QStringLiteral("--ice-aktar");
const QString YerİmleriSeçeneği = QStringLiteral("--yer-imleri");

// Flushes err at once and hands back the failure code, so any caller can simply return hata(...).
int hata(QTextStream& err, const QString& metin) {
  err << metin << u'\n';
  err.flush();
  return Olmadı;
}

int dışaAktar(OkuyucuDeposu& depo, const QString& yol, QTextStream& out, QTextStream& err) {
  const OkuyucuVerisi veri = depo.TümünüOku();
  // An empty problem text means the file was written; any other text is shown after the prefix.
  if (const QString sorun = AktarımDosyasınıYaz(veri, yol); !sorun.isEmpty())
    return hata(err, QStringLiteral("Dışa aktarılamadı: ") + sorun);
  out << QStringLiteral("Dışa aktarıldı: %1 yer imi, %2 not, %3 hatim: %4\n")
             .arg(veri.yerİmleri.size())
             .arg(veri.notlar.size())
             .arg(veri.hatimler.size())
             .arg(yol);
  return Tamam;
}

int içeAktar(OkuyucuDeposu& depo, const QString& yol, QTextStream& out, QTextStream& err) {
  const AktarımOkuması okuma = AktarımDosyasınıAç(yol);
  // A file that did not open or parse never reaches Birleştir, so the store is left as it was.
  if (!okuma.veri) return hata(err, QStringLiteral("İçe aktarılmadı: ") + okuma.sorun);
  // The report is printed even when nothing was added; its text then says that nothing new was
  // found.
  out << depo.Birleştir(*okuma.veri).metin() << u'\n';
  return Tamam;
}

int yerİmleriniYaz(const OkuyucuDeposu& depo, QTextStream& out) {
  for (const Yerİmi& y : depo.YerİmleriniOku()) {
    QString ad = y.ad;
    // A line break in a name would split its record. Turning breaks into blanks keeps one line per
    // bookmark: a name "a\nb" on 2:255 prints as 2|255|a b.
    ad.replace(u'\n', u' ');
    out << y.sure << u'|' << y.ayet << u'|' << ad << u'\n';
  }
  return Tamam;
}

}  // namespace

const char OkuyucuKomutuKullanımı[] =
    "  selvaran --disa-aktar DOSYA   yer imlerini, notları, hatimleri ve okuma yerini\n"
    "                                bir JSON dosyasına yazar\n"
    "  selvaran --ice-aktar DOSYA    böyle bir dosyayı okuyucu verisine katar\n"
    "  selvaran --yer-imleri         yer imlerini sure|ayet|ad satırlarıyla yazar\n";

bool OkuyucuKomutuMu(const QStringList& args) {
  return args.contains(DışaAktar) || args.contains(İçeAktar) || args.contains(YerİmleriSeçeneği);
}

int OkuyucuKomutu(const QStringList& args, QTextStream& out, QTextStream& err,
                  const QString& depoYolu) {
  // Only two shapes pass. The first is an export or import flag as the first word, followed by
  // exactly one path. The second is the bookmarks flag alone. Examples that get the usage text are
  // {--ice-aktar} with no path, and {x, --disa-aktar}, which OkuyucuKomutuMu still routes here.
  const bool dosyalı = args.size() == 2 && (args[0] == DışaAktar || args[0] == İçeAktar);
  if (!dosyalı && args != QStringList{YerİmleriSeçeneği})
    return hata(err, QStringLiteral("Kullanım:\n") + QString::fromUtf8(OkuyucuKomutuKullanımı));
  DepoAçılışı açılış = OkuyucuDeposunuAç(depoYolu);
  // The opening's message is written before depo is checked, so it reaches the user whether or not
  // a store came back.
  if (!açılış.mesaj.isEmpty()) err << açılış.mesaj << u'\n';
  if (!açılış.depo) return hata(err, QStringLiteral("Okuyucu verisi kullanılamıyor."));
  try {
    out.setEncoding(QStringConverter::Utf8);
    int kod = Tamam;
    // The shape check above leaves args[0] as one of the three flags, so the final branch is the
    // bookmarks listing.
    if (args[0] == DışaAktar)
      kod = dışaAktar(*açılış.depo, args[1], out, err);
    else if (args[0] == İçeAktar)
      kod = içeAktar(*açılış.depo, args[1], out, err);
    else
      kod = yerİmleriniYaz(*açılış.depo, out);
    out.flush();
    err.flush();
    return kod;
  } catch (const OkuyucuHatası& h) {
    return hata(err, h.metin());
  } catch (const MotorHatası& h) {
    return hata(err, QStringLiteral("Okuyucu verisi okunamadı: ") + h.açıklama());
  }
}
