/*
 * Drives the test settings dialog, created modelessly or run modally, through queued operator
 * actions and direct Win32 calls, and checks the notifications and state it ends in. SetUp
 * registers the templates and makes the fixture's recorder current, so DialogRecorder::proc logs
 * each message into recorder.seen and runs any handler stored under the matching name. Actions
 * pushed onto operatorQueue() before runSettings are expected to be carried out in push order
 * inside the modal loop. A modal dialog with nothing queued throws OperatorError. commandsOf
 * narrows the log to one control's notification codes.
 */
#include "../windows/StandInFixture.h"
#include "DialogRecorder.h"
#include "TestDialogs.h"

#include "win32/MessageBoxLog.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"
#include "win32/WindowState.h"

#include <algorithm>

#include <cstdlib>

using win32::operatorQueue;
using win32::Target;
namespace op = win32::op;

namespace {

// Names the settings dialog by its template id; settings.control(id) then picks one of its
// controls as the target of an operator action.
const Target settings = Target::dialog(settingsDialog);

class DialogTest : public StandInTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the templates are stored with the test module so the
        // dialog calls below can find them, and only then is the recorder made current.
        StandInTest::SetUp();
        registerTestDialogs();
        // Points the shared slot at this test's recorder before any dialog exists;
        // DialogRecorder::proc is handed over as a bare function pointer and reaches the recorder
        // only through this slot.
        DialogRecorder::current() = &recorder;
    }
    void TearDown() override {
        // Cleared before the base teardown, so no pointer to this fixture's recorder outlives the
        // fixture.
        DialogRecorder::current() = nullptr;
        StandInTest::TearDown();
    }
    // Returns the value the dialog was ended with; the call returns only when the dialog ends, so
    // every action it needs must be queued beforehand.
    INT_PTR runSettings(HWND owner = nullptr) {
        return DialogBoxParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), owner,
                               DialogRecorder::proc, 0);
    }
    // Returns, in log order, the rest of each recorded line that starts with "command <id> ",
    // which the tests compare with notification codes written as decimal strings. For nameEdit,
    // 1002, a line "command 1002 <code>" yields "<code>".
    std::vector<std::string> commandsOf(int id) const {
        std::vector<std::string> lines;
        std::string prefix = "command " + std::to_string(id) + " ";
        // rfind(prefix, 0) can only match at position 0, so it tests for a prefix; the trailing
        // space keeps id 1 from matching a line for control 10.
        for (const std::string& line : recorder.seen)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line.substr(prefix.size()));
        return lines;
    }
    // Owned by the fixture, so it lives for the whole test; handlers is keyed by names such as
    // "initdialog" or DialogRecorder::commandName(code, id), and seen keeps the log in arrival
    // order.
    DialogRecorder recorder;
};

TEST_F(DialogTest, ComboItemsExistBeforeInitDialogAndTheFirstTabStopGetsTheFocus) {
    // Stays -1 if the init handler never runs, which then fails the count check.
    LRESULT countAtInit = -1;
    recorder.handlers["initdialog"] = [&](HWND dialog, WPARAM, LPARAM) -> INT_PTR {
        // The three unit items come from the template, so they must already be in the combo when
        // the init message arrives.
        countAtInit = SendDlgItemMessageA(dialog, unitCombo, CB_GETCOUNT, 0, 0);
        return TRUE;
    };
    HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                     DialogRecorder::proc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(countAtInit, 3);
    // The first logged line starting with "size " shows that a size message came before any other
    // logged message, the init message included.
    EXPECT_EQ(recorder.seen.front().rfind("size ", 0), 0u) << "WM_SIZE comes before WM_INITDIALOG";
    // The handler returns TRUE, leaving the dialog to set the focus itself; the leading static has
    // no WS_TABSTOP, so densityEdit is the first tab stop.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, densityEdit));
    EXPECT_EQ(win32::dialogTemplateId(dialog), settingsDialog);
    // Dialog units of 6 x 13 base units, plus the captioned frame.
    RECT client;
    GetClientRect(dialog, &client);
    // Template cx 200 gives 200 × 6 / 4 = 300 and cy 160 gives 160 × 13 / 8 = 260.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 260);
    DestroyWindow(dialog);
}

