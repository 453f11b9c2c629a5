#include "player/position_text.h"

std::string playPositionText(std::uint32_t milliseconds)
{
    // Built digit group by digit group from one reading, in unsigned 32-bit
    // arithmetic, so that counts past 2^31 still show positive minutes and the
    // minutes keep their leading zero below ten.
    const std::uint32_t p = milliseconds;
    std::string text = std::to_string(p / 600000u);
    text += std::to_string((p / 60000u) % 10u);
    text += ':';
    text += std::to_string((p / 10000u) % 6u);
    text += std::to_string((p / 1000u) % 10u);
    return text;
}
