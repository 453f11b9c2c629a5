#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/timer.h>

#include "tests/support/gui_test.h"

TEST(MainWindow, OpensWithItsTitleAndBothPages)
{
    MainDialog* dialog = openMainDialog();
    EXPECT_EQ(dialog->GetTitle(), wxT("Molvik v1.0"));
    wxNotebook* notebook = control<wxNotebook>(*dialog, ID_WXNOTEBOOK1);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_TRUE(MainDialogTestAccess::timer(*dialog)->IsRunning());
    dialog->Destroy();
    runEventsFor(20);
}
