// Colour spaces, ExtGStates, soft masks, fonts, images and shadings as the tables read them.
#include "ContentTestSupport.h"

#include <cstdlib>

namespace {

// Fixture for the Cos-level objects that elements hand out. Each test sets doc_ to the opened
// content document before anything else, because pageResource reads through it.
class ContentObjects : public ContentTest {
protected:
    // Looks up resources[category][name] on the "paths" page, whatever HostContent is passed. The
    // page is acquired only long enough to fetch its resource dictionary. The result is a Cos
    // handle, so tests can compare it by equality with what an element reports.
    HostCosObj pageResource(HostContent, const char* category, const char* name) {
        HostPage page = HostPDModelAcquirePage(doc_->handle(), pageIndex("paths"));
        HostCosObj resources = HostPDModelGetPageResources(page);
        HostPDModelReleasePage(page);
        return HostCosGetDictValue(HostCosGetDictValue(resources, atom(category)), atom(name));
    }
    // Stays null until a test assigns the document it opened.
    host::Document* doc_ = nullptr;
};

// Each row names an element of the "paths" page, the colour space family and component count its
// fill should report, and the component values. The values are fixed-point and are compared
// through fixed() within 1e-4.
TEST_F(ContentObjects, FillColoursCarryTheirSpaceFamilyComponentsAndValues) {
    doc_ = &openContent();
    HostContent content = acquire(*doc_, pageIndex("paths"));
    const struct {
        int element;
        const char* family;
        int components;
        std::vector<double> values;
    } cases[] = {
        {2, "DeviceRGB", 3, {0, 1, 0}}, {14, "Separation", 1, {0.8}},
        {15, "Indexed", 1, {1}},        {16, "DeviceCMYK", 4, {0.1, 0.2, 0.3, 0.4}},
        {17, "Pattern", 1, {}},         {5, "DeviceRGB", 3, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        const HostGraphicState s = graphicStateOf(at(content, c.element));
        // Abort this test here, since the checks below dereference the space.
        ASSERT_NE(s.fill.space, nullptr) << c.element;
        EXPECT_EQ(HostPDFEditReadGetColorSpaceFamily(s.fill.space), atom(c.family)) << c.element;
        EXPECT_EQ(HostPDFEditReadGetColorSpaceComponents(s.fill.space), c.components);
        // Only as many components as the row lists are compared, so the Pattern row checks just
        // its family and count.
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(fixed(s.fill.value.component[i]), c.values[i], 1e-4) << c.element;
    }
    // The separation as a Cos array naming its colorant.
    const HostGraphicState gold = graphicStateOf(at(content, 14));
    // A Separation space is the array [/Separation name alternate tint], so item 1 is the
    // colorant's name.
    const HostCosObj array = HostPDFEditReadGetColorSpaceCosObj(gold.fill.space);
    EXPECT_EQ(HostCosReadNameAtom(HostCosGetArrayItem(array, 1)), atom("Gold"));
    // Stroke colour and the line state set before the paint.
    const HostGraphicState dashed = graphicStateOf(at(content, 11));
    // Element 11 carries a two-entry dash array starting at 6 with phase 2, and round caps and
    // joins. These are fixed-point values converted back for exact comparison.
    EXPECT_EQ(dashed.dashCount, 2);
    EXPECT_DOUBLE_EQ(fixed(dashed.dash[0]), 6);
    EXPECT_DOUBLE_EQ(fixed(dashed.dashPhase), 2);
    EXPECT_EQ(dashed.lineCap, 1);
    EXPECT_EQ(dashed.lineJoin, 1);
    EXPECT_DOUBLE_EQ(fixed(dashed.miterLimit), 5);
    EXPECT_DOUBLE_EQ(fixed(dashed.lineWidth), 4);
    // The last element of the page carries the rendering intent and flatness set before its paint
    // operator.
    const HostGraphicState last = graphicStateOf(at(content, 18));
    EXPECT_EQ(last.renderingIntent, atom("Perceptual"));
    EXPECT_DOUBLE_EQ(fixed(last.flatness), 0.5);
}

// An element painted without gs reports a null ExtGState. One painted after gs reports the flag
// bit and a Cos object equal to the page's own GS1 resource handle.
TEST_F(ContentObjects, ExtGStatesAreTheResourceDictionariesWithTheirOverprint) {
    doc_ = &openContent();
    HostContent content = acquire(*doc_, pageIndex("paths"));
    EXPECT_EQ(graphicStateOf(at(content, 11)).extGState, nullptr);
    const HostGraphicState transparent = graphicStateOf(at(content, 12));
    ASSERT_NE(transparent.extGState, nullptr);
    // Masking with the flag keeps the test independent of any other flag bits that are set.
    EXPECT_EQ(transparent.flags & HostGraphicStateExtGStateSet, HostGraphicStateExtGStateSet);
    EXPECT_EQ(HostPDFEditReadGetExtGStateCosObj(transparent.extGState),
              pageResource(content, "ExtGState", "GS1"));
    // GS2 sets the line width through the ExtGState.
    EXPECT_DOUBLE_EQ(fixed(graphicStateOf(at(content, 13)).lineWidth), 4);
    // Element 14's state turns on both overprints and mode 1, and sets no soft mask, so the mask
    // query answers null.
    const HostGraphicState overprint = graphicStateOf(at(content, 14));
    EXPECT_EQ(overprint.fillOverprint, 1);
    EXPECT_EQ(overprint.strokeOverprint, 1);
    EXPECT_EQ(overprint.overprintMode, 1);
    EXPECT_EQ(HostPDFEditReadGetExtGStateSoftMask(overprint.extGState), nullptr);
}

// Objects made or handed out at the caller's request are released by that caller. After one
// release, any use of the handle raises ObjectNoLongerExists, and so does a second release.
TEST_F(ContentObjects, SoftMasksAndMadeObjectsAreReleasedByTheirOwner) {
    doc_ = &openContent();
    HostCosDocument cos = HostPDModelGetCosDocument(doc_->handle());
    HostExtGState gs = HostPDFEditWriteMakeEmptyExtGState(cos);
    // Putting /SMask /None into a freshly made empty ExtGState gives it a soft mask whose Cos
    // object is that name.
    HostCosPutDictValue(HostPDFEditReadGetExtGStateCosObj(gs), atom("SMask"),
                        HostCosMakeName(cos, 0, "None"));
    HostSoftMask mask = HostPDFEditReadGetExtGStateSoftMask(gs);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(HostCosReadNameAtom(HostPDFEditReadGetSoftMaskCosObj(mask)), atom("None"));
    HostPDFEditReadReleaseObject(mask);
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetSoftMaskCosObj(mask); }),
              host::ObjectNoLongerExists);
    HostPDFEditReadReleaseObject(gs);
    // One release ends the object, so a second release is refused rather than counted.
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadReleaseObject(gs); }), host::ObjectNoLongerExists);

    // An integer is neither a dictionary nor a colour space operand, so both makers answer null
    // instead of an object.
    EXPECT_EQ(HostPDFEditWriteMakeExtGState(cos, HostCosMakeInteger(cos, 0, 3)), nullptr);
    EXPECT_EQ(HostPDFEditWriteMakeColorSpace(HostCosMakeInteger(cos, 0, 3)), nullptr);
    // A bare family name is a valid colour space; DeviceRGB reports 3 components.
    HostColorSpace rgb = HostPDFEditWriteMakeColorSpace(HostCosMakeName(cos, 0, "DeviceRGB"));
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(HostPDFEditReadGetColorSpaceFamily(rgb), atom("DeviceRGB"));
    EXPECT_EQ(HostPDFEditReadGetColorSpaceComponents(rgb), 3);
    HostPDFEditReadReleaseObject(rgb);
    // A host-owned colour space is not the caller's to release.
    HostContent content = acquire(*doc_, pageIndex("paths"));
    // Releasing a colour space that an element's graphic state reports is refused with
    // BadParameter, not ObjectNoLongerExists, and leaves the space alive for the element.
    EXPECT_EQ(raisedCode(
                  [&] { HostPDFEditReadReleaseObject(graphicStateOf(at(content, 2)).fill.space); }),
              host::BadParameter);
}

