#ifndef MOLVIK_PLAYER_POSITION_TEXT_H
#define MOLVIK_PLAYER_POSITION_TEXT_H

#include <cstdint>
#include <string>

// The time label's text for a play position in milliseconds: whole minutes
// with at least two digits (no upper limit), a colon, and whole seconds within
// the minute as two digits. Cut to whole seconds, never rounded up.
std::string playPositionText(std::uint32_t milliseconds);

#endif
