// The modeless screen settings window as the operator uses it: the rows it opens with for each
// colour mode and stored entry, the spot rows following the flag and the objects, and Apply,
// Ok and Cancel writing the entry, whose screens the halftone writer then puts on the page.
#include "CosReading.h"
#include "ScreenHostFixture.h"

#include "CKelvostSettingsDlg.h"
#include "HalftoneWriter.h"
#include "KelvostSettingsIds.h"
#include "ObjectLocators.h"
#include "SettingsDlgOwner.h"

#include <win32/MessageBoxLog.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

#include <functional>

namespace {

namespace op = win32::op;

const ObjectPath kGold = {0, 0}, kSilver = {0, 1}, kRgb = {0, 8}, kTeal = {0, 9};

struct CountingOwner : SettingsDlgOwner {
    int updates = 0;
    void UpdateButtons() override { ++updates; }
};

class SettingsDialogTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        view_ = &host::docViews().open(colorantPdf());
        data_ = FindScreenDocData(view_->handle());
        ASSERT_NE(data_, nullptr);
        entry_.strName = "Object1";
        win32::clearMessageBoxLog();
    }
    void TearDown() override {
        DestroyModelessSettingsDlg();
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        ScreenHostTest::TearDown();
    }

    void openFor(std::vector<ObjectPath> paths) {
        paths_ = std::move(paths);
        OpenModelessSettingsDlg(nullptr, view_->handle(), paths_, &entry_, &owner_);
        ASSERT_NE(win32::findDialog(dialog), nullptr);
    }
    CListCtrl& list() {
        return *static_cast<CListCtrl*>(CWnd::FromHandlePermanent(win32::findTarget(listTarget)));
    }
    std::vector<std::string> row(int index) {
        std::vector<std::string> cells;
        for (int column = 1; column <= 8; ++column)
            cells.push_back(static_cast<const char*>(list().GetItemText(index, column)));
        return cells;
    }
    std::vector<std::string> colorants() {
        std::vector<std::string> names;
        for (int index = 0; index < list().GetItemCount(); ++index)
            names.push_back(static_cast<const char*>(list().GetItemText(index, 1)));
        return names;
    }
    std::string text(int id) {
        char buffer[128] = "";
        GetWindowTextA(win32::findTarget(dialog.control(id)), buffer, sizeof buffer);
        return buffer;
    }
    bool checked(int id) {
        return SendMessageA(win32::findTarget(dialog.control(id)), BM_GETCHECK, 0, 0) ==
               BST_CHECKED;
    }
    void click(int id) { win32::perform(op::click(dialog.control(id))); }
    bool shown() { return IsWindowVisible(win32::findDialog(dialog)) != 0; }

    static std::vector<std::string> Fresh(const char* name) {
        return {name, "Round", "75.0", "175", "1024", "--", "--", "--"};
    }

    const win32::Target dialog = win32::Target::dialog(IDD_KELVOST_SETTINGS);
    const win32::Target listTarget = dialog.control(IDC_SCREEN_LIST);
    host::DocView* view_ = nullptr;
    ScreenDocData* data_ = nullptr;
    std::vector<ObjectPath> paths_;
    ObjectGroupEntry entry_;
    CountingOwner owner_;
};

TEST_F(SettingsDialogTest, AFirstOpeningListsTheModesRowsTheSpotRowsAndTheDefaultRow) {
    openFor({kGold, kRgb, kSilver});
    EXPECT_EQ(colorants(), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Gold",
                                                     "Silver", "Default spot"}));
    const std::pair<int, const char*> process[] = {
        {0, "15.0"}, {1, "45.0"}, {2, "90.0"}, {3, "75.0"}};
    for (const auto& [index, angle] : process) {
        std::vector<std::string> expected = Fresh(row(index)[0].c_str());
        expected[2] = angle;
        EXPECT_EQ(row(index), expected);
    }
    EXPECT_EQ(row(4), Fresh("Gold"));
    EXPECT_EQ(row(6), Fresh("Default spot"));
    EXPECT_FALSE(checked(IDC_SPOT_USE_DEFAULT));
    for (int id :
         {IDC_CALIBRATION_CURVE, IDC_TONE_CURVE, IDC_INTENDED_PRESS_CURVE, IDC_ACTUAL_PRESS_CURVE})
        EXPECT_EQ(text(id), "<None>") << id;
    EXPECT_EQ(text(IDC_COLOR_MODE_NAME), "CMYK");
    EXPECT_EQ(g_bModelessSettingsOpen, 1);
    // Columns as the list shows them.
    EXPECT_EQ(list().GetColumnWidth(3), 75);
    EXPECT_EQ(list().GetExtendedStyle() & 0x21u, 0x21u);
}

