// Optional content: the document's groups, their names and their states in the view context.
#include "DocumentTestSupport.h"

#include "core/TextObjects.h"
#include "document/Layers.h"

#include <string>
#include <vector>

namespace {

class Layers : public DocumentTest {};

// Enumeration procedure: it appends each layer to the vector passed as data and answers 1, so the
// enumeration goes on to the next layer.
HostBool collectLayer(HostLayer layer, void* data) {
    static_cast<std::vector<HostLayer>*>(data)->push_back(layer);
    return 1;
}

// The name comes back as a text object the caller must destroy. Its bytes are copied into a string
// first, so the result outlives the object.
std::string nameOf(HostLayer layer) {
    HostText text = HostPDModelGetLayerName(layer);
    std::string name = host::textObjects().bytes(text);
    HostASExtraTextDestroy(text);
    return name;
}

// The rich document holds two groups, Notes and then Hidden. The enumeration must list them in
// that catalog order and report their own document.
TEST_F(Layers, GroupsAreEnumeratedInCatalogOrderWithTheirNames) {
    host::Document& doc = openRich();
    EXPECT_TRUE(HostPDModelDocHasLayers(doc.handle()));
    std::vector<HostLayer> layers;
    HostPDModelEnumLayers(doc.handle(), HostProcOf(&collectLayer), &layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(nameOf(layers[0]), "Notes");
    EXPECT_EQ(nameOf(layers[1]), "Hidden");
    EXPECT_EQ(HostPDModelGetLayerDocument(layers[0]), doc.handle());

    // The layers are queried and enumerated a second time. The same handles come back in the same
    // order, so a query does not replace the handles the caller holds.
    std::vector<HostLayer> again;
    HostPDModelQueryDocLayers(doc.handle());
    HostPDModelEnumLayers(doc.handle(), HostProcOf(&collectLayer), &again);
    EXPECT_EQ(again, layers);
    // A document of plain text pages has no optional content, so it reports no layers.
    EXPECT_FALSE(HostPDModelDocHasLayers(openTextPages(1).handle()));
}

TEST_F(Layers, TheContextStartsFromTheDefaultConfigurationAndChangesOnlyTheView) {
    host::Document& doc = openRich();
    HostLayerContext context = HostPDModelGetDocLayerContext(doc.handle());
    // A second call answers the same context, not a new one each time.
    EXPECT_EQ(HostPDModelGetDocLayerContext(doc.handle()), context);
    host::Layer* notes = doc.layers().findByName("Notes");
    host::Layer* hidden = doc.layers().findByName("Hidden");
    ASSERT_TRUE(notes && hidden);
    HostLayerMembership inNotes = doc.layers().membership(notes->group()).handle();
    HostLayerMembership inHidden = doc.layers().membership(hidden->group()).handle();
    // Taken from the default configuration, Notes starts visible and Hidden hidden. A null
    // membership counts as visible.
    EXPECT_TRUE(HostPDModelIsLayerMembershipVisible(context, inNotes));
    EXPECT_FALSE(HostPDModelIsLayerMembershipVisible(context, inHidden));
    EXPECT_TRUE(HostPDModelIsLayerMembershipVisible(context, nullptr));

    // Setting the states through the context swaps which membership is visible. The flags stay 0,
    // so changing the view does not mark the document modified.
    HostPDModelSetLayerState(notes->handle(), context, 0);
    HostPDModelSetLayerState(hidden->handle(), context, 1);
    EXPECT_FALSE(HostPDModelIsLayerMembershipVisible(context, inNotes));
    EXPECT_TRUE(HostPDModelIsLayerMembershipVisible(context, inHidden));
    EXPECT_EQ(HostPDModelGetDocFlags(doc.handle()), 0u);

    // A handle of one kind given for another is refused.
    const auto membershipAsContext = reinterpret_cast<HostLayerContext>(inNotes);
    // Each handle is cast to a different kind. The API checks the kind of every handle it gets and
    // raises BadParameter instead of reading it as the wrong object.
    const auto contextAsLayer = reinterpret_cast<HostLayer>(context);
    const auto layerAsMembership = reinterpret_cast<HostLayerMembership>(notes->handle());
    EXPECT_EQ(
        raisedCode([&] { HostPDModelIsLayerMembershipVisible(membershipAsContext, inNotes); }),
        host::BadParameter);
    EXPECT_EQ(raisedCode([&] { HostPDModelGetLayerName(contextAsLayer); }), host::BadParameter);
    EXPECT_EQ(raisedCode([&] { HostPDModelIsLayerMembershipVisible(context, layerAsMembership); }),
              host::BadParameter);
}

TEST_F(Layers, AMembershipDictionaryFollowsItsPolicyOverItsGroups) {
    host::Document& doc = openRich();
    host::LayerContext& context = doc.layers().context();
    QPDFObjectHandle notes = doc.layers().findByName("Notes")->group();
    QPDFObjectHandle hidden = doc.layers().findByName("Hidden")->group();
    // Builds an optional content membership dictionary over both groups with the given policy.
    // With Notes on and Hidden off: AnyOn and AnyOff are true because one group matches. AllOn and
    // AllOff are false because the other group does not.
    auto membership = [&](const char* policy) {
        QPDFObjectHandle groups = QPDFObjectHandle::newArray();
        groups.appendItem(notes);
        groups.appendItem(hidden);
        QPDFObjectHandle md = QPDFObjectHandle::newDictionary();
        md.replaceKey("/Type", QPDFObjectHandle::newName("/OCMD"));
        md.replaceKey("/OCGs", groups);
        md.replaceKey("/P", QPDFObjectHandle::newName(policy));
        return md;
    };
    const struct {
        const char* policy;
        bool visible;
    } cases[] = {{"/AnyOn", true}, {"/AllOn", false}, {"/AnyOff", true}, {"/AllOff", false}};
    for (const auto& c : cases)
        EXPECT_EQ(context.isVisible(membership(c.policy)), c.visible) << c.policy;

    QPDFObjectHandle notExpression = QPDFObjectHandle::newArray();
    notExpression.appendItem(QPDFObjectHandle::newName("/Not"));
    notExpression.appendItem(hidden);
    // The /AllOn policy alone gives false. "Not Hidden" is true because Hidden is off, so the
    // membership turns out visible.
    QPDFObjectHandle md = membership("/AllOn");
    md.replaceKey("/VE", notExpression); // the expression wins over the policy
    EXPECT_TRUE(context.isVisible(md));
}

} // namespace
