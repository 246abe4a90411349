#pragma once

// Reading the terminal's arguments: a search, or verses by reference.

#include <QString>
#include <QStringList>
#include <optional>

#include "ayet_referansi.h"
#include "mushaf_yerleri.h"

struct Aramaİsteği {
  QString ifade;
  int çeviri = 0;                     // 0 or 1, as everywhere in the program
  int sure = 0;                       // 0: all suras
  std::optional<AyetReferansı> ayet;  // set: print these verses instead of searching
  bool arapça = false;                // the verses' Arabic text instead of a translation
  bool biçimler = false;              // every form of the phrase's words
  std::optional<Birim> birim;         // --cuz or --sayfa: print that unit's verses
  QString birimNo;                    // as written; its range is the data's
  bool yer = false;                   // --yer: the verses' cüz and page instead of their text
};

// The terminal usage, printed by --yardim and after a wrong argument.
inline const char* const AramaKullanımı =
    R"(Kullanım: selvaran --ara İFADE [--bicimler] [--ceviri 1|2] [--sure N]
          selvaran --ayet AYET [--ceviri 1|2 | --arapca | --yer]
          selvaran --cuz N | --sayfa N [--ceviri 1|2 | --arapca]
          selvaran --yardim | --surum

  --ara İFADE    İfadenin geçtiği ayetleri yazar (en az 2 harf). Büyük küçük harf,
                 şapkalı harfler (â, î, û) ve kesme işaretleri ayırt edilmez.
                 Arapça harflerle yazılan ifade Arapça metinde aranır; harekeler ve
                 hemze sayılmaz, günümüz yazılışı Kuran'ın yazılışını bulur
                 ("يا أيها الذين آمنوا" يَٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُوٓاْ yazılışını da bulur)
                 ve satırlara ayetin Arapça metni yazılır.
  --bicimler     --ara ile: kelimeleri bütün biçimleriyle arar ("kalp" kalbi,
                 kalplerini, kalbleri yazılışlarını da bulur).
  --ayet AYET    Ayetleri yazar. AYET: 2:255 (bir ayet), 2:255-257 (ayet aralığı),
                 112 (bütün sure). Numara yerine sure adı da olur: Bakara:255,
                 bakara, İhlas; tek bir sureye uyan ilk harfler yeter.
  --cuz N        N. cüzün ayetlerini yazar (1 ile 30 arası), sure sınırlarını aşarak.
  --sayfa N      Medine Mushafının N. sayfasındaki ayetleri yazar (1 ile 604 arası).
  --arapca       --ayet, --cuz ya da --sayfa ile: çeviri yerine ayetlerin Arapça
                 metnini yazar.
  --yer          --ayet ile: her ayetin yerini yazar: sure|ayet|cüz|sayfa.
  --ceviri 1|2   1: Lemirat Çevirisi (olağan), 2: Diyanet İşleri Başkanlığı Çevirisi.
  --sure N       Yalnızca N numaralı surede arar (1 ile 114 arası).
  --yardim       Bu açıklamayı yazar (--help de olur).
  --surum        Programın sürümünü yazar (--version de olur).

Her ayet bir satırdır: sure|ayet|metin. Çıkış kodu 0: yazıldı, 1: ifade bulunamadı,
2: yanlış kullanım, kullanılamayan veritabanı ya da yazılamayan çıktı. Argümansız
başlatılan program penceresini açar; Qt'nin kendi seçenekleri (-platform, -style ...)
pencereyle geçerlidir.)";

// The request, or nothing with a Turkish message in hata.
std::optional<Aramaİsteği> AramaİsteğiniOku(const QStringList& args, QString& hata);
