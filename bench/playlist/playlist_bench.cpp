// Drives the real main window for the playlist figures (run.sh runs it):
//   playlist_bench FILE RUNS
// Once, in the fresh process: the memory that `playlist` takes, what the
// track list adds while it shows it, and the peak during a load that
// replaces it. Then for each of RUNS rounds (after two that are not
// counted), side by side on the same file:
//   - the file read twice alone: two passes of std::getline over an
//     ifstream (count, then keep every line), and two passes of plain read()
//     calls over its bytes;
//   - the two passes that build `playlist`, alone;
//   - a press of "Plik playlisty" from the dialog's OK (the answer is given
//     at once) to the filled track list, replacing the list loaded before,
//     and until the window has handled what the load left it to do (with
//     the longest the window's loop then waited on one step); also the
//     whole press, which includes what the handler does before it shows the
//     dialog (releasing the previous playlist, making the dialog on the
//     first press);
//   - the same load into an emptied list;
// then, once, the drop-down of the loaded list: from the click that opens it
// to its first drawing, from the End key to the last title in view, and
// choosing that title with Return; and closing the window.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/weakref.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/init.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "app/main_dialog.h"
#include "player/playlist.h"
#include "player/playlist_chooser.h"
#include "player/track_list.h"
#include "tests/support/gui_test.h"

