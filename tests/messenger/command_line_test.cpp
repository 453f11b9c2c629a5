#include <gtest/gtest.h>

#include "messenger/command_line.h"

TEST(NetSendCommand, QuotesRecipientAndLeavesMessageOpen)
{
    EXPECT_EQ(composeNetSendCommand("PC1", "Hello"), "net send \"PC1\" \"Hello");
}
