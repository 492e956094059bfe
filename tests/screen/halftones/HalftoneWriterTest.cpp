// Screens written into the graphic states of page elements, committed, saved, and read back
// from the saved file by the host and by qpdf; then removed again.
#include "ContentOperators.h"
#include "CosReading.h"
#include "GuardedHostCall.h"
#include "ScreenHostFixture.h"

#include "HalftoneWriter.h"
#include "ObjectLocators.h"
#include "ScreenCatalogue.h"
#include "ScreenDocData.h"

#include "core/FaultInjection.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <optional>
#include <set>

namespace {

using Keys = std::set<std::string>;
using Handle = QPDFObjectHandle;

const Keys kCmyk = {"HalftoneType", "Cyan", "Magenta", "Yellow", "Black", "Default"};

Keys With(Keys keys, std::initializer_list<const char*> more) {
    keys.insert(more.begin(), more.end());
    return keys;
}

ObjectGroupEntry EntryOf(const char* name, std::vector<const char*> colorants) {
    ObjectGroupEntry entry;
    entry.strName = name;
    entry.strCalibrationCurve = "calibration**A";
    for (const char* colorant : colorants)
        entry.vecSeparations.push_back(
            {colorant, "OstakFM (Second-Order)", "15.0", "Fine", "1024", "--", "21.0", "14.0"});
    entry.vecSeparations.push_back({"Default", "Round", "45.0", "175", "1024", "--", "--", "--"});
    return entry;
}

// An object as text, every object it refers to written out in its place, dictionaries in key
// order, streams with their decoded data: two files hold the same objects when the texts are
// the same, whatever their objects are numbered.
std::string DeepText(Handle object, int depth = 0) {
    if (depth > 32)
        return "...";
    if (object.isStream()) {
        const std::shared_ptr<Buffer> data = object.getStreamData(qpdf_dl_generalized);
        Handle dict = object.getDict().shallowCopy();
        dict.removeKey("/Length");
        dict.removeKey("/Filter");
        return DeepText(dict, depth + 1) + " stream " +
               std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    if (object.isDictionary()) {
        std::string text = "<<";
        for (const auto& [key, value] : object.ditems())
            text += " " + key + " " + DeepText(value, depth + 1);
        return text + " >>";
    }
    if (object.isArray()) {
        std::string text = "[";
        for (Handle item : object.aitems())
            text += " " + DeepText(item, depth + 1);
        return text + " ]";
    }
    return object.unparse();
}

// A content as text: its operators, each ExtGState it selects and each form it draws written
// out in place of the name it has in the resources (ContentText again for a form), and its
// other resources (DeepText). Two contents read the same when they draw the same with the same
// states, whatever names their new ExtGStates were given.
std::string ContentText(Handle content, Handle resources) {
    struct Operators : QPDFObjectHandle::ParserCallbacks {
        Handle resources;
        std::string text;
        std::vector<Handle> operands;
        void handleObject(Handle object) override {
            if (!object.isOperator()) {
                operands.push_back(object);
                return;
            }
            const std::string op = object.getOperatorValue();
            for (size_t i = 0; i < operands.size(); ++i) {
                const bool named = i + 1 == operands.size() && operands[i].isName();
                if (named && op == "gs") {
                    text += DeepText(resources.getKey("/ExtGState").getKey(operands[i].getName()));
                } else if (named && op == "Do") {
                    Handle xobject = resources.getKey("/XObject").getKey(operands[i].getName());
                    text += xobject.isFormXObject()
                                ? ContentText(xobject, xobject.getDict().getKey("/Resources"))
                                : DeepText(xobject);
                } else {
                    text += operands[i].unparse();
                }
                text += " ";
            }
            text += op + "\n";
            operands.clear();
        }
        void handleEOF() override {}
    } operators;
    operators.resources = resources.isDictionary() ? resources : Handle::newDictionary();
    QPDFObjectHandle::parseContentStream(content, &operators);
    Handle others = operators.resources.shallowCopy();
    others.removeKey("/ExtGState");
    others.removeKey("/XObject");
    return DeepText(others) + "\n" + operators.text;
}

// The bytes of a page's content streams in the view's document, one after another.
std::string contentBytes(host::DocView& view, size_t page) {
    std::string bytes;
    for (Handle stream :
         QPDFPageDocumentHelper(view.document().qpdf()).getAllPages().at(page).getPageContents()) {
        std::shared_ptr<Buffer> data = stream.getStreamData();
        bytes.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    return bytes;
}

class HalftoneWriterTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        view_ = &host::docViews().open(colorantPdf());
    }

    // The halftone of each graphic state of the element (one per run of a text); none where
    // a state has no ExtGState or its ExtGState no "HT".
    std::vector<std::optional<HostCosObj>> halftonesOf(HostDocView view, const ObjectPath& path) {
        int32_t level = 1;
        const HostElement element = LocatePageElement(view, path, &level, nullptr);
        EXPECT_NE(element, nullptr) << ::testing::PrintToString(path);
        std::vector<HostGraphicState> states;
        if (HostPDFEditReadGetElementType(element) == HostElementText) {
            for (int32_t run = 0; run < HostPDFEditReadGetTextRunCount(element); ++run) {
                states.emplace_back();
                HostPDFEditReadGetTextRunGraphicState(element, 1, run, &states.back(),
                                                      HostGraphicStateSize);
            }
        } else {
            states.emplace_back();
            HostPDFEditReadGetGraphicState(element, &states.back(), HostGraphicStateSize);
        }
        std::vector<std::optional<HostCosObj>> halftones;
        for (const HostGraphicState& state : states) {
            std::optional<HostCosObj> ht;
            if (state.extGState != nullptr) {
                const HostCosObj value =
                    CosValue(HostPDFEditReadGetExtGStateCosObj(state.extGState), "HT");
                if (HostCosGetTypeCode(value) == HostCosDict)
                    ht = value;
            }
            halftones.push_back(ht);
        }
        return halftones;
    }
    // The halftone keys of every state of the element; {"none"} for a state without one.
    std::vector<Keys> halftoneKeys(HostDocView view, const ObjectPath& path) {
        std::vector<Keys> keys;
        for (const auto& ht : halftonesOf(view, path))
            keys.push_back(ht ? CosKeys(*ht) : Keys{"none"});
        return keys;
    }
    std::string save(const char* name) {
        const std::string path = (root_->folder() / name).string();
        host::docViews().save(*view_, path);
        return path;
    }

    // Page 0 of the document, with its acquisitions as the host counts them.
    host::Page& firstPage() {
        const HostPage handle =
            HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view_->handle()), 0);
        host::Page& page = host::pageOf(handle);
        HostPDModelReleasePage(handle);
        return page;
    }
    const host::PageContentState* contentOf(host::Page& page) {
        return host::contentStore(view_->document()).state(page);
    }

    host::DocView* view_ = nullptr;
};

