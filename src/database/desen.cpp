/*
 * Compiles a LIKE pattern into items and matches folded text against them. An item is a folded
 * letter, any run, one character, one digit or a character set. The constructor merges repeated
 * stars and marks the "*literal*" shape so matching becomes a substring search; every other
 * pattern goes through the greedy matcher. DesenUyarMı compiles on each call, while the SQL like
 * function keeps one compiled pattern per statement.
 */
#include "desen.h"

#include "metin_karsilastirma.h"

namespace {

// Reads "[...]" starting after the "["; returns the position after "]", or -1 when unclosed.
qsizetype kümeOku(const QString& desen, qsizetype i, bool& değil,
                  std::vector<std::pair<QChar, QChar>>& aralıklar) {
  değil = i < desen.size() && desen[i] == '!';
  if (değil) ++i;
  while (i < desen.size() && desen[i] != ']') {
    const QChar baş = Katla(desen[i]);
    // A '-' makes a range only when a character other than ']' follows it: in "[a-]" the third
    // check fails, so 'a' and '-' are each kept as single characters.
    if (i + 2 < desen.size() && desen[i + 1] == '-' && desen[i + 2] != ']') {
      aralıklar.emplace_back(baş, Katla(desen[i + 2]));
      i += 3;
    } else {
      aralıklar.emplace_back(baş, baş);
      ++i;
    }
  }
  // On an unclosed list the caller keeps '[' as a literal and reads on from the character after
  // it.
  return i < desen.size() ? i + 1 : -1;
}

}  // namespace

bool DerlenmişDesen::Öğe::uyar(QChar c) const {
  switch (tür) {
    case Harf:
      return c == harf;
    case HerKarakter:
      return true;
    case Rakam:
      return c >= '0' && c <= '9';
    case Küme: {
      bool içinde = false;
      // Any range holding c sets içinde, and değil inverts the result for "[!...]".
      for (const auto& [alt, üst] : aralıklar) içinde = içinde || (c >= alt && c <= üst);
      return içinde != değil;
    }
    case HerDizi:
      break;
  }
  return false;
}

DerlenmişDesen::DerlenmişDesen(const QString& desen) {
  for (qsizetype i = 0; i < desen.size();) {
    const QChar c = desen[i];
    // Each item starts as the literal of its folded character; the branches below change only its
    // kind.
    Öğe öğe{Öğe::Harf, Katla(c), {}, false};
    ++i;
    if (c == '*') {
      öğe.tür = Öğe::HerDizi;
    } else if (c == '?') {
      öğe.tür = Öğe::HerKarakter;
    } else if (c == '#') {
      öğe.tür = Öğe::Rakam;
    } else if (c == '[') {
      bool değil = false;
      std::vector<std::pair<QChar, QChar>> aralıklar;
      const qsizetype son = kümeOku(desen, i, değil, aralıklar);
      if (son >= 0) {
        i = son;
        // "[]" stands for nothing; a one-character list is that character, as escaping writes it.
        if (aralıklar.empty() && !değil) continue;
        if (!değil && aralıklar.size() == 1 && aralıklar[0].first == aralıklar[0].second) {
          öğe.harf = aralıklar[0].first;
        } else {
          öğe.tür = Öğe::Küme;
          öğe.aralıklar = std::move(aralıklar);
          öğe.değil = değil;
        }
      }
    }
    // "a**b" keeps a single HerDizi, so repeated stars cost no extra backtracking.
    if (öğe.tür == Öğe::HerDizi && !öğeler_.empty() && öğeler_.back().tür == Öğe::HerDizi) continue;
    öğeler_.push_back(std::move(öğe));
  }
  if (öğeler_.size() >= 2 && öğeler_.front().tür == Öğe::HerDizi &&
      öğeler_.back().tür == Öğe::HerDizi) {
    içerirMi_ = true;
    // The shortcut holds only while every inner item is a literal; "*ab*" gives içerik_ "ab",
    // while "*a?*" falls back to the general matcher.
    for (size_t k = 1; k + 1 < öğeler_.size() && içerirMi_; ++k) {
      içerirMi_ = öğeler_[k].tür == Öğe::Harf;
      içerik_ += öğeler_[k].harf;
    }
  }
}

bool DerlenmişDesen::uyarMı(QStringView metin) const {
  thread_local QString katlanmış;
  // The buffer is thread-local, so repeated calls on one thread reuse its storage.
  katlanmış.resize(metin.size());
  QChar* hedef = katlanmış.data();
  for (qsizetype i = 0; i < metin.size(); ++i) hedef[i] = Katla(metin[i]);
  return katlanmışUyarMı(katlanmış);
}

bool DerlenmişDesen::katlanmışUyarMı(QStringView katlanmış) const {
  if (içerirMi_) return katlanmış.contains(içerik_);
  return genelUyarMı(katlanmış);
}

// Greedy matching that backtracks only to the last "*": linear for one star, at worst
// metin × desen.
bool DerlenmişDesen::genelUyarMı(QStringView metin) const {
  size_t d = 0;
  qsizetype m = 0;
  size_t yıldızDesen = SIZE_MAX;
  qsizetype yıldızMetin = 0;
  while (m < metin.size()) {
    // Each star records where it stands in the pattern and in the text, as the point to return to.
    if (d < öğeler_.size() && öğeler_[d].tür == Öğe::HerDizi) {
      yıldızDesen = d++;
      yıldızMetin = m;
    } else if (d < öğeler_.size() && öğeler_[d].uyar(metin[m])) {
      ++d;
      ++m;
    } else if (yıldızDesen != SIZE_MAX) {
      // On a mismatch after a star, the star takes one more character and matching restarts just
      // past it. For "*b" on "ab": 'a' fails against 'b', m becomes 1, then 'b' matches.
      d = yıldızDesen + 1;
      m = ++yıldızMetin;
    } else {
      // A mismatch with no star behind it cannot be recovered.
      return false;
    }
  }
  while (d < öğeler_.size() && öğeler_[d].tür == Öğe::HerDizi) ++d;
  // Trailing stars are skipped first, so "ab*" matches "ab".
  return d == öğeler_.size();
}

bool DesenUyarMı(const QString& metin, const QString& desen) {
  return DerlenmişDesen(desen).uyarMı(metin);
}
