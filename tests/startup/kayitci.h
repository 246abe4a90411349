#pragma once

#include <vector>

#include "mesaj_kutusu.h"
#include "surec.h"

// Stands in for the message box and the end of the process while a test runs: records every
// box and every end request, answers boxes with a chosen reply.
class Kayıtçı {
 public:
  explicit Kayıtçı(MesajYanıtı yanıt = MesajYanıtı::Tamam)
      : eskiGösterici_(MesajGöstericisiniDeğiştir([this, yanıt](const Mesaj& mesaj) {
          mesajlar.push_back(mesaj);
          return yanıt;
        })),
        eskiBitirici_(SüreçBitiriciyiDeğiştir([this](int kod) { bitişler.push_back(kod); })) {}
  ~Kayıtçı() {
    MesajGöstericisiniDeğiştir(eskiGösterici_);
    SüreçBitiriciyiDeğiştir(eskiBitirici_);
  }
  Kayıtçı(const Kayıtçı&) = delete;
  Kayıtçı& operator=(const Kayıtçı&) = delete;

  std::vector<Mesaj> mesajlar;
  std::vector<int> bitişler;

 private:
  MesajGöstericisi eskiGösterici_;
  std::function<void(int)> eskiBitirici_;
};