TEST_F(DialogTest, AnUnansweredModalDialogFailsNamingItself) {
    try {
        // Nothing is queued, so the modal loop has nothing to do, and the test expects it to throw
        // rather than return.
        runSettings();
        FAIL() << "the dialog returned without an operator";
    } catch (const win32::OperatorError& error) {
        EXPECT_NE(std::string(error.what()).find("dialog 300 \"Test Settings\""), std::string::npos)
            << error.what();
    }
    // The dialog is looked up by its template target afterwards, to show the throw also destroyed
    // it.
    EXPECT_EQ(win32::findDialog(settings), nullptr) << "the failed dialog is destroyed";
}

TEST_F(DialogTest, EnterClicksTheDefaultButtonAndEscapeCancels) {
    struct Case {
        int key;
        INT_PTR result;
    };
    // Each case runs a fresh dialog with one queued key: Enter is expected to come back as IDOK
    // through the BS_DEFPUSHBUTTON OK button, and Escape as IDCANCEL.
    for (Case c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
        operatorQueue().push(op::pressKey(settings, c.key));
        EXPECT_EQ(runSettings(), c.result) << c.key;
    }
}

TEST_F(DialogTest, TypingGoesThroughKeysAndEachCharacterChangesTheEdit) {
    std::string typedText;
    // Appends the edit's full text on each EN_CHANGE, so one entry per typed character shows that
    // the text was entered key by key.
    recorder.handlers[DialogRecorder::commandName(EN_CHANGE, nameEdit)] = [&](HWND dialog, WPARAM,
                                                                              LPARAM) -> INT_PTR {
        typedText += "|" + textOf(GetDlgItem(dialog, nameEdit));
        return TRUE;
    };
    // The type action focuses the edit first and the OK click takes the focus away, which is why
    // the edit's first code is EN_SETFOCUS and its last is EN_KILLFOCUS.
    operatorQueue().push(op::type(settings.control(nameEdit), "Ab-1"));
    operatorQueue().push(op::click(settings.control(IDOK)));
    EXPECT_EQ(runSettings(), IDOK);
    // Typing "Ab-1" gives four changes: "|A", "|Ab", "|Ab-" and "|Ab-1".
    EXPECT_EQ(typedText, "|A|Ab|Ab-|Ab-1");
    auto focusLines = commandsOf(nameEdit);
    EXPECT_EQ(focusLines.front(), std::to_string(EN_SETFOCUS));
    EXPECT_EQ(focusLines.back(), std::to_string(EN_KILLFOCUS));
}

