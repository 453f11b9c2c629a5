/*
 * Checks that playPositionText turns milliseconds into whole minutes and seconds, both truncated,
 * with at least two minute digits and no cap on them.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "player/position_text.h"

TEST(PlayPositionText, ShowsWholeMinutesAndSecondsCutNotRounded)
{
    // Example: UINT32_MAX ms is 4294967 whole seconds, which is 71582 minutes and 47 seconds.
    const struct
    {
        std::uint32_t milliseconds;
        const char* text;
    } cases[] = {
        {0u, "00:00"},
        {999u, "00:00"},
        {1000u, "00:01"},
        {59999u, "00:59"},
        {60000u, "01:00"},
        {61500u, "01:01"},
        {599999u, "09:59"},
        {600000u, "10:00"},
        {3600000u, "60:00"},
        {5999999u, "99:59"},
        {6000000u, "100:00"},
        {60000000u, "1000:00"},
        // At and past 2^31 the count is still unsigned: positive minutes.
        {2147483648u, "35791:23"},
        {3000000000u, "50000:00"},
        {UINT32_MAX, "71582:47"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playPositionText(c.milliseconds), c.text) << c.milliseconds << " ms";
}
