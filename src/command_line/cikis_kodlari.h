#pragma once

// The terminal's exit codes, the same for every command, as grep gives them.

inline constexpr int ÇıkışTamam = 0;         // done: found, written, answered
inline constexpr int ÇıkışBulunamadı = 1;    // the search found nothing
inline constexpr int ÇıkışKullanılamaz = 2;  // a wrong argument, or data that cannot be read