TEST_F(SettingsDialogTest, EachColourModeGivesItsProcessRows) {
    struct Case {
        int mode;
        std::vector<std::string> hiFi;
        const char* name;
        std::vector<std::pair<std::string, std::string>> rows; // colorant, angle
    };
    const Case cases[] = {
        {ColorModeGray, {}, "Gray", {{"Gray", "45.0"}}},
        {ColorModeHiFi, {"Cyan", "Orange"}, "HiFi", {{"Cyan", "15.0"}, {"Orange", "75.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_->nColorMode = c.mode;
        data_->vecHiFiColors = c.hiFi;
        openFor({kRgb});
        ASSERT_EQ(list().GetItemCount(), static_cast<int>(c.rows.size()) + 1);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(row(static_cast<int>(i))[0], c.rows[i].first);
            EXPECT_EQ(row(static_cast<int>(i))[2], c.rows[i].second);
        }
        EXPECT_EQ(text(IDC_COLOR_MODE_NAME), c.name);
    }
}

TEST_F(SettingsDialogTest, StoredRowsComeBackWithTheFlagAndCurves) {
    auto stored = [](const char* name, const char* angle) {
        return SeparationScreen{name, "Round", angle, "150", "512", "--", "--", "--"};
    };
    entry_.vecSeparations = {stored("Cyan", "30.0"), stored("Gray", "45.0"), stored("Teal", "10.0"),
                             stored("Gold", "33.0"), stored("My default", "60.0")};
    entry_.bIsSpotUseDefault = 1;
    entry_.strCalibrationCurve = "calibration**A";
    entry_.strToneCurve = "tone**Missing";
    openFor({kGold, kSilver});
    EXPECT_EQ(colorants(), (std::vector<std::string>{"Cyan", "Gold", "Silver", "My default"}));
    EXPECT_EQ(row(0)[2], "30.0");
    EXPECT_EQ(row(1)[2], "33.0");
    EXPECT_EQ(row(2), Fresh("Silver"));
    EXPECT_EQ(row(3)[2], "60.0");
    EXPECT_TRUE(checked(IDC_SPOT_USE_DEFAULT));
    EXPECT_EQ(text(IDC_CALIBRATION_CURVE), "calibration**A");
    EXPECT_EQ(text(IDC_TONE_CURVE), "<None>");
    // The spot rows are listed already: unchecking adds none of them again.
    const std::vector<std::string> listed = colorants();
    click(IDC_SPOT_USE_DEFAULT);
    EXPECT_EQ(colorants(), listed);
    click(IDC_SPOT_USE_DEFAULT);
    EXPECT_EQ(colorants(), (std::vector<std::string>{"Cyan", "My default"}));
    click(IDC_SPOT_USE_DEFAULT);
    EXPECT_EQ(colorants(), listed);
}

TEST_F(SettingsDialogTest, TheFlagAndResetTakeAndGiveBackTheSpotRows) {
    openFor({kGold, kSilver});
    const std::vector<std::string> all = {"Cyan", "Magenta", "Yellow",      "Black",
                                          "Gold", "Silver",  "Default spot"};
    const std::vector<std::string> process = {"Cyan", "Magenta", "Yellow", "Black", "Default spot"};
    click(IDC_SPOT_USE_DEFAULT);
    EXPECT_EQ(colorants(), process);
    click(IDC_SPOT_USE_DEFAULT);
    EXPECT_EQ(colorants(), all);
    win32::perform(op::choose(dialog.control(IDC_CALIBRATION_CURVE), "calibration**A"));
    click(IDC_SPOT_USE_DEFAULT);
    click(IDC_SETTINGS_RESET);
    EXPECT_EQ(colorants(), all);
    EXPECT_TRUE(checked(IDC_SPOT_USE_DEFAULT));
    EXPECT_EQ(text(IDC_CALIBRATION_CURVE), "<None>");
}

TEST_F(SettingsDialogTest, TheSpotRowsFollowTheObjectsWhileTheWindowIsOpen) {
    openFor({kGold, kSilver, kRgb});
    std::vector<ObjectPath> ticked = {kGold, kSilver, kRgb, kTeal};
    g_pModelessSettingsDlg->SetObjectPaths(&ticked);
    g_pModelessSettingsDlg->AddRowsForObjects();
    EXPECT_EQ(colorants(), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Gold",
                                                     "Silver", "Teal", "Default spot"}));
    ticked = {kRgb, kTeal};
    g_pModelessSettingsDlg->SetObjectPaths(&ticked);
    g_pModelessSettingsDlg->AddRowsForObjects();
    EXPECT_EQ(colorants(), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Teal",
                                                     "Default spot"}));
    // Left out by the flag, the spot rows stay out; checking it again takes only spot rows.
    click(IDC_SPOT_USE_DEFAULT);
    EXPECT_EQ(colorants(), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Teal",
                                                     "Default spot"}));
}