TEST_F(DialogTest, KillFocusValidationRestoresTheValueRefocusesAndStopsTheClick) {
    // The density check of a settings page: out of range puts the old value back.
    recorder.handlers[DialogRecorder::commandName(EN_KILLFOCUS, densityEdit)] =
        [](HWND dialog, WPARAM, LPARAM lParam) -> INT_PTR {
        // For WM_COMMAND the LPARAM is the notifying control's window, here the density edit.
        HWND edit = reinterpret_cast<HWND>(lParam);
        // atoi answers 0 for text without a leading number, which lies inside 0..100 and passes.
        int value = std::atoi(textOf(edit).c_str());
        if (value < 0 || value > 100) {
            MessageBoxA(dialog, "Density must be 0..100", "Trap Error", MB_OK);
            SetWindowTextA(edit, "50");
            // Taking the focus back inside the kill-focus handler is what keeps the OK click from
            // being reported.
            SetFocus(edit);
        }
        return TRUE;
    };
    // Queue order matters: "500" is written, the OK click moves the focus and triggers the check,
    // the answer closes the box the check opens, and Escape then ends the dialog through the
    // cancel handler.
    operatorQueue().push(op::replaceText(settings.control(densityEdit), "500"));
    operatorQueue().push(op::click(settings.control(IDOK)));
    operatorQueue().push(win32::answerMessageBox(IDOK, "Density must be 0..100"));
    operatorQueue().push(op::pressKey(settings, VK_ESCAPE));
    HWND editAfterBox = nullptr;
    std::string textAfterBox;
    // Focus and text are read here, before EndDialog, because the controls are gone once
    // runSettings returns.
    recorder.handlers[DialogRecorder::commandName(BN_CLICKED, IDCANCEL)] = [&](HWND dialog, WPARAM,
                                                                               LPARAM) -> INT_PTR {
        editAfterBox = GetFocus();
        textAfterBox = textOf(GetDlgItem(dialog, densityEdit));
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    // IDCANCEL rather than IDOK shows the dialog was ended by the Escape, not by the OK click.
    EXPECT_EQ(runSettings(), IDCANCEL) << "the OK click must not complete";
    EXPECT_TRUE(commandsOf(IDOK).empty());
    EXPECT_EQ(textAfterBox, "50");
    // The box log holds just the one box the density check raised.
    ASSERT_EQ(win32::messageBoxLog().size(), 1u);
    EXPECT_NE(editAfterBox, nullptr);
}

TEST_F(DialogTest, CheckBoxesToggleAndRadioButtonsTakeTheirGroupBeforeTheClickIsReported) {
    std::vector<UINT> checkAtClick;
    // BS_AUTOCHECKBOX flips the state before BN_CLICKED reaches the dialog, so two clicks record
    // checked, then unchecked.
    recorder.handlers[DialogRecorder::commandName(BN_CLICKED, keepCheck)] = [&](HWND dialog, WPARAM,
                                                                                LPARAM) -> INT_PTR {
        checkAtClick.push_back(IsDlgButtonChecked(dialog, keepCheck));
        return TRUE;
    };
    std::vector<UINT> radios;
    recorder.handlers[DialogRecorder::commandName(BN_CLICKED, IDOK)] = [&](HWND dialog, WPARAM,
                                                                           LPARAM) -> INT_PTR {
        // The OK handler samples the three radios in template order, then ends the dialog itself.
        for (int id : {miterRadio, bevelRadio, roundRadio})
            radios.push_back(IsDlgButtonChecked(dialog, id));
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    operatorQueue().push(op::click(settings.control(keepCheck)));
    operatorQueue().push(op::click(settings.control(keepCheck)));
    // Miter, then Round, leaves only Round checked: BS_AUTORADIOBUTTON clears the others of the
    // group that miterRadio's WS_GROUP opens and swatchStatic's WS_GROUP closes.
    operatorQueue().push(op::click(settings.control(miterRadio)));
    operatorQueue().push(op::click(settings.control(roundRadio)));
    // Round is already checked, so this click changes nothing, yet it is still reported.
    operatorQueue().push(op::click(settings.control(roundRadio)));
    operatorQueue().push(op::click(settings.control(IDOK)));
    EXPECT_EQ(runSettings(), IDOK);
    EXPECT_EQ(checkAtClick, (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(radios, (std::vector<UINT>{BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED}));
    EXPECT_EQ(commandsOf(roundRadio).size(), 2u) << "a checked radio still reports its click";
}

TEST_F(DialogTest, ChoosingAComboItemNotifiesInOrderEvenWhenItIsChosenAgain) {
    struct Case {
        int combo;
        const char* item;
    };
    // A drop-down list, and an editable combo whose edit covers all of its field but the
    // drop button.
    for (const Case c : {Case{unitCombo, "mm"}, Case{placementCombo, "Center"}}) {
        // Tags each failure with the item text, so the two combos' failures can be told apart.
        SCOPED_TRACE(c.item);
        // Cleared so that each combo's sequence is checked without lines from the previous run.
        recorder.seen.clear();
        // A choose by text and a choose by index are each expected to drop the list, select,
        // confirm and close it; dismiss drops it and closes it without a choice, giving
        // CBN_SELENDCANCEL instead of a selection.
        operatorQueue().push(op::choose(settings.control(c.combo), c.item));
        operatorQueue().push(op::choose(settings.control(c.combo), 1));
        operatorQueue().push(op::dismiss(settings.control(c.combo)));
        operatorQueue().push(op::pressKey(settings, VK_ESCAPE));
        EXPECT_EQ(runSettings(), IDCANCEL);
        auto name = [](int code) { return std::to_string(code); };
        // CBN_SETFOCUS appears once, before the first drop-down, because the combo keeps the focus
        // across all three actions.
        EXPECT_EQ(
            commandsOf(c.combo),
            (std::vector<std::string>{
                name(CBN_SETFOCUS), name(CBN_DROPDOWN), name(CBN_SELCHANGE), name(CBN_SELENDOK),
                name(CBN_CLOSEUP), name(CBN_DROPDOWN), name(CBN_SELCHANGE), name(CBN_SELENDOK),
                name(CBN_CLOSEUP), name(CBN_DROPDOWN), name(CBN_SELENDCANCEL), name(CBN_CLOSEUP)}));
    }
}

TEST_F(DialogTest, TypingIntoAnEditableComboClearsItsSelectionButCodeTextKeepsIt) {
    HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                     DialogRecorder::proc, 0);
    ShowWindow(dialog, SW_SHOW);
    HWND combo = GetDlgItem(dialog, placementCombo);
    // For an editable combo, text set by code leaves the selection alone, so index 1 and "Custom"
    // stand side by side.
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SetWindowTextA(combo, "Custom");
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(textOf(combo), "Custom");
    // win32::perform carries out the action at once, outside any modal loop; typed text, unlike
    // text set by code, clears the selection and ends in CBN_EDITCHANGE.
    win32::perform(op::type(settings.control(placementCombo), "x"));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(commandsOf(placementCombo).back(), std::to_string(CBN_EDITCHANGE));
    // A drop-down list ignores text set by code.
    HWND list = GetDlgItem(dialog, unitCombo);
    // A CBS_DROPDOWNLIST combo answers WM_SETTEXT with CB_ERR and keeps its empty text.
    EXPECT_EQ(SendMessageA(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("pt")), CB_ERR);
    EXPECT_EQ(textOf(list), "");
    DestroyWindow(dialog);
}

TEST_F(DialogTest, FocusChangesTellTheOldWindowBeforeTheNewOneAndKillFocusMayRedirect) {
    HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                     DialogRecorder::proc, 0);
    ShowWindow(dialog, SW_SHOW);
    recorder.seen.clear();
    // densityEdit holds the focus from creation, so its EN_KILLFOCUS is logged before nameEdit's
    // EN_SETFOCUS.
    SetFocus(GetDlgItem(dialog, nameEdit));
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{DialogRecorder::commandName(EN_KILLFOCUS, densityEdit),
                                        DialogRecorder::commandName(EN_SETFOCUS, nameEdit)}));
    // A kill-focus handler that takes the focus back: the new window hears nothing.
    recorder.handlers[DialogRecorder::commandName(EN_KILLFOCUS, nameEdit)] =
        [](HWND dialogWindow, WPARAM, LPARAM lParam) -> INT_PTR {
        // Sends the focus back to the edit that is losing it, which lParam names.
        SetFocus(reinterpret_cast<HWND>(lParam));
        (void)dialogWindow;
        return TRUE;
    };
    recorder.seen.clear();
    // The move is undone inside nameEdit's kill-focus: the focus ends on nameEdit and densityEdit
    // logs only EN_KILLFOCUS, never EN_SETFOCUS.
    SetFocus(GetDlgItem(dialog, densityEdit));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, nameEdit));
    EXPECT_EQ(commandsOf(densityEdit), (std::vector<std::string>{std::to_string(EN_KILLFOCUS)}));
    DestroyWindow(dialog);
}

