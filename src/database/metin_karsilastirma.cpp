#include "metin_karsilastirma.h"

#include <QStringDecoder>
#include <array>

namespace {

// Most letters of the texts are ASCII: their fold comes from a table, not Unicode's case data.
constexpr std::array<char16_t, 128> AsciiKatlaması = [] {
  std::array<char16_t, 128> t{};
  for (char16_t c = 0; c < 128; ++c) t[c] = c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
  t[u'I'] = u'ı';
  return t;
}();

}  // namespace

QChar Katla(QChar c) {
  if (c.unicode() < AsciiKatlaması.size()) return QChar(AsciiKatlaması[c.unicode()]);
  switch (c.unicode()) {
    case u'İ':
      return QChar(u'i');
    // The keyword box turns a typed apostrophe into ´, while the texts use ' and ’.
    case u'’':
    case u'‘':
    case u'´':
    case u'ʼ':
      return QChar(u'\'');
    // Translation 1 writes the long vowels with a circumflex (kâfir, hakîm), which a Turkish
    // keyboard cannot type: they count as their plain letters, î as the dotted i.
    case u'â':
    case u'Â':
      return QChar(u'a');
    case u'î':
    case u'Î':
      return QChar(u'i');
    case u'û':
    case u'Û':
      return QChar(u'u');
    default:
      return c.toLower();
  }
}

QString Katla(const QString& metin) {
  QString sonuç(metin.size(), Qt::Uninitialized);
  QChar* h = sonuç.data();
  for (const QChar c : metin) *h++ = Katla(c);
  return sonuç;
}

void Utf8Katla(QByteArrayView baytlar, QString& hedef) {
  hedef.resize(baytlar.size());  // UTF-8 never takes fewer bytes than UTF-16 units
  QChar* const baş = hedef.data();
  QChar* h = baş;
  for (qsizetype i = 0; i < baytlar.size();) {
    const auto b = static_cast<unsigned char>(baytlar[i]);
    if (b < AsciiKatlaması.size()) {
      *h++ = QChar(AsciiKatlaması[b]);
      ++i;
      continue;
    }
    // A run of non-ASCII bytes holds whole sequences: an ASCII byte always ends one.
    qsizetype j = i + 1;
    while (j < baytlar.size() && static_cast<unsigned char>(baytlar[j]) >= 0x80) ++j;
    QStringDecoder çözücü(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar* const son = çözücü.appendToBuffer(h, baytlar.sliced(i, j - i));
    for (; h != son; ++h) {
      // Damaged bytes: decode the whole text at once, exactly as Qt does.
      if (h->unicode() == QChar::ReplacementCharacter) {
        hedef = Katla(QString::fromUtf8(baytlar));
        return;
      }
      *h = Katla(*h);
    }
    i = j;
  }
  hedef.resize(h - baş);
}

bool EşitMi(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (Katla(a[i]) != Katla(b[i])) return false;
  return true;
}

bool İleBaşlarMı(const QString& metin, const QString& önek) {
  return önek.size() <= metin.size() && EşitMi(metin.left(önek.size()), önek);
}

QList<int> KatlanmışGeçtiğiYerler(const QString& katlanmışMetin, const QString& katlanmışİfade) {
  QList<int> yerler;
  if (katlanmışİfade.isEmpty()) return yerler;
  for (qsizetype p = katlanmışMetin.indexOf(katlanmışİfade); p >= 0;
       p = katlanmışMetin.indexOf(katlanmışİfade, p + 1))
    yerler << static_cast<int>(p);
  return yerler;
}

QList<int> GeçtiğiYerler(const QString& metin, const QString& ifade) {
  return KatlanmışGeçtiğiYerler(Katla(metin), Katla(ifade));
}
