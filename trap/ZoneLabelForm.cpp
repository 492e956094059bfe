// A zone's marker and label as a form XObject made in the document's object store for one
// draw call: the host draws it into the view and every object made for it is freed again.
#include "ZoneDrawing.h"

#include "TrapPreferences.h"

#include <cstring>
#include <vector>

namespace {

// Each dictionary key is interned as a host atom by name on every call.
HostAtom Key(const char* name) {
    return HostCoreAtomFromString(name);
}

// An indirect graphics state with overprint on and the given fill opacity.
HostCosObj MakeOverprintState(HostCosDocument cos, float fillOpacity) {
    // The 1 makes the dictionary indirect, so the caller has to free it itself after drawing.
    HostCosObj state = HostCosMakeDict(cos, 1, 4);
    // OPM 1 selects nonzero overprint mode; the stroke alpha stays at 1 and only the fill alpha
    // varies.
    HostCosPutDictValue(state, Key("OPM"), HostCosMakeInteger(cos, 0, 1));
    HostCosPutDictValue(state, Key("CA"), HostCosMakeReal(cos, 0, 1.0f));
    HostCosPutDictValue(state, Key("ca"), HostCosMakeReal(cos, 0, fillOpacity));
    HostCosPutDictValue(state, Key("op"), HostCosMakeBoolean(cos, 0, 1));
    return state;
}

} // namespace

void BuildZoneLabelForm(HostPageView view, const char* content, uint16_t selected,
                        const HostFixedRect& box) {
    HostDevRect device{};
    HostAcroViewPageViewRectToDevice(view, &box, &device);
    const HostDocument doc = HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(view));
    const HostCosDocument cos = HostPDModelGetCosDocument(doc);
    // The stream length and the Length entry both come from strlen, so content must be
    // null-terminated.
    const auto length = static_cast<int32_t>(std::strlen(content));

    HostStream source = HostAcroSupportOpenMemoryStream(content, static_cast<uint32_t>(length));
    HostCosObj attributes = HostCosMakeDict(cos, 0, 1);
    HostCosPutDictValue(attributes, Key("Length"), HostCosMakeInteger(cos, 0, length));
    HostCosObj form =
        HostCosMakeStream(cos, 1, source, 0, 1, attributes, HostCosMakeNull(), length);

    // The indirect objects outlive the form when it is freed: they are freed with it below.
    std::vector<HostCosObj> indirect;
    HostCosObj dict = HostCosGetStreamDict(form);
    HostCosPutDictValue(dict, Key("Type"), HostCosMakeName(cos, 0, "XObject"));
    HostCosPutDictValue(dict, Key("Subtype"), HostCosMakeName(cos, 0, "Form"));
    HostCosPutDictValue(dict, Key("FormType"), HostCosMakeInteger(cos, 0, 1));
    HostCosObj bbox = HostCosMakeArray(cos, 1, 4);
    // The form box starts at 0,0 and takes the zone's width and height: a zone from 100 to 250
    // across and 40 to 90 up gives 0 0 150 50.
    const float extent[4] = {
        0.0f, 0.0f, HostAcroSupportFixedToFloat(box.right) - HostAcroSupportFixedToFloat(box.left),
        HostAcroSupportFixedToFloat(box.top) - HostAcroSupportFixedToFloat(box.bottom)};
    for (int32_t i = 0; i < 4; ++i)
        HostCosPutArrayItem(bbox, i, HostCosMakeReal(cos, 0, extent[i]));
    HostCosPutDictValue(dict, Key("BBox"), bbox);
    indirect.push_back(bbox);

    // A selected zone's label is drawn fully opaque, any other at half opacity.
    HostCosObj labelState = MakeOverprintState(cos, selected ? 1.0f : 0.5f);
    HostCosObj fillState =
        MakeOverprintState(cos, static_cast<float>(g_TrapPrefs.nZoneFill) / 100.0f);
    HostCosObj states = HostCosMakeDict(cos, 0, 2);
    // The content operators refer to the states by these two names, so the keys must match what
    // content uses.
    HostCosPutDictValue(states, Key("opGS_50_100"), labelState);
    HostCosPutDictValue(states, Key("opGS"), fillState);
    indirect.push_back(labelState);
    indirect.push_back(fillState);

    HostCosObj font = HostCosMakeDict(cos, 1, 5);
    HostCosPutDictValue(font, Key("Type"), HostCosMakeName(cos, 0, "Font"));
    HostCosPutDictValue(font, Key("Subtype"), HostCosMakeName(cos, 0, "Type1"));
    HostCosPutDictValue(font, Key("Name"), HostCosMakeName(cos, 0, "ZoneLabelFont"));
    // Courier-Bold is one of the standard Type 1 fonts, so no font program is embedded.
    HostCosPutDictValue(font, Key("BaseFont"), HostCosMakeName(cos, 0, "Courier-Bold"));
    HostCosPutDictValue(font, Key("Encoding"), HostCosMakeName(cos, 0, "StandardEncoding"));
    HostCosObj fonts = HostCosMakeDict(cos, 0, 1);
    HostCosPutDictValue(fonts, Key("F1"), font);
    indirect.push_back(font);

    HostCosObj procSet = HostCosMakeArray(cos, 0, 2);
    HostCosPutArrayItem(procSet, 0, HostCosMakeName(cos, 0, "PDF"));
    HostCosPutArrayItem(procSet, 1, HostCosMakeName(cos, 0, "Text"));
    HostCosObj resources = HostCosMakeDict(cos, 1, 3);
    HostCosPutDictValue(resources, Key("ExtGState"), states);
    HostCosPutDictValue(resources, Key("Font"), fonts);
    HostCosPutDictValue(resources, Key("ProcSet"), procSet);
    HostCosPutDictValue(dict, Key("Resources"), resources);
    indirect.push_back(resources);

    // Drawn before any object is freed, since the form refers to all of them.
    HostAcroViewPageViewDrawCosObj(view, form, &device);
    HostCosFreeObject(form);
    for (HostCosObj object : indirect)
        HostCosFreeObject(object);
    // The memory stream supplies the form's data, so it is closed only after the form is freed.
    HostAcroSupportStreamClose(source);
}
