#pragma once

// The result window's texts that depend on the search.

#include <QString>

// "\"phrase\" ifadesinin geçtiği N sure bulundu!"
QString SonuçBaşlığı(const QString& ifade, int sureSayısı);
// The verse box's label with the searched translation's name; çeviri is 0 or 1.
QString AyetMetniEtiketi(int çeviri);
