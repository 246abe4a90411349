/*
 * Strips access-key marks from a caption and names the label's buddy with the result.
 */
#include "erisim_adi.h"

#include <QLabel>

QString ErişimAdı(const QString& başlık) {
  QString ad;
  ad.reserve(başlık.size());
  for (qsizetype i = 0; i < başlık.size(); ++i) {
    if (başlık[i] == u'&') {
      // A lone '&' at the end is dropped.
      if (i + 1 >= başlık.size()) break;
      ++i;
    }
    ad += başlık[i];
  }
  return ad;
}

void AdıEtikettenVer(const QLabel* etiket) {
  etiket->buddy()->setAccessibleName(ErişimAdı(etiket->text()));
}
