#pragma once

// The questions the reader's marks ask: a name or a note, a day, a number, a file.  Each goes
// through a seam so that tests can answer it instead of a person.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct MetinSorusu {
  QString başlık;
  QString etiket;
  QString metin;  // what the box holds at first
  bool çokSatırlı = false;
};
struct TarihSorusu {
  QString başlık;
  QString etiket;
  QDate tarih;
  bool boşOlabilir = false;  // "no date" is an answer too
};
struct SayıSorusu {
  QString başlık;
  QString etiket;
  int değer, en, çok;
};
struct DosyaSorusu {
  QString başlık;
  QString önerilen;
  bool kaydet;  // a file to write, else one to read
};

// nullopt: cancelled.  An empty optional date inside: "no date".
using MetinYanıtı = std::function<std::optional<QString>(QWidget*, const MetinSorusu&)>;
using TarihYanıtı =
    std::function<std::optional<std::optional<QDate>>(QWidget*, const TarihSorusu&)>;
using SayıYanıtı = std::function<std::optional<int>(QWidget*, const SayıSorusu&)>;
using DosyaYanıtı = std::function<QString(QWidget*, const DosyaSorusu&)>;  // empty: cancelled

std::optional<QString> Sor(QWidget* sahip, const MetinSorusu& soru);
std::optional<std::optional<QDate>> Sor(QWidget* sahip, const TarihSorusu& soru);
std::optional<int> Sor(QWidget* sahip, const SayıSorusu& soru);
QString Sor(QWidget* sahip, const DosyaSorusu& soru);

// Test seams: each returns the answerer it replaced.
MetinYanıtı MetinYanıtınıDeğiştir(MetinYanıtı yeni);
TarihYanıtı TarihYanıtınıDeğiştir(TarihYanıtı yeni);
SayıYanıtı SayıYanıtınıDeğiştir(SayıYanıtı yeni);
DosyaYanıtı DosyaYanıtınıDeğiştir(DosyaYanıtı yeni);
