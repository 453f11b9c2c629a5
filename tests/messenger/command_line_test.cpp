/*
 * Checks the two command-line helpers against tables of exact results. composeNetSendCommand must
 * put both texts into `net send "R" "M` unchanged, leaving the message's quote unclosed.
 * splitCommandLine must split such lines by the Windows runtime's quoting and backslash rules.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messenger/command_line.h"

namespace
{
// One compose case: the two inputs and the exact line expected.
struct Composed
{
    std::string recipient;
    std::string message;
    std::string line;
};

// One split case: a line and the arguments expected from it.
struct Split
{
    std::string line;
    std::vector<std::string> arguments;
};
}

TEST(NetSendCommand, TakesBothTextsAsTheyAreAndLeavesTheMessageOpen)
{
    const std::vector<Composed> cases = {
        {"   ", "x", "net send \"   \" \"x"},
        {"PC1", "Hello", "net send \"PC1\" \"Hello"},
        {" PC1 ", " hi ", "net send \" PC1 \" \" hi "},
        {"P\"C", "say \"hi\"", "net send \"P\"C\" \"say \"hi\""},
        {"PC1", "a\nb", "net send \"PC1\" \"a\nb"},
        {"$(touch f)", "; rm -rf x | `id`", "net send \"$(touch f)\" \"; rm -rf x | `id`"},
    };
    for (const Composed& c : cases)
    {
        const std::string line = composeNetSendCommand(c.recipient, c.message);
        EXPECT_EQ(line, c.line);
        // The 13 fixed characters are `net send "` (10) plus `" "` (3). For "PC1" and "Hello" that
        // gives 13 + 3 + 5 = 21, so no character is added, escaped or dropped.
        EXPECT_EQ(line.size(), 13 + c.recipient.size() + c.message.size()) << c.line;
    }
    EXPECT_EQ(composeNetSendCommand("   ", "x").size(), 17u);
    EXPECT_EQ(composeNetSendCommand("PC1", "Hello").size(), 21u);
}

TEST(CommandLineSplit, FollowsTheWindowsRuntimeRules)
{
    // Quotes toggle grouping and vanish, and `""` inside a group gives a literal quote.
    // Backslashes are literal unless they precede a quote: 2n of them give n and the quote
    // toggles, while 2n+1 give n and a literal quote. The first argument takes backslashes
    // literally, so `ne\"t x" y` gives `ne\t x`. A quote in the recipient, as in `"P"C" "msg`,
    // merges the rest into `PC msg`.
    const std::vector<Split> cases = {
        {"net send \"PC1\" \"Hello", {"net", "send", "PC1", "Hello"}},
        {"net send \"PC1\" \"Hello world", {"net", "send", "PC1", "Hello world"}},
        {"net send \"   \" \"x", {"net", "send", "   ", "x"}},
        {"net send \"\" \"x", {"net", "send", "", "x"}},
        {"net send \"PC1\" \"a\nb", {"net", "send", "PC1", "a\nb"}},
        // A quote typed into the recipient ends its group early.
        {"net send \"P\"C\" \"msg", {"net", "send", "PC msg"}},
        {"net\tsend  \t\"a\tb\"", {"net", "send", "a\tb"}},
        {"x a\"b c\"d", {"x", "ab cd"}},
        {"x \"a\"\"b\" c", {"x", "a\"b", "c"}},
        {"x a\\\\b", {"x", "a\\\\b"}},
        {"x \\\\\"a b\"", {"x", "\\a b"}},
        {"x \\\\\\\"a b", {"x", "\\\"a", "b"}},
        {"x \"a\\\\\" b", {"x", "a\\", "b"}},
        {"x \"a\\\\\\\" b\"", {"x", "a\\\" b"}},
        {"x a\\", {"x", "a\\"}},
        {"\"C:\\net dir\\net\" send", {"C:\\net dir\\net", "send"}},
        {"ne\\\"t x\" y", {"ne\\t x", "y"}},
        {"  net  ", {"net"}},
        {"", {}},
        {" \t ", {}},
        {"net send \"$(touch f)\" \"; | `id`", {"net", "send", "$(touch f)", "; | `id`"}},
    };
    // Streams the line itself into any failure, so the failing case is visible.
    for (const Split& c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.arguments) << c.line;
}
