/*
 * Routes every message box through one function that either hands a Mesaj to a replaceable shower
 * or builds and runs a real QMessageBox. MesajKutusunuOrtala stores a reference rectangle as a
 * pending request, and the next box takes and clears it, so one request places one box. The
 * request and the shower are function-local statics.
 */
#include "mesaj_kutusu.h"

#include "gercek_mesaj_kutusu.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <utility>

namespace {
std::optional<QRect>& BekleyenOrtalama() {
  static std::optional<QRect> başvuru;
  return başvuru;
}

MesajGöstericisi& Gösterici() {
  static MesajGöstericisi gösterici;
  return gösterici;
}

// Half-way values go to the even neighbour, whatever the current rounding mode.
int YarımdaÇifteYuvarla(double değer) {
  const double aşağı = std::floor(değer);
  const double fark = değer - aşağı;
  if (fark < 0.5) return static_cast<int>(aşağı);
  if (fark > 0.5) return static_cast<int>(aşağı + 1);
  // At exactly half, 2.5 goes to 2 and 3.5 to 4; -0.5 has floor -1, fmod gives -1, so it becomes
  // 0.
  return std::fmod(aşağı, 2.0) == 0 ? static_cast<int>(aşağı) : static_cast<int>(aşağı + 1);
}
}  // namespace

MesajYanıtı MesajKutusuGöster(MesajSimgesi simge, const QString& metin, MesajDüğmeleri düğmeler,
                              const QString& ayrıntı) {
  const Mesaj mesaj{simge, metin, düğmeler, std::exchange(BekleyenOrtalama(), std::nullopt),
                    ayrıntı};
  if (Gösterici()) return Gösterici()(mesaj);
  const std::unique_ptr<QMessageBox> kutu = MesajKutusuOluştur(mesaj);
  const int yanıt = kutu->exec();
  // An OK-only box answers Tamam whatever exec returns; otherwise any result but Yes counts as
  // Hayır.
  if (mesaj.düğmeler == MesajDüğmeleri::Tamam) return MesajYanıtı::Tamam;
  return yanıt == QMessageBox::Yes ? MesajYanıtı::Evet : MesajYanıtı::Hayır;
}

void MesajKutusunuOrtala() {
  if (const QWidget* etkin = QApplication::activeWindow()) {
    BekleyenOrtalama() = etkin->frameGeometry();
  } else if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
    BekleyenOrtalama() = ekran->geometry();
  } else {
    BekleyenOrtalama() = QRect();
  }
}

QPoint OrtalanmışKonum(const QRect& başvuru, const QSize& kutu) {
  const double x = başvuru.x() + başvuru.width() / 2.0 - kutu.width() / 2.0;
  const double y = başvuru.y() + başvuru.height() / 2.0 - kutu.height() / 2.0;
  return {YarımdaÇifteYuvarla(x), YarımdaÇifteYuvarla(y)};
}

MesajGöstericisi MesajGöstericisiniDeğiştir(MesajGöstericisi yeni) {
  return std::exchange(Gösterici(), std::move(yeni));
}
