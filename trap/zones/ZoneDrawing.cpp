// One zone drawn over its page: the host's outline (with grab handles when selected), then a
// small form with the optional fill, the enable marker and the label, kept with the zone for the
// next draw.
#include "ZoneDrawing.h"

#include "TrapGeometry.h"
#include "TrapPreferences.h"
#include "ZoneLabelForm.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// printf-style formatting into a string of any length.
template <class... Args> std::string Format(const char* format, Args... args) {
    // The first call measures. The string is then sized to that length, and the second call writes
    // into it, its terminator landing in the string's spare byte. A failed measure gives an empty
    // string.
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

struct Rgb {
    float r, g, b;
};

// Red is the low byte, then green, then blue. For example, 0x0000FF gives (1, 0, 0).
Rgb ChannelsOf(uint32_t color) {
    return {static_cast<float>(color & 0xFF) / 255.0f,
            static_cast<float>((color >> 8) & 0xFF) / 255.0f,
            static_cast<float>((color >> 16) & 0xFF) / 255.0f};
}

} // namespace

void DrawZone(const TrapZone* zone, uint16_t page, uint16_t number, HostPageView view) {
    if (zone == nullptr || !zone->quad)
        return;
    const float z = HostAcroSupportFixedToFloat(HostAcroViewPageViewGetZoom(view));
    // A zero, negative or NaN zoom would make the divisions below meaningless, so nothing is
    // drawn.
    if (!(z > 0.0f))
        return;
    const std::string label =
        zone->bGlobal ? std::string("Global") : Format("Zone %d-%d", page, number);
    // Global zones and ordinary zones each take their colour from their own preference.
    const Rgb color =
        ChannelsOf(zone->bGlobal ? g_TrapPrefs.GlobalZoneColor : g_TrapPrefs.ZoneColor);
    HostColorValue value{HostColorValueDeviceRGB,
                         {HostAcroSupportFloatToFixed(color.r),
                          HostAcroSupportFloatToFixed(color.g),
                          HostAcroSupportFloatToFixed(color.b), 0}};
    // The host's outline and handles drawn below use this colour.
    HostAcroViewPageViewSetColor(view, &value);

    HostDevRect aperture{};
    // The visible area, converted to page space, bounds the form's box further down.
    HostAcroViewPageViewGetAperture(view, &aperture);
    HostFixedRect visible{};
    HostAcroViewPageViewDeviceRectToPage(view, &aperture, &visible);
    const float apLeft = HostAcroSupportFixedToFloat(visible.left);
    const float apTop = HostAcroSupportFixedToFloat(visible.top);
    const float apRight = HostAcroSupportFixedToFloat(visible.right);
    const float apBottom = HostAcroSupportFixedToFloat(visible.bottom);

    const HostFixedRect rect = QuadToRect(zone->quad.get());
    HostDevRect device{};
    HostAcroViewPageViewRectToDevice(view, &rect, &device);
    if (zone->bSelected)
        HostAcroViewPageViewDrawRectHandles(view, &device, 0, 0, nullptr, 0);
    else
        HostAcroViewPageViewDrawRectOutline(view, &device, 1, nullptr, 0);

    const float left = HostAcroSupportFixedToFloat(rect.left);
    const float top = HostAcroSupportFixedToFloat(rect.top);
    const float right = HostAcroSupportFixedToFloat(rect.right);
    const float bottom = HostAcroSupportFixedToFloat(rect.bottom);
    const bool fill = g_ShowParamSet.bShowZoneFill != 0;
    const ZoneLabelInputs inputs{left,
                                 top,
                                 right,
                                 bottom,
                                 z,
                                 apLeft,
                                 apTop,
                                 apRight,
                                 apBottom,
                                 zone->bGlobal ? g_TrapPrefs.GlobalZoneColor
                                               : g_TrapPrefs.ZoneColor,
                                 page,
                                 number,
                                 zone->bGlobal,
                                 zone->bSelected,
                                 zone->bEnabled,
                                 static_cast<uint16_t>(fill),
                                 g_TrapPrefs.nZoneFill};
    // When the kept form reports that it drew for these inputs, no new content is built.
    if (zone->labelForm && zone->labelForm->DrawKept(view, inputs))
        return;
    // Sizes are screen units divided by zoom, so the marker and label keep a fixed screen size. At
    // zoom 2 the marker side s is 11.25 page units, which shows as 22.5.
    const float lw = (zone->bSelected ? 1.25f : 0.625f) / z;
    const float s = 22.5f / z;
    // The marker square sits 5 units in from the zone's right edge and 27.5 above its bottom. The
    // label sits below it, shifted left by 12 units per character.
    const float mx = right - 5.0f / z - s;
    const float my = bottom + 27.5f / z;
    const float lx = right - 5.0f / z - 12.0f * static_cast<float>(label.size()) / z;
    const float ly = bottom + 7.5f / z;

    std::string body;
    if (fill)
        body +=
            Format("/opGS gs\n%f %f %f %f re\nf\r\n\n", left, bottom, right - left, top - bottom);
    body += Format("q\n1 0 0 1 0 0 cm\n%f %f %f %f re S\n0 G\n%.2f w\n", mx, my, s, s, lw);
    // An enabled zone's marker gets a check mark of two strokes; a disabled zone's marker gets a
    // horizontal dash.
    if (zone->bEnabled)
        body += Format("%f %f m\n%f %f l\n%f %f l\nS\nQ\n", mx + 3.375f / z, my + 11.25f / z,
                       mx + 11.25f / z, my + 3.375f / z, mx + 19.125f / z, my + 19.125f / z);
    else
        body += Format("%f %f m\n%f %f l\nS\nQ\n", mx + 4.5f / z, my + 11.25f / z, mx + 18.0f / z,
                       my + 11.25f / z);
    // With fill on, the marker square is filled after its outline and mark.
    if (fill)
        body += Format("q\n/opGS gs\n%f %f %f %f re\nf\nQ\n", mx, my, s, s);
    body += Format("q\n/opGS_50_100 gs\nBT /F1 %f Tf\n1 0 0 1 0 0 cm\n%f %f Td\n(%s)Tj\r\nET\nQ",
                   20.0f / z, lx, ly, label.c_str());

    // For example, zone left 100, label left 90 and visible left 50 give bLeft 90. With visible
    // left 95, bLeft becomes 95.
    const float bLeft = std::max(apLeft, std::min(left, lx));
    const float bBottom = std::max(apBottom, bottom);
    // The form's box runs from the zone to the visible area's right and top edges: a zone wholly
    // right of or above the visible area would give a box of no or negative size, so its form
    // is not made (the host clips the outline drawn above).
    if (!(bLeft < apRight && bBottom < apTop))
        return;
    // Translating by minus the box's lower-left corner moves the page-space drawing into the
    // form's own coordinates.
    const std::string content =
        Format("%.1f %.1f %.1f RG\n%.1f %.1f %.1f rg\n1 0 0 1 %f %f cm \n%f w\n", color.r, color.g,
               color.b, color.r, color.g, color.b, -bLeft, -bBottom, lw) +
        body;
    const HostFixedRect box{HostAcroSupportFloatToFixed(bLeft), HostAcroSupportFloatToFixed(apTop),
                            HostAcroSupportFloatToFixed(apRight),
                            HostAcroSupportFloatToFixed(bBottom)};
    // The form is made on the first full draw and kept with the zone for later draws.
    if (!zone->labelForm)
        zone->labelForm.reset(new ZoneLabelForm);
    zone->labelForm->Draw(view, content, zone->bSelected, box, inputs);
}
