#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

#include "ana_form.h"
#include "ayar_deposu.h"
#include "baslatma_kipi.h"
#include "cikti_denetimi.h"
#include "depo_acilisi.h"
#include "giris_modulu.h"
#include "kapanis_sinyalleri.h"
#include "komut_satiri_arama.h"
#include "komut_satiri_pdf.h"
#include "okuyucu_komutu.h"
#include "pdf_istegi.h"
#include "qt_cevirisi.h"
#include "surec.h"
#include "tek_kopya.h"
#include "veri_klasoru.h"
#include "word_aktarimi.h"
#include "xdg_klasorleri.h"

namespace {
// `selvaran --ara ...` and `--ayet ...` answer on the terminal and need no display.
int KomutSatırındanAra(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QTextStream çıktı(stdout);
  QTextStream hata(stderr);
  return ÇıktıyıBitir(çıktı, hata,
                      KomutSatırıAra(QCoreApplication::arguments().mid(1), çıktı, hata));
}

// `selvaran --disa-aktar`, `--ice-aktar` and `--yer-imleri` work on the reader's own store.
int OkuyucuVerisiKomutu(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QTextStream çıktı(stdout);
  QTextStream hata(stderr);
  return ÇıktıyıBitir(
      çıktı, hata,
      OkuyucuKomutu(QCoreApplication::arguments().mid(1), çıktı, hata, OkuyucuDeposuYolu()));
}

// `selvaran --pdf ...` lays the pages out with the fonts and writes them; it shows nothing, so
// it needs no display either.
int KomutSatırındanPdf(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication uygulama(argc, argv);
  QTextStream hata(stderr);
  return KomutSatırıPdf(QCoreApplication::arguments().mid(1), hata,
                        VeriKlasörünüBul(QCoreApplication::applicationDirPath()) + u'/');
}

// Every window of the program bears its icon, at each size it was rendered in; the menu entry
// of an installation bears the same name.
void SimgeyiKur() {
  QIcon simge;
  for (const QFileInfo& dosya : QDir(QStringLiteral(":/simge")).entryInfoList(QDir::Files))
    simge.addFile(dosya.filePath());
  QApplication::setWindowIcon(simge);
  QGuiApplication::setDesktopFileName(QStringLiteral("com.pirimtel.Selvaran"));
}

// Logout or a closed terminal: the main window closes as its exit button closes it, with no
// question and no box (no one is there to answer).  Before the window is there, the process
// ends with its own tidying only.
void OturumSonundaKapat() {
  AyarUyarılarınıSustur();
  if (!AnaPencereyiKapat(ProgramBaşlığı)) SüreciBitir(0);
}
}  // namespace

int main(int argc, char** argv) {
  // Before Qt or the program looks a folder up: a relative folder would follow the working one.
  XdgDeğişkenleriniAyıkla();
  // Decided before Qt reads the arguments: a wrong one gets the usage, not a silent window.
  if (OkuyucuKomutuMu(ProgramArgümanları(argc, argv))) return OkuyucuVerisiKomutu(argc, argv);
  if (PdfİsteğiMi(ProgramArgümanları(argc, argv))) return KomutSatırındanPdf(argc, argv);
  const Başlatma başlatma = BaşlatmaKipiniBul(ProgramArgümanları(argc, argv));
  if (başlatma.kip == BaşlatmaKipi::KomutSatırı) return KomutSatırındanAra(argc, argv);
  if (başlatma.kip != BaşlatmaKipi::Pencere) {
    QTextStream çıktı(stdout);
    QTextStream hata(stderr);
    return ÇıktıyıBitir(çıktı, hata, KullanımıYaz(başlatma, çıktı, hata));
  }
  QApplication uygulama(argc, argv);
  QtÇevirileriniYükle();
  SimgeyiKur();
  KapanışSinyalleriniYakala(OturumSonundaKapat);
  EskiAktarımlarıSil(QDateTime::currentDateTime());
  if (!Main(AnaFormAdımları())) return 0;
  return QApplication::exec();
}