// The content model tells graphics states and colour spaces apart by their numbers: a new
// indirect dictionary or array handed to it takes its number then, and stays the same object.
TEST_F(ContentObjects, ANewIndirectObjectMadeAGraphicsStateOrColourSpaceTakesItsNumber) {
    doc_ = &openContent();
    HostCosDocument cos = HostPDModelGetCosDocument(doc_->handle());
    const HostCosObj dict = HostCosMakeDict(cos, 1, 1);
    HostCosPutDictValue(dict, atom("OP"), HostCosMakeBoolean(cos, 0, 1));
    HostExtGState gs = HostPDFEditWriteMakeExtGState(cos, dict);
    ASSERT_NE(gs, nullptr);
    // The ExtGState wraps the very dictionary handle it was given. Looking that handle up through
    // the document's Cos table shows it is now indirect.
    EXPECT_EQ(HostPDFEditReadGetExtGStateCosObj(gs), dict);
    EXPECT_TRUE(doc_->cos().object(dict.word0).isIndirect());

    // Indexed with base DeviceRGB and highest index 0 has one colour, so its lookup string needs 1
    // × 3 = 3 bytes.
    const HostCosObj space = HostCosMakeArray(cos, 1, 4);
    HostCosPutArrayItem(space, 0, HostCosMakeName(cos, 0, "Indexed"));
    HostCosPutArrayItem(space, 1, HostCosMakeName(cos, 0, "DeviceRGB"));
    HostCosPutArrayItem(space, 2, HostCosMakeInteger(cos, 0, 0));
    HostCosPutArrayItem(space, 3, HostCosMakeString(cos, 0, "\x10\x20\x30", 3));
    HostColorSpace made = HostPDFEditWriteMakeColorSpace(space);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(doc_->cos().object(space.word0).isIndirect());
    // Both made objects belong to this test, so each is released once.
    HostPDFEditReadReleaseObject(made);
    HostPDFEditReadReleaseObject(gs);
}

