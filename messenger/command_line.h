#ifndef MOLVIK_MESSENGER_COMMAND_LINE_H
#define MOLVIK_MESSENGER_COMMAND_LINE_H

#include <string>

// The "net send" command line for a message: net send "RECIPIENT" "MESSAGE
// with both texts taken as they are and no closing quote after the message.
std::string composeNetSendCommand(const std::string& recipient, const std::string& message);

#endif
