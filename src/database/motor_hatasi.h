#pragma once

#include <QString>
#include <stdexcept>

// An engine failure: a number in the original engine's numbering and a Turkish description.
// The underlying engine's own (English) text, when there is one, goes along as the details: for
// the log and the report's details, never for the sentence the user reads.
class MotorHatası : public std::runtime_error {
 public:
  MotorHatası(int numara, const QString& açıklama, const QString& ayrıntı = {});
  int numara() const { return numara_; }
  const QString& açıklama() const { return açıklama_; }
  const QString& ayrıntı() const { return ayrıntı_; }

 private:
  int numara_;
  QString açıklama_;
  QString ayrıntı_;
};

// The numbers the program and its tests rely on.
namespace HataNo {
inline constexpr int GeçersizÇağrı = 5;
inline constexpr int KayıtYok = 3021;
inline constexpr int DosyaBulunamadı = 3024;
inline constexpr int DiskDolu = 3026;
inline constexpr int ÇalışmaGrubuAçılamadı = 3028;
inline constexpr int İzinYok = 3033;
inline constexpr int GeçersizHesap = 3029;
inline constexpr int GeçersizParola = 3031;
inline constexpr int DiskGirdiÇıktı = 3040;
inline constexpr int DosyaKullanımda = 3045;
inline constexpr int DosyaAçılamadı = 3051;
inline constexpr int ParametreEksik = 3061;
inline constexpr int SözdizimiHatası = 3075;
inline constexpr int TabloYok = 3078;
inline constexpr int ÖğeYok = 3265;
inline constexpr int TanınmayanBiçim = 3343;
inline constexpr int HesapVar = 3390;
}  // namespace HataNo
