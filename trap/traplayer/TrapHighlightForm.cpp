/*
 * Builds and draws the one-off highlight forms. GetTrapVisibleArea gives the view's aperture, and
 * AppendTrapHighlightPrefix writes the colour and translation that open the content.
 * DrawTrapHighlightForm then wraps the buffer in a form XObject, draws it and frees what it made.
 */
#include "TrapHighlightForm.h"

#include "TrapPreferences.h"

#include <cstdio>

namespace {

// Takes one byte of the packed highlight colour (shift 0, 8 or 16 for red, green or blue) and
// scales it to 0..1; for example, 255 gives 1.0.
double HighlightChannel(int shift) {
    return ((g_TrapPrefs.HighlightsColor >> shift) & 0xFF) / 255.0;
}

void PutName(HostCosDocument cosDoc, HostCosObj dict, const char* key, const char* name) {
    HostCosPutDictValue(dict, HostCoreAtomFromString(key),
                        HostCosMakeName(cosDoc, HostCosDirect, name));
}

void PutInteger(HostCosDocument cosDoc, HostCosObj dict, const char* key, int32_t value) {
    HostCosPutDictValue(dict, HostCoreAtomFromString(key),
                        HostCosMakeInteger(cosDoc, HostCosDirect, value));
}

} // namespace

TrapVisibleArea GetTrapVisibleArea(HostPageView pv) {
    TrapVisibleArea area;
    // The aperture is the device rectangle; converting it gives the same area in page coordinates.
    HostAcroViewPageViewGetAperture(pv, &area.device);
    HostAcroViewPageViewDeviceRectToPage(pv, &area.device, &area.page);
    return area;
}

void AppendTrapHighlightPrefix(ContentBuffer* out, const char* format,
                               const TrapVisibleArea& area) {
    const double r = HighlightChannel(0), g = HighlightChannel(8), b = HighlightChannel(16);
    char prefix[256];
    // Subtracted from zero, so that a corner at 0 moves by "0.000000", not "-0.000000".
    const double dx = 0.0 - HostAcroSupportFixedToFloat(area.page.left);
    const double dy = 0.0 - HostAcroSupportFixedToFloat(area.page.bottom);
    // The format takes the colour twice, for stroke and for fill, then the translation. A page
    // area with left 36 and bottom 72 moves the content by -36 -72.
    const int n = std::snprintf(prefix, sizeof prefix, format, r, g, b, r, g, b, dx, dy);
    // A failed or truncated format appends nothing rather than a cut-off operator.
    if (n > 0 && static_cast<size_t>(n) < sizeof prefix)
        out->Append(prefix, static_cast<uint32_t>(n));
}

void DrawTrapHighlightForm(HostPageView pv, HostCosDocument cosDoc, ContentBuffer* content,
                           int32_t formType, HostCosObj resources, const TrapVisibleArea& area) {
    uint32_t length = 0;
    // Asking for exactly the length from offset 0 stays within the capacity. So this answers the
    // start of the content, with the length as count, and moves position and mark to the length.
    const char* bytes = content->WriteAt(0, content->length, false, &length);
    HostCosObj attributes = HostCosMakeDict(cosDoc, HostCosDirect, 6);
    PutName(cosDoc, attributes, "Type", "XObject");
    PutName(cosDoc, attributes, "Subtype", "Form");
    PutInteger(cosDoc, attributes, "FormType", formType);
    PutInteger(cosDoc, attributes, "Length", static_cast<int32_t>(length));
    HostCosObj bbox = HostCosMakeArray(cosDoc, HostCosDirect, 4);
    // The box starts at the origin because the prefix moved the area's lower-left corner there;
    // its size is the area's width and height.
    const HostFixed corners[] = {0, 0, area.page.right - area.page.left,
                                 area.page.top - area.page.bottom};
    for (int32_t i = 0; i < 4; ++i)
        HostCosPutArrayItem(
            bbox, i,
            HostCosMakeReal(cosDoc, HostCosDirect, HostAcroSupportFixedToFloat(corners[i])));
    HostCosPutDictValue(attributes, HostCoreAtomFromString("BBox"), bbox);
    // A null resources object is left out of the dictionary.
    if (HostCosGetTypeCode(resources) != HostCosNull)
        HostCosPutDictValue(attributes, HostCoreAtomFromString("Resources"), resources);

    // The stream is opened over the buffer's bytes and closed last, after the form made from it is
    // freed. The caller frees the buffer only after this returns.
    HostStream source = HostAcroSupportOpenMemoryStream(bytes, length);
    HostCosObj form = HostCosMakeStream(cosDoc, HostCosIndirect, source, 0, 1, attributes,
                                        HostCosMakeNull(), static_cast<int32_t>(length));
    // The form is drawn into the device rectangle of the same visible area that the box and the
    // translation were made for.
    HostAcroViewPageViewDrawCosObj(pv, form, &area.device);
    HostCosFreeObject(form);
    // The attributes and an indirect copy of the resources outlive the form that held them:
    // they go too, so that repeated drawing leaves nothing behind.
    HostCosFreeObject(attributes);
    if (HostCosGetTypeCode(resources) != HostCosNull)
        HostCosFreeObject(resources);
    HostAcroSupportStreamClose(source);
}