struct PathCase {
    ObjectPath path;
    std::vector<Keys> keys; // per graphic state
};

TEST_F(HalftoneWriterTest, EachElementGetsTheRowsOfTheColorantsItUsesAndTheSavedFileKeepsThem) {
    const ObjectGroupEntry entry =
        EntryOf("Group1", {"Cyan", "Magenta", "Yellow", "Black", "Gold", "Silver"});
    const PathCase cases[] = {
        {{0, 0}, {With(kCmyk, {"Gold"})}},
        {{0, 4}, std::vector<Keys>(3, With(kCmyk, {"Gold", "Silver"}))},
        {{0, 7, 0, 0}, {With(kCmyk, {"Gold"})}},
        {{0, 8}, {kCmyk}},
    };
    std::vector<ObjectPath> paths;
    for (const PathCase& c : cases)
        paths.push_back(c.path);
    ApplyScreensToObjects(view_->handle(), paths, entry);
    int32_t textLevel = 1;
    const HostElement text = LocatePageElement(view_->handle(), {0, 4}, &textLevel, nullptr);
    for (int32_t run = 0; run < HostPDFEditReadGetTextRunCount(text); ++run) {
        HostGraphicState state{};
        HostPDFEditReadGetTextRunGraphicState(text, 1, run, &state, HostGraphicStateSize);
        EXPECT_EQ(state.flags, 0x800u) << run;
    }

    const std::string saved = save("screened.pdf");
    host::DocView& reopened = host::docViews().open(saved);
    for (const PathCase& c : cases)
        EXPECT_EQ(halftoneKeys(reopened.handle(), c.path), c.keys)
            << ::testing::PrintToString(c.path);

    // The element's other ExtGState keys stay.
    int32_t level = 1;
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(LocatePageElement(reopened.handle(), {0, 8}, &level, nullptr),
                                   &state, HostGraphicStateSize);
    const HostCosObj extGState = HostPDFEditReadGetExtGStateCosObj(state.extGState);
    EXPECT_FLOAT_EQ(HostCosReadReal(CosValue(extGState, "ca")), 0.5f);
    EXPECT_FLOAT_EQ(HostCosReadReal(CosValue(extGState, "CA")), 0.5f);

    // One halftone read whole: the row of Gold and the default screen.
    const HostCosObj ht = *halftonesOf(reopened.handle(), {0, 0}).at(0);
    EXPECT_EQ(HostCosReadInteger(CosValue(ht, "HalftoneType")), 5);
    const HostCosObj goldInfo = CosValue(CosValue(ht, "Gold"), "KV_Info");
    EXPECT_EQ(CosName(CosValue(goldInfo, "KV_ScreenTypeName")), "OstakFM (Second-Order)");
    EXPECT_EQ(HostCosReadInteger(CosValue(goldInfo, "KV_FMAMType")), 3);
    EXPECT_FLOAT_EQ(HostCosReadReal(CosValue(goldInfo, "KV_HighD")), 21.0f);
    const HostCosObj defaultInfo = CosValue(CosValue(ht, "Default"), "KV_Info");
    EXPECT_EQ(CosName(CosValue(defaultInfo, "KV_GoupName")), "Group1");
    EXPECT_EQ(HostCosReadInteger(CosValue(defaultInfo, "KV_Freq")), 175);
    EXPECT_EQ(CosKeys(CosValue(defaultInfo, "KV_LinearCurves")),
              (Keys{"KV_CurveName", "KV_bDirect", "Cyan", "Black"}));
}

