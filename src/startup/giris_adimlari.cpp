/*
 * Runs start-up steps under a failure trap; each step answers whether start-up goes on, and
 * Sırayla stops at the first false. A step that ends start-up shows a critical message and calls
 * SüreciBitir. KlasördenBaşlat sets the folder and checks two files. It then opens the database
 * connection on a worker thread while the main window is built, and waits for the connection
 * before showing the window.
 */
#include "giris_adimlari.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <exception>
#include <future>

#include "baglanti.h"
#include "giris_modulu.h"
#include "hata_isleyici.h"
#include "kimlik.h"
#include "mesaj_kutusu.h"
#include "surec.h"
#include "tek_kopya.h"

namespace {
constexpr int TwipPiksel = 15;
constexpr int EnAzGenişlikTwip = 12000;
constexpr int BaşlayamadıKodu = 1;

const char* const EkranMesajı =
    "Bu programın çalışması için ekran çözünürlüğünüzün en az 800x600 olması gerekiyor!";
const char* const VeritabanıYokMesajı =
    "Veritabanı dosyanıza ulaşılamadığı için program başlayamıyor.\r\n\r\n"
    "Lütfen kontrol edip tekrar deneyin.";
const char* const GerekliDosyaYokMesajı =
    "Program için gerekli bir dosyaya ulaşılamadığı için program başlayamıyor.\r\n\r\n"
    "Lütfen kontrol edip tekrar deneyin.";

// Answers false after SüreciBitir so a step can return this result as its own verdict.
bool BaşlayamadığınıBildir(const char* metin, bool ortala) {
  if (ortala) MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Kritik, QString::fromUtf8(metin));
  SüreciBitir(BaşlayamadıKodu);
  return false;
}

bool DosyaAdımı(const QString& ad, const char* yoksaMesaj) {
  // The name is joined to ProgramKlasörü, so the step that sets it must run first.
  if (DosyaVarMı(ProgramKlasörü + ad)) return true;
  return BaşlayamadığınıBildir(yoksaMesaj, true);
}
}  // namespace

bool BaşlangıçAdımı(const std::function<bool()>& adım) {
  try {
    return adım();
  } catch (...) {
    const HataBilgisi bilgi = HataBilgisiAl(std::current_exception());
    // Such a step is abandoned yet counted as passed, so Sırayla goes on to the next one.
    if (bilgi.kod == HataNo::GeçersizÇağrı) return true;
    GenelHataİşleyici(bilgi.kod, bilgi.açıklama, bilgi.ayrıntı);
    return false;
  }
}

bool Sırayla(std::initializer_list<std::function<bool()>> adımlar) {
  for (const auto& adım : adımlar) {
    if (!BaşlangıçAdımı(adım)) return false;
  }
  return true;
}

bool ÖncekiKopyaAdımı(const QString& başlık) {
  if (ÖncekiKopyayaDevret(başlık)) {
    // A running copy took over: this process ends with code 0 and start-up stops.
    SüreciBitir(0);
    return false;
  }
  TekKopyaDinle(başlık);
  return true;
}

int EkranGenişliğiTwip() {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  // No primary screen gives 0, which fails the check; 800 pixels give 800 × 15 = 12000 twips,
  // exactly the least allowed.
  return ekran ? ekran->geometry().width() * TwipPiksel : 0;
}

bool EkranYeterliMi(int genişlikTwip) { return genişlikTwip >= EnAzGenişlikTwip; }

bool EkranıDenetle(int genişlikTwip) {
  if (EkranYeterliMi(genişlikTwip)) return true;
  return BaşlayamadığınıBildir(EkranMesajı, false);
}

void WindowsSürümünüDenetle() { NTPlatformuMu = false; }

bool KlasördenBaşlat(const QString& programDizini, const AnaPencereAdımları& anaPencere) {
  // A future from std::async waits for its thread when it goes, so no path leaves the opening
  // running behind start-up.
  std::future<void> bağlantı;
  // Holds a building failure until the connection is joined, so a connection failure, thrown from
  // get, is reported first.
  std::exception_ptr kurmaHatası;
  // A main window abandoned by an invalid-call failure leaves nothing to run.
  bool gösterildi = false;
  const bool sürdü = Sırayla({
      [&] {
        ProgramKlasörü = TersBölüEkle(programDizini);
        return true;
      },
      [] { return DosyaAdımı(QStringLiteral("Zedoz.mde"), VeritabanıYokMesajı); },
      [] { return DosyaAdımı(QStringLiteral("Zedoz"), GerekliDosyaYokMesajı); },
      [&] {
        const Kimlik kimlik = KimlikOku(ProgramKlasörü + QString::fromUtf8(KimlikDosyasıAdı));
        // The folder and credentials are captured by value, so the worker never reads
        // ProgramKlasörü while the main thread goes on.
        bağlantı = std::async(std::launch::async,
                              [klasör = ProgramKlasörü, kimlik] { BağlantıyıAç(klasör, kimlik); });
        return true;
      },
      [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Pirimtel"));
        QCoreApplication::setApplicationName(QStringLiteral(SELVARAN_URUN_ADI));
        AyarUygulamaAdı = QStringLiteral("Pirimtel/" SELVARAN_URUN_ADI);
        return true;
      },
      [] {
        QCoreApplication::processEvents();
        return true;
      },
      [&] {
        // Caught here rather than left to the trap, so the next step still joins the connection
        // thread.
        try {
          if (anaPencere.kur) anaPencere.kur();
        } catch (...) {
          kurmaHatası = std::current_exception();
        }
        return true;
      },
      [&] {
        bağlantı.get();
        return true;
      },
      // Building and showing are one step: a window abandoned while it was built is not shown.
      [&] {
        if (kurmaHatası) std::rethrow_exception(kurmaHatası);
        anaPencere.göster();
        gösterildi = true;
        return true;
      },
  });
  // Both are needed: an invalid-call failure can abandon the last step while Sırayla still answers
  // true.
  return sürdü && gösterildi;
}
