#pragma once

// The units a reader reads the Quran in: a sura, a cüz or a page of the Medina Mushaf.  The
// reading window shows one of them, and the reader's place remembers which.

enum class Birim { Sure, Cüz, Sayfa };
