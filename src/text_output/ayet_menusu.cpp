#include "ayet_menusu.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "kutu_yazdirma.h"
#include "word_aktarimi.h"
#include "zengin_metin_kutusu.h"

AyetMenüsü::AyetMenüsü(QMenu* menü, AyetMenüsüAyarları ayarlar)
    : QObject(menü), menü_(menü), a_(std::move(ayarlar)) {
  QAction* önce = a_.ayarlarÖğesi;
  const auto öğe = [&](const QString& yazı, void (AyetMenüsü::*iş)()) {
    auto* eylem = new QAction(yazı, menü);
    connect(eylem, &QAction::triggered, this, [this, iş] { (this->*iş)(); });
    menü->insertAction(önce, eylem);
    return eylem;
  };
  TümünüSeçMenüsü = öğe(QStringLiteral("Tümünü Seç"), &AyetMenüsü::TümünüSeç);
  TümünüSeçMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  MenüÇizgisi3 = menü->insertSeparator(önce);
  KopyalaMenüsü = öğe(QStringLiteral("Kopyala"), &AyetMenüsü::Kopyala);
  KopyalaMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  YazdırMenüsü = öğe(QStringLiteral("Yazdır"), &AyetMenüsü::Yazdır);
  WordeYapıştırMenüsü = öğe(a_.wordeYapıştırYazısı, &AyetMenüsü::WordeYapıştır);
  if (önce) MenüÇizgisi4 = menü->insertSeparator(önce);
}

void AyetMenüsü::Bağla(ZenginMetinKutusu* kutu) {
  // The box's own English menu never shows; a right click does not take the focus, so the
  // menu acts on the box that last had it.
  kutu->setContextMenuPolicy(Qt::PreventContextMenu);
  kutu->setFocusPolicy(Qt::TabFocus);
  kutu->viewport()->installEventFilter(this);
  kutu->installEventFilter(this);
}

namespace {
// The keys that open a context menu on Linux desktops: the Menu key and Shift+F10.
bool MenüTuşu(const QKeyEvent& tuş) {
  const Qt::KeyboardModifiers değiştirici = tuş.modifiers() & ~Qt::KeypadModifier;
  return (tuş.key() == Qt::Key_Menu && değiştirici == Qt::NoModifier) ||
         (tuş.key() == Qt::Key_F10 && değiştirici == Qt::ShiftModifier);
}
}  // namespace

bool AyetMenüsü::eventFilter(QObject* nesne, QEvent* olay) {
  if (qobject_cast<QTextEdit*>(nesne)) {
    auto* kutu = static_cast<ZenginMetinKutusu*>(nesne);
    // Some platforms turn the Menu key into a context-menu request as well as a key press;
    // the key press alone opens the menu, so that it opens once.
    if (olay->type() == QEvent::ContextMenu)
      return static_cast<QContextMenuEvent*>(olay)->reason() != QContextMenuEvent::Mouse;
    if (olay->type() != QEvent::KeyPress || !MenüTuşu(*static_cast<QKeyEvent*>(olay))) return false;
    Aç(İmleçYeri(*kutu));
    return true;
  }
  if (olay->type() != QEvent::MouseButtonPress) return false;
  auto* fare = static_cast<QMouseEvent*>(olay);
  auto* alan = static_cast<QWidget*>(nesne);
  if (fare->button() == Qt::LeftButton) {
    alan->parentWidget()->setFocus(Qt::MouseFocusReason);
    return false;
  }
  if (fare->button() != Qt::RightButton) return false;
  Aç(alan->mapToGlobal(fare->position().toPoint()));
  return true;
}

QPoint AyetMenüsü::İmleçYeri(const ZenginMetinKutusu& kutu) {
  // Under the caret, kept inside the visible text area when the caret is scrolled away.
  const QRect alan = kutu.viewport()->rect();
  const QRect imleç = kutu.cursorRect();
  const QPoint yer(std::clamp(imleç.left(), alan.left(), alan.right()),
                   std::clamp(imleç.bottom() + 1, alan.top(), alan.bottom()));
  return kutu.viewport()->mapToGlobal(yer);
}

void AyetMenüsü::Aç(const QPoint& küreselYer) {
  const bool seçiliVar = a_.hedefKutu()->SelLength() != 0;
  KopyalaMenüsü->setEnabled(seçiliVar);
  WordeYapıştırMenüsü->setEnabled(seçiliVar);
  menü_->exec(küreselYer);
}

void AyetMenüsü::TümünüSeç() {
  ZenginMetinKutusu* kutu = a_.hedefKutu();
  kutu->SetSelStart(0);
  kutu->SetSelLength(static_cast<int>(kutu->Text().size()));
}

void AyetMenüsü::Kopyala() {
  QClipboard* pano = QApplication::clipboard();
  pano->clear();
  pano->setText(a_.hedefKutu()->SelText());
}

void AyetMenüsü::Yazdır() { ::Yazdır(*a_.yazdırKutusu, a_.sureBaşlığı, a_.hedefKutu()->Text()); }

void AyetMenüsü::WordeYapıştır() { ::WordeYapıştır(a_.sureBaşlığı(), a_.hedefKutu()->SelText()); }
