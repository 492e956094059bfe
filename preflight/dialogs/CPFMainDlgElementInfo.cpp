// The values of the information pane for one element: its font, its paint and colour, its image
// attributes or its shading type; the browser window's rows add the character set and encoding
// of a font, the colour of a text, the overprint and soft mask of a path and the kind and soft
// mask of an image.
#include "CPFMainDlg.h"

#include "CosNumbers.h"
#include "GuardedHostCall.h"
#include "PreflightColorText.h"
#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Fills the information pane for one page element. ShowElementInfo reads the element's type inside
// GuardedHostCall and hands it to a method for that kind; its failure handler shows one alert for
// the whole element. Each kind's method calls EnsureCaptions for its kind and then writes values
// into numbered rows. The extra rows for the browser window are written only while BrowserShown is
// true, so each row number must match the caption order in KindTable. The shading names are
// indexed by ShadingType minus one, so types 1 to 7 map to the seven entries.
const char* const ShadingTypeNames[] = {"Function-based",
                                        "Axial",
                                        "Radial",
                                        "Free-form Gouraud-shaded triangle mesh",
                                        "Lattice-form Gouraud-shaded triangle mesh",
                                        "Coons patch mesh",
                                        "Tensor-product patch mesh"};

// The null atom gives an empty string, so callers such as AtomTextOrNone can test the first
// character instead of checking the atom.
const char* AtomText(HostAtom atom) {
    return atom == HostNullAtom ? "" : HostCoreAtomToString(atom);
}

// An atom's text, "None" for an absent one.
const char* AtomTextOrNone(HostAtom atom) {
    const char* text = AtomText(atom);
    return *text ? text : "None";
}

// A soft mask is in effect unless the graphic state has none or names it "None".
bool HasSoftMask(const HostGraphicState& state) {
    if (!state.extGState)
        return false;
    HostSoftMask mask = HostPDFEditReadGetExtGStateSoftMask(state.extGState);
    if (!mask)
        return false;
    HostCosObj value = HostPDFEditReadGetSoftMaskCosObj(mask);
    // Only a mask object that is the name None counts as no mask; any other object, such as a
    // dictionary, counts as a soft mask.
    const bool none = HostCosGetTypeCode(value) == HostCosName &&
                      HostCosReadNameAtom(value) == HostCoreAtomFromString("None");
    // The mask handle is released only after the name test has read its object.
    HostPDFEditReadReleaseObject(mask);
    return !none;
}

// The kind of an image as the browser window names it.
const char* ImageKind(uint32_t flags) {
    // Flags are matched by equality, so only a value equal to one of these constants picks Mask or
    // the masked text; any other value, zero included, gives the normal-image text.
    if (flags == HostImageStencilMask)
        return "Mask";
    if (flags == HostImageMaskStream || flags == HostImageColorKeyMask)
        return InfoText::MaskedImage.Text();
    return InfoText::NormalImage.Text();
}

// The filter names of an image joined with "+", in filter order.
std::string FilterNames(HostElement image) {
    // The first call, with a null array, only asks for the count; the second call below fills the
    // array allocated for that count.
    const int32_t count = HostPDFEditReadGetImageFilters(image, nullptr);
    if (count <= 0)
        return "";
    auto* filters = static_cast<HostImageFilterArray*>(
        HostAcroSupportAlloc(HostImageFilterArraySize(static_cast<uint32_t>(count))));
    if (!filters)
        return "";
    HostPDFEditReadGetImageFilters(image, filters);
    std::string names;
    // The loop stops at the smaller of the filled array's count and the count first asked for, so
    // it reads no further than the allocation. For example, two filters give their two names with
    // one plus between them.
    for (uint32_t i = 0; i < filters->count && i < static_cast<uint32_t>(count); ++i) {
        if (i > 0)
            names += "+";
        names += AtomText(filters->items[i].name);
    }
    HostAcroSupportFree(filters);
    return names;
}

} // namespace

void CPFMainDlg::ShowElementInfo(HostElement element) {
    GuardedHostCall(
        [&] {
            // Element types not listed leave the pane as it was.
            switch (HostPDFEditReadGetElementType(element)) {
            case HostElementText:
                ShowTextInfo(element);
                break;
            case HostElementPath:
                ShowPathInfo(element);
                break;
            case HostElementImage:
                ShowImageInfo(element);
                break;
            case HostElementShading:
                ShowShadingInfo(element);
                break;
            case HostElementForm:
            case HostElementGroup: {
                // Forms and groups have no details: only the object-type row is shown, and
                // nInfoLayout becomes -1 so that no kind's captions count as already shown for the
                // next EnsureCaptions call.
                const bool form = HostPDFEditReadGetElementType(element) == HostElementForm;
                SetInfoRow(0, InfoText::ObjectType.Text(), form ? "Form" : "Group");
                ShowInfoRows(1);
                nInfoLayout = -1;
                break;
            }
            default:
                break;
            }
        },
        [](int32_t) { HostAcroViewAlertNote("Failed to get element information!"); });
}