// Every "HT" of the ExtGState resources of a dictionary of resources.
void CollectHalftones(Handle resources, std::vector<Handle>& out) {
    Handle states = resources.isDictionary() ? resources.getKey("/ExtGState") : Handle();
    if (!states.isDictionary())
        return;
    for (auto [name, state] : states.ditems())
        if (state.isDictionary() && state.getKey("/HT").isDictionary())
            out.push_back(state.getKey("/HT"));
}

TEST_F(HalftoneWriterTest, TheSavedHalftoneTreesAreIndirectWhereTheFormatSaysSo) {
    ApplyScreensToObjects(view_->handle(), {{0, 0}, {0, 7, 0, 0}},
                          EntryOf("Object1", {"Cyan", "Gold"}));
    QPDF pdf;
    pdf.processFile(save("trees.pdf").c_str());
    Handle page = QPDFPageDocumentHelper(pdf).getAllPages().at(0).getObjectHandle();
    Handle resources = page.getKey("/Resources");
    std::vector<Handle> pageHalftones, formHalftones;
    CollectHalftones(resources, pageHalftones);
    CollectHalftones(resources.getKey("/XObject").getKey("/Fm1").getDict().getKey("/Resources"),
                     formHalftones);
    ASSERT_EQ(pageHalftones.size(), 1u);
    ASSERT_EQ(formHalftones.size(), 1u); // the form was written again with its element's state
    for (Handle ht : {pageHalftones[0], formHalftones[0]}) {
        EXPECT_TRUE(ht.isIndirect());
        EXPECT_EQ(ht.getKey("/HalftoneType").getIntValue(), 5);
        for (const char* key : {"/Cyan", "/Gold", "/Default"}) {
            Handle colorant = ht.getKey(key);
            ASSERT_TRUE(colorant.isDictionary()) << key;
            EXPECT_TRUE(colorant.isIndirect()) << key;
            EXPECT_TRUE(colorant.getKey("/KV_Info").isIndirect()) << key;
            EXPECT_EQ(colorant.getKey("/SpotFunction").getName(), "/SimpleDot");
        }
        Handle info = ht.getKey("/Gold").getKey("/KV_Info");
        EXPECT_EQ(info.getKey("/KV_ScreenTypeName").getName(), "/OstakFM (Second-Order)");
        EXPECT_EQ(info.getKey("/KV_ScreenType").getIntValue(), 29);
        EXPECT_EQ(info.getKey("/KV_Angle").getNumericValue(), 15.0);
        Handle curves = ht.getKey("/Default").getKey("/KV_Info").getKey("/KV_LinearCurves");
        EXPECT_TRUE(curves.isIndirect());
        EXPECT_FALSE(curves.getKey("/Cyan").isIndirect());
        EXPECT_EQ(curves.getKey("/Cyan").getArrayNItems(), 4);
    }
}

