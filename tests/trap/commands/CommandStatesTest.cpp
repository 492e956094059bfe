// Which commands the host offers in each state of the document.
#include "TrapUiControls.h"

#include "TrapPreferences.h"

#include "document/Document.h"

namespace {

// A single permission bit: setPermissions(~kEditPermission) clears only this bit and leaves every
// other one set.
constexpr uint32_t kEditPermission = 8;

// The commands that depend on an editable document; Preferences, About and the arrange commands
// are checked separately below.
const TrapControl* const kDocumentCommands[] = {
    &kPointer,        &kRectZone, &kZones, &kGlobalZones, &kZonesFill,    &kTraps,
    &kTrapHighlights, &kAll,      &kNone,  &kInkSettings, &kTrapSettings, &kSpottingZones,
};

using CommandStates = TrapUiTest;

TEST_F(CommandStates, DocumentCommandsNeedAnActiveDocumentThatMayBeEdited) {
    struct Case {
        const char* state;
        bool offered;
        bool pointerMarked; // the document's tool flag, as long as there is a document
    };
    // The cases build on each other in this order: the read-only case changes the open document
    // and the last closes it, so reordering would test the wrong states.
    const Case cases[] = {
        {"an editable document", true, true},
        {"a read-only document", false, true},
        {"no document", false, false},
    };
    // Choosing the pointer first sets the tool flag that Marked(kPointer) reads in each case.
    ASSERT_TRUE(Execute(kPointer));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        if (std::string(c.state) == "a read-only document")
            view_->document().setPermissions(~kEditPermission);
        if (std::string(c.state) == "no document")
            host::docViews().closeAll();
        for (const TrapControl* control : kDocumentCommands)
            for (bool viaButton : WaysOf(*control))
                EXPECT_EQ(Enabled(*control, viaButton), c.offered) << way(control->item, viaButton);
        // The pointer stays marked on a read-only document; only with no document does the mark
        // go.
        EXPECT_EQ(Marked(kPointer), c.pointerMarked);
        EXPECT_EQ(Marked(kPointer, true), c.pointerMarked);
        EXPECT_FALSE(Marked(kRectZone));
        // Preferences and About work in every state and are never marked.
        for (const TrapControl* control : {&kPreferences, &kAbout}) {
            EXPECT_TRUE(Enabled(*control)) << control->item;
            EXPECT_FALSE(Marked(*control)) << control->item;
        }
        // Nothing is selected, so nothing can be arranged.
        for (const TrapControl* control : {&kBringForward, &kSendBackward})
            for (bool viaButton : {false, true})
                EXPECT_FALSE(Enabled(*control, viaButton)) << control->item;
    }
}

// A disabled command is refused by the host: Execute answers false and the zones flag is unchanged
// either way.
TEST_F(CommandStates, ACommandTheHostDoesNotOfferDoesNotRun) {
    view_->document().setPermissions(~kEditPermission);
    const int16_t before = g_ShowParamSet.bShowZones;
    EXPECT_FALSE(Execute(kZones));
    EXPECT_FALSE(Execute(kZones, true));
    EXPECT_EQ(g_ShowParamSet.bShowZones, before);
}

} // namespace
