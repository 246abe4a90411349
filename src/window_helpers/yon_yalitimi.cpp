/*
 * Wraps a phrase in Unicode isolate marks only when one of its characters has a bidirectional
 * class that can reorder the surrounding text; phrases made only of other characters come back
 * unchanged.
 */
#include "yon_yalitimi.h"

#include <algorithm>

namespace {

bool SırayıEtkiler(QChar c) {
  switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
    case QChar::DirB:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString YönüYalıt(const QString& ifade) {
  if (std::none_of(ifade.begin(), ifade.end(), SırayıEtkiler)) return ifade;
  return QChar(0x2068) + ifade + QChar(0x2069);
}
