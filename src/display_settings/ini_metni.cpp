/*
 * Builds the settings file's bytes from a flat map of keys to text values. IniMetni splits each
 * key at its first slash into a section and a key and groups them in sorted maps. It then writes
 * each section header and its key=value lines through anahtarYaz and değerYaz, which do all the
 * escaping into one growing byte array.
 */
#include "ini_metni.h"

namespace {

const char Onaltılık[] = "0123456789ABCDEF";

bool onaltılıkMı(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// As QSettings escapes a key: letters, digits, _ - . stay; / becomes \; the rest %XX or %UXXXX.
void anahtarYaz(const QString& anahtar, QByteArray& çıktı) {
  // Example: the section "Görüntü" becomes "G%F6r%FCnt%FC", and "ı" (U+0131) becomes "%U0131".
  for (const QChar c : anahtar) {
    const char16_t u = c.unicode();
    if (u == u'/') {
      çıktı += '\\';
    } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'_' || u == u'-' || u == u'.') {
      çıktı += static_cast<char>(u);
    } else if (u <= 0xFF) {
      çıktı += '%';
      çıktı += Onaltılık[u / 16];
      çıktı += Onaltılık[u % 16];
    } else {
      çıktı += "%U";
      // Four hex digits, most significant first, from shifts of 12, 8, 4 and 0.
      for (int kaydır = 12; kaydır >= 0; kaydır -= 4) çıktı += Onaltılık[(u >> kaydır) & 0xF];
    }
  }
}

// Always quoted, so that commas, semicolons and edge blanks stay text; a leading @ is doubled,
// since QSettings reads "@..." as a typed value.
void değerYaz(const QString& değer, QByteArray& çıktı) {
  // Example: "@x" is written as "@@x" in quotes.
  const QString metin = değer.startsWith(u'@') ? u'@' + değer : değer;
  çıktı += '"';
  for (qsizetype i = 0; i < metin.size(); ++i) {
    const char16_t u = metin.at(i).unicode();
    switch (u) {
      case u'"':
        çıktı += "\\\"";
        break;
      case u'\\':
        çıktı += "\\\\";
        break;
      case u'\n':
        çıktı += "\\n";
        break;
      case u'\r':
        çıktı += "\\r";
        break;
      case u'\t':
        çıktı += "\\t";
        break;
      default:
        // Control characters with no short escape become \x and four hex digits, e.g. U+0001 gives
        // \x0001.
        if (u < 0x20 || u == 0x7F) {
          çıktı += "\\x";
          for (int kaydır = 12; kaydır >= 0; kaydır -= 4) çıktı += Onaltılık[(u >> kaydır) & 0xF];
          // A hex escape runs on over every hex digit: a quote break ends it.
          if (i + 1 < metin.size() && onaltılıkMı(metin.at(i + 1))) çıktı += "\"\"";
        } else {
          // Characters from 0x80 upward go out as UTF-8, one UTF-16 unit at a time.
          çıktı += QStringView(metin).mid(i, 1).toUtf8();
        }
    }
  }
  çıktı += '"';
}

}  // namespace

QByteArray IniMetni(const QMap<QString, QString>& değerler) {
  // QMap keeps both sections and keys sorted, so the output order depends only on the keys, not on
  // insertion.
  QMap<QString, QMap<QString, QString>> bölümler;
  for (auto it = değerler.cbegin(); it != değerler.cend(); ++it) {
    // Only the first slash splits; any later slash stays in the key and is written by anahtarYaz
    // as a backslash.
    const qsizetype bölü = it.key().indexOf(u'/');
    if (bölü < 0)
      bölümler[QStringLiteral("General")].insert(it.key(), it.value());
    else
      bölümler[it.key().left(bölü)].insert(it.key().mid(bölü + 1), it.value());
  }
  QByteArray çıktı;
  for (auto bölüm = bölümler.cbegin(); bölüm != bölümler.cend(); ++bölüm) {
    // A blank line separates sections, but none comes before the first.
    if (!çıktı.isEmpty()) çıktı += '\n';
    çıktı += '[';
    anahtarYaz(bölüm.key(), çıktı);
    çıktı += "]\n";
    for (auto it = bölüm->cbegin(); it != bölüm->cend(); ++it) {
      anahtarYaz(it.key(), çıktı);
      çıktı += '=';
      değerYaz(it.value(), çıktı);
      çıktı += '\n';
    }
  }
  return çıktı;
}