TEST_F(HalftoneWriterTest, ApplyingAgainReplacesTheHalftoneAndResettingRemovesItOnly) {
    const std::vector<ObjectPath> paths = {{0, 0}, {0, 4}, {0, 7, 0, 0}, {0, 8}};
    ApplyScreensToObjects(view_->handle(), paths, EntryOf("Group1", {"Cyan", "Gold"}));
    ApplyScreensToObjects(view_->handle(), {{0, 0}}, EntryOf("Group2", {}));
    EXPECT_EQ(halftoneKeys(view_->handle(), {0, 0}),
              (std::vector<Keys>{{"HalftoneType", "Default"}}));

    ResetScreensOfObjects(view_->handle(), paths);
    host::DocView& reopened = host::docViews().open(save("reset.pdf"));
    for (const ObjectPath& path : paths)
        for (const Keys& keys : halftoneKeys(reopened.handle(), path))
            EXPECT_EQ(keys, Keys{"none"}) << ::testing::PrintToString(path);
    int32_t level = 1;
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(LocatePageElement(reopened.handle(), {0, 8}, &level, nullptr),
                                   &state, HostGraphicStateSize);
    EXPECT_EQ(CosKeys(HostPDFEditReadGetExtGStateCosObj(state.extGState)), (Keys{"ca", "CA"}));
}

TEST_F(HalftoneWriterTest, HiFiRowsNamedInChineseAreStoredUnderTheirEnglishKeys) {
    ScreenDocData* data = FindScreenDocData(view_->handle());
    data->nColorMode = ColorModeHiFi;
    data->vecHiFiColors = {kChineseCyan, "Orange"};
    ApplyScreensToObjects(view_->handle(), {{0, 0}, {0, 8}},
                          EntryOf("Object1", {kChineseCyan, "Orange", "Gold", "Magenta"}));
    EXPECT_EQ(halftoneKeys(view_->handle(), {0, 0}),
              (std::vector<Keys>{{"HalftoneType", "Cyan", "Orange", "Gold", "Default"}}));
    EXPECT_EQ(halftoneKeys(view_->handle(), {0, 8}),
              (std::vector<Keys>{{"HalftoneType", "Cyan", "Orange", "Default"}}));
}