// For kind 1, the run index picks the font. Run 0 is Helvetica and run 3 is Times-Roman, both
// Type1 with no encoding or character set reported.
TEST_F(ContentObjects, FontAttributesNameTheFontItsTypeAndEncoding) {
    doc_ = &openContent();
    HostContent content = acquire(*doc_, pageIndex("text"));
    const struct {
        int element;
        int run;
        const char* name;
        const char* encoding;
    } cases[] = {{0, 0, "Helvetica", ""}, {0, 3, "Times-Roman", ""}};
    for (const auto& c : cases) {
        HostFont font = HostPDFEditReadGetTextFont(at(content, c.element), 1, c.run);
        ASSERT_NE(font, nullptr);
        HostFontAttributes a{};
        // The size argument tells the call how much of the attributes struct the caller has room
        // for.
        HostPDFEditReadGetFontAttributes(font, &a, HostFontAttributesSize);
        EXPECT_EQ(a.name, atom(c.name));
        EXPECT_EQ(a.type, atom("Type1"));
        // An empty encoding in the table stands for "none", which the call reports as the null
        // atom.
        EXPECT_EQ(a.encoding, *c.encoding ? atom(c.encoding) : HostNullAtom);
        EXPECT_EQ(a.charSet, HostNullAtom);
    }
    // Kind 2 counts characters: 11 in "Hello World", then the TJ's; both in Helvetica.
    HostElement text = at(content, 0);
    // The 11 characters of "Hello World" take indexes 0 to 10, so index 12 falls in run 1. Run 1's
    // 14 characters ("Kerned", "Text", "Here") take 11 to 24, so index 30 lies in a later run
    // whose font is not run 0's.
    EXPECT_EQ(HostPDFEditReadGetTextFont(text, 2, 0), HostPDFEditReadGetTextFont(text, 1, 0));
    EXPECT_EQ(HostPDFEditReadGetTextFont(text, 2, 12), HostPDFEditReadGetTextFont(text, 1, 1));
    EXPECT_NE(HostPDFEditReadGetTextFont(text, 2, 30), HostPDFEditReadGetTextFont(text, 1, 0));
}

