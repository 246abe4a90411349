#pragma once

#include <QMessageBox>
#include <memory>

#include "mesaj_kutusu.h"

// The real box for a message: captioned with the product name, Yes the default of Yes/No, and
// placed over the reference window (when the message carries one) once its size is known.
std::unique_ptr<QMessageBox> MesajKutusuOluştur(const Mesaj& mesaj);
