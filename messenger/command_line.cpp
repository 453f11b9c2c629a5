#include "messenger/command_line.h"

std::string composeNetSendCommand(const std::string& recipient, const std::string& message)
{
    std::string line;
    line.reserve(13 + recipient.size() + message.size());
    line += "net send \"";
    line += recipient;
    line += "\" \"";
    line += message;
    return line;
}
