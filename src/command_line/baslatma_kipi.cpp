/*
 * Decides from the arguments after the program's name whether the program prints its usage or
 * version, answers on the terminal, opens its window, or stops on a wrong argument. Help wins over
 * version, and both win over the terminal commands, wherever they stand. Only when none of these
 * appear must every argument be one of Qt's own options, which QtSeçeneğiUzunluğu walks with their
 * values. KullanımıYaz then turns the chosen Başlatma into output and an exit code.
 */
#include "baslatma_kipi.h"

#include <QTextStream>
#include <algorithm>
#include <array>

#include "arama_istegi.h"
#include "cikis_kodlari.h"
#include "okuyucu_komutu.h"

namespace {

// One option Qt reads for itself; ad is written without its leading dashes.
struct QtSeçeneği {
  const char* ad;
  bool değerli;  // the next argument is its value
  bool eşittir;  // also written -ad=value
};

// The options QGuiApplication, QApplication and the X11 platform take for themselves.
constexpr std::array QtSeçenekleri{
    QtSeçeneği{"platform", true, false},
    QtSeçeneği{"platformpluginpath", true, false},
    QtSeçeneği{"platformtheme", true, false},
    QtSeçeneği{"plugin", true, false},
    QtSeçeneği{"qwindowgeometry", true, false},
    QtSeçeneği{"geometry", true, false},
    QtSeçeneği{"qwindowtitle", true, false},
    QtSeçeneği{"title", true, false},
    QtSeçeneği{"qwindowicon", true, false},
    QtSeçeneği{"icon", true, false},
    QtSeçeneği{"session", true, false},
    QtSeçeneği{"display", true, false},
    QtSeçeneği{"name", true, false},
    QtSeçeneği{"visual", true, false},
    QtSeçeneği{"style", true, true},
    QtSeçeneği{"stylesheet", true, true},
    QtSeçeneği{"qmljsdebugger", true, true},
    QtSeçeneği{"reverse", false, false},
    QtSeçeneği{"widgetcount", false, false},
    QtSeçeneği{"sync", false, false},
    QtSeçeneği{"nograb", false, false},
    QtSeçeneği{"dograb", false, false},
    QtSeçeneği{"testability", false, false},
};

bool Yardım(const QString& a) { return a == u"--yardim" || a == u"--help"; }
bool Sürüm(const QString& a) { return a == u"--surum" || a == u"--version"; }

// Any one of these anywhere in args sends all the arguments to the terminal search, which checks
// them itself.
bool KomutSatırınınMı(const QString& a) {
  return a == u"--ara" || a == u"--ayet" || a == u"--ceviri" || a == u"--sure" ||
         a == u"--arapca" || a == u"--cuz" || a == u"--sayfa" || a == u"--yer";
}

// How many arguments Qt's option at args[i] takes up with its value: 0 when it is none of
// them, -1 when its value is missing.
int QtSeçeneğiUzunluğu(const QStringList& args, qsizetype i) {
  // Copied so that the dashes can be cut off; a lone "-" or an argument without a dash is no Qt
  // option.
  QString a = args[i];
  if (!a.startsWith(u'-') || a.size() < 2) return 0;
  a.remove(0, a.startsWith(u"--") ? 2 : 1);  // Qt reads -x and --x alike
  const qsizetype eşittir = a.indexOf(u'=');
  for (const QtSeçeneği& s : QtSeçenekleri) {
    if (eşittir >= 0) {
      // With an "=", only options marked eşittir match, and the whole argument counts as one:
      // -style=fusion gives 1, while -platform=xcb gives 0 and so is unknown.
      if (s.eşittir && a.left(eşittir) == QLatin1StringView(s.ad)) return 1;
    } else if (a == QLatin1StringView(s.ad)) {
      if (!s.değerli) return 1;
      // -platform xcb gives 2; -platform as the last argument gives -1.
      return i + 1 < args.size() ? 2 : -1;
    }
  }
  return 0;
}

// The searches' usage and the reader's data commands'.
QString TümKullanım() {
  return QString::fromUtf8(AramaKullanımı) + QStringLiteral("\n\nOkuyucu verisi:\n") +
         QString::fromUtf8(OkuyucuKomutuKullanımı);
}

}  // namespace

Başlatma BaşlatmaKipiniBul(const QStringList& args) {
  if (std::any_of(args.begin(), args.end(), Yardım)) return {BaşlatmaKipi::Yardım, {}};
  if (std::any_of(args.begin(), args.end(), Sürüm)) return {BaşlatmaKipi::Sürüm, {}};
  if (std::any_of(args.begin(), args.end(), KomutSatırınınMı))
    return {BaşlatmaKipi::KomutSatırı, {}};
  // Steps over each option together with its value, so ["-platform","offscreen","-reverse"]
  // advances by 2 and then by 1 and ends in the window; no arguments at all also open it.
  for (qsizetype i = 0; i < args.size();) {
    const int uzunluk = QtSeçeneğiUzunluğu(args, i);
    if (uzunluk < 0)
      return {BaşlatmaKipi::YanlışArgüman, args[i] + QStringLiteral(" için bir değer gerekli.")};
    if (uzunluk == 0)
      return {BaşlatmaKipi::YanlışArgüman, QStringLiteral("Bilinmeyen argüman: ") + args[i]};
    i += uzunluk;
  }
  return {BaşlatmaKipi::Pencere, {}};
}

QStringList ProgramArgümanları(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

QString SürümMetni() {
  return QStringLiteral(SELVARAN_URUN_ADI " %1.%2.%3")
      .arg(SELVARAN_SURUM_BUYUK)
      .arg(SELVARAN_SURUM_KUCUK)
      .arg(SELVARAN_SURUM_REVIZYON);
}

int KullanımıYaz(const Başlatma& başlatma, QTextStream& out, QTextStream& err) {
  // Only help and version write to out and succeed; every other kip is treated as a wrong
  // argument.
  if (başlatma.kip == BaşlatmaKipi::Yardım || başlatma.kip == BaşlatmaKipi::Sürüm) {
    if (başlatma.kip == BaşlatmaKipi::Yardım)
      out << TümKullanım();
    else
      out << SürümMetni() << u'\n';
    out.flush();
    return ÇıkışTamam;
  }
  // The problem comes first, then the full usage, both on err.
  err << başlatma.sorun << u'\n' << TümKullanım();
  err.flush();
  return ÇıkışKullanılamaz;
}