TEST_F(DialogTest, SetWindowTextOnAnEditNotifiesEvenWithTheSameText) {
    HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                     DialogRecorder::proc, 0);
    recorder.seen.clear();
    // The template already holds "50", so the same text is written again and still gives
    // EN_UPDATE, then EN_CHANGE.
    SetDlgItemTextA(dialog, densityEdit, "50");
    EXPECT_EQ(commandsOf(densityEdit),
              (std::vector<std::string>{std::to_string(EN_UPDATE), std::to_string(EN_CHANGE)}));
    DestroyWindow(dialog);
}

TEST_F(DialogTest, DraggingTheFrameMovesAndSizesTheDialogWithItsSizeMessage) {
    HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                     DialogRecorder::proc, 0);
    ShowWindow(dialog, SW_SHOW);
    // The second rectangle sits at the origin and is smaller than the template; the window
    // rectangle must match each one exactly.
    for (RECT wanted : {RECT{10, 20, 310, 220}, RECT{0, 0, 150, 90}}) {
        recorder.seen.clear();
        win32::perform(op::resize(settings, wanted));
        RECT window, client;
        GetWindowRect(dialog, &window);
        GetClientRect(dialog, &client);
        EXPECT_EQ(window.left, wanted.left);
        EXPECT_EQ(window.top, wanted.top);
        EXPECT_EQ(window.right, wanted.right);
        EXPECT_EQ(window.bottom, wanted.bottom);
        // Built from the client size actually reached, so the check holds whatever the frame takes
        // from the window.
        const std::string size =
            "size " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
        EXPECT_NE(std::find(recorder.seen.begin(), recorder.seen.end(), size), recorder.seen.end())
            << size;
    }
    DestroyWindow(dialog);
}

