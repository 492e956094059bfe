// The "Set..." menu of the trap settings dialog: the files of the preferred folder, Open and
// Save through the host's file dialogs, and Revert.
#include "TrapSettingsFixture.h"

#include "ParamSetFile.h"
#include "TrapPreferences.h"

#include "view/OperatorAnswers.h"

#include <win32/PopupMenuLog.h>

#include <map>
#include <string>

namespace op = win32::op;

namespace {

using Answer = host::OperatorAnswer;

// Adds the parameter-set folder C:\Sets and the popup-menu log to the settings fixture, and its
// tests drive the "Set..." menu button. chooseFromMenu queues the menu choice for the operator
// and, when one is given, an answer for the host's file dialog, and then clicks the button. Both
// answers must be queued first because the menu and the file dialog are modal and run inside that
// click. revertFlags opens the menu, dismisses it and returns the flags of its last item, which is
// Revert in every layout shown here. TearDown empties the folder preference, because g_TrapPrefs
// is global and would carry a folder over into later tests.
class TrapSettingsSetMenu : public TrapSettingsTest {
protected:
    void SetUp() override {
        TrapSettingsTest::SetUp();
        // The directory may already exist; the result is not checked, since only its presence
        // matters.
        CreateDirectoryA("C:\\Sets", nullptr);
        win32::clearPopupMenuLog();
    }
    void TearDown() override {
        g_TrapPrefs.strParamFolder = "";
        TrapSettingsTest::TearDown();
    }
    // A parameter-set file whose step limit tells it apart.
    static void writeSetFile(const char* path, int32_t stepLimit) {
        TrapParamSet set;
        set.rules.nStepLimit = stepLimit;
        ASSERT_EQ(WriteParamSetFile(set, path), 1) << path;
    }
    // The menu's choice, then the answer to the file dialog it opens.
    void chooseFromMenu(std::unique_ptr<win32::OperatorAction> choice,
                        std::optional<Answer> fileAnswer = std::nullopt) {
        win32::operatorQueue().push(std::move(choice));
        if (fileAnswer)
            host::operatorAnswers().queue(*fileAnswer);
        click(IDC_SET_MENU);
    }
    const win32::PopupMenuRecord& lastMenu() { return win32::popupMenuLog().back(); }
    UINT revertFlags() {
        // Dismissing picks no command, so the menu is only recorded in the popup log and nothing
        // in the set changes.
        chooseFromMenu(op::dismissPopup());
        return lastMenu().items.back().flags;
    }
};

// Only regular files ending in .etp are listed, so the directory folder.etp and notes.ini stay
// out. alpha.etp comes before Fine.etp, so the list is not in byte order. The listed files take
// ids from 20000 in order, a separator with id 0 follows them, and Open, Save and Revert take the
// next ids.
TEST_F(TrapSettingsSetMenu, TheMenuListsTheFolderFilesBeforeOpenSaveAndRevert) {
    writeSetFile("C:\\Sets\\Fine.etp", 40);
    writeSetFile("C:\\Sets\\alpha.etp", 41);
    CreateDirectoryA("C:\\Sets\\folder.etp", nullptr);
    writeSetFile("C:\\Sets\\notes.ini", 42);
    using Items = std::vector<std::pair<std::string, UINT>>;
    struct Case {
        const char* folder;
        Items items;
    };
    const Case cases[] = {
        {"", {{"Open", 20000}, {"Save", 20001}, {"Revert", 20002}}},
        {"C:\\Sets",
         {{"alpha.etp", 20000},
          {"Fine.etp", 20001},
          {"", 0},
          {"Open", 20002},
          {"Save", 20003},
          {"Revert", 20004}}},
    };
    openFor(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        g_TrapPrefs.strParamFolder = c.folder;
        chooseFromMenu(op::dismissPopup());
        Items shown;
        for (const win32::PopupMenuItem& item : lastMenu().items)
            shown.emplace_back(item.text, item.id);
        EXPECT_EQ(shown, c.items);
        // Revert is greyed while nothing has changed since the dialog was opened.
        EXPECT_EQ(lastMenu().items.back().flags & (MF_GRAYED | MF_DISABLED),
                  static_cast<UINT>(MF_GRAYED | MF_DISABLED));
        // TPM_RETURNCMD returns the chosen id from the call instead of posting it, and
        // TPM_NONOTIFY sends no menu notifications.
        EXPECT_EQ(lastMenu().flags, static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY));
        EXPECT_EQ(lastMenu().owner, item(IDC_SET_MENU));
    }
    // Opening and dismissing the menu twice leaves the zone's set untouched.
    EXPECT_STREQ(setOf(1, 1).strName, "Zone 1-1");
}

