#pragma once

// The pattern language of LIKE: "*" any run, "?" one character, "#" one digit, "[list]" and
// "[!list]" (with ranges a-z), everything else literal; compared with the program's fold.

#include <QString>

bool DesenUyarMı(const QString& metin, const QString& desen);
