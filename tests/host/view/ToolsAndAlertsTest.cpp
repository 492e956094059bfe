// Tools, selection servers, alerts answered from the operator's queue, and cursors.
#include "HostTablesForTests.h"
#include "HostTestFixture.h"

#include "core/Callbacks.h"
#include "core/StrictMode.h"
#include "core/TextObjects.h"
#include "view/Alerts.h"
#include "view/Cursors.h"
#include "view/Menus.h"
#include "view/OperatorAnswers.h"
#include "view/Tools.h"
#include "win32/OperatorQueue.h"

namespace {

// Filled by the activate and deactivate callbacks; SetUp clears it so each test sees only its own
// events.
std::vector<std::string> toolEvents;

// The tool's type callback; the atom made from this string is what the event log prints and what
// byType is looked up by.
HostAtom rectType(HostToolRec*) {
    return HostCoreAtomFromString("HLVN:RectZoneTool");
}
HostAtom pointerType(HostToolRec*) {
    return HostCoreAtomFromString("HLVN:PointerTool");
}
// Logs the type reported for the tool and the persistent flag, e.g. "activate <type> 1".
void activate(HostToolRec* tool, HostBool persistent) {
    toolEvents.push_back("activate " +
                         std::string(HostCoreAtomToString(host::Tools::typeOf(tool))) + " " +
                         std::to_string(persistent));
}
void deactivate(HostToolRec* tool) {
    toolEvents.push_back("deactivate " +
                         std::string(HostCoreAtomToString(host::Tools::typeOf(tool))));
}

class ToolsAndAlerts : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        useHostTablesDirectly();
        toolEvents.clear();
    }
    // Sets size and wraps each function with HostCoreCreateCallback; the tests keep these records
    // static because the registry hands back their addresses, as byType returning &again shows.
    static HostToolRec makeTool(HostAtom (*type)(HostToolRec*)) {
        HostToolRec tool{};
        tool.size = HostToolRecSize;
        tool.getType = HostCoreCreateCallback(1, HostProcOf(type));
        tool.activate = HostCoreCreateCallback(1, HostProcOf(&activate));
        tool.deactivate = HostCoreCreateCallback(1, HostProcOf(&deactivate));
        return tool;
    }
};

TEST_F(ToolsAndAlerts, SettingTheActiveToolDeactivatesThePreviousOne) {
    static HostToolRec rect = makeTool(&rectType);
    static HostToolRec pointer = makeTool(&pointerType);
    // With no tool set yet, the active tool is the fallback tool, whose type is "Hand".
    HostToolRec* hand = HostAcroViewGetFallbackTool();
    EXPECT_EQ(HostAcroViewGetActiveTool(), hand);
    EXPECT_STREQ(HostCoreAtomToString(host::Tools::typeOf(hand)), "Hand");

    HostAcroViewRegisterTool(&rect);
    HostAcroViewRegisterTool(&pointer);
    // Rect is activated; setting pointer deactivates rect before activating pointer; setting hand
    // deactivates pointer. Hand's own calls log nothing because its callbacks are not the ones
    // made here.
    HostAcroViewSetActiveTool(&rect, 1);
    HostAcroViewSetActiveTool(&pointer, 1);
    HostAcroViewSetActiveTool(hand, 0);
    EXPECT_EQ(toolEvents, (std::vector<std::string>{
                              "activate HLVN:RectZoneTool 1", "deactivate HLVN:RectZoneTool",
                              "activate HLVN:PointerTool 1", "deactivate HLVN:PointerTool"}));
    EXPECT_EQ(HostAcroViewGetActiveTool(), hand);

    // Registering the same type again replaces the record; destroyed slots are an emulator
    // error in strict mode, and skipped otherwise.
    static HostToolRec again = makeTool(&rectType);
    HostAcroViewRegisterTool(&again);
    // A second record of an already registered type replaces the first in the lookup by type.
    EXPECT_EQ(host::tools().byType(HostCoreAtomFromString("HLVN:RectZoneTool")), &again);
    // Leaves the registered record holding a destroyed activate slot.
    HostCoreDestroyCallback(again.activate);
    EXPECT_THROW(HostAcroViewSetActiveTool(&again, 1), host::EmulatorError);
    // With strict mode off the same kind of call goes through without using the destroyed slot, so
    // nothing is logged for activating again.
    host::strictMode().setOn(false);
    HostAcroViewSetActiveTool(hand, 0);
    toolEvents.clear();
    HostAcroViewSetActiveTool(&again, 1);
    EXPECT_TRUE(toolEvents.empty());
}

