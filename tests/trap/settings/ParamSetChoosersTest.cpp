// The folder and file choosers over the host's dialogs, answered by the operator.
#include "TrapHostFixture.h"

#include "ParamSetChoosers.h"

#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/Paths.h"
#include "view/Alerts.h"
#include "view/FileDialogs.h"
#include "view/OperatorAnswers.h"

#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>

#include <cstring>

namespace {

using Answer = host::OperatorAnswer;

// Helpers shared by the tests: queue gives the operator's answer for the next dialog of a given
// kind, and lastDialog reads the newest entry of the host's dialog log, so it is only valid after
// a dialog has been opened.
class ParamSetChoosers : public TrapHostTest {
protected:
    static void queue(Answer::Kind kind, const std::string& path) {
        host::operatorAnswers().queue(Answer::chosen(kind, path));
    }
    static const host::FileDialogRecord& lastDialog() { return host::fileDialogs().log().back(); }
};

// A chosen folder is copied into the caller's buffer and answers 1. The path object the host
// returned is released, so held() is back to 0, and the modal bracket opened around the dialog is
// closed again.
TEST_F(ParamSetChoosers, AChosenFolderIsCopiedAndItsPathReleased) {
    queue(Answer::ChooseFolder, "C:\\Sets");
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(ChooseParamFolder(path), 1);
    EXPECT_STREQ(path, "C:\\Sets");
    EXPECT_EQ(lastDialog().kind, "folder");
    EXPECT_EQ(host::paths().held(), 0u);
    EXPECT_EQ(host::alerts().modalDepth(), 0);

    // A cancel answers 0 and leaves the previous choice in the buffer rather than clearing it.
    host::operatorAnswers().queue(Answer::cancelled(Answer::ChooseFolder));
    EXPECT_EQ(ChooseParamFolder(path), 0);
    EXPECT_STREQ(path, "C:\\Sets");
}

TEST_F(ParamSetChoosers, APathLongerThanTheBufferIsRefusedWithAMessage) {
    struct Case {
        bool folder;
        bool save;
    };
    // 3 + MAX_PATH + 4 characters, so even without its terminator the path is longer than the
    // buffer.
    const std::string tooLong = "C:\\" + std::string(MAX_PATH, 'x') + ".etp";
    // Each dialog kind in turn: folder, open file and save file.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(c.folder ? "folder" : c.save ? "save" : "open");
        win32::clearMessageBoxLog();
        queue(c.folder ? Answer::ChooseFolder
              : c.save ? Answer::SaveFile
                       : Answer::OpenFile,
              tooLong);
        // The refusal shows exactly one message box, and the queued OK answers it so the test does
        // not wait.
        win32::operatorQueue().push(
            win32::answerMessageBox(IDOK, std::nullopt, "Halvorn Trap Error"));
        char path[MAX_PATH] = "unchanged";
        const int32_t answer =
            c.folder ? ChooseParamFolder(path) : ChooseParamSetFile(path, "etp", c.save);
        EXPECT_EQ(answer, 0);
        // A refused path is not copied in part; the buffer keeps its old text.
        EXPECT_STREQ(path, "unchanged");
        EXPECT_EQ(win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(host::paths().held(), 0u);
    }
    // One byte less fits exactly.
    const std::string fits = std::string(MAX_PATH - 5, 'y') + ".etp";
    // (MAX_PATH - 5) + 4 = MAX_PATH - 1 characters, so with its terminator the path fills all
    // MAX_PATH bytes and is accepted.
    queue(Answer::OpenFile, fits);
    char path[MAX_PATH] = "";
    EXPECT_EQ(ChooseParamSetFile(path, "etp", false), 1);
    EXPECT_EQ(std::strlen(path), static_cast<size_t>(MAX_PATH - 1));
}

// Each file dialog is offered only the one extension passed in, and its kind follows the save
// flag.
TEST_F(ParamSetChoosers, FileDialogsOfferTheExtensionAndAnswerTheChosenFile) {
    for (bool save : {false, true}) {
        const std::string chosen = save ? "C:\\Sets\\New.etp" : "C:\\Sets\\Fine.etp";
        queue(save ? Answer::SaveFile : Answer::OpenFile, chosen);
        char path[MAX_PATH] = "";
        EXPECT_EQ(ChooseParamSetFile(path, "etp", save), 1);
        EXPECT_EQ(std::string(path), chosen);
        EXPECT_EQ(lastDialog().kind, save ? "save" : "open");
        EXPECT_EQ(lastDialog().extensions, std::vector<std::string>{"etp"});
        EXPECT_EQ(host::paths().held(), 0u);
    }
    // A cancelled save dialog answers 0 and writes nothing to the buffer.
    host::operatorAnswers().queue(Answer::cancelled(Answer::SaveFile));
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(ChooseParamSetFile(path, "etp", true), 0);
    EXPECT_STREQ(path, "unchanged");
}

// Of several paths from the open dialog only the first is copied, yet every path object the host
// handed back is released.
TEST_F(ParamSetChoosers, SeveralFilesChosenInTheOpenDialogReadTheFirstAndReleaseThemAll) {
    host::operatorAnswers().queue(
        Answer::chosenFiles("C:\\Sets\\first.etp", {"C:\\Sets\\second.etp", "C:\\third.etp"}));
    char path[MAX_PATH] = "";
    EXPECT_EQ(ChooseParamSetFile(path, "etp", false), 1);
    EXPECT_STREQ(path, "C:\\Sets\\first.etp");
    EXPECT_EQ(host::paths().held(), 0u);
}

TEST_F(ParamSetChoosers, AHostErrorInTheFileDialogIsShownAndNothingIsChosen) {
    // The first call into the host's open-file dialog raises BadParameter. The chooser catches it,
    // shows the error's text as a note alert and answers 0 without touching the buffer.
    host::faults().raiseAt("HostAcroViewOpenFileDialog", 1, host::BadParameter);
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(ChooseParamSetFile(path, "etp", false), 0);
    EXPECT_STREQ(path, "unchanged");
    ASSERT_FALSE(host::alerts().log().empty());
    EXPECT_EQ(host::alerts().log().back().kind, host::AlertRecord::Note);
    EXPECT_EQ(host::alerts().log().back().text, "Bad parameter.");
    // The folder dialog closes the host's modal bracket on a raise too.
    host::faults().raiseAt("HostAcroViewChooseFolderDialog", 1, host::BadParameter);
    EXPECT_EQ(ChooseParamFolder(path), 0);
    EXPECT_EQ(host::alerts().modalDepth(), 0);
}

} // namespace
