/*
 * Checks the text helpers that need no printer: the sure heading and its joining with a body, the
 * plain ODT writer read back by the ODT reader, and the Word launch error text with its errno
 * lookup. Each test loops over a table of cases and names the failing case in its message.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cerrno>
#include <cstring>

#include "duz_odt.h"
#include "odt_okuma.h"
#include "sure_basligi.h"
#include "word_aktarimi.h"

namespace {

TEST(SureBaşlığı, AdİnişSırasıVeKurandakiSırası) {
  struct Durum {
    QString ad, iniş, kuran, beklenen;
  };
  const Durum durumlar[] = {
      {"Fatiha", "5", "1", "Fatiha (5/1)"},
      {"Al-i İmran", "89", "3", "Al-i İmran (89/3)"},
      {"Nas", "21", "114", "Nas (21/114)"},
      {"", "", "", " (/)"},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(SureBaşlığı(d.ad, d.iniş, d.kuran), d.beklenen) << d.beklenen.toStdString();
}

TEST(SureBaşlığı, BaşlıklıMetinBirBoşSatırlaAyrılır) {
  EXPECT_EQ(BaşlıklıMetin("Nas (21/114)", "De ki"), QStringLiteral("Nas (21/114)\n\nDe ki"));
  // An empty body still keeps the blank line after the heading.
  EXPECT_EQ(BaşlıklıMetin("Nas (21/114)", ""), QStringLiteral("Nas (21/114)\n\n"));
}

TEST(DüzOdt, MetinOkununcaAynenGeriGelir) {
  const QString durumlar[] = {
      "Fatiha (5/1)\n\nHamd, âlemlerin Rabbi Allah'a mahsustur.",
      "a < b && c > \"d\" ' ]]> <text:p>",
      "  iki başta,  ikişer   arada ve sonda  ",
      "\tsekme\tve\nsatır\n\nboş satır",
      "Şeytan’ın, ğ ü ş ı İ ö ç 😀",
      "",
  };
  for (const QString& metin : durumlar)
    EXPECT_EQ(OdtMetni(DüzOdtBelgesi(metin)), metin) << metin.toStdString();
}

// Each Arabic line is a right-to-left paragraph of its own; the text reads back unchanged.
TEST(DüzOdt, ArapçaSatırlarSağdanSolaParagraflardır) {
  // A non-breaking space and an end-of-verse sign with an Arabic-Indic digit ride in the same line
  // as the letters.
  const QString arapça = QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ\u00A0\u06DD٢");
  const QString durumlar[] = {
      "Fatiha (5/1)\n\nFatiha 1:2\n" + arapça + "\nHamd, âlemlerin Rabbi Allah'a mahsustur.",
      arapça,
      arapça + "\n" + arapça,
      arapça + "\n\n" + arapça + "\n",
      "\n" + arapça + "\n\n  iki\tsatır\n",
  };
  for (const QString& metin : durumlar) {
    const QByteArray belge = DüzOdtBelgesi(metin);
    EXPECT_EQ(OdtMetni(belge), metin) << metin.toStdString();
    // Each Arabic line is one styled paragraph, so the number of arapça occurrences equals the
    // number of Arapca paragraphs; arapça + "\n\n" + arapça + "\n" expects 2.
    EXPECT_EQ(belge.count("<text:p text:style-name=\"Arapca\">"), metin.count(arapça))
        << belge.data();
    EXPECT_TRUE(belge.contains("style:writing-mode=\"rl-tb\"")) << belge.data();
    EXPECT_TRUE(belge.contains("style:font-name-complex=\"Amiri Quran\"")) << belge.data();
  }
}

TEST(DüzOdt, XmlinTaşıyamadığıKarakterlerAtılır) {
  // U+0001, the noncharacter U+FFFF and a carriage return are all dropped, so the reader returns
  // "abcd".
  const QString metin = QStringLiteral("a") + QChar(0x01) + "b" + QChar(0xFFFF) + "c\rd";
  EXPECT_EQ(OdtMetni(DüzOdtBelgesi(metin)), QStringLiteral("abcd"));
}

TEST(DüzOdt, DüzMetinBelgesiOlarakTanınır) {
  const QByteArray belge = DüzOdtBelgesi("x");
  EXPECT_TRUE(belge.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << belge.data();
  EXPECT_TRUE(belge.contains("office:mimetype=\"application/vnd.oasis.opendocument.text\""));
  // The body opens directly with the first paragraph, with no whitespace between the elements.
  EXPECT_TRUE(belge.contains("<office:body><office:text><text:p>x</text:p>")) << belge.data();
}

TEST(WordAktarımı, HataMetniKodVeAçıklamayıAyrıBloklardaVerir) {
  EXPECT_EQ(WordHataMetni(2, "execv: No such file or directory"),
            QStringLiteral("Aşağıdaki hata nedeniyle Word başlatılamadı!\r\n\r\nHata Kodu: 2"
                           "\r\n\r\nHata Mesajı: execv: No such file or directory"));
  // Blocks are separated by CRLF pairs, and a negative code prints with its minus sign.
  EXPECT_EQ(WordHataMetni(-5, "x"),
            QStringLiteral("Aşağıdaki hata nedeniyle Word başlatılamadı!\r\n\r\nHata Kodu: -5"
                           "\r\n\r\nHata Mesajı: x"));
}

TEST(WordAktarımı, SistemHataKoduAçıklamadanBulunur) {
  // The messages are built with the platform's own strerror, so the test does not depend on their
  // wording; unmatched text and empty text both give 0.
  const struct {
    QString metin;
    int kod;
  } durumlar[] = {
      {"execv: " + QString::fromLocal8Bit(std::strerror(ENOENT)), ENOENT},
      {"execv: " + QString::fromLocal8Bit(std::strerror(ENOEXEC)), ENOEXEC},
      {QString::fromLocal8Bit(std::strerror(EACCES)), EACCES},
      {"execv: bilinmeyen bir şey", 0},
      {"", 0},
  };
  for (const auto& d : durumlar) EXPECT_EQ(SistemHataKodu(d.metin), d.kod) << d.metin.toStdString();
}

}  // namespace
