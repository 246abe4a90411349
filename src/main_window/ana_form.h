#pragma once

// The program's main window: sura and verse navigation, the two verse boxes and the searches.
// Controls carry the names of the layout; handlers are ordinary methods wired with lambdas.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

#include "giris_adimlari.h"

class BulSonucuFormu;
class OkumaPenceresi;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class ZenginMetinKutusu;

class AnaForm : public QMainWindow {
 public:
  explicit AnaForm(QWidget* üst = nullptr);
  ~AnaForm() override;

  // Controls.
  std::array<QLabel*, 11> Etiket{};
  std::array<QGroupBox*, 5> Çerçeve{};
  std::array<QWidget*, 5> Altlık{};
  QListWidget* SureListesi = nullptr;
  QRadioButton* KurandakiSırayaGöreSeçeneği = nullptr;
  QRadioButton* İnişSırasınaGöreSeçeneği = nullptr;
  QLineEdit* AdaGöreSureBulKutusu = nullptr;
  QComboBox* NoyaGöreSureBulKutusu = nullptr;
  QLabel* KurandakiSırasıEtiketi = nullptr;
  QLabel* İnişSırasıEtiketi = nullptr;
  QLabel* AyetSayısıEtiketi = nullptr;
  QListWidget* AyetListesi = nullptr;
  QLineEdit* AyetBulKutusu = nullptr;
  std::array<ZenginMetinKutusu*, 2> AyetMetniKutusu{};
  ZenginMetinKutusu* YazdırKutusu = nullptr;
  QRadioButton* ÇeviriSeçeneği1 = nullptr;
  QRadioButton* ÇeviriSeçeneği2 = nullptr;
  QLineEdit* AnahtarSözcüğeGöreBulKutusu = nullptr;
  QPushButton* BulButonu = nullptr;
  QPushButton* TemizleButonu = nullptr;
  QPushButton* TümSurelerdeBulButonu = nullptr;
  QPushButton* ÇıkışButonu = nullptr;
  QTimer* Sınırla = nullptr;

  // Menus.
  QMenu* ProgramMenüsü = nullptr;
  QAction* OkumaPenceresiMenüsü = nullptr;
  QAction* AyarlarMenüsü = nullptr;
  QAction* MenüÇizgisi1 = nullptr;
  QAction* ÇıkışMenüsü = nullptr;
  QMenu* YardımMenüsü = nullptr;
  QAction* HataBildirmeMenüsü = nullptr;
  QAction* HakkındaMenüsü = nullptr;
  QMenu* SağMenü = nullptr;  // the verse boxes' context menu, never in the menu bar
  QAction* AyarlarMenüsü1 = nullptr;

  // Window state.
  std::uint8_t SıralamaSeçimi = 0;  // 1 Quran order, 2 order of revelation
  std::uint8_t EtkinMetinKutusu = 0;
  bool AramaSonucuModu = false;
  std::uint8_t ArananÇeviri = 0;

  // Life.
  void Yükle();
  void Etkinleştir();
  void SınırlaZamanlayıcısı();
  void ÇıkışSorusu();

  // Sura navigation.
  void SureListesiniDoldur(int sıralama);
  void SureSeçildi();
  void AdaGöreSureBul();
  void NoyaGöreSureBul(int sıra);
  void AyetBul();
  void SureSeç(int sıra);
  void AyetSeç(int sıra);

  // Verse display.
  void AyetSeçildi();

  // Keyword area.
  void AnahtarSözcükDeğişti();
  void SuredeBul();
  void Temizle();
  void TümSurelerdeBul();

  // Menu items whose windows come with their own changes.
  void AyarlarıAç();
  void HataBildirmeyiAç();
  void HakkındayıAç();

  // The reading window: opened (or brought forward) by its menu item, told of every verse
  // shown here, and choosing here the verses its reader chooses.
  void OkumaPenceresiniAç();
  OkumaPenceresi* OkumaPenceresiNesnesi() const;
  void OkumaPenceresineBildir();
  void OkumadanAyetSeç(int sure, int ayet);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;

 private:
  void SolYarıyıKur(QWidget* merkez);
  void BilgiÇerçevesiniKur(QWidget* merkez);
  void AyetÇerçevesiniKur(QWidget* merkez);
  void BulÇerçevesiniKur(QWidget* merkez);
  void MenüleriKur();
  void SağMenüyüKur();
  void SekmeSırasınıKur();
  void BağlantılarıKur();
  void OlaylarıDinle();

  bool TuşBasıldı(QObject* nesne, QKeyEvent* olay);
  bool AnahtarSözcükTuşu(QKeyEvent* olay);
  bool AdKutusuTuşu(QKeyEvent* olay);
  bool AyetKutusuTuşu(QKeyEvent* olay);
  void OdakDeğişti(QObject* nesne, bool geldi);
  QLabel* OdakEtiketi(QObject* nesne) const;
  bool EnterİleİlerlerMi(QObject* nesne) const;

  void KapanışAdımları();

  bool ilkGösterimOldu_ = false;
  BulSonucuFormu* sonuçPenceresi_ = nullptr;  // made by the first search in all suras
  QPointer<OkumaPenceresi> okumaPenceresi_;   // a window of its own, gone when closed
};

// The start-up steps of the main window: building it, then loading and showing it; once shown
// it lives until the process ends.
AnaPencereAdımları AnaFormAdımları();
// Both steps at once.
void AnaFormuGöster();
