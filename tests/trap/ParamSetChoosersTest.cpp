// The folder and file choosers over the host's dialogs. The host's dialog entries are replaced
// by scripted ones here, so the tests decide what the "operator" picks.
#include "TrapHostFixture.h"

#include "ParamSetChoosers.h"

#include "core/Errors.h"
#include "core/TableInstances.h"
#include "core/TextObjects.h"
#include "view/Alerts.h"

#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>

#include <cstring>

namespace {

struct Script {
    bool choose = true;
    bool raise = false;
    std::string path;
    int released = 0;
    HostFileDialogParams seen{};
    std::string filterExtension;
};
// One global, because the replaced entries are plain function pointers with no context to carry a
// script; SetUp resets it so no test sees another's answers.
Script script;

// Handles that are never dereferenced: DisplayString and ReleasePath recognise kPath only by
// comparing it, so any other path yields no text and adds no release.
HostFileSys const kFileSys = reinterpret_cast<HostFileSys>(0x51);
HostPath const kPath = reinterpret_cast<HostPath>(0x52);

HostFileSys DefaultFileSys() {
    return kFileSys;
}
// Hands out the script's own buffer, so a chooser must copy the text out; the test later compares
// its buffer against script.path after the call.
char* DisplayString(HostFileSys, HostPath path) {
    return path == kPath ? script.path.data() : nullptr;
}
// Counts releases of kPath only; the tests expect exactly one per chosen dialog, including the
// refused and the cancelled-after-choice cases.
void ReleasePath(HostFileSys, HostPath path) {
    if (path == kPath)
        ++script.released;
}
// Copies the parameters before any raise, so a test sees what the chooser passed even when the
// dialog fails; the extension is kept only when exactly one filter was offered. Answers 1 for
// chosen and 0 for cancelled.
uint16_t Answer(HostFileDialogParams* params) {
    script.seen = *params;
    if (params->filterCount == 1)
        script.filterExtension = params->filters[0]->descriptors[0].extension;
    if (script.raise)
        host::raise(2);
    return script.choose ? 1 : 0;
}
// On cancel the out parameters stay untouched, so the chooser must test the answer before reading
// them.
uint16_t ChooseFolder(HostFileDialogParams* params, HostFileSys* fileSys, HostPath* path) {
    const uint16_t chosen = Answer(params);
    if (chosen) {
        *fileSys = kFileSys;
        *path = kPath;
    }
    return chosen;
}
// The one-entry list OpenFile hands back; being global, the pointer stays valid after OpenFile
// returns.
HostPath gList[1] = {kPath};
uint16_t OpenFile(HostFileDialogParams* params, HostFileSys* fileSys, HostPath** paths,
                  uint16_t* count, void*) {
    const uint16_t chosen = Answer(params);
    if (chosen) {
        *fileSys = nullptr;
        *paths = gList;
        *count = 1;
    }
    return chosen;
}
// Like OpenFile this answers a null file system; ReleasePath and DisplayString ignore the file
// system and look only at the path.
uint16_t SaveFile(HostFileDialogParams* params, HostFileSys* fileSys, HostPath* path, void*) {
    const uint16_t chosen = Answer(params);
    if (chosen) {
        *fileSys = nullptr;
        *path = kPath;
    }
    return chosen;
}

class ParamSetChoosers : public TrapHostTest {
protected:
    // Copies both host tables before overwriting six entries, so TearDown can put back exactly
    // those; the script is reset after the base SetUp.
    void SetUp() override {
        TrapHostTest::SetUp();
        script = Script{};
        support_ = host::acroSupportTable();
        view_ = host::acroViewTable();
        host::acroSupportTable().GetDefaultFileSys = DefaultFileSys;
        host::acroSupportTable().PathToDisplayString = DisplayString;
        host::acroSupportTable().ReleasePath = ReleasePath;
        host::acroViewTable().ChooseFolderDialog = ChooseFolder;
        host::acroViewTable().OpenFileDialog = OpenFile;
        host::acroViewTable().SaveFileDialog = SaveFile;
    }
    // Entries are restored before the base TearDown so the host is torn down with its own entries
    // in place.
    void TearDown() override {
        host::acroSupportTable().GetDefaultFileSys = support_.GetDefaultFileSys;
        host::acroSupportTable().PathToDisplayString = support_.PathToDisplayString;
        host::acroSupportTable().ReleasePath = support_.ReleasePath;
        host::acroViewTable().ChooseFolderDialog = view_.ChooseFolderDialog;
        host::acroViewTable().OpenFileDialog = view_.OpenFileDialog;
        host::acroViewTable().SaveFileDialog = view_.SaveFileDialog;
        TrapHostTest::TearDown();
    }
    HostAcroSupportTable support_;
    HostAcroViewTable view_;
};

TEST_F(ParamSetChoosers, AChosenFolderIsCopiedAndItsPathReleased) {
    script.path = "C:\\Sets";
    char path[MAX_PATH] = "unchanged";
    // 1 answers a chosen folder; the flags, size and file system checked next are the ones Answer
    // captured.
    EXPECT_EQ(ChooseParamFolder(path), 1);
    EXPECT_STREQ(path, "C:\\Sets");
    EXPECT_EQ(script.released, 1);
    EXPECT_EQ(script.seen.flags, HostFileDialogChooseFolder);
    EXPECT_EQ(script.seen.size, HostFileDialogParamsSize);
    EXPECT_EQ(script.seen.fileSys, kFileSys);
    // A depth of zero shows the chooser closed the host's modal bracket it entered around the
    // dialog.
    EXPECT_EQ(host::alerts().modalDepth(), 0);

    // A cancel leaves the buffer with the previous choice rather than clearing it.
    script.choose = false;
    EXPECT_EQ(ChooseParamFolder(path), 0);
    EXPECT_STREQ(path, "C:\\Sets");
}

TEST_F(ParamSetChoosers, APathLongerThanTheBufferIsRefusedWithAMessage) {
    struct Case {
        bool folder;
        bool save;
    };
    // One pass each for the folder, open and save dialogs; the script and the message box log are
    // reset per pass.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(c.folder ? "folder" : c.save ? "save" : "open");
        win32::clearMessageBoxLog();
        script = Script{};
        // "C:\" plus MAX_PATH x's is MAX_PATH + 3 characters, more than a MAX_PATH buffer holds
        // once the terminator is counted.
        script.path = "C:\\" + std::string(MAX_PATH, 'x');
        char path[MAX_PATH] = "unchanged";
        // The refusal shows a modal message box; the queued action answers it with OK, and without
        // it the box would wait for an operator.
        win32::operatorQueue().push(
            win32::answerMessageBox(IDOK, std::nullopt, "Halvorn Trap Error"));
        const int32_t answer =
            c.folder ? ChooseParamFolder(path) : ChooseParamSetFile(path, "etp", c.save);
        EXPECT_EQ(answer, 0);
        EXPECT_STREQ(path, "unchanged");
        // Exactly one message box, the buffer untouched, and the path still released although it
        // was refused.
        EXPECT_EQ(win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(script.released, 1);
    }
    // One byte less fits exactly.
    script = Script{};
    // MAX_PATH - 1 characters plus the terminator fill the MAX_PATH buffer exactly, the longest
    // path accepted.
    script.path = std::string(MAX_PATH - 1, 'y');
    char path[MAX_PATH] = "";
    EXPECT_EQ(ChooseParamSetFile(path, "etp", false), 1);
    EXPECT_EQ(std::strlen(path), static_cast<size_t>(MAX_PATH - 1));
}

TEST_F(ParamSetChoosers, FileDialogsOfferTheExtensionAndAnswerTheChosenFile) {
    for (bool save : {false, true}) {
        script = Script{};
        script.path = save ? "C:\\Sets\\New.etp" : "C:\\Sets\\Fine.etp";
        char path[MAX_PATH] = "";
        EXPECT_EQ(ChooseParamSetFile(path, "etp", save), 1);
        EXPECT_EQ(std::string(path), script.path);
        EXPECT_EQ(script.seen.flags, HostFileDialogChooseFile);
        EXPECT_EQ(script.filterExtension, "etp");
        EXPECT_EQ(script.released, 1);
    }
    // The cancelled save runs after the loop; the buffer keeps its text.
    script.choose = false;
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(ChooseParamSetFile(path, "etp", true), 0);
    EXPECT_STREQ(path, "unchanged");
}

TEST_F(ParamSetChoosers, AHostErrorInTheFileDialogIsShownAndNothingIsChosen) {
    script.raise = true;
    char path[MAX_PATH] = "unchanged";
    // A raise inside the dialog answers 0 like a cancel and leaves the buffer as it was.
    EXPECT_EQ(ChooseParamSetFile(path, "etp", false), 0);
    EXPECT_STREQ(path, "unchanged");
    ASSERT_FALSE(host::alerts().log().empty());
    // The host error is shown as a note alert rather than a message box.
    EXPECT_EQ(host::alerts().log().back().kind, host::AlertRecord::Note);
    // The folder dialog closes the host's modal bracket on a raise too.
    EXPECT_EQ(ChooseParamFolder(path), 0);
    EXPECT_EQ(host::alerts().modalDepth(), 0);
}

} // namespace
