#pragma once

// The pattern language of LIKE: "*" any run, "?" one character, "#" one digit, "[list]" and
// "[!list]" (with ranges a-z), everything else literal; compared with the program's fold.

#include <QString>
#include <QStringView>
#include <vector>

class DerlenmişDesen {
 public:
  explicit DerlenmişDesen(const QString& desen);
  bool uyarMı(QStringView metin) const;
  // The same on text already folded.
  bool katlanmışUyarMı(QStringView katlanmış) const;

 private:
  struct Öğe {
    enum Tür { Harf, HerDizi, HerKarakter, Rakam, Küme } tür;
    QChar harf;                                      // Harf: folded
    std::vector<std::pair<QChar, QChar>> aralıklar;  // Küme: folded ranges
    bool değil = false;                              // Küme: "[!...]"
    bool uyar(QChar katlanmış) const;
  };
  bool genelUyarMı(QStringView katlanmış) const;

  std::vector<Öğe> öğeler_;
  // "*literal*", the search's own shape, is a plain substring search.
  bool içerirMi_ = false;
  QString içerik_;
};

bool DesenUyarMı(const QString& metin, const QString& desen);