TEST_F(SettingsDialogTest, ApplyChecksTheRowsAndWritesTheEntryThatScreensTheObjects) {
    openFor({kGold, kRgb});
    win32::perform(op::clickCell(listTarget, 0, 3));
    win32::perform(op::replaceText(dialog.control(IDC_CELL_COMBO), "200"));
    win32::operatorQueue().push(win32::answerMessageBox(
        IDOK, "Invalid input, Angle must be in the range of 0.0--180.0!", "Invalid input!"));
    win32::perform(op::pressKey(dialog, VK_RETURN));
    win32::operatorQueue().push(win32::answerMessageBox(
        IDOK, "Invalid input of row 1, Angle must be in the range of 0.0--180.0!"));
    click(IDC_SETTINGS_APPLY);
    EXPECT_TRUE(entry_.vecSeparations.empty());
    EXPECT_EQ(owner_.updates, 0);
    // The row check's box is the dialog's own, without a caption of its own.
    EXPECT_EQ(win32::messageBoxLog().back().owner, win32::findDialog(dialog));
    EXPECT_FALSE(win32::messageBoxLog().back().caption.has_value());

    win32::perform(op::replaceText(dialog.control(IDC_CELL_COMBO), "30"));
    win32::perform(op::pressKey(dialog, VK_RETURN));
    win32::perform(op::choose(dialog.control(IDC_CALIBRATION_CURVE), "calibration**A"));
    click(IDC_SPOT_USE_DEFAULT);
    click(IDC_SPOT_USE_DEFAULT);
    click(IDC_SETTINGS_APPLY);
    EXPECT_TRUE(shown());
    EXPECT_EQ(owner_.updates, 1);
    ASSERT_EQ(entry_.vecSeparations.size(), 6u);
    EXPECT_EQ(entry_.vecSeparations[0].strAngle, "30");
    EXPECT_EQ(entry_.vecSeparations[4].strColorName, "Gold");
    EXPECT_EQ(entry_.vecSeparations.back().strColorName, "Default spot");
    EXPECT_EQ(entry_.strCalibrationCurve, "calibration**A");
    EXPECT_EQ(entry_.strToneCurve, "<None>");
    EXPECT_EQ(entry_.bIsSpotUseDefault, 0);

    // The opening dialog's Ok then writes the entry's screens on the objects.
    ApplyScreensToObjects(view_->handle(), paths_, entry_);
    int32_t level = 1;
    const HostElement gold = LocatePageElement(view_->handle(), kGold, &level, nullptr);
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(gold, &state, HostGraphicStateSize);
    const HostCosObj halftone = CosValue(HostPDFEditReadGetExtGStateCosObj(state.extGState), "HT");
    EXPECT_EQ(CosKeys(halftone), (std::set<std::string>{"HalftoneType", "Cyan", "Magenta", "Yellow",
                                                        "Black", "Gold", "Default"}));
}

