#pragma once

// The reader's notes searched as the Quran's texts are: an Arabic phrase the Arabic way, any
// other the Turkish way, as written or in every form of its words.

#include <QList>
#include <QString>

#include "okuyucu_kayitlari.h"
#include "tum_metinlerde_arama.h"

// The verses whose note holds the phrase, in the notes' order, each as a hit of source kaynak
// whose sıra is the note's place in notlar.
QList<Bulgu> NotlardaAra(const QList<AyetNotu>& notlar, const QString& ifade, bool biçimler,
                         const BiçimSözlüğü& sözlük, int kaynak);
// (start, length) of every hit of the phrase in a note's text.
QList<std::pair<int, int>> NottaGeçtiğiAralıklar(const QString& metin, const QString& ifade,
                                                 bool biçimler, const BiçimSözlüğü& sözlük);