TEST_F(TrapSettingsSetMenu, AListedFileIsLoadedAndMarksTheDocument) {
    writeSetFile("C:\\Sets\\Fine.etp", 40);
    // The trailing backslash, unlike the other tests, shows that a folder given either way finds
    // its files.
    g_TrapPrefs.strParamFolder = "C:\\Sets\\";
    openFor(2, 3);
    clearDocModified();
    // A listed file is loaded straight away, without a file dialog, and the set takes the file's
    // name.
    chooseFromMenu(op::choosePopupItem("Fine.etp"));
    EXPECT_STREQ(setOf(2, 3).strName, "Fine.etp");
    EXPECT_EQ(setOf(2, 3).rules.nStepLimit, 40);
    EXPECT_EQ(text(IDC_SET_NAME), "<Fine.etp>");
    EXPECT_EQ(text(IDC_STEP_LIMIT), "40");
    // The zone's set changed: the document must be saved to keep it.
    EXPECT_TRUE(docModified());
    EXPECT_EQ(revertFlags(), 0u);
    // A retarget takes the entry copies afresh: nothing to revert.
    retarget(2, 3);
    EXPECT_EQ(revertFlags(), static_cast<UINT>(MF_GRAYED | MF_DISABLED));
}

// The step limit edit renames the set and the click clears the zone's enabled flag; Save then
// writes the edited set and renames it after the file.
TEST_F(TrapSettingsSetMenu, SaveOpenAndRevertGoThroughTheHostsFileDialogs) {
    openFor(1, 2);
    enter(IDC_STEP_LIMIT, "30");
    click(IDC_ZONE_ENABLED);

    chooseFromMenu(op::choosePopupItem("Save"),
                   Answer::chosen(Answer::SaveFile, "C:\\Sets\\Mine.etp"));
    TrapParamSet saved;
    ASSERT_EQ(ReadParamSetFile(saved, "C:\\Sets\\Mine.etp"), 1);
    EXPECT_EQ(saved.rules.nStepLimit, 30);
    EXPECT_STREQ(setOf(1, 2).strName, "Mine.etp");
    EXPECT_EQ(text(IDC_SET_NAME), "<Mine.etp>");

    // Revert goes back to the set and the zone's flag of the last retarget; putting the flag
    // back is an undo step of its own, after the one of the click.
    const size_t steps = undoSteps();
    // Revert restores the step limit to its default, the name "Zone 1-2" and the enabled flag;
    // restoring the flag adds exactly one undo step.
    chooseFromMenu(op::choosePopupItem("Revert"));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(setOf(1, 2).rules.nStepLimit, TrapParamSet().rules.nStepLimit);
    EXPECT_STREQ(setOf(1, 2).strName, "Zone 1-2");
    EXPECT_EQ(zones().GetZone(1, 2)->bEnabled, 1);
    EXPECT_TRUE(checked(IDC_ZONE_ENABLED));
    EXPECT_EQ(revertFlags(), static_cast<UINT>(MF_GRAYED | MF_DISABLED));

    // A cancelled dialog changes nothing; a chosen file is read into the set and marks the
    // document.
    clearDocModified();
    // The cancelled dialog is answered through the host's answers, so no Windows file dialog
    // appears.
    chooseFromMenu(op::choosePopupItem("Open"), Answer::cancelled(Answer::OpenFile));
    EXPECT_STREQ(setOf(1, 2).strName, "Zone 1-2");
    EXPECT_FALSE(docModified());
    // Reading back the file saved above gives the step limit of 30 that was entered earlier.
    chooseFromMenu(op::choosePopupItem("Open"),
                   Answer::chosen(Answer::OpenFile, "C:\\Sets\\Mine.etp"));
    EXPECT_EQ(setOf(1, 2).rules.nStepLimit, 30);
    EXPECT_STREQ(setOf(1, 2).strName, "Mine.etp");
    EXPECT_EQ(text(IDC_STEP_LIMIT), "30");
    EXPECT_TRUE(docModified());
    EXPECT_EQ(revertFlags(), 0u);
}