TEST_F(HalftoneWriterTest, AColorantNamedLikeAKeyOfTheHalftoneTakesTheDefaultScreen) {
    ScreenDocData* data = FindScreenDocData(view_->handle());
    data->nColorMode = ColorModeHiFi;
    data->vecHiFiColors = {"HalftoneType", "Default", "Orange"};
    ApplyScreensToObjects(view_->handle(), {{0, 8}},
                          EntryOf("Object1", {"HalftoneType", "Default", "Orange"}));
    const std::vector<std::optional<HostCosObj>> halftones = halftonesOf(view_->handle(), {0, 8});
    ASSERT_EQ(halftones.size(), 1u);
    ASSERT_TRUE(halftones[0]);
    const HostCosObj halftone = *halftones[0];
    EXPECT_EQ(CosKeys(halftone), (Keys{"HalftoneType", "Orange", "Default"}));
    EXPECT_EQ(HostCosGetTypeCode(CosValue(halftone, "HalftoneType")), HostCosInteger);
    EXPECT_EQ(HostCosReadInteger(CosValue(halftone, "HalftoneType")), 5);
    // "Default" is the entry's default screen, with its name.
    EXPECT_EQ(CosName(CosValue(CosValue(CosValue(halftone, "Default"), "KV_Info"), "KV_GoupName")),
              "Object1");
}

TEST_F(HalftoneWriterTest, EveryWalkReleasesWhatItAcquiredAndEachCallCommitsThePageOnce) {
    const std::vector<ObjectPath> paths = {{0, 0}, {0, 7, 0, 0}, {0, 8}};
    ApplyScreensToObjects(view_->handle(), paths, EntryOf("Group1", {"Cyan", "Gold"}));
    ResetScreensOfObjects(view_->handle(), paths);
    host::Page& page = firstPage();
    EXPECT_EQ(page.openAcquisitions(), 0);
    const host::PageContentState* state = contentOf(page);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->acquisitions, state->releases);
    EXPECT_EQ(state->commits, 2);
}

// Pages of text, paths under named ExtGStates, nested forms and nested marked content, written
// twice: one copy screened path by path, each path's page committed after it, the other by
// ApplyScreensToObjects, which commits each page once.
class GroupCommitTest : public HalftoneWriterTest {
protected:
    void SetUp() override {
        HalftoneWriterTest::SetUp();
        std::vector<fixtures::ContentPage> pages;
        for (const fixtures::ContentPage& page : fixtures::contentPages())
            for (const char* name : {"text", "paths", "forms", "marked"})
                if (page.name == name)
                    pages.push_back(page);
        pathByPath_ = &host::docViews().open(contentPdf(pages, "path-by-path.pdf"));
        pageByPage_ = &host::docViews().open(contentPdf(pages, "page-by-page.pdf"));
    }

