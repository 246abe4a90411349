#pragma once

// The Quran's own counts, the same in every window, the terminal and the data builder.

inline constexpr int SureSayısı = 114;
