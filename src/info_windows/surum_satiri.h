#pragma once

#include <QString>

// "Sürüm " + major + "." + minor + revision: minor and revision run together (2, 0, 5 give 2.05).
QString SürümSatırı(int büyük, int küçük, int revizyon);