// The file stores the fine flag without the one-bit flag, the same case the pages test builds in
// memory.
TEST_F(TrapSettingsSetMenu, ALoadedFileWithoutOneBitImageShowsItsFineBitmapFlagDisabled) {
    TrapParamSet fine;
    fine.rules.bTrap1BitImage = 0;
    fine.rules.bFineBitmapTrapping = 1;
    ASSERT_EQ(WriteParamSetFile(fine, "C:\\Sets\\Fine.etp"), 1);
    openFor(1, 1);
    chooseFromMenu(op::choosePopupItem("Open"),
                   Answer::chosen(Answer::OpenFile, "C:\\Sets\\Fine.etp"));
    // What is shown is what is stored, and the file's values stay as they were read.
    EXPECT_EQ(setOf(1, 1).rules.bFineBitmapTrapping, 1);
    EXPECT_TRUE(checked(IDC_FINE_BITMAP));
    EXPECT_FALSE(enabled(IDC_FINE_BITMAP));
    // OK keeps the stored fine flag, even though the control for it is disabled.
    click(IDOK);
    EXPECT_EQ(setOf(1, 1).rules.bFineBitmapTrapping, 1);
}

// An .etp file is a profile file with sections and keys, so the values are written one by one as
// raw text. The menu then loads the file from the folder list.
TEST_F(TrapSettingsSetMenu, AFileValueOutsideWhatThePagesAcceptTakesItsDefault) {
    struct Value {
        const char* section;
        const char* key;
        const char* text;
    };
    // Damaged or hand-edited values, and two good ones that are read as they are.
    const Value values[] = {
        {"TrapRules", "nStepLimit", "99999999999"},
        {"TrapRules", "nBlackColorLimit", "4294967295"},
        {"TrapRules", "nSlidingTrapLimit", "12abc"},
        {"TrapRules", "nColorScaling", "-5"},
        {"TrapRules", "fComDensityLimit", "nan"},
        {"TrapRules", "fBlackDensityLimit", "inf"},
        {"TrapRules", "nITPlacementType", "300"},
        {"TrapRules", "nImageQuality", "258"},
        {"Geometry", "fNormalTrapWidth", " 1.500000 "},
        {"Geometry", "fBlackTrapWidth", "-5"},
        {"Geometry", "nTrapWidthUnit", "3"},
        {"Geometry", "nTrapEndStyle", "1"},
        {"SmallObjProct", "fSTSizeLimit", "1e40"},
        {"SmallObjProct", "fBOTextUpto", "-0.5"},
    };
    for (const Value& v : values)
        ASSERT_TRUE(WritePrivateProfileStringA(v.section, v.key, v.text, "C:\\Sets\\Odd.etp"));
    g_TrapPrefs.strParamFolder = "C:\\Sets";
    openFor(1, 1);
    chooseFromMenu(op::choosePopupItem("Odd.etp"));

    // Every field not set here should read back as its default; keys absent from the file fall
    // into the same comparison.
    TrapParamSet expected;
    expected.geometry.fNormalTrapWidth = 1.5f;
    expected.geometry.nTrapEndStyle = 1;
    const TrapParamSet& read = setOf(1, 1);
    EXPECT_STREQ(read.strName, "Odd.etp");
    EXPECT_EQ(read.rules.nStepLimit, expected.rules.nStepLimit);
    EXPECT_EQ(read.rules.nBlackColorLimit, expected.rules.nBlackColorLimit);
    EXPECT_EQ(read.rules.nSlidingTrapLimit, expected.rules.nSlidingTrapLimit);
    EXPECT_EQ(read.rules.nColorScaling, expected.rules.nColorScaling);
    EXPECT_EQ(read.rules.fComDensityLimit, expected.rules.fComDensityLimit);
    EXPECT_EQ(read.rules.fBlackDensityLimit, expected.rules.fBlackDensityLimit);
    EXPECT_EQ(read.rules.nITPlacementType, expected.rules.nITPlacementType);
    EXPECT_EQ(read.rules.nImageQuality, expected.rules.nImageQuality);
    EXPECT_EQ(read.geometry.fNormalTrapWidth, expected.geometry.fNormalTrapWidth);
    EXPECT_EQ(read.geometry.fBlackTrapWidth, expected.geometry.fBlackTrapWidth);
    EXPECT_EQ(read.geometry.nTrapWidthUnit, expected.geometry.nTrapWidthUnit);
    EXPECT_EQ(read.geometry.nTrapEndStyle, expected.geometry.nTrapEndStyle);
    EXPECT_EQ(read.smallObjects.fSTSizeLimit, expected.smallObjects.fSTSizeLimit);
    EXPECT_EQ(read.smallObjects.fBOTextUpto, expected.smallObjects.fBOTextUpto);

    // The pages show numbers and choices, and OK takes them without a word.
    EXPECT_EQ(text(IDC_STEP_LIMIT), "25");
    EXPECT_EQ(text(IDC_COLOR_SCALING), "100");
    for (int combo : {IDC_PLACEMENT, IDC_IMAGE_QUALITY, IDC_WIDTH_UNIT})
        EXPECT_NE(SendMessageA(item(combo), CB_GETCURSEL, 0, 0), CB_ERR) << combo;
    // OK closes the dialog without an error box, which shows that the values put back by the
    // reading all pass the pages' range checks.
    click(IDOK);
    EXPECT_TRUE(win32::messageBoxLog().empty());
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(setOf(1, 1).rules.fComDensityLimit, expected.rules.fComDensityLimit);
    EXPECT_STREQ(setOf(1, 1).strName, "Odd.etp");
}

