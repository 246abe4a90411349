// Start-up: the program's own start until the main window shows the first verse, beside a
// minimal Qt Widgets program that shows one line of text (an empty window would never load a
// font); both offscreen, both in fresh processes, alternately.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "oran_tablosu.h"
#include "yan_yana.h"

extern char** environ;

namespace {

const ZamanHedefi AçılışHedefi = OranHedefi(3);
constexpr double BellekHedefiMiB = 20;

struct Koşu {
  double saniye;  // from spawning to the first showing
  double bellekMiB;
};

// Environment for a child: offscreen, and its own temporary and settings folders, so that no
// other copy of the program running on this machine answers its single-instance check.
std::vector<std::string> ortam(const QString& özel) {
  std::vector<std::string> o;
  for (char** e = environ; *e; ++e) {
    const std::string d = *e;
    if (d.rfind("QT_QPA_PLATFORM=", 0) != 0 && d.rfind("TMPDIR=", 0) != 0 &&
        d.rfind("XDG_CONFIG_HOME=", 0) != 0)
      o.push_back(d);
  }
  o.push_back("QT_QPA_PLATFORM=offscreen");
  o.push_back("TMPDIR=" + özel.toStdString() + "/tmp");
  o.push_back("XDG_CONFIG_HOME=" + özel.toStdString() + "/config");
  return o;
}

std::optional<Koşu> çalıştır(const QString& program, const std::vector<std::string>& ortamı) {
  int boru[2];
  if (pipe(boru) != 0) return std::nullopt;
  posix_spawn_file_actions_t eylemler;
  posix_spawn_file_actions_init(&eylemler);
  posix_spawn_file_actions_adddup2(&eylemler, boru[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&eylemler, boru[0]);
  const std::string yol = program.toStdString();
  std::vector<char*> argv{const_cast<char*>(yol.c_str()), nullptr};
  std::vector<char*> envp;
  for (const std::string& d : ortamı) envp.push_back(const_cast<char*>(d.c_str()));
  envp.push_back(nullptr);

  const auto baş = std::chrono::steady_clock::now();
  pid_t süreç = 0;
  const int hata = posix_spawn(&süreç, yol.c_str(), &eylemler, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&eylemler);
  close(boru[1]);
  std::string çıktı;
  char tampon[256];
  for (ssize_t n; hata == 0 && (n = read(boru[0], tampon, sizeof tampon)) > 0;)
    çıktı.append(tampon, static_cast<size_t>(n));
  close(boru[0]);
  if (hata != 0) return std::nullopt;
  int durum = 0;
  rusage kullanım{};
  wait4(süreç, &durum, 0, &kullanım);
  const auto yer = çıktı.find("gosterildi ");
  if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0 || yer == std::string::npos) return std::nullopt;
  const long long an = std::stoll(çıktı.substr(yer + 11));
  const double saniye =
      static_cast<double>(
          an -
          std::chrono::duration_cast<std::chrono::nanoseconds>(baş.time_since_epoch()).count()) /
      1e9;
  return Koşu{saniye, static_cast<double>(kullanım.ru_maxrss) / 1024.0};
}

bool kopyala(const QString& kaynak, const QString& hedef) {
  QFile::remove(hedef);
  return QFile::copy(kaynak, hedef);
}

// sürücü: the start-up driver; okuma: it opens the reading window too, and only its memory is
// weighed against the goal.
void açılışıÖlç(benchmark::State& durum, const QString& sürücü, bool okuma) {
  // The driver runs from its own folder beside a copy of the data, as the program does.
  QTemporaryDir dizin;
  const QString klasör = dizin.path();
  const QString buradan = QCoreApplication::applicationDirPath() + "/";
  const QString veri = QStringLiteral(SELVARAN_VERI_KLASORU) + "/";
  bool hazır = dizin.isValid() && QDir(klasör).mkpath("tmp") && QDir(klasör).mkpath("config") &&
               kopyala(buradan + sürücü, klasör + "/" + sürücü);
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"})
    hazır = hazır && kopyala(veri + ad, klasör + "/" + ad);
  if (!hazır) {
    durum.SkipWithError("cannot prepare the start-up folder");
    return;
  }
  QFile(klasör + "/" + sürücü).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  const auto ortamı = ortam(klasör);

  std::vector<double> figürler, tabanlar;
  double figürBellek = 0, tabanBellek = 0;
  for (auto _ : durum) {
    const auto program = çalıştır(klasör + "/" + sürücü, ortamı);
    const auto enKüçük = çalıştır(buradan + "en_kucuk_qt", ortamı);
    if (!program || !enKüçük) {
      durum.SkipWithError("a start-up did not reach its first showing");
      return;
    }
    durum.SetIterationTime(program->saniye);
    figürler.push_back(program->saniye);
    tabanlar.push_back(enKüçük->saniye);
    figürBellek = std::max(figürBellek, program->bellekMiB);
    tabanBellek = std::max(tabanBellek, enKüçük->bellekMiB);
  }
  if (!okuma) ZamanSayaçlarınıYaz(durum, Ortanca(figürler), Ortanca(tabanlar), AçılışHedefi);
  BellekSayaçlarınıYaz(durum, figürBellek, tabanBellek, BellekHedefiMiB);
}

const bool kayıtlı = [] {
  YanYanaKaydet("startup_to_first_verse",
                [](benchmark::State& d) { açılışıÖlç(d, "selvaran_acilis", false); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3);
  YanYanaKaydet("reading_window_open_on_bakara",
                [](benchmark::State& d) { açılışıÖlç(d, "selvaran_okuma_acilis", true); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3);
  return true;
}();

}  // namespace
