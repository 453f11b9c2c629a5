// Loading a playlist through the "Plik playlisty" button of the real window:
// what the label, the track list and `playlist` hold afterwards, Cancel
// included, and that a load leaves playback alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "player/display_text.h"
#include "player/playlist_chooser.h"
#include "tests/player/player_window.h"
#include "tests/support/playlist_contents.h"
#include "tests/support/test_data.h"

using ::testing::ElementsAreArray;
using namespace std::string_literals;

namespace
{
// What the stand-in for the open-file dialog answers next.
struct DialogAnswer
{
    bool ok = false;
    wxString path;
    int asked = 0;
} answer;

bool answerWithoutDialog(wxFileDialog&, wxString& path)
{
    ++answer.asked;
    if (answer.ok)
        path = answer.path;
    return answer.ok;
}

class PlaylistLoading : public PlayerWindowTest
{
protected:
    void SetUp() override
    {
        answer = DialogAnswer();
        askForPlaylistPath = answerWithoutDialog;
        PlayerWindowTest::SetUp();
    }

    void TearDown() override
    {
        askForPlaylistPath = realDialog_;
        PlayerWindowTest::TearDown();
        std::remove(scratchPath().c_str());
    }

    void pressPlikPlaylisty() { press(ID_BPLAYLISTA); }

    void chooseAndLoad(const std::string& path)
    {
        answer.ok = true;
        answer.path = wxString::FromUTF8(path.c_str());
        pressPlikPlaylisty();
    }

    void cancelAndLoad()
    {
        answer.ok = false;
        pressPlikPlaylisty();
    }

    wxString label() { return control<wxStaticText>(*dialog, ID_SPLIK)->GetLabel(); }

    std::vector<wxString> items()
    {
        std::vector<wxString> out;
        for (unsigned i = 0; i < trackList().GetCount(); ++i)
            out.push_back(trackList().GetString(i));
        return out;
    }