TEST_F(SettingsDialogTest, OkHidesTheWindowAndCancelAsksThenEmptiesTheRows) {
    openFor({kGold});
    win32::perform(op::pressKey(dialog, VK_RETURN));
    win32::perform(op::pressKey(dialog, VK_ESCAPE));
    EXPECT_TRUE(shown());
    click(IDC_SETTINGS_APPLY);
    entry_.bIsSpotUseDefault = 1;
    win32::operatorQueue().push(win32::answerMessageBox(IDCANCEL, "Sure to cancel?", "Note"));
    click(IDCANCEL);
    EXPECT_TRUE(shown());
    EXPECT_EQ(entry_.vecSeparations.size(), 6u);
    EXPECT_EQ(win32::messageBoxLog().back().buttons,
              (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}, {IDCANCEL, "&Cancel"}}));
    win32::operatorQueue().push(win32::answerMessageBox(IDOK, "Sure to cancel?", "Note"));
    click(IDCANCEL);
    EXPECT_FALSE(shown());
    EXPECT_EQ(g_bModelessSettingsOpen, 0);
    EXPECT_NE(g_pModelessSettingsDlg, nullptr);
    EXPECT_TRUE(entry_.vecSeparations.empty());
    EXPECT_EQ(entry_.strCalibrationCurve, "<None>");
    EXPECT_EQ(entry_.bIsSpotUseDefault, 1);

    openFor({kGold});
    click(IDOK);
    EXPECT_FALSE(shown());
    EXPECT_EQ(g_bModelessSettingsOpen, 0);
    EXPECT_EQ(entry_.vecSeparations.size(), 6u);
    EXPECT_EQ(owner_.updates, 3);
}

// Cells edited with the keyboard, in the rows of a CMYK document's Gold object: Cyan, Magenta,
// Yellow, Black, Gold and the default row, all of dot type "Round".
class SettingsKeysTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        openFor({kGold});
    }
    void clickCell(int row, int column) { win32::perform(op::clickCell(listTarget, row, column)); }
    void press(int key, unsigned modifiers = win32::NoModifiers) {
        win32::perform(op::pressKey(dialog, key, modifiers));
    }
    CListCtrlComboBox& combo() {
        return *static_cast<CListCtrlComboBox*>(CWnd::FromHandlePermanent(win32::findTarget(cell)));
    }
    std::string comboText() {
        char buffer[64] = "";
        GetWindowTextA(win32::findTarget(cell), buffer, sizeof buffer);
        return buffer;
    }
    std::vector<std::string> choices() {
        std::vector<std::string> out;
        CListCtrlComboBox& box = combo();
        for (int i = 0; i < box.GetCount(); ++i) {
            CString text;
            box.GetLBText(i, text);
            out.push_back(static_cast<const char*>(text));
        }
        return out;
    }
    // The edit is open on the cell.
    void expectEditOn(int row, int column) {
        EXPECT_EQ(combo().nItem, row);
        EXPECT_EQ(combo().nSubItem, column);
        EXPECT_TRUE(IsWindowVisible(win32::findTarget(cell)));
    }
    void expectMessage(const std::string& message) {
        win32::operatorQueue().push(win32::answerMessageBox(IDOK, message, "Invalid input!"));
    }

    const win32::Target cell = dialog.control(IDC_CELL_COMBO);
    const std::string angleMessage = "Invalid input, Angle must be in the range of 0.0--180.0!";
};

TEST_F(SettingsKeysTest, AChoiceReachedWithTheArrowsBringsWhatAMouseChoiceBrings) {
    clickCell(0, 2);
    press(VK_DOWN);
    press(VK_RETURN);
    // The dot type's defaults, as its choice with the mouse gives them.
    EXPECT_EQ(row(0), (std::vector<std::string>{"Cyan", "OstakFM (Second-Order)", "--", "Fine",
                                                "1024", "--", "20.0", "20.0"}));
    clickCell(0, 4);
    press(VK_DOWN);
    press(VK_RETURN);
    EXPECT_EQ(row(0)[3], "Less Fine");
    EXPECT_EQ(row(0)[6], "25.0");
    EXPECT_EQ(row(0)[7], "28.0");
    // Enter on the choice the cell holds already changes nothing.
    list().SetItemText(0, 7, "30.0");
    clickCell(0, 4);
    press(VK_RETURN);
    EXPECT_EQ(row(0)[6], "30.0");
}