    // Every element of every page, the pages taking turns: an element itself, or the first
    // painting element inside a marked content or inside the first use of a form (each form's
    // elements are shared by its uses: a later use is screened as the form element itself).
    std::vector<ObjectPath> eachElementOnce(HostDocView view) {
        const HostDocument doc = HostAcroViewDocViewGetDocument(view);
        std::vector<std::vector<ObjectPath>> pages;
        std::set<HostContent> formsSeen;
        for (int32_t index = 0; index < HostPDModelGetPageCount(doc); ++index) {
            pages.emplace_back();
            const HostPage page = HostPDModelAcquirePage(doc, index);
            const HostContent content = HostPagePDEContentAcquire(page, 1);
            for (int32_t i = 0; i < HostPDFEditReadGetElementCount(content); ++i) {
                ObjectPath path{index, i};
                HostElement element = HostPDFEditReadGetElement(content, i);
                for (;;) {
                    const int32_t type = HostPDFEditReadGetElementType(element);
                    HostContent inner = nullptr;
                    if (type == HostElementContainer)
                        inner = HostPDFEditReadGetContainerContent(element);
                    else if (type == HostElementForm &&
                             formsSeen.insert(HostPDFEditWriteGetFormContent(element)).second)
                        inner = HostPDFEditWriteGetFormContent(element);
                    if (inner == nullptr || HostPDFEditReadGetElementCount(inner) == 0)
                        break;
                    element = HostPDFEditReadGetElement(inner, 0);
                    path.push_back(0);
                }
                pages.back().push_back(path);
            }
            HostPagePDEContentRelease(page, 1);
            HostPDModelReleasePage(page);
        }
        size_t longest = 0;
        for (const std::vector<ObjectPath>& page : pages)
            longest = std::max(longest, page.size());
        std::vector<ObjectPath> paths;
        for (size_t at = 0; at < longest; ++at)
            for (const std::vector<ObjectPath>& page : pages)
                if (at < page.size())
                    paths.push_back(page[at]);
        return paths;
    }
    void screenPathByPath(const std::vector<ObjectPath>& paths, const ObjectGroupEntry& entry) {
        for (const ObjectPath& path : paths) {
            ApplyHalftoneToElement(pathByPath_->handle(), path, entry);
            CommitElementPath(pathByPath_->handle(), path);
        }
    }
    // The saved file's pages as DeepText shows them.
    std::vector<std::string> savedPages(host::DocView& view, const std::string& name) {
        const std::string path = (root_->folder() / name).string();
        host::docViews().save(view, path);
        QPDF pdf;
        pdf.processFile(path.c_str());
        std::vector<std::string> pages;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            pages.push_back(ContentText(page.getObjectHandle().getKey("/Contents"),
                                        page.getObjectHandle().getKey("/Resources")));
        return pages;
    }
    // The two documents saved draw the same, with the same resources and halftones.
    void expectSameFiles(const std::string& name) {
        const std::vector<std::string> expected = savedPages(*pathByPath_, "path-" + name);
        const std::vector<std::string> saved = savedPages(*pageByPage_, "page-" + name);
        ASSERT_EQ(saved.size(), expected.size()) << name;
        for (size_t i = 0; i < saved.size(); ++i)
            EXPECT_EQ(saved[i], expected[i]) << name << ", page " << i;
    }

    host::DocView* pathByPath_ = nullptr;
    host::DocView* pageByPage_ = nullptr;
};

TEST_F(GroupCommitTest, AGroupCommittedPageByPageSavesTheSameFileAsPathByPath) {
    const ObjectGroupEntry entry = EntryOf("Group1", {"Cyan", "Magenta", "Gold"});
    const std::vector<ObjectPath> paths = eachElementOnce(pathByPath_->handle());
    ASSERT_EQ(paths, eachElementOnce(pageByPage_->handle()));
    ASSERT_GT(paths.size(), 30u);
    screenPathByPath(paths, entry);
    ApplyScreensToObjects(pageByPage_->handle(), paths, entry);
    expectSameFiles("screened.pdf");

    // Removed again, half of them.
    const std::vector<ObjectPath> half(paths.begin(), paths.begin() + paths.size() / 2);
    for (const ObjectPath& path : half) {
        RemoveHalftoneFromElement(pathByPath_->handle(), path);
        CommitElementPath(pathByPath_->handle(), path);
    }
    ResetScreensOfObjects(pageByPage_->handle(), half);
    expectSameFiles("reset.pdf");
}

// An element reached twice (through two uses of one form) ends with the same halftone, and the
// paths of no page or of no element change nothing: the files read the same.
TEST_F(GroupCommitTest, AnElementScreenedTwiceEndsWithTheSameHalftone) {
    const ObjectGroupEntry entry = EntryOf("Group1", {"Cyan", "Gold"});
    std::vector<ObjectPath> paths = eachElementOnce(pathByPath_->handle());
    const int32_t forms = 2;
    paths.insert(paths.begin() + 3, {forms, 1, 0}); // the second use of Fm1: its first path
    paths.push_back({forms, 0, 2, 0});              // Fm2 inside Fm1
    paths.push_back({forms, 1, 2, 0});              // the same, through the other use
    paths.push_back({forms, 99});
    paths.push_back({17, 0});
    paths.push_back({0});
    screenPathByPath(paths, entry);
    ApplyScreensToObjects(pageByPage_->handle(), paths, entry);
    expectSameFiles("twice.pdf");
    host::DocView& saved = host::docViews().open((root_->folder() / "page-twice.pdf").string());
    size_t screened = 0;
    for (const ObjectPath& path : paths)
        if (path.size() >= 2 && path[0] < 4 && path[1] != 99)
            screened += halftoneKeys(saved.handle(), path).front() != Keys{"none"};
    EXPECT_GT(screened, 30u);
}

