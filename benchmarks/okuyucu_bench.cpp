// The reader's marks in the reading window: adding a bookmark (Ctrl+D), with the side panel shut
// and open, beside a bare SQLite commit of one row on the same disk; opening the side panel on
// 2,000 bookmarks and 2,000 notes beside a bare list of as many rows; scrolling with the place
// written beside scrolling alone.

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>

#include "depo_acilisi.h"
#include "goruntu_ayarlari.h"
#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"
#include "okuyucu_denetcisi.h"
#include "okuyucu_deposu.h"
#include "okuyucu_sorulari.h"
#include "ortak_depo.h"
#include "veri_oturumu.h"
#include "yan_yana.h"

namespace {

constexpr int Bakara = 2;

QTemporaryDir& klasör() {
  static QTemporaryDir k;
  return k;
}

// A window on Bakara with its own store holding 2,000 bookmarks and 2,000 notes.
OkumaPenceresi& açıkPencere() {
  static OkumaPenceresi* pencere = [] {
    VeriOturumuAç();
    if (GörüntüAyarları.YazıTipiAdı.isEmpty()) GörüntüAyarları.YazıTipiAdı = "DejaVu Sans";
    const QString yol = klasör().filePath(QStringLiteral("okuyucu.sqlite"));
    {
      DepoAçılışı açılış = OkuyucuDeposunuAç(yol);
      OkuyucuVerisi veri;
      const QDateTime t = QDateTime::currentDateTimeUtc();
      for (int sure = 3, ayet = 1; veri.yerİmleri.size() < 2000; ++ayet) {
        if (ayet > 150) ++sure, ayet = 1;
        veri.yerİmleri.append({sure, ayet, QStringLiteral("Yer imi %1").arg(ayet), t});
        veri.notlar.append({sure, ayet, QStringLiteral("Not %1\nikinci satır").arg(ayet), t});
      }
      açılış.depo->Birleştir(veri);
    }
    OrtakDepoYolunuDeğiştir(yol);
    MetinYanıtınıDeğiştir([](QWidget*, const MetinSorusu&) { return std::optional<QString>(""); });
    auto* p = new OkumaPenceresi();
    p->resize(1200, 800);
    p->Göster(Bakara, 1);
    p->show();
    while (!p->windowHandle() || !p->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return p;
  }();
  return *pencere;
}

// Opens or shuts the side panel as Ctrl+B does (its menu item triggered, not only checked).
void panelAç(OkumaPenceresi& p, bool aç) {
  if (p.Okuyucu->Panel->isVisible() != aç) p.Okuyucu->PanelMenüsü->trigger();
  QCoreApplication::processEvents();
}

// One row committed to a SQLite file in WAL mode with full synchronous commits.
struct DüzSqlite {
  sqlite3* db = nullptr;
  int sayı = 0;
  DüzSqlite() {
    sqlite3_open(QFile::encodeName(klasör().filePath(QStringLiteral("duz.sqlite"))).constData(),
                 &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE IF NOT EXISTS t(a INTEGER PRIMARY KEY, b TEXT)",
                 nullptr, nullptr, nullptr);
  }
  ~DüzSqlite() { sqlite3_close(db); }
  void ekle() {
    const QByteArray sql =
        "INSERT OR REPLACE INTO t VALUES (" + QByteArray::number(++sayı % 100) + ", 'x')";
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  }
};

// With the side panel open the new bookmark shows in it too.
void yerİmiEklemeyiÖlç(benchmark::State& durum, bool panelAçık) {
  OkumaPenceresi& p = açıkPencere();
  p.Göster(Bakara, 255);
  panelAç(p, panelAçık);
  DüzSqlite düz;
  YanYanaÖlç(
      durum,
      [&] {
        p.Okuyucu->YerİminiDeğiştir();
        QCoreApplication::processEvents();
      },
      [&] { düz.ekle(); }, ZamanHedefi{0, 8},
      [&] { OrtakOkuyucuDeposu()->YerİminiSil(Bakara, 255); });
  OrtakOkuyucuDeposu()->YerİminiSil(Bakara, 255);
  p.Okuyucu->Yenile();
  if (panelAçık && p.Okuyucu->Panel->Liste->topLevelItemCount() != 4000)
    durum.SkipWithError("the panel does not list the marks");
  panelAç(p, false);
}

// The panel narrows the text, which Qt lays out again down to the verse shown: at the sura's
// start that costs little, deep in Bakara it costs far more than the panel itself.
void paneliAçmayıÖlç(benchmark::State& durum, int ayet) {
  OkumaPenceresi& p = açıkPencere();
  panelAç(p, false);
  p.Göster(Bakara, ayet);
  QTreeWidget düz;
  düz.setColumnCount(3);
  düz.resize(300, 700);
  düz.show();
  YanYanaÖlç(
      durum, [&] { panelAç(p, true); },
      [&] {
        QList<QTreeWidgetItem*> öğeler;
        for (int i = 0; i < 4000; ++i)
          öğeler << new QTreeWidgetItem(
              {QString::number(i), QStringLiteral("ad"), QStringLiteral("tarih")});
        düz.clear();
        düz.addTopLevelItems(öğeler);
        QCoreApplication::processEvents();
      },
      ZamanHedefi{0, 50}, [&] { panelAç(p, false); });
  if (p.Okuyucu->Panel->Liste->topLevelItemCount() != 4000)
    durum.SkipWithError(QStringLiteral("the panel lists %1 marks, not 4,000")
                            .arg(p.Okuyucu->Panel->Liste->topLevelItemCount())
                            .toUtf8()
                            .constData());
}

// The place as the once-a-second timer writes it after a scroll, beside a bare commit of one
// row on the same disk.
void kaydırmadaYeriÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = açıkPencere();
  p.Göster(Bakara, 1);
  QScrollBar* çubuk = p.Metin->verticalScrollBar();
  int yön = 200;
  DüzSqlite düz;
  YanYanaÖlç(
      durum, [&] { p.Okuyucu->YeriYaz(); }, [&] { düz.ekle(); }, ZamanHedefi{0, 8},
      [&] {
        // Far enough for another verse to come to the top.
        if (çubuk->value() + yön > çubuk->maximum() || çubuk->value() + yön < 0) yön = -yön;
        çubuk->setValue(çubuk->value() + yön);
        QCoreApplication::processEvents();
      });
}

const bool kayıtlı = [] {
  YanYanaKaydet("reader_bookmark_add", [](benchmark::State& d) { yerİmiEklemeyiÖlç(d, false); });
  YanYanaKaydet("reader_bookmark_add_panel_open",
                [](benchmark::State& d) { yerİmiEklemeyiÖlç(d, true); });
  YanYanaKaydet("reader_panel_open_4000_marks", [](benchmark::State& d) { paneliAçmayıÖlç(d, 1); });
  YanYanaKaydet("reader_panel_open_4000_marks_at_2_255",
                [](benchmark::State& d) { paneliAçmayıÖlç(d, 255); });
  YanYanaKaydet("reader_place_written_on_scroll", kaydırmadaYeriÖlç);
  return true;
}();

}  // namespace
