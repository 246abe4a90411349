// The settings file the program writes itself reads back through QSettings value for value,
// whatever the text holds.

#include "ini_metni.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "guvenli_yazim.h"

namespace {

// Each value is picked to trip up an INI writer. They include inner and outer spaces, quotes,
// backslashes, the characters ;, = and #, an @ByteArray prefix, newlines, tabs, control
// characters, Arabic text and an empty string. Keys come both with and without a group.
TEST(IniMetni, HerDeğerQSettingsİleAynenOkunur) {
  const QMap<QString, QString> değerler{
      {"Ayarlar/Sol", "1234"},
      {"Ayarlar/Yazi Tipi", QStringLiteral("DejaVu Şans Çığ")},
      {"Ayarlar/Okuma Metinleri", "1,2,arapca"},
      {"Ayarlar/Noktali", "a;b=c # d"},
      {"Ayarlar/Tirnak", "\"alıntı\" ve \\ters\\"},
      {"Ayarlar/Kenar", "  boşluk  "},
      {"Ayarlar/Et", "@ByteArray(x)"},
      {"Ayarlar/Satir", "bir\nüç\r\tdört"},
      {"Ayarlar/Denetim", QString("a") + QChar(1) + "b" + QChar(0x1f) + "9"},
      {"Ayarlar/Arapca", QStringLiteral("بِسۡمِ ٱللَّهِ")},
      {"Ayarlar/Bos", ""},
      {"Okuma/Sure", "2"},
      {"Kok", "genel"},
  };
  QTemporaryDir klasör;
  const QString yol = klasör.filePath("deneme.ini");
  ASSERT_TRUE(DosyayıGüvenleYaz(yol, IniMetni(değerler)).tamamMı());
  const QSettings okunan(yol, QSettings::IniFormat);
  ASSERT_EQ(okunan.status(), QSettings::NoError);
  // Equal counts show the writer neither added nor lost a key.
  EXPECT_EQ(okunan.allKeys().size(), değerler.size());
  for (auto it = değerler.cbegin(); it != değerler.cend(); ++it) {
    const QVariant değer = okunan.value(it.key());
    // The type check catches values QSettings would read as something else, such as
    // "@ByteArray(x)".
    EXPECT_EQ(değer.typeId(), QMetaType::QString) << it.key().toStdString();
    EXPECT_EQ(değer.toString(), it.value()) << it.key().toStdString();
  }
}

TEST(IniMetni, AnahtarlarQtGibiKaçırılır) {
  const QByteArray metin = IniMetni({{"Ayarlar/Son Sure", "3"}});
  // The space in the key becomes %20 and the value is written in quotes.
  EXPECT_EQ(metin, "[Ayarlar]\nSon%20Sure=\"3\"\n");
}

}  // namespace