TEST_F(ToolsAndAlerts, SelectionServersAreFoundByTheTypeTheyAnswer) {
    // Static, since the registry returns this address from GetSelectionServer.
    static HostSelectionServerRec server{};
    server.size = HostSelectionServerRecSize;
    // The lookup matches the atom this getType answers; a type no server answers, such as "Text",
    // gives nullptr.
    server.getType = HostCoreCreateCallback(
        2, HostProcOf(+[]() -> HostAtom { return HostCoreAtomFromString("PDE"); }));
    HostAcroViewRegisterSelectionServer(&server);
    EXPECT_EQ(HostAcroViewGetSelectionServer(HostCoreAtomFromString("PDE")), &server);
    EXPECT_EQ(HostAcroViewGetSelectionServer(HostCoreAtomFromString("Text")), nullptr);
}

TEST_F(ToolsAndAlerts, AlertsTakeTheirAnswersFromTheQueueAndAreLogged) {
    // Answers are used in queue order: the note takes none, the first confirm gets false and
    // returns 0, the second gets true and returns 1.
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(false));
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(true));
    HostAcroViewAlertNote("Failed to get preflight result information!"); // OK by default
    EXPECT_EQ(HostAcroViewAlertConfirm("Change the colour mode?"), 0);
    EXPECT_EQ(HostAcroViewAlertConfirm("\xBE\xAF\xB8\xE6"), 1);
    // The log keeps every alert, notes included, with its kind, answer and text; the text is kept
    // as the bytes passed in.
    const auto& log = host::alerts().log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, host::AlertRecord::Note);
    EXPECT_EQ(log[1].answer, false);
    EXPECT_EQ(log[2].text, "\xBE\xAF\xB8\xE6");
}

TEST_F(ToolsAndAlerts, AnAlertWithoutItsAnswerFailsTheRunNamingIt) {
    // With an empty queue a confirm throws OperatorError whose message names the alert kind and
    // its quoted text.
    try {
        HostAcroViewAlertConfirm("Sure to cancel?");
        ADD_FAILURE() << "no failure";
    } catch (const host::OperatorError& error) {
        EXPECT_NE(std::string(error.what()).find("confirm \"Sure to cancel?\""), std::string::npos);
    }
    // Once answers are required even a note needs one, and a queued confirm answer does not serve
    // it, so the note throws and leaves the queue as it was.
    host::operatorAnswers().setAnswersRequired(true);
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(true));
    EXPECT_THROW(HostAcroViewAlertNote("needs an answer"), host::OperatorError);
    EXPECT_EQ(win32::operatorQueue().size(), 1u); // the confirm answer is kept for its call
}

TEST_F(ToolsAndAlerts, MenusTitledByTextObjectsCopyTheTitle) {
    // The text object is destroyed before the checks, so the matching titles show that menu and
    // item copied the string when they were made.
    HostText title = HostASExtraTextFromString("Halvorn Plug-Ins", 0);
    HostMenu menu = HostAcroViewMenuNewWithText(title, "HLVN:Halvorn Plug-Ins", 1);
    HostMenuItem item =
        HostAcroViewMenuItemNewWithText(title, "HLVN:Item", nullptr, 1, 0, 0, nullptr, 1);
    HostASExtraTextDestroy(title);
    EXPECT_EQ(host::menus().menu(menu)->title, "Halvorn Plug-Ins");
    EXPECT_EQ(host::menus().item(item)->title, "Halvorn Plug-Ins");
}

TEST_F(ToolsAndAlerts, StandardCursorsAreDistinctPerIdAndShownCursorsRecorded) {
    // Each id gets its own handle, asking again with the same id gives the same handle, and idOf
    // maps a handle back to its id.
    HostCursor cross = HostAcroViewGetStandardCursor(1000);
    HostCursor hand = HostAcroViewGetStandardCursor(1100);
    EXPECT_NE(cross, hand);
    EXPECT_EQ(HostAcroViewGetStandardCursor(1000), cross);
    EXPECT_EQ(host::cursors().idOf(hand), 1100);
    HostAcroViewSetCursor(hand);
    EXPECT_EQ(host::cursors().current(), hand);
    // BeginModal and EndModal pair up; an EndModal with no modal open is an emulator error.
    HostAcroViewBeginModal(0);
    HostAcroViewEndModal();
    EXPECT_THROW(HostAcroViewEndModal(), host::EmulatorError);
}

} // namespace