// A dot type and then a ruling chosen with the arrows, committed by Enter, by Tab, by a click
// on another cell and by a click on "Apply", one row each: every way brings the dot type's
// defaults and the ruling's dot sizes, and Tab goes on as the new dot type's cells open. Esc
// brings nothing.
TEST_F(SettingsKeysTest, EveryWayOfCommittingAChoiceBringsWhatTheChoiceBrings) {
    struct Way {
        const char* name;
        std::function<void()> commit;
        int next; // the column Tab goes on to after the dot type and after the ruling; 0: none
        int afterRuling;
    };
    const Way ways[] = {
        {"Enter", [this] { press(VK_RETURN); }, 0, 0},
        {"Tab", [this] { press(VK_TAB); }, 4, 5},
        {"a click on another cell", [this] { clickCell(5, 1); }, 0, 0},
        {"a click on Apply", [this] { click(IDC_SETTINGS_APPLY); }, 0, 0},
    };
    const auto expected = [](const std::string& colorant, const char* ruling,
                             const char* highlights, const char* shadows) {
        return std::vector<std::string>{
            colorant, "OstakFM (Second-Order)", "--", ruling, "1024", "--", highlights, shadows};
    };
    for (int index = 0; index < 4; ++index) {
        const Way& way = ways[index];
        const std::string colorant = row(index)[0];
        clickCell(index, 2);
        press(VK_DOWN);
        way.commit();
        EXPECT_EQ(row(index), expected(colorant, "Fine", "20.0", "20.0")) << way.name;
        if (way.next != 0)
            expectEditOn(index, way.next);
        clickCell(index, 4);
        press(VK_DOWN);
        way.commit();
        EXPECT_EQ(row(index), expected(colorant, "Less Fine", "25.0", "28.0")) << way.name;
        if (way.afterRuling != 0)
            expectEditOn(index, way.afterRuling);
    }
    EXPECT_TRUE(win32::messageBoxLog().empty());
    // The entry written by the last Apply holds what the choices brought.
    ASSERT_EQ(entry_.vecSeparations.size(), 6u);
    for (int index = 0; index < 4; ++index) {
        const SeparationScreen& written = entry_.vecSeparations[index];
        EXPECT_EQ(
            (std::vector<std::string>{written.strScreenTypeName, written.strAngle, written.strFreq,
                                      written.strLowD, written.strHighD}),
            (std::vector<std::string>{"OstakFM (Second-Order)", "--", "Less Fine", "25.0", "28.0"}))
            << ways[index].name;
    }

    // A choice abandoned with Esc changes nothing.
    const std::vector<std::string> gold = row(4);
    clickCell(4, 2);
    press(VK_DOWN);
    press(VK_ESCAPE);
    EXPECT_EQ(row(4), gold);
}

// Every cell edit opens with the cell's whole text selected, so that typing replaces it: after
// a click, after Tab, and when a rejected value is shown again.
TEST_F(SettingsKeysTest, TypingIntoACellThatOpensReplacesItsText) {
    clickCell(1, 3);
    win32::perform(op::type(cell, "12"));
    press(VK_RETURN);
    EXPECT_EQ(row(1)[2], "12");

    clickCell(1, 3);
    press(VK_TAB);
    expectEditOn(1, 4);
    win32::perform(op::type(cell, "150"));
    press(VK_RETURN);
    EXPECT_EQ(row(1)[3], "150");

    clickCell(2, 3);
    win32::perform(op::type(cell, "200"));
    expectMessage(angleMessage);
    press(VK_RETURN);
    expectEditOn(2, 3);
    win32::perform(op::type(cell, "30"));
    press(VK_RETURN);
    EXPECT_EQ(row(2)[2], "30");

    // A value rejected when another cell is clicked comes back selected as well.
    clickCell(3, 5);
    win32::perform(op::type(cell, "0"));
    expectMessage("Invalid input, Level must be Integer,and in the range of 1--35536!");
    clickCell(3, 3);
    expectEditOn(3, 5);
    win32::perform(op::type(cell, "64"));
    press(VK_RETURN);
    EXPECT_EQ(row(3)[4], "64");
    EXPECT_EQ(win32::messageBoxLog().size(), 2u);
}