TEST_F(TrapSettingsSetMenu, RevertOnTheGlobalZonesPutsBackTheirSetAndEveryPagesFlag) {
    // Page 1 with zone 0 selects the global zone, and the title and the enable label switch to
    // their global forms.
    openFor(1, 0);
    enter(IDC_STEP_LIMIT, "33");
    click(IDC_ZONE_ENABLED);
    ASSERT_EQ(setOf(1, 0).rules.nStepLimit, 33);
    // A single click on the global enable box cleared zone 0 on both pages.
    for (uint16_t page : {1, 2})
        ASSERT_EQ(zones().GetZone(page, 0)->bEnabled, 0) << page;
    const size_t steps = undoSteps();
    chooseFromMenu(op::choosePopupItem("Revert"));
    EXPECT_EQ(setOf(1, 0).rules.nStepLimit, TrapParamSet().rules.nStepLimit);
    EXPECT_STREQ(setOf(1, 0).strName, "Global set");
    for (uint16_t page : {1, 2})
        EXPECT_EQ(zones().GetZone(page, 0)->bEnabled, 1) << page;
    // Both pages' flags come back in one undo step, with a title that names the global zones.
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(host::docViews().undoTitle(*view_), "Halvorn Undo Enable Trap Zones:(Global);");
    EXPECT_EQ(title(), "Trap Settings (Global)");
    EXPECT_EQ(text(IDC_SET_NAME), "<Global set>");
    EXPECT_EQ(text(IDC_STEP_LIMIT), "25");
    EXPECT_EQ(text(IDC_GLOBAL_STATE), "Global Zone Enable");
    EXPECT_TRUE(checked(IDC_ZONE_ENABLED));
    EXPECT_EQ(revertFlags(), static_cast<UINT>(MF_GRAYED | MF_DISABLED));
}

