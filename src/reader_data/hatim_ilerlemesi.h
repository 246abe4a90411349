#pragma once

// A hatim's progress, from the cüz and pages marked read: a cüz marked read counts all its
// pages, a cüz whose pages are all marked counts as read, and the hatim is done when every
// page is read.

#include <QList>
#include <QSet>

#include "okuyucu_kayitlari.h"

QSet<int> OkunanSayfalar(const Hatim& hatim);
bool CüzOkunduMu(const Hatim& hatim, int cüz);
int OkunanCüzSayısı(const Hatim& hatim);
bool HatimBittiMi(const Hatim& hatim);
// "Hatim: 12 / 30 cüz · 247 / 604 sayfa"
QString İlerlemeMetni(const Hatim& hatim);

// Today's portion toward the goal: the remaining cüz (as they stood when the day began) shared
// evenly over the days left, today included, the first ones today.  Empty without a goal or
// when all is read.
QList<int> BugününCüzleri(const Hatim& hatim, const QDate& bugün);
// "Bugün: 14. cüz", "Bugün: 14., 15. cüz"; empty when there is no portion.
QString BugünMetni(const Hatim& hatim, const QDate& bugün);

// The hatim being read: the last one started that is not done.
const Hatim* SüregelenHatim(const QList<Hatim>& hatimler);