    static std::string scratchPath() { return testing::TempDir() + "molvik_lista.m3u"; }
    static void writeScratch(const std::string& bytes)
    {
        std::ofstream(scratchPath(), std::ios::binary) << bytes;
    }

private:
    bool (*realDialog_)(wxFileDialog&, wxString&) = askForPlaylistPath;
};

TEST_F(PlaylistLoading, ListsEveryLinesTitleInFileOrderWithNoneSelected)
{
    EventRecorder choices(wxEVT_COMBOBOX, ID_CBLISTA);
    chooseAndLoad(dataFile("mixed.m3u"));

    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(label(), wxT("mixed.m3u"));
    // Windows-1250 and UTF-8 both show; a NUL byte ends what is shown.
    EXPECT_THAT(items(), ElementsAreArray({wxString::FromUTF8("Utwór 1"), wxString::FromUTF8("Utwór 2"),
                                           wxString(wxT("ab")), wxString(), wxString(wxT("#EX")),
                                           wxString(wxT("x"))}));
    EXPECT_EQ(trackList().GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(trackList().GetValue(), wxString());
    EXPECT_TRUE(choices.events.empty()) << "a load raised a selection event";

    // The entries keep the file's bytes.
    EXPECT_THAT(playlistPaths(),
                ElementsAreArray({"C:\\Muzyka\\Utw\xF3r 1.mp3"s, "/home/u/Muzyka/Utw\xC3\xB3r 2.mp3"s,
                                  "ab\0cd.mp3"s, ""s, "#EXTM3U"s, "x.mp3"s}));
    EXPECT_EQ(playlist[0].title, "Utw\xF3r 1");
    EXPECT_EQ(playlist[2].title, "ab\0cd"s);
}

TEST_F(PlaylistLoading, APathThatGivesNoLineLeavesAnEmptyListUnderItsName)
{
    const std::string missing = testing::TempDir() + "nie_ma.m3u";
    std::remove(missing.c_str());
    const struct
    {
        std::string path;
        wxString label;
    } cases[] = {
        {missing, wxT("nie_ma.m3u")},
        {std::string(MOLVIK_TEST_DATA), wxT("data")},
        {dataFile("empty.m3u"), wxT("empty.m3u")},
    };
    for (const auto& c : cases)
    {
        chooseAndLoad(dataFile("three_lines.m3u"));
        ASSERT_EQ(trackList().GetCount(), 3u);
        chooseAndLoad(c.path);
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(trackList().GetCount(), 0u) << c.path;
        EXPECT_NE(playlist, nullptr) << c.path;
        EXPECT_EQ(playlistSize, 0u) << c.path;
    }
}

// A device or a pipe is a file that cannot be opened: its name shows, the
// list is empty, and the window answers at once instead of reading it.
TEST_F(PlaylistLoading, APathThatIsNoRegularFileLoadsAsOneThatCannotBeOpened)
{
    const std::string fifo = testing::TempDir() + "molvik_potok.m3u";
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a.mp3\n", 6), 6);

    const struct
    {
        std::string path;
        wxString label;
    } cases[] = {{fifo, wxT("molvik_potok.m3u")}, {"/dev/zero", wxT("zero")}};
    // Reading would never end: the test ends with an alarm instead.
    alarm(20);
    for (const auto& c : cases)
    {
        chooseAndLoad(dataFile("three_lines.m3u"));
        chooseAndLoad(c.path);
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(trackList().GetCount(), 0u) << c.path;
        EXPECT_EQ(playlistSize, 0u) << c.path;
    }
    alarm(0);
    close(writer);
    close(reader);
    std::remove(fifo.c_str());
}

// A name too long to show whole ends in "…" beside "Plik playlisty:".
TEST_F(PlaylistLoading, ALongFileNameShowsBounded)
{
    const std::string name = std::string(400, 'x') + ".m3u";
    chooseAndLoad(testing::TempDir() + "nie_ma/" + name);
    EXPECT_EQ(label(),
              wxString(std::string(maxShownCharacters - 1, 'x')) + wxString::FromUTF8("\xE2\x80\xA6"));
    EXPECT_EQ(trackList().GetCount(), 0u);
}

TEST_F(PlaylistLoading, CancelReadsTheFileChosenLastAgainWithWhatItHoldsNow)
{
    writeScratch("a.mp3\nb.mp3\n");
    chooseAndLoad(scratchPath());
    ASSERT_THAT(items(), ElementsAreArray({wxString(wxT("a")), wxString(wxT("b"))}));
    trackList().SetSelection(1);

    writeScratch("c.mp3\nd.mp3\ne.mp3\n");
    cancelAndLoad();
    EXPECT_EQ(label(), wxT("molvik_lista.m3u"));
    EXPECT_THAT(items(), ElementsAreArray({wxString(wxT("c")), wxString(wxT("d")), wxString(wxT("e"))}));
    EXPECT_EQ(trackList().GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(playlistSize, 3u);

    // A chosen name that cannot be read is the one a later Cancel reads.
    chooseAndLoad(testing::TempDir() + "nie_ma.m3u");
    cancelAndLoad();
    EXPECT_EQ(label(), wxT("nie_ma.m3u"));
    EXPECT_EQ(trackList().GetCount(), 0u);
}

TEST_F(PlaylistLoading, CancelBeforeAnyChoiceEmptiesTheLabelAndTheList)
{
    ASSERT_EQ(label(), wxString::FromUTF8("Nie załadowano pliku"));
    ASSERT_EQ(trackList().GetCount(), 1u);
    ASSERT_EQ(playlist, nullptr);

    cancelAndLoad();
    EXPECT_EQ(label(), wxString());
    EXPECT_EQ(trackList().GetCount(), 0u);
    EXPECT_EQ(trackList().GetValue(), wxString());
    EXPECT_NE(playlist, nullptr);
    EXPECT_EQ(playlistSize, 0u);
}

// A sound that counts what is asked of it and always stands at 1:23.
class PlayingSound : public AudioSound
{
public:
    void setPaused(bool) override { ++changes; }
    bool isPaused() override { return false; }
    void stop() override { ++changes; }
    std::uint32_t playPosition() override { return 83000; }
    int changes = 0;
};

TEST_F(PlaylistLoading, ALoadLeavesTheTrackThatPlaysAloneAndSelectsNothing)
{
    chooseAndLoad(dataFile("three_lines.m3u"));
    PlayingSound sound;
    currentSound = &sound;
    playbackStopped = false;
    trackList().SetSelection(1);
    wxButton* startPause = control<wxButton>(*dialog, ID_BSTARTPAUZA);
    startPause->SetLabel(wxT("Pauza"));
    wxStaticText* time = control<wxStaticText>(*dialog, ID_LCZAS);
    wxTimer* timer = MainDialogTestAccess::timer(*dialog);
    runEventsUntil([time] { return time->GetLabel() == wxT("01:23"); });

    chooseAndLoad(dataFile("crlf.m3u"));

    EXPECT_EQ(trackList().GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(trackList().GetCount(), 2u);
    EXPECT_EQ(currentSound, &sound);
    EXPECT_FALSE(playbackStopped);
    EXPECT_EQ(sound.changes, 0);
    EXPECT_EQ(startPause->GetLabel(), wxT("Pauza"));
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), 100);
    EXPECT_EQ(time->GetLabel(), wxT("01:23"));
    currentSound = nullptr;
    playbackStopped = true;
}

TEST_F(PlaylistLoading, EachPressLetsTheEngineGetReadyAndALoadWorksWithoutAnEngine)
{
    AudioEngine* const programEngine = soundEngine;
    RecordingEngine engine;
    soundEngine = &engine;
    chooseAndLoad(dataFile("three_lines.m3u"));
    cancelAndLoad();
    EXPECT_EQ(engine.prepareCalls, 2);
    EXPECT_TRUE(engine.calls.empty());

    soundEngine = nullptr;
    chooseAndLoad(dataFile("crlf.m3u"));
    EXPECT_EQ(trackList().GetCount(), 2u);
    soundEngine = programEngine;
}

// The real GTK file chooser, answered from inside this process while the
// handler waits in it: a file chosen with OK loads, and after Cancel the
// same file is read again.
class RealFileChooser : public PlaylistLoading
{
protected:
    void SetUp() override
    {
        PlaylistLoading::SetUp();
        askForPlaylistPath = realDialog;
    }

    struct Answerer
    {
        MainDialog* dialog;
        std::string file; // empty: answer Cancel
        gint64 started;
        bool answered = false;
        bool sawDialog = false;
    };

    static gboolean answerStep(gpointer data)
    {
        Answerer& a = *static_cast<Answerer*>(data);
        // The press makes the dialog on its first load.
        wxFileDialog* files = MainDialogTestAccess::fileDialog(*a.dialog);
        GtkWidget* chooser = files ? files->GetHandle() : nullptr;
        if (!chooser || !gtk_widget_get_mapped(chooser))
        {
            if (g_get_monotonic_time() - a.started > 30 * G_USEC_PER_SEC)
                return G_SOURCE_REMOVE; // the test fails on sawDialog
            return G_SOURCE_CONTINUE;
        }
        a.sawDialog = true;
        if (a.file.empty())
        {
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            a.answered = true;
            return G_SOURCE_REMOVE;
        }
        gchar* current = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
        const bool selected = current && a.file == current;
        g_free(current);
        if (!selected)
        {
            // The chooser reads the folder in the background and selects the
            // file once it has it.
            gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), a.file.c_str());
            return G_SOURCE_CONTINUE;
        }
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
        a.answered = true;
        return G_SOURCE_REMOVE;
    }

