#ifndef MOLVIK_MESSENGER_COMMAND_LINE_H
#define MOLVIK_MESSENGER_COMMAND_LINE_H

#include <string>
#include <vector>

// The "net send" command line for a message: net send "RECIPIENT" "MESSAGE
// with both texts taken as they are and no closing quote after the message.
std::string composeNetSendCommand(const std::string& recipient, const std::string& message);

// Splits a command line into arguments the way the Windows C runtime builds
// argv, so that a command line written for that platform reaches a program
// here with the same arguments. Blanks and tabs separate arguments; double
// quotes group and are dropped; a quote left open runs to the end; inside
// quotes a doubled quote is one literal quote. Backslashes are literal except
// before a quote: 2n of them and a quote give n backslashes and the quote
// groups, 2n+1 give n backslashes and a literal quote. The program name
// (the first argument) knows no backslash rules: its quotes only group.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

#endif