// The menu choice, the file answer and the error answer are queued by hand, because the error box
// shows up after the file dialog and chooseFromMenu cannot queue it.
TEST_F(TrapSettingsSetMenu, ASaveThatCannotBeWrittenIsReportedAndKeepsTheSetsName) {
    openFor(1, 2);
    enter(IDC_STEP_LIMIT, "30");
    win32::operatorQueue().push(op::choosePopupItem("Save"));
    host::operatorAnswers().queue(Answer::chosen(Answer::SaveFile, "C:\\NoSuchFolder\\Mine.etp"));
    win32::operatorQueue().push(win32::answerMessageBox(
        IDOK, "The trap parameter set could not be saved to\rC:\\NoSuchFolder\\Mine.etp",
        "Halvorn Trap Error"));
    click(IDC_SET_MENU);
    ASSERT_EQ(win32::messageBoxLog().size(), 1u);
    // The error box belongs to the settings dialog, not to the main window.
    EXPECT_EQ(win32::messageBoxLog()[0].owner, win32::findDialog(dialog));
    // The set keeps the name "Custom" it took from the step limit edit, and the dialog stays open.
    EXPECT_STREQ(setOf(1, 2).strName, "Custom");
    EXPECT_EQ(text(IDC_SET_NAME), "<Custom>");
    EXPECT_EQ(setOf(1, 2).rules.nStepLimit, 30);
    EXPECT_NE(g_pTrapSettingsDlg, nullptr);
}

