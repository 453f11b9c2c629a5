// main() for the tests that run the real window: starts wxWidgets on the
// display from $DISPLAY (the test command runs Xvfb), then runs the tests.
#include <cstdio>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "tests/support/gui_test.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    if (!startBareGui(argv[0]))
    {
        std::fprintf(stderr, "cannot start the GUI (is DISPLAY set?)\n");
        return 1;
    }

    const int result = RUN_ALL_TESTS();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
