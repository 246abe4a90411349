#pragma once

// Printing a verse box's whole text under the sura heading, straight to the default printer.

#include <QString>
#include <functional>

class ZenginMetinKutusu;

// Fills the hidden print box: the heading in bold up to its last character, an empty line, then
// the text in regular weight, all in the fixed print font.
void YazdırKutusunuDoldur(ZenginMetinKutusu& yazdırKutusu, const QString& başlık,
                          const QString& metin);

// No default printer: the centred critical message and nothing else.  Any other failure is
// silent.  The heading is read only once a printer is known.
void Yazdır(ZenginMetinKutusu& yazdırKutusu, const std::function<QString()>& başlık,
            const QString& metin);