// What the operator sets on the three pages, saved from one zone and loaded into another, shows
// there as it was typed and chosen, under the file's name: each page value at the lowest the
// page takes, one inside and the highest.
TEST_F(TrapSettingsSetMenu, ValuesAtThePagesBoundsComeBackFromASavedFileAsTheyWereEntered) {
    // Each edit gets a text for each round: the lowest value its page accepts, one inside and the
    // highest.
    struct Edit {
        int id;
        const char* texts[3];
    };
    const Edit edits[] = {
        {IDC_STEP_LIMIT, {"1", "50", "100"}},
        {IDC_COM_DENSITY_LIMIT, {"0.001", "2.5", "10"}},
        {IDC_BLACK_COLOR_LIMIT, {"0", "50", "100"}},
        {IDC_BLACK_DENSITY_LIMIT, {"0.001", "0.75", "10"}},
        {IDC_SLIDING_TRAP_LIMIT, {"0", "33", "100"}},
        {IDC_COLOR_SCALING, {"1", "99", "100"}},
        {IDC_NORMAL_WIDTH, {"0", "12.5", "25"}},
        {IDC_BLACK_WIDTH, {"0", "0.001", "50"}},
        {IDC_ST_SIZE_LIMIT, {"0", "6.25", "100"}},
        {IDC_ST_WIDTH_SCALING, {"0", "99.9", "100"}},
        {IDC_TL_SIZE_LIMIT, {"0", "0.5", "100"}},
        {IDC_TL_WIDTH_SCALING, {"0", "0.001", "100"}},
    };
    struct Combo {
        int id;
        int indexes[3];
    };
    const Combo combos[] = {
        {IDC_PLACEMENT, {0, 2, 3}}, {IDC_IMAGE_QUALITY, {0, 1, 2}}, {IDC_WIDTH_UNIT, {0, 1, 2}}};
    // IDC_FINE_BITMAP comes before IDC_ONE_BIT_IMAGE, so in round 0 it is cleared while the
    // one-bit flag still lets it take a click.
    const int checks[] = {IDC_IMAGE_TO_OBJECT, IDC_IMAGE_TO_IMAGE, IDC_FINE_BITMAP,
                          IDC_IMAGE_INTERNAL, IDC_ONE_BIT_IMAGE};
    // Index 0 of each row is used in round 0, and so on; the end style only has two buttons in
    // use, so overlap repeats.
    const int radios[][3] = {{IDC_END_MITER, IDC_END_OVERLAP, IDC_END_OVERLAP},
                             {IDC_JOINT_BEVEL, IDC_JOINT_ROUND, IDC_JOINT_MITER}};
    const int buttons[] = {IDC_IMAGE_TO_OBJECT, IDC_IMAGE_TO_IMAGE, IDC_FINE_BITMAP,
                           IDC_IMAGE_INTERNAL,  IDC_ONE_BIT_IMAGE,  IDC_END_MITER,
                           IDC_END_OVERLAP,     IDC_JOINT_BEVEL,    IDC_JOINT_ROUND,
                           IDC_JOINT_MITER};
    // What the pages show, and the set's name.
    auto shown = [&] {
        // The map also holds the set name, so the comparison after loading checks that the file's
        // name appears as well.
        std::map<int, std::string> texts{{IDC_SET_NAME, text(IDC_SET_NAME)}};
        for (const Edit& edit : edits)
            texts[edit.id] = text(edit.id);
        for (const Combo& combo : combos)
            texts[combo.id] = std::to_string(SendMessageA(item(combo.id), CB_GETCURSEL, 0, 0));
        for (int button : buttons)
            texts[button] = checked(button) ? "checked" : "clear";
        return texts;
    };
    // Clicks only when the state differs, because a click toggles a check box.
    auto setCheck = [&](int id, bool on) {
        if (checked(id) != on)
            click(id);
    };
    g_TrapPrefs.strParamFolder = "C:\\Sets";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Fresh sets for both zones in each round, so values left from the previous round cannot
        // make the comparison pass.
        sets().Set(1, 1, NamedSet("Zone 1-1"));
        sets().Set(2, 1, NamedSet("Zone 2-1"));
        openFor(1, 1);
        for (const Edit& edit : edits)
            enter(edit.id, edit.texts[round]);
        showTab(IDC_PLACEMENT);
        for (const Combo& combo : combos) {
            showTab(combo.id);
            win32::perform(op::choose(dialog.control(combo.id), combo.indexes[round]));
        }
        // "Fine Bitmap" takes a click only while "Trap 1 Bit image" is set.
        showTab(IDC_ONE_BIT_IMAGE);
        // Set first, so a later check of "Fine Bitmap" is accepted.
        setCheck(IDC_ONE_BIT_IMAGE, true);
        for (int check : checks)
            setCheck(check, round > 0);
        showTab(IDC_END_MITER);
        for (const auto& group : radios)
            click(group[round]);
        // Each round overwrites Edge.etp, and the files in C:\Sets are listed because the folder
        // preference points there.
        chooseFromMenu(op::choosePopupItem("Save"),
                       Answer::chosen(Answer::SaveFile, "C:\\Sets\\Edge.etp"));
        std::map<int, std::string> saved = shown();
        ASSERT_EQ(saved[IDC_SET_NAME], "<Edge.etp>");
        for (const Edit& edit : edits)
            EXPECT_EQ(saved[edit.id], edit.texts[round]) << edit.id;

        // The dialog moves to zone 2-1 without being closed, so the load below goes into that
        // zone's set.
        retarget(2, 1);
        ASSERT_EQ(text(IDC_SET_NAME), "<Zone 2-1>");
        chooseFromMenu(op::choosePopupItem("Edge.etp"));
        // Every edit text, combo index, button state and the name match what was shown after
        // saving.
        EXPECT_EQ(shown(), saved);
        // Cancel closes the dialog, and the next round's openFor opens it again.
        click(IDCANCEL);
    }
}

} // namespace
