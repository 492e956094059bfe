// The values of the information pane for one element: its font, its paint and colour, its image
// attributes or its shading type.
#include "CPFMainDlg.h"

#include "GuardedHostCall.h"
#include "PreflightColorText.h"
#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Any other paint operation is shown as Fill.
constexpr uint32_t PaintStroke = 1;

// Indexed by shading type minus 1, so types 1 to 7 map in order.
const char* const ShadingTypeNames[] = {"Function-based",
                                        "Axial",
                                        "Radial",
                                        "Free-form Gouraud-shaded triangle mesh",
                                        "Lattice-form Gouraud-shaded triangle mesh",
                                        "Coons patch mesh",
                                        "Tensor-product patch mesh"};

const char* AtomText(HostAtom atom) {
    // A null atom shows as an empty string.
    return atom == HostNullAtom ? "" : HostCoreAtomToString(atom);
}

// The filter names of an image joined with "+", in filter order.
std::string FilterNames(HostElement image) {
    // The first call, with no array, returns the count and the second fills the array. A count of
    // zero or less, or a failed allocation, gives an empty string.
    const int32_t count = HostPDFEditReadGetImageFilters(image, nullptr);
    if (count <= 0)
        return "";
    auto* filters = static_cast<HostImageFilterArray*>(
        HostAcroSupportAlloc(HostImageFilterArraySize(static_cast<uint32_t>(count))));
    if (!filters)
        return "";
    HostPDFEditReadGetImageFilters(image, filters);
    std::string names;
    // The loop is bounded by both counts in case they differ. Two filters A and B give "A+B".
    for (uint32_t i = 0; i < filters->count && i < static_cast<uint32_t>(count); ++i) {
        if (i > 0)
            names += "+";
        names += AtomText(filters->items[i].name);
    }
    HostAcroSupportFree(filters);
    return names;
}

} // namespace

// Dispatches on element type, and any host error raised inside becomes an alert instead of
// escaping. A form or group shows only its type row and sets the layout to -1. Other types change
// nothing.
void CPFMainDlg::ShowElementInfo(HostElement element) {
    GuardedHostCall(
        [&] {
            switch (HostPDFEditReadGetElementType(element)) {
            case PreflightText:
                ShowTextInfo(element);
                break;
            case PreflightPath:
                ShowPathInfo(element);
                break;
            case PreflightImage:
                ShowImageInfo(element);
                break;
            case PreflightShading:
                ShowShadingInfo(element);
                break;
            case PreflightForm:
            case PreflightGroup: {
                const bool form = HostPDFEditReadGetElementType(element) == PreflightForm;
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
    if (!font) {
        // Without a font, every information row is hidden and no captions are set.
        for (int row = 0; row < PF_INFO_ROWS; ++row)
            ShowInfoRow(row, false, true);
        return;
    }
    EnsureCaptions(PreflightText);
    HostFontAttributes attributes{};
    HostPDFEditReadGetFontAttributes(font, &attributes, sizeof attributes);
    SetInfoValue(1, AtomText(attributes.name));
    SetInfoValue(2, AtomText(attributes.type));
}

void CPFMainDlg::ShowPathInfo(HostElement element) {
    EnsureCaptions(PreflightPath);
    const bool stroke = HostPDFEditReadGetPathPaintOp(element) == PaintStroke;
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(element, &state, sizeof state);
    // The stroke or fill colour is chosen to match the paint operation.
    const HostColorSpec& color = stroke ? state.stroke : state.fill;
    SetInfoValue(1, stroke ? "Stroke" : "Fill");
    SetInfoValue(2, ColorDisplayName(color));
    // The temporary string lives until the end of this statement, so the pointer stays valid
    // during the call.
    SetInfoValue(3, ColorComponentsText(color).c_str());
}

void CPFMainDlg::ShowImageInfo(HostElement element) {
    EnsureCaptions(PreflightImage);
    HostImageAttributes attributes{};
    HostPDFEditReadGetImageAttributes(element, &attributes, sizeof attributes);
    char text[64];
    // The buffer is reused later for bits per component. A 640 by 480 image reads "640 x 480".
    std::snprintf(text, sizeof text, "%d x %d", attributes.width, attributes.height);
    SetInfoValue(1, text);
    // A space without a display name (a stencil mask has none) leaves its row out.
    const char* space = ColorSpaceDisplayName(HostPDFEditReadGetImageColorSpace(element));
    SetInfoValue(2, space);
    // The value is set first and the row is then hidden when the name is empty.
    if (!*space)
        ShowInfoRow(2, false);
    std::snprintf(text, sizeof text, "%d", attributes.bitsPerComponent);
    SetInfoValue(3, text);
    SetInfoValue(4, FilterNames(element).c_str());
}

void CPFMainDlg::ShowShadingInfo(HostElement element) {
    EnsureCaptions(PreflightShading);
    HostCosObj shading = HostPDFEditReadGetShadingCosObj(element);
    if (HostCosGetTypeCode(shading) == HostCosStream)
        shading = HostCosGetStreamDict(shading);
    HostCosObj type = HostCosGetDictValue(shading, HostCoreAtomFromString("ShadingType"));
    // A missing or non-integer ShadingType gives 0 and shows as unknown. A value of 2 shows
    // "Axial".
    const int number = HostCosGetTypeCode(type) == HostCosInteger ? HostCosReadInteger(type) : 0;
    SetInfoValue(1, number >= 1 && number <= 7 ? ShadingTypeNames[number - 1]
                                               : InfoText::Unknown.Text());
    HostColorSpace space = HostPDFEditWriteMakeColorSpace(
        HostCosGetDictValue(shading, HostCoreAtomFromString("ColorSpace")));
    SetInfoValue(2, ColorSpaceDisplayName(space));
    // The display name was taken above, before the colour space is released. A null space is not
    // released.
    if (space)
        HostPDFEditReadReleaseObject(space);
}
