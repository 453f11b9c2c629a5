/*
 * Builds the net send command line and splits command lines into arguments. splitCommandLine walks
 * the line with one index, skips blanks, and hands each argument to a reader that takes the index
 * and returns where it stopped. The first argument goes to the program-name reader and every later
 * one to the argument reader.
 */
#include "messenger/command_line.h"

std::string composeNetSendCommand(const std::string& recipient, const std::string& message)
{
    std::string line;
    // The 13 covers the fixed text: 10 characters for net send and its opening quote, and 3 for
    // the quote, blank and quote between the two texts.
    line.reserve(13 + recipient.size() + message.size());
    line += "net send \"";
    line += recipient;
    line += "\" \"";
    line += message;
    return line;
}

namespace
{
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The program name: quotes toggle grouping, every other character is taken
// as it is, and a blank outside quotes ends it.
std::string::size_type readProgramName(const std::string& line, std::string::size_type i, std::string& name)
{
    bool quoted = false;
    for (; i < line.size(); ++i)
    {
        const char c = line[i];
        if (c == '"')
            quoted = !quoted;
        else if (isBlank(c) && !quoted)
            break;
        else
            name += c;
    }
    return i;
}

std::string::size_type readArgument(const std::string& line, std::string::size_type i, std::string& argument)
{
    bool quoted = false;
    while (i < line.size())
    {
        const char c = line[i];
        if (c == '\\')
        {
            std::string::size_type backslashes = 0;
            while (i < line.size() && line[i] == '\\')
            {
                ++backslashes;
                ++i;
            }
            // Example: three backslashes and a quote give one backslash and a literal quote. Two
            // backslashes and a quote give one backslash, and the continue leaves the quote to be
            // read as grouping on the next pass.
            if (i < line.size() && line[i] == '"')
            {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1)
                {
                    argument += '"';
                    ++i;
                }
                // An even count leaves the quote to group, below.
            }
            else
            {
                argument.append(backslashes, '\\');
            }
            continue;
        }
        if (c == '"')
        {
            // Inside quotes, a doubled quote becomes one quote and both are consumed, so grouping
            // stays on.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"')
            {
                argument += '"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        if (isBlank(c) && !quoted)
            break;
        argument += c;
        ++i;
    }
    return i;
}
}

std::vector<std::string> splitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> arguments;
    std::string::size_type i = 0;
    while (true)
    {
        while (i < commandLine.size() && isBlank(commandLine[i]))
            ++i;
        if (i >= commandLine.size())
            break;
        std::string argument;
        // An argument made only of quotes, such as a pair of them, is still pushed, as an empty
        // string.
        i = arguments.empty() ? readProgramName(commandLine, i, argument)
                              : readArgument(commandLine, i, argument);
        arguments.push_back(argument);
    }
    return arguments;
}
