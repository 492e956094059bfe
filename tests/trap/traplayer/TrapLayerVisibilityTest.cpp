// The "Traps" switch: the trapping layer's group follows bShowTraps in every open document
// with layers, from the document's opening on; other groups and documents are left alone.
#include "TrapHostFixture.h"

#include "TrapLayerFixtures.h"
#include "TrapLayerVisibility.h"
#include "TrapPreferences.h"

#include "document/Document.h"
#include "document/Layers.h"

#include <string>

namespace {

// The optional-content group name of the trapping layer that the sample document carries.
constexpr char TrapGroup[] = "Halvorn Trapping Layer";

class TrapLayerVisibility : public TrapHostTest {
protected:
    // The switch is global state, so it is reset here to keep one test's bShowTraps from reaching
    // the next.
    void TearDown() override {
        g_ShowParamSet = ShowParamSet{};
        TrapHostTest::TearDown();
    }
    // The sample is written under the test folder with the group's saved state set by layerOn,
    // then opened through the host.
    host::Document& openTrapLayer(const char* name, bool layerOn) {
        fixtures::TrapLayerDocument document = fixtures::trapLayerSample();
        document.layerOn = layerOn;
        const std::string path = (root_->folder() / name).string();
        fixtures::writeTrapLayerDocument(path, document);
        return host::docViews().open(path).document();
    }
    // A missing group fails the expectation and counts as off.
    static bool isOn(host::Document& doc, const char* group) {
        host::Layer* layer = doc.layers().findByName(group);
        EXPECT_NE(layer, nullptr) << group;
        return layer != nullptr && doc.layers().context().isOn(layer->group());
    }
};

TEST_F(TrapLayerVisibility, TheSwitchSetsTheGroupInEveryOpenDocumentWithLayers) {
    host::Document& wasOff = openTrapLayer("off.pdf", false);
    host::Document& wasOn = openTrapLayer("on.pdf", true);
    host::Document& rich = host::docViews().open(richPdf()).document();
    host::Document& plain = host::docViews().open(textPdf(1, "plain.pdf")).document();
    // The switch starts on: opening showed the group that the file hides.
    EXPECT_TRUE(isOn(wasOff, TrapGroup));

    // The sequence turns the switch off, on, then off again. Each step must set the trap group in
    // both layered documents to match. Their Artwork and the rich document's Notes and Hidden
    // groups must keep their states, and no document may be marked modified.
    for (int16_t show : {0, 1, 0}) {
        SCOPED_TRACE(show);
        g_ShowParamSet.bShowTraps = show;
        ApplyTrapLayerVisibilityToAllDocs();
        for (host::Document* doc : {&wasOff, &wasOn}) {
            EXPECT_EQ(isOn(*doc, TrapGroup), show != 0);
            EXPECT_TRUE(isOn(*doc, "Artwork"));
        }
        EXPECT_TRUE(isOn(rich, "Notes"));
        EXPECT_FALSE(isOn(rich, "Hidden"));
        for (host::Document* doc : {&wasOff, &wasOn, &rich, &plain})
            EXPECT_EQ(HostPDModelGetDocFlags(doc->handle()) & HostDocModified, 0u);
    }
}

// Opening applies the switch: a file saving the group on opens hidden while the switch is 0, and a
// file saving it off opens shown while it is 1.
TEST_F(TrapLayerVisibility, ADocumentOpenedWhileTheSwitchIsOffHidesTheGroup) {
    g_ShowParamSet.bShowTraps = 0;
    EXPECT_FALSE(isOn(openTrapLayer("on.pdf", true), TrapGroup));
    g_ShowParamSet.bShowTraps = 1;
    EXPECT_TRUE(isOn(openTrapLayer("off.pdf", false), TrapGroup));
}

} // namespace
