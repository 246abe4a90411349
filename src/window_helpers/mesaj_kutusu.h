#pragma once

// Message boxes and the centring request.  Every box goes through one seam so that tests can
// answer it instead of a person.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

enum class MesajSimgesi { Kritik, Soru, Bilgi };
enum class MesajDüğmeleri { Tamam, EvetHayır };
enum class MesajYanıtı { Tamam, Evet, Hayır };

struct Mesaj {
  MesajSimgesi simge;
  QString metin;
  MesajDüğmeleri düğmeler;
  // The reference window's frame when a centring request was pending for this box.
  std::optional<QRect> ortalamaPenceresi;
  // Behind the box's details button: what the user need not read (an engine's own text).
  QString ayrıntı;
};

using MesajGöstericisi = std::function<MesajYanıtı(const Mesaj&)>;

// Shows a box captioned with the product name; a pending centring request places it and ends.
MesajYanıtı MesajKutusuGöster(MesajSimgesi simge, const QString& metin,
                              MesajDüğmeleri düğmeler = MesajDüğmeleri::Tamam,
                              const QString& ayrıntı = {});

// Records the active window of the program (else the screen) as the reference of the next box.
void MesajKutusunuOrtala();

// The top-left corner that centres a box of size kutu over the frame başvuru: halves computed
// in double precision, rounded half to even.
QPoint OrtalanmışKonum(const QRect& başvuru, const QSize& kutu);

// Test seam: replaces the real box; returns the previous shower.
MesajGöstericisi MesajGöstericisiniDeğiştir(MesajGöstericisi yeni);