TEST_F(SettingsKeysTest, TabMovesToTheNextCellThatOpensAndChecksTheCellLeft) {
    clickCell(0, 3);
    win32::perform(op::replaceText(cell, "30"));
    press(VK_TAB);
    EXPECT_EQ(row(0)[2], "30");
    expectEditOn(0, 4);
    press(VK_TAB);
    expectEditOn(0, 5);
    press(VK_TAB, win32::Shift);
    expectEditOn(0, 4);
    press(VK_TAB);
    // Round opens no dot-size cell: the edit goes on to the next row's dot type, a choice of
    // dot types.
    press(VK_TAB);
    expectEditOn(1, 2);
    EXPECT_EQ(choices(), (std::vector<std::string>{"Round", "OstakFM (Second-Order)"}));
    // Back before a row's first cell: the previous row, walked from its first column.
    press(VK_TAB, win32::Shift);
    expectEditOn(0, 2);
    press(VK_TAB, win32::Ctrl);
    expectEditOn(1, 2);

    // A second-order row opens no angle: Tab from its dot type goes to its rulings.
    win32::perform(op::choose(cell, "OstakFM (Second-Order)"));
    clickCell(2, 2);
    win32::perform(op::choose(cell, "OstakFM (Second-Order)"));
    clickCell(2, 2);
    press(VK_TAB);
    expectEditOn(2, 4);
    EXPECT_EQ(choices().size(), 5u);
    EXPECT_EQ(comboText(), "Fine");

    // A value out of range keeps the edit where it is, after the message.
    clickCell(3, 3);
    win32::perform(op::replaceText(cell, "200"));
    expectMessage(angleMessage);
    press(VK_TAB);
    EXPECT_EQ(win32::messageBoxLog().size(), 1u);
    expectEditOn(3, 3);
    EXPECT_EQ(comboText(), "200");
    win32::perform(op::replaceText(cell, "20"));

    // Tab on the last cell that opens: nothing to move to, the value is still checked.
    clickCell(5, 5);
    win32::perform(op::replaceText(cell, "0"));
    expectMessage("Invalid input, Level must be Integer,and in the range of 1--35536!");
    press(VK_TAB);
    EXPECT_EQ(win32::messageBoxLog().size(), 2u);
    expectEditOn(5, 5);
}

TEST_F(SettingsKeysTest, EscapeGivesTheCellItsTextBackUncheckedAndARejectedKeyKeepsTheSelection) {
    clickCell(0, 3);
    win32::perform(op::replaceText(cell, "500"));
    press(VK_ESCAPE);
    EXPECT_EQ(row(0)[2], "15.0");
    EXPECT_TRUE(win32::messageBoxLog().empty());
    EXPECT_FALSE(IsWindowVisible(win32::findTarget(cell)));

    // A value rejected when the next cell is clicked is edited again; Esc then gives the cell
    // the text it had before that edit.
    clickCell(0, 3);
    win32::perform(op::replaceText(cell, "500"));
    expectMessage(angleMessage);
    clickCell(0, 4);
    expectEditOn(0, 3);
    press(VK_ESCAPE);
    EXPECT_EQ(row(0)[2], "15.0");
    EXPECT_EQ(win32::messageBoxLog().size(), 1u);

    clickCell(1, 3);
    combo().SetEditSel(0, -1);
    win32::perform(op::type(cell, "a"));
    EXPECT_EQ(comboText(), "45.0");
    win32::perform(op::type(cell, "3"));
    EXPECT_EQ(comboText(), "3");
}

} // namespace
