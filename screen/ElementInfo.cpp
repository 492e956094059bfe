// The information panel's lines about one page element: its type, and the paint operation of
// a path or the colour space of an image or shading.
#include "CEditGroupDlg.h"

#include "ManagerDialogIds.h"
#include "ObjectLocators.h"
#include "PicksInView.h"
#include "ScreenStrings.h"

namespace {

// Stroke comes first and Fill follows after a slash. A path that both strokes and fills gives
// "Stroke/Fill", a fill alone gives "Fill", and neither gives an empty string.
CString PaintText(uint32_t paintOp) {
    CString text;
    if (paintOp & HostPaintStroke)
        text = LoadScreenString(IDS_STROKE);
    if (paintOp & HostPaintAnyFill) {
        if (!text.IsEmpty())
            text += "/";
        text += LoadScreenString(IDS_FILL);
    }
    return text;
}

// A null space gives an empty string, and a family other than ICCBased is shown by its own name.
// An ICC-based space is named by its component count, falling back to "ICCBased" for counts other
// than 1, 3 or 4.
CString ImageSpaceText(HostElement image) {
    const HostColorSpace space = HostPDFEditReadGetImageColorSpace(image);
    if (space == nullptr)
        return CString();
    const CString family = HostCoreAtomToString(HostPDFEditReadGetColorSpaceFamily(space));
    if (family != "ICCBased")
        return family;
    switch (HostPDFEditReadGetColorSpaceComponents(space)) {
    case 1:
        return "ICC Based Gray";
    case 3:
        return "ICC Based RGB";
    case 4:
        return "ICC Based CMYK";
    default:
        return family;
    }
}

// This reads the ColorSpace entry straight from the shading's dictionary. A name is shown as is
// and an array by its first item, so [/ICCBased ...] reads "ICCBased". When the object is no
// dictionary or the entry is neither form, the label passed in comes back as the value.
CString ShadingSpaceText(HostDocView view, HostElement shading, const CString& label) {
    HostCosObj dict = HostPDFEditReadGetShadingCosObj(shading);
    // Mesh shadings are streams: their entries are in the stream's dictionary.
    if (HostCosGetTypeCode(dict) == HostCosStream)
        dict = HostCosGetStreamDict(dict);
    if (HostCosGetTypeCode(dict) != HostCosDict)
        return label;
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
    HostCosObj space =
        HostCosGetDictValueByName(dict, HostCosMakeName(cosDoc, HostCosDirect, "ColorSpace"));
    if (HostCosGetTypeCode(space) == HostCosArray)
        space = HostCosGetArrayItem(space, 0);
    if (HostCosGetTypeCode(space) != HostCosName)
        return label;
    return HostCoreAtomToString(HostCosReadNameAtom(space));
}

} // namespace

// Path entry 0 is the page, so the search starts at level 1. With no element found only the Type
// label is filled. label2 and value2 stay empty for every type but path, image and shading.
ObjectInfoLines DescribeElement(HostDocView view, const ObjectPath& path) {
    ObjectInfoLines lines;
    lines.label = LoadScreenString(IDS_TYPE) + ":";
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    if (element == nullptr)
        return lines;
    const int32_t type = HostPDFEditReadGetElementType(element);
    lines.value = ElementTypeName(type);
    const CString colorSpaceLabel = LoadScreenString(IDS_COLOR_SPACE) + ":";
    switch (type) {
    case HostElementPath:
        lines.label2 = LoadScreenString(IDS_PAINT_TYPE) + ":";
        lines.value2 = PaintText(HostPDFEditReadGetPathPaintOp(element));
        break;
    case HostElementImage:
        lines.label2 = colorSpaceLabel;
        lines.value2 = ImageSpaceText(element);
        break;
    case HostElementShading:
        lines.label2 = colorSpaceLabel;
        lines.value2 = ShadingSpaceText(view, element, colorSpaceLabel);
        break;
    default:
        break;
    }
    return lines;
}