namespace
{
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string playlistPath;
// When the stand-in for the dialog answered OK last.
Clock::time_point okAt;

bool answerAtOnce(wxFileDialog&, wxString& path)
{
    path = wxString::FromUTF8(playlistPath.c_str());
    okAt = Clock::now();
    return true;
}

// Two passes of the standard library's line reading, as a plain loader does.
std::size_t readTwiceWithGetline(const std::string& path)
{
    std::size_t lines = 0;
    {
        std::ifstream counting(path);
        std::string line;
        while (std::getline(counting, line))
            ++lines;
    }
    std::vector<std::string> kept;
    kept.reserve(lines);
    std::ifstream filling(path);
    std::string line;
    while (kept.size() < lines && std::getline(filling, line))
        kept.push_back(line);
    return kept.size();
}

std::size_t readTwiceRaw(const std::string& path)
{
    std::vector<char> buffer(64 * 1024);
    std::size_t total = 0;
    for (int pass = 0; pass < 2; ++pass)
    {
        const int fd = ::open(path.c_str(), O_RDONLY);
        ssize_t got;
        while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
            total += static_cast<std::size_t>(got);
        ::close(fd);
    }
    return total;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Resident memory of the process, and its peak since resetPeakMemory().
double residentMegabytes(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    double kilobytes = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            kilobytes = std::atof(line + length);
    std::fclose(status);
    return kilobytes / 1024.0;
}

double residentNow()
{
    return residentMegabytes("VmRSS:");
}

double residentPeak()
{
    return residentMegabytes("VmHWM:");
}

void resetPeakMemory()
{
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w"))
    {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// Lets the window handle everything pending; gives the longest that one
// step of its loop took, which is how long the window could not answer.
double settle()
{
    double longest = 0;
    do
    {
        while (gtk_events_pending())
        {
            const Clock::time_point step = Clock::now();
            gtk_main_iteration();
            longest = std::max(longest, millisecondsSince(step));
        }
        const Clock::time_point step = Clock::now();
        wxTheApp->ProcessPendingEvents();
        longest = std::max(longest, millisecondsSince(step));
    } while (gtk_events_pending());
    return longest;
}

bool popupShown(GtkComboBox* combo)
{
    gboolean shown = FALSE;
    g_object_get(combo, "popup-shown", &shown, nullptr);
    return shown;
}

gboolean noteDrawn(GtkWidget*, cairo_t*, gpointer drawn)
{
    *static_cast<bool*>(drawn) = true;
    return FALSE;
}

int lastVisibleRow(GtkTreeView* view)
{
    GtkTreePath* start = nullptr;
    GtkTreePath* end = nullptr;
    if (!gtk_tree_view_get_visible_range(view, &start, &end))
        return -1;
    const int row = gtk_tree_path_get_indices(end)[0];
    gtk_tree_path_free(start);
    gtk_tree_path_free(end);
    return row;
}

int measure(int runs)
{
    MainDialog* dialog = openMainDialog();
    control<wxNotebook>(*dialog, ID_WXNOTEBOOK1)->SetSelection(1);
    gtk_window_present(GTK_WINDOW(dialog->GetHandle()));
    runEventsFor(200);
    askForPlaylistPath = answerAtOnce;
    wxButton* button = control<wxButton>(*dialog, ID_BPLAYLISTA);
    wxComboBox* list = control<wxComboBox>(*dialog, ID_CBLISTA);
    const auto press = [button] { gtk_button_clicked(GTK_BUTTON(button->GetHandle())); };

    // Memory, while the process is fresh: what `playlist` takes, what the
    // list adds to it, and the peak of a load that replaces both.
    settle();
    const double before = residentNow();
    resetPeakMemory();
    loadPlaylistFile(playlistPath);
    const double withPlaylist = residentNow();
    fillTrackList(*list, playlist, playlistSize);
    settle();
    const double shown = residentNow();
    const double firstPeak = residentPeak();
    resetPeakMemory();
    press();
    settle();
    const double replaced = residentNow();
    const double replacePeak = residentPeak();
    std::printf("memory_before_mb %.1f\n", before);
    std::printf("memory_playlist_mb %.1f\n", withPlaylist - before);
    std::printf("memory_list_mb %.1f\n", shown - withPlaylist);
    std::printf("memory_first_peak_mb %.1f\n", firstPeak - before);
    std::printf("memory_replaced_mb %.1f\n", replaced - before);
    std::printf("memory_replace_peak_mb %.1f\n", replacePeak - before);

    std::vector<double> getline, raw, passes, pressed, load, settled, blocked, intoEmpty;
    double firstLoad = 0;
    double firstPress = 0;
    std::size_t lines = 0;
    // The first rounds run slower while the heap grows and its pages are
    // touched for the first time, the reading's rounds after the first loads
    // most of all; they would favour the window's figures over the
    // reading's, so they are not counted.
    const int untimedRounds = 2;
    for (int run = -untimedRounds; run < runs; ++run)
    {
        Clock::time_point start = Clock::now();
        lines = readTwiceWithGetline(playlistPath);
        const double getlineMs = millisecondsSince(start);

        start = Clock::now();
        readTwiceRaw(playlistPath);
        const double rawMs = millisecondsSince(start);

        // The two passes that fill `playlist`, without the window.
        clearTrackList(*list);
        settle();
        releasePlaylist();
        start = Clock::now();
        loadPlaylistFile(playlistPath);
        const double passesMs = millisecondsSince(start);

        // A load into the emptied list.
        clearTrackList(*list);
        settle();
        press();
        const double intoEmptyMs = millisecondsSince(okAt);
        settle();

        // A load that replaces the list.
        start = Clock::now();
        press();
        const double pressMs = millisecondsSince(start);
        const double loadMs = millisecondsSince(okAt);
        const double blockedMs = settle();
        const double settledMs = millisecondsSince(okAt);

        if (run == -untimedRounds)
        {
            firstLoad = intoEmptyMs;
            firstPress = pressMs;
        }
        if (run < 0)
            continue;
        getline.push_back(getlineMs);
        raw.push_back(rawMs);
        passes.push_back(passesMs);
        pressed.push_back(pressMs);
        load.push_back(loadMs);
        settled.push_back(settledMs);
        blocked.push_back(blockedMs);
        intoEmpty.push_back(intoEmptyMs);
    }
    if (list->GetCount() != lines || playlistSize != lines)
    {
        std::fprintf(stderr, "the list holds %u items for %zu lines\n", list->GetCount(), lines);
        return 1;
    }
    std::printf("lines %zu\n", lines);
    std::printf("read_twice_getline_ms %.2f\n", median(getline));
    std::printf("read_twice_raw_ms %.2f\n", median(raw));
    std::printf("passes_ms %.2f\n", median(passes));
    std::printf("first_load_ms %.2f\n", firstLoad);
    std::printf("first_press_ms %.2f\n", firstPress);
    std::printf("load_ms %.2f\n", median(load));
    std::printf("load_into_empty_ms %.2f\n", median(intoEmpty));
    std::printf("press_ms %.2f\n", median(pressed));
    std::printf("load_settled_ms %.2f\n", median(settled));
    std::printf("blocked_after_load_ms %.2f\n", median(blocked));

    // The drop-down, opened with a click as a user opens it.
    GtkComboBox* combo = GTK_COMBO_BOX(list->GetHandle());
    wxUIActionSimulator sim;
    const wxRect box = list->GetScreenRect();
    sim.MouseMove(box.GetRight() - 8, box.y + box.height / 2);
    runEventsFor(100);
    bool drawn = false;
    gulong drawHandler = 0;
    GtkTreeView* view = dropDownListOf(*list);
    if (view)
        drawHandler = g_signal_connect_after(view, "draw", G_CALLBACK(noteDrawn), &drawn);
    Clock::time_point start = Clock::now();
    sim.MouseClick();
    const bool opened = runEventsUntil([&] { return popupShown(combo) && drawn; }, 120000);
    const double openMs = millisecondsSince(start);
    if (!opened)
    {
        std::fprintf(stderr, "the drop-down did not show within 120 s\n");
        return 1;
    }
    std::printf("popup_open_ms %.1f\n", openMs);

    start = Clock::now();
    sim.Char(WXK_END);
    const bool scrolled =
        runEventsUntil([&] { return lastVisibleRow(view) == static_cast<int>(lines) - 1; }, 60000);
    std::printf("popup_scroll_to_end_ms %.1f%s\n", millisecondsSince(start),
                scrolled ? "" : " (did not reach the end)");

    // Choosing the last title, as the user confirms it.
    start = Clock::now();
    sim.Char(WXK_RETURN);
    const bool chosen = runEventsUntil(
        [&] { return !popupShown(combo) && list->GetSelection() == static_cast<int>(lines) - 1; }, 60000);
    settle();
    std::printf("choose_ms %.1f%s\n", millisecondsSince(start), chosen ? "" : " (not chosen)");
    if (drawHandler)
        g_signal_handler_disconnect(view, drawHandler);

    // Closing the window as its close button does, until it is gone.
    wxWeakRef<MainDialog> window(dialog);
    start = Clock::now();
    dialog->Close();
    const bool closed = runEventsUntil([&] { return !window; }, 60000);
    std::printf("close_ms %.1f%s\n", millisecondsSince(start), closed ? "" : " (still open)");
    return scrolled && chosen && closed ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s PLAYLIST RUNS\n", argv[0]);
        return 2;
    }
    playlistPath = argv[1];
    if (!startBareGui(argv[0]))
        return 1;
    const int result = measure(std::max(1, std::atoi(argv[2])));
    std::fflush(stdout);
    // The window goes with the process.
    _exit(result);
}