// Rows give each image's width, height, bits, components and flags. A stencil mask reports 0
// components, no colour space and the stencil flag. The filters list the expected decode filter
// names in order.
TEST_F(ContentObjects, ImagesReportAttributesSpacesAndFilters) {
    doc_ = &openContent();
    HostContent content = acquire(*doc_, pageIndex("images"));
    const struct {
        int element;
        int width, height, bits, components;
        uint32_t flags;
        const char* family; // "" for none
        std::vector<const char*> filters;
    } cases[] = {
        // The fixture writer compresses the XObjects' data.
        {0, 2, 2, 8, 3, 0, "DeviceRGB", {"FlateDecode"}},
        {1, 8, 8, 1, 0, HostImageStencilMask, "", {"FlateDecode"}},
        {2, 2, 2, 8, 3, 0, "DeviceRGB", {}},
        {3, 8, 2, 1, 0, HostImageStencilMask, "", {}},
        {4, 2, 2, 8, 1, 0, "DeviceGray", {"ASCIIHexDecode"}},
    };
    for (const auto& c : cases) {
        HostElement image = at(content, c.element);
        HostImageAttributes a{};
        HostPDFEditReadGetImageAttributes(image, &a, HostImageAttributesSize);
        EXPECT_EQ(a.width, c.width) << c.element;
        EXPECT_EQ(a.height, c.height) << c.element;
        EXPECT_EQ(a.bitsPerComponent, c.bits) << c.element;
        EXPECT_EQ(a.componentCount, c.components) << c.element;
        EXPECT_EQ(a.flags, c.flags) << c.element;
        HostColorSpace space = HostPDFEditReadGetImageColorSpace(image);
        if (*c.family)
            EXPECT_EQ(HostPDFEditReadGetColorSpaceFamily(space), atom(c.family)) << c.element;
        else
            EXPECT_EQ(space, nullptr) << c.element;
        // A null array asks only for the filter count. The buffer is then sized from that count,
        // with 16 spare bytes, and the second call must fill it and return the same count.
        const int32_t n = HostPDFEditReadGetImageFilters(image, nullptr);
        ASSERT_EQ(n, static_cast<int32_t>(c.filters.size())) << c.element;
        std::vector<unsigned char> bytes(HostImageFilterArraySize(n) + 16);
        auto* filters = reinterpret_cast<HostImageFilterArray*>(bytes.data());
        EXPECT_EQ(HostPDFEditReadGetImageFilters(image, filters), n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(filters->items[i].name, atom(c.filters[static_cast<size_t>(i)]));
        // None of the fixture's images carries a soft mask.
        EXPECT_EQ(HostPDFEditReadTestImageSoftMask(image), 0);
    }
    HostContent shading = acquire(*doc_, pageIndex("shading"));
    // A shading element's Cos object is its shading dictionary; type 2 is an axial shading.
    const HostCosObj sh = HostPDFEditReadGetShadingCosObj(at(shading, 0));
    EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(sh, atom("ShadingType"))), 2);
}

// A DeviceN space takes its component count from its colorant array: [Varnish Cyan] gives 2.
// Values written into a graphic state for it are read back through a separate DeviceN value
// handle.
TEST_F(ContentObjects, DeviceNValuesAreReadThroughTheirOwnHandle) {
    doc_ = &openContent();
    HostCosDocument cos = HostPDModelGetCosDocument(doc_->handle());
    HostCosObj names = HostCosMakeArray(cos, 0, 2);
    HostCosInsertArrayItem(names, 0, HostCosMakeName(cos, 0, "Varnish"));
    HostCosInsertArrayItem(names, 1, HostCosMakeName(cos, 0, "Cyan"));
    HostCosObj array = HostCosMakeArray(cos, 0, 4);
    HostCosInsertArrayItem(array, 0, HostCosMakeName(cos, 0, "DeviceN"));
    HostCosInsertArrayItem(array, 1, names);
    HostCosInsertArrayItem(array, 2, HostCosMakeName(cos, 0, "DeviceCMYK"));
    HostCosInsertArrayItem(array, 3, HostCosMakeName(cos, 0, "Identity"));
    HostColorSpace deviceN = HostPDFEditWriteMakeColorSpace(array);
    ASSERT_NE(deviceN, nullptr);
    EXPECT_EQ(HostPDFEditReadGetColorSpaceComponents(deviceN), 2);

    HostContent content = acquire(*doc_, pageIndex("paths"));
    HostElement element = at(content, 2);
    HostGraphicState s = graphicStateOf(element);
    s.fill.space = deviceN;
    // Components are 16.16 fixed-point, so 0x4000 is 0.25 and 0xC000 is 0.75.
    s.fill.value.component[0] = 0x4000;
    s.fill.value.component[1] = 0xC000;
    HostPDFEditWriteSetGraphicState(element, &s, HostGraphicStateSize);
    HostPDFEditReadReleaseObject(deviceN); // the element keeps its own reference
    const HostGraphicState back = graphicStateOf(element);
    // After the write, the state names its DeviceN values through this handle and no longer
    // through the inline components.
    ASSERT_NE(back.fill.value.deviceN, nullptr);
    EXPECT_EQ(HostPDFEditReadGetDeviceNComponent(back.fill.value.deviceN, 0), 0x4000);
    EXPECT_EQ(HostPDFEditReadGetDeviceNComponent(back.fill.value.deviceN, 1), 0xC000);
    // Only indexes 0 and 1 exist for two colorants.
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetDeviceNComponent(back.fill.value.deviceN, 2); }),
              host::IndexOutOfRange);
    EXPECT_EQ(HostPDFEditReadGetColorSpaceFamily(back.fill.space), atom("DeviceN"));
}

} // namespace