void CPFMainDlg::ShowTextInfo(HostElement element) {
    HostFont font = HostPDFEditReadGetTextFont(element, 2, 0);
    // Without a font, only the value controls of every row are hidden; the captions stay, and none
    // are rewritten.
    if (!font) {
        for (int row = 0; row < Pane().infoRows; ++row)
            ShowInfoRow(row, false, true);
        return;
    }
    EnsureCaptions(HostElementText);
    HostFontAttributes attributes{};
    HostPDFEditReadGetFontAttributes(font, &attributes, sizeof attributes);
    // Row 0 holds the object type written with the captions, so values start at row 1.
    SetInfoValue(1, AtomText(attributes.name));
    SetInfoValue(2, AtomText(attributes.type));
    if (BrowserShown())
        ShowTextBrowserInfo(element, attributes);
}

void CPFMainDlg::ShowTextBrowserInfo(HostElement element, const HostFontAttributes& attributes) {
    SetInfoValue(3, AtomTextOrNone(attributes.charSet));
    SetInfoValue(4, AtomTextOrNone(attributes.encoding));
    HostGraphicState state{};
    HostPDFEditReadGetTextRunGraphicState(element, 1, 0, &state, sizeof state);
    // Rows 5 and 6 carry the fill colour's name and components, matching the ColorSpace and
    // TextColor captions of the browser list.
    SetInfoValue(5, ColorDisplayName(state.fill));
    SetInfoValue(6, ColorComponentsText(state.fill).c_str());
}

void CPFMainDlg::ShowPathInfo(HostElement element) {
    EnsureCaptions(HostElementPath);
    // Only the stroke paint op reports Stroke and the stroke colour; any other paint op value
    // reports Fill and the fill colour.
    const bool stroke = HostPDFEditReadGetPathPaintOp(element) == HostPaintStroke;
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(element, &state, sizeof state);
    const HostColorSpec& color = stroke ? state.stroke : state.fill;
    SetInfoValue(1, stroke ? "Stroke" : "Fill");
    SetInfoValue(2, ColorDisplayName(color));
    SetInfoValue(3, ColorComponentsText(color).c_str());
    if (BrowserShown())
        ShowPathBrowserInfo(state, stroke);
}

void CPFMainDlg::ShowPathBrowserInfo(const HostGraphicState& state, bool stroke) {
    // The overprint flag follows the paint chosen above, while the overprint mode is shared by
    // both.
    SetInfoValue(4, (stroke ? state.strokeOverprint : state.fillOverprint) ? "true" : "false");
    SetInfoValue(5, std::to_string(state.overprintMode).c_str());
    SetInfoValue(6, HasSoftMask(state) ? "true" : "false");
}

void CPFMainDlg::ShowImageInfo(HostElement element) {
    EnsureCaptions(HostElementImage);
    HostImageAttributes attributes{};
    HostPDFEditReadGetImageAttributes(element, &attributes, sizeof attributes);
    // The browser window names the image's kind first and its soft mask last.
    const bool browser = BrowserShown();
    // With the browser shown, the kind takes row 1, so size, space, bits and filters move down
    // one: rows 2 to 5 instead of 1 to 4. The soft mask goes in row 6.
    const int row = browser ? 2 : 1;
    if (browser) {
        SetInfoValue(1, ImageKind(attributes.flags));
        SetInfoValue(
            6, (HostPDFEditReadTestImageSoftMask(element) ? InfoText::HasSMask : InfoText::NoSMask)
                   .Text());
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d x %d", attributes.width, attributes.height);
    SetInfoValue(row, text);
    // A space without a display name (a stencil mask has none) leaves its row out.
    const char* space = ColorSpaceDisplayName(HostPDFEditReadGetImageColorSpace(element));
    SetInfoValue(row + 1, space);
    if (!*space)
        ShowInfoRow(row + 1, false);
    std::snprintf(text, sizeof text, "%d", attributes.bitsPerComponent);
    SetInfoValue(row + 2, text);
    // An image with no filters gets an empty value.
    SetInfoValue(row + 3, FilterNames(element).c_str());
}

void CPFMainDlg::ShowShadingInfo(HostElement element) {
    EnsureCaptions(HostElementShading);
    HostCosObj shading = HostPDFEditReadGetShadingCosObj(element);
    // A shading stored as a stream keeps its entries in the stream's dictionary, so the lookups
    // below read that dictionary.
    if (HostCosGetTypeCode(shading) == HostCosStream)
        shading = HostCosGetStreamDict(shading);
    HostCosObj type = HostCosGetDictValue(shading, HostCoreAtomFromString("ShadingType"));
    // A missing or non-integer ShadingType reads as 0 and shows the unknown text; for example,
    // type 2 shows Axial.
    const int number = ReadCosInteger(type).value_or(0);
    SetInfoValue(1, number >= 1 && number <= 7 ? ShadingTypeNames[number - 1]
                                               : InfoText::Unknown.Text());
    HostColorSpace space = HostPDFEditWriteMakeColorSpace(
        HostCosGetDictValue(shading, HostCoreAtomFromString("ColorSpace")));
    SetInfoValue(2, ColorSpaceDisplayName(space));
    // The colour space is released only when one was made; the display name is asked for either
    // way.
    if (space)
        HostPDFEditReadReleaseObject(space);
}