// A raise anywhere in the commit of a screened element inside a container and a form leaves
// neither the commit's page nor the locator's page and content held.
TEST_F(HalftoneWriterTest, ARaiseDuringTheCommitGivesBackThePageAndItsContent) {
    const ObjectPath path = {0, 7, 0, 0};
    const char* const operations[] = {"HostPagePDEContentCommit", "HostPDFEditReadGetElement",
                                      "HostPDFEditWriteSetContainerContent",
                                      "HostPDFEditWriteSetFormContent"};
    for (const char* operation : operations) {
        ApplyHalftoneToElement(view_->handle(), path, EntryOf("Group1", {"Gold"}));
        host::faults().raiseAt(operation, 1, 8);
        int32_t raised = 0;
        GuardedHostCall([&] { CommitElementPath(view_->handle(), path); },
                        [&](int32_t code) { raised = code; });
        host::faults().reset();
        EXPECT_EQ(raised, 8) << operation;
        host::Page& page = firstPage();
        EXPECT_EQ(page.openAcquisitions(), 0) << operation;
        const host::PageContentState* state = contentOf(page);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->acquisitions, state->releases) << operation;
    }
}

// Screening an element commits its page: the operators the host does not know, and the
// compatibility section around one, are written back with their operands where they stood.
TEST_F(HalftoneWriterTest, ACommitKeepsTheOperatorsTheHostDoesNotKnow) {
    host::DocView& view = host::docViews().open(
        contentPdf({{"compat", {"0 0 1 1 re f BX 1 0 0 rg /Foo 5 newop EX 2 2 1 1 re f 3 d0x\n"}}},
                   "compat.pdf"));
    ApplyScreensToObjects(view.handle(), {{0, 1}}, EntryOf("Group1", {"Cyan"}));
    const std::string bytes = contentBytes(view, 0);
    ASSERT_NE(bytes.find(" gs"), std::string::npos) << bytes; // the screen was written
    size_t from = 0;
    for (const char* token : {" re", "BX", "/Foo 5 newop", "EX", "1 0 0 rg", " re", "3 d0x"}) {
        from = bytes.find(token, from);
        ASSERT_NE(from, std::string::npos) << token << " in\n" << bytes;
        ++from;
    }
}

// Screening commits each page whole: a compatibility section comes back as one run with the
// state it sets, and an operator the host does not know between two changes of the matrix stays
// between them.
TEST_F(HalftoneWriterTest, ACommitKeepsKeptOperatorsInTheirPlaceAmongTheState) {
    host::DocView& view = host::docViews().open(contentPdf(
        {{"compat", {"0 0 1 1 re f BX 1 0 0 rg /Foo 5 newop EX 2 2 1 1 re f 3 d0x\n"}},
         {"matrices", {"q 1 0 0 1 50 50 cm /X 1 newop 2 0 0 2 0 0 cm 0 0 1 1 re f Q\n"}}},
        "kept.pdf"));
    ApplyScreensToObjects(view.handle(), {{0, 1}, {1, 0}}, EntryOf("Group1", {"Cyan"}));
    const std::vector<std::vector<std::string>> runs = {
        {"BX", "1 0 0 rg", "/Foo 5 newop", "EX"},
        {"1 0 0 1 50 50 cm", "/X 1 newop", "2 0 0 2 0 0 cm"}};
    for (size_t i = 0; i < runs.size(); ++i) {
        const std::string bytes = contentBytes(view, i);
        ASSERT_NE(bytes.find(" gs"), std::string::npos) << bytes; // the screen was written
        EXPECT_TRUE(holdsRun(operatorsOf(bytes), runs[i])) << bytes;
    }
}

} // namespace
