/*
 * Builds an engine error whose what() text is the Turkish description.
 */
#include "motor_hatasi.h"

MotorHatası::MotorHatası(int numara, const QString& açıklama, const QString& ayrıntı)
    : std::runtime_error(açıklama.toStdString()),
      numara_(numara),
      açıklama_(açıklama),
      ayrıntı_(ayrıntı) {}
