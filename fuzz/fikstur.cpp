/*
 * Builds the shared fixture with static locals, so each piece is made once per process: FiksturuAç
 * creates a temporary folder, writes a workgroup file and a data file with the program's own
 * writer from the same sura and verse tables the targets compare against, then opens the program's
 * connection to it. A change to either table therefore changes the data and the expected answers
 * together.
 */
#include "fikstur.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "baglanti.h"
#include "kimlik.h"
#include "veri_yazici.h"

QString Utf8Metin(const uint8_t* veri, size_t boyut) {
  return QString::fromUtf8(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boyut));
}

void Bulgu(const char* ne, const QString& ayrıntı) {
  std::fprintf(stderr, "BULGU: %s\n%s\n", ne, ayrıntı.toUtf8().constData());
  std::abort();
}

const std::vector<FiksturAyeti>& FiksturAyetleri() {
  // The last text holds a NUL in the middle; it is built with QChar(0) because a string literal
  // would end at the NUL.
  static const std::vector<FiksturAyeti> ayetler{
      {1, 1, {"Rahmân ve Rahîm olan Allah'ın adıyla.", "Esirgeyen, bağışlayan Allah’ın adıyla."}},
      {1, 2, {"Hamd, âlemlerin Rabbi Allah'a mahsustur.", "IĞDIR İSTANBUL ıiIİ çÇşŞğĞöÖüÜ"}},
      {1, 3, {"yüzde 50% indirim_yok \"tırnak\" [köşe] *yıldız*", "?soru? #diyez# 1#2 ab]c"}},
      {1, 4, {"a*b?c#d[e]f!g-h [!a-z] [] [[ ]]", "' OR 1=1 -- ; DROP TABLE x; ´ʼ‘"}},
      {1, 5, {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "Ey iman edenler! Kitab’ı okuyun."}},
      {3, 1, {"Işık ışık ISIK isik İŞİK 0123456789", "satır\tsekme\nyeni satır \\ ters"}},
      {3, 2, {"K Kelvin, Ａ tam genişlik, i̇ birleşik, 😀 yüz", "'' çift tırnak '''"}},
      {3, 3, {"%_ SQL joker; [x] -- yorum /* blok */", "Mûsâ, Îsâ, Hûd; sure: 2:255"}},
      {3, 4, {QString("boş") + QChar(0) + "karakter", "sonuncu"}},
  };
  return ayetler;
}

const std::vector<int>& FiksturSureleri() {
  // Sura 2 is the one with no verses in the table.
  static const std::vector<int> sureler{1, 2, 3};
  return sureler;
}

const QString& FiksturuAç() {
  // Static so the folder, and the file in it, stay until the process ends.
  static QTemporaryDir dizin;
  static const QString yol = [] {
    const QString klasör = dizin.path() + "/";
    const Kimlik kimlik{"admin", "fuzz-yönetici", "Inpzvpt", "fuzz-program", "42", "fuzz veri"};
    // Order matters: the workgroup file comes first, the writer is finished before the connection
    // opens the file.
    ÇalışmaGrubuOluştur(klasör + "Zedoz", kimlik.yöneticiParolası);
    VeritabanıYazıcısı yazıcı(klasör + "Zedoz.mde", kimlik.veritabanıParolası);
    for (int sure : FiksturSureleri())
      yazıcı.SureEkle(sure, 4 - sure, QString("Sure %1").arg(sure));
    for (const auto& a : FiksturAyetleri()) yazıcı.AyetEkle(a.sure, a.ayet, a.metin[0], a.metin[1]);
    yazıcı.Bitir();
    BağlantıyıAç(klasör, kimlik);
    return klasör + "Zedoz.mde";
  }();
  return yol;
}
