#ifndef MOLVIK_TESTS_TEST_DATA_H
#define MOLVIK_TESTS_TEST_DATA_H

#include <string>

// A file of the test's own data/ folder (MOLVIK_TEST_DATA, which the build
// sets for every test).
inline std::string dataFile(const std::string& name)
{
    return std::string(MOLVIK_TEST_DATA) + "/" + name;
}

#endif
