// Run as another user: listens on each socket path given, making the folders it needs (open to
// all), and answers every connection as the program's running copy does, so that a start which
// trusted it would end.  Says "hazir" when every socket listens; runs until it is killed.

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool KlasörüHazırla(const std::string& yol) {
  const auto bölü = yol.rfind('/');
  if (bölü == std::string::npos || bölü == 0) return true;
  const std::string klasör = yol.substr(0, bölü);
  ::mkdir(klasör.c_str(), 0777);
  struct stat durum {};
  if (::stat(klasör.c_str(), &durum) != 0) return false;
  if (durum.st_uid == ::getuid()) ::chmod(klasör.c_str(), 0777);
  return true;
}

int Dinle(const std::string& yol) {
  if (!KlasörüHazırla(yol)) return -1;
  ::unlink(yol.c_str());
  const int soket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  std::strncpy(adres.sun_path, yol.c_str(), sizeof adres.sun_path - 1);
  if (soket < 0 || ::bind(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 ||
      ::chmod(yol.c_str(), 0777) != 0 || ::listen(soket, 8) != 0)
    return -1;
  return soket;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<pollfd> soketler;
  for (int i = 1; i < argc; ++i) {
    const int soket = Dinle(argv[i]);
    if (soket < 0) {
      std::perror(argv[i]);
      return 1;
    }
    soketler.push_back({soket, POLLIN, 0});
  }
  std::printf("hazir\n");
  std::fflush(stdout);
  for (;;) {
    if (::poll(soketler.data(), soketler.size(), -1) < 0) continue;
    for (const pollfd& s : soketler) {
      if (!(s.revents & POLLIN)) continue;
      const int bağlantı = ::accept(s.fd, nullptr, nullptr);
      if (bağlantı < 0) continue;
      char tampon[64];
      (void)!::read(bağlantı, tampon, sizeof tampon);
      (void)!::write(bağlantı, "tamam\n", 6);
      ::close(bağlantı);
    }
  }
}