TEST_F(DialogTest, TabMovesThroughTabStopsAndSelectsAnEditsText) {
    HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                     DialogRecorder::proc, 0);
    ShowWindow(dialog, SW_SHOW);
    SetDlgItemTextA(dialog, nameEdit, "Cyan");
    // A hand-built Tab key-down addressed to the focused density edit, handed to IsDialogMessageA
    // the way a message loop would.
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessageA(dialog, &tab));
    // Tab moves on to nameEdit, the next tab stop, and selects all of its text: 0 to 4 for "Cyan".
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, nameEdit));
    DWORD start = 0, end = 0;
    SendMessageA(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
    DestroyWindow(dialog);
}

TEST_F(DialogTest, AModelessWindowIsServedInsideAnotherDialogsModalLoop) {
    DialogRecorder toolRecorder;
    // The tool template has WS_VISIBLE, so the window shows without ShowWindow; its procedure
    // posts WM_NULL to the thread's queue when its button is clicked.
    HWND tool = CreateDialogParamA(
        testModule(), MAKEINTRESOURCEA(toolWindow), nullptr,
        [](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
            if (message == WM_COMMAND && LOWORD(wParam) == toolButton)
                PostMessageA(nullptr, WM_NULL, 0, 0);
            return FALSE;
        },
        0);
    ASSERT_TRUE(IsWindowVisible(tool));
    bool toolClickedInside = false;
    recorder.handlers[DialogRecorder::commandName(BN_CLICKED, IDOK)] = [&](HWND dialog, WPARAM,
                                                                           LPARAM) -> INT_PTR {
        // True only if some window has the focus when OK is handled.
        toolClickedInside = GetFocus() != nullptr;
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    // This action targets another dialog than the one being run, so the settings loop is expected
    // to serve the tool window as well.
    operatorQueue().push(op::click(Target::dialog(toolWindow).control(toolButton)));
    operatorQueue().push(op::click(settings.control(IDOK)));
    EXPECT_EQ(runSettings(), IDOK);
    EXPECT_TRUE(toolClickedInside);
    DestroyWindow(tool);
}

TEST_F(DialogTest, AClickOnAStaticReachesTheParentOnlyWithNotify) {
    // swatchStatic has SS_NOTIFY, so its click reaches the dialog as STN_CLICKED; labelStatic
    // lacks it, and its click is expected as the dialog's own "lbuttondown".
    operatorQueue().push(op::click(settings.control(swatchStatic)));
    operatorQueue().push(op::click(settings.control(labelStatic)));
    operatorQueue().push(op::pressKey(settings, VK_ESCAPE));
    EXPECT_EQ(runSettings(), IDCANCEL);
    EXPECT_EQ(commandsOf(swatchStatic), (std::vector<std::string>{std::to_string(STN_CLICKED)}));
    EXPECT_EQ(std::count(recorder.seen.begin(), recorder.seen.end(), "lbuttondown"), 1)
        << "the plain static lets the click through to the dialog";
}

TEST_F(DialogTest, DisabledTargetsFailTheAction) {
    recorder.handlers["initdialog"] = [](HWND dialog, WPARAM, LPARAM) -> INT_PTR {
        // Apply is disabled before any action runs, so the queued click on it is expected to throw
        // out of runSettings.
        EnableWindow(GetDlgItem(dialog, applyButton), FALSE);
        return TRUE;
    };
    operatorQueue().push(op::click(settings.control(applyButton)));
    EXPECT_THROW(runSettings(), win32::OperatorError);
}

TEST_F(DialogTest, AnActionOnADialogThatAWaitingBoxDisablesNamesTheBox) {
    recorder.handlers[DialogRecorder::commandName(BN_CLICKED, applyButton)] =
        [](HWND dialog, WPARAM, LPARAM) -> INT_PTR {
        // The Yes/No box is never answered and stays open, disabling the dialog under it, so the
        // next queued click cannot land.
        MessageBoxA(dialog, "Apply to every page?", "Trap Settings", MB_YESNO);
        return TRUE;
    };
    operatorQueue().push(op::click(settings.control(applyButton)));
    operatorQueue().push(op::click(settings.control(keepCheck)));
    try {
        runSettings();
        FAIL() << "the click on the disabled dialog must fail";
    } catch (const win32::OperatorError& error) {
        // The message names the action, the control and dialog ids, and the waiting box's text and
        // title.
        EXPECT_STREQ(error.what(), "cannot click control 1005 of dialog 300: the message box "
                                   "\"Apply to every page?\" (title \"Trap Settings\") is "
                                   "waiting for an answer");
    }
}

} // namespace