    void pressAndAnswer(const std::string& file)
    {
        Answerer a{dialog, file, g_get_monotonic_time()};
        const guint source = g_timeout_add(50, answerStep, &a);
        pressPlikPlaylisty();
        if (!a.answered)
            g_source_remove(source);
        EXPECT_TRUE(a.sawDialog) << "the open-file dialog was not shown";
        EXPECT_TRUE(a.answered);
    }

private:
    bool (*realDialog)(wxFileDialog&, wxString&) = askForPlaylistPath;
};

TEST_F(RealFileChooser, LoadsTheFileChosenWithOkAndAgainAfterCancel)
{
    char* absolute = realpath(dataFile("three_lines.m3u").c_str(), nullptr);
    ASSERT_NE(absolute, nullptr);
    const std::string file = absolute;
    free(absolute);

    pressAndAnswer(file);
    EXPECT_EQ(label(), wxT("three_lines.m3u"));
    EXPECT_THAT(items(), ElementsAreArray({wxString(wxT("a")), wxString(wxT("b")), wxString(wxT("c"))}));

    trackList().SetSelection(0);
    pressAndAnswer("");
    EXPECT_EQ(label(), wxT("three_lines.m3u"));
    EXPECT_EQ(trackList().GetCount(), 3u);
    EXPECT_EQ(trackList().GetSelection(), wxNOT_FOUND);
}

// The dialog offers playlists whatever the case of ".m3u", as the dialog of
// Windows does; what it says and the wildcard it was made with stay.
TEST_F(RealFileChooser, TheFilterMatchesM3uInAnyCase)
{
    pressAndAnswer("");
    wxFileDialog* files = MainDialogTestAccess::fileDialog(*dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->GetWildcard(), wxT("*.m3u"));
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(files->GetHandle());
    GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
    ASSERT_NE(filter, nullptr);
    // The label wx gives the wildcard.
    EXPECT_STREQ(gtk_file_filter_get_name(filter), "Files (*.m3u)");

    const struct
    {
        const char* name;
        bool offered;
    } cases[] = {
        {"lista.m3u", true},   {"LISTA.M3U", true},  {"Lista.M3u", true}, {"a.m3U", true},
        {"lista.m3u8", false}, {"lista.txt", false}, {"m3u", false},      {"lista.mp3", false},
    };
    for (const auto& c : cases)
    {
        GtkFileFilterInfo info{};
        info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
        info.display_name = c.name;
        EXPECT_EQ(gtk_file_filter_filter(filter, &info) != FALSE, c.offered) << c.name;
    }
}
}
