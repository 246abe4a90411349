#pragma once

// Colours as the layouts give them: 0x00BBGGRR values (255 = red).

#include <QColor>
#include <cstdint>

// 0x00BBGGRR to QColor and back; a value with the top bit set names a system colour.
QColor RenkDeğerindenRenk(std::uint32_t renk);
std::uint32_t RenktenRenkDeğeri(const QColor& renk);
