#ifndef MOLVIK_TESTS_SCRATCH_FOLDER_H
#define MOLVIK_TESTS_SCRATCH_FOLDER_H

#include <stdlib.h>

#include <string>

// Makes a new, empty folder named after `name` under $TMPDIR (or /tmp) and
// returns its path; empty when none could be made. The caller removes it.
inline std::string makeScratchFolder(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name + "-XXXXXX";
    return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

#endif
