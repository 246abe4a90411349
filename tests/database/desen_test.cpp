/*
 * Checks DesenUyarMı case by case against a table of texts and patterns: * and ? wildcards, # for
 * one digit, and bracket sets with ranges and ! negation, while % and _ are plain characters.
 */
#include <gtest/gtest.h>

#include "desen.h"

TEST(Desen, DilinÖğeleri) {
  struct Durum {
    const char* metin;
    const char* desen;
    bool uyar;
  };
  // An unclosed [ is literal, [] matches no character, and case folds the Turkish way, so ışı
  // finds IŞI.
  const Durum durumlar[] = {
      {"Rahman", "*ahm*", true},
      {"Rahman", "R?hman", true},
      {"Rahman", "R?man", false},
      {"a1b", "a#b", true},
      {"aXb", "a#b", false},
      {"cat", "[bc]at", true},
      {"hat", "[bc]at", false},
      {"hat", "[!bc]at", true},
      {"m", "[a-z]", true},
      {"5", "[a-z]", false},
      {"a*b", "a[*]b", true},
      {"axb", "a[*]b", false},
      {"a?b", "*[?]*", true},
      {"ab", "*[?]*", false},
      {"x#", "x[#]", true},
      {"[x]", "[[]x]", true},
      {"100%", "*0%", true},
      {"a_b", "a_b", true},
      {"acb", "a_b", false},
      {"", "*", true},
      {"", "?", false},
      {"aaa", "*aa", true},
      {"abcabd", "*ab?", true},
      {"IŞIK", "*ışı*", true},
      {"istanbul", "İST*", true},
      {"ab", "a[]b", true},
      {"a[b", "a[b", true},
      {"mississippi", "*s*s*p*", true},
      {"mississippi", "*s*s*x*", false},
  };
  // A failure prints the pair as text LIKE pattern.
  for (const auto& d : durumlar)
    EXPECT_EQ(DesenUyarMı(QString::fromUtf8(d.metin), QString::fromUtf8(d.desen)), d.uyar)
        << d.metin << " LIKE " << d.desen;
}
