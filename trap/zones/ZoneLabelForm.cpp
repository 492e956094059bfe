// A zone's marker and label as a form XObject made in the document's object store for one
// draw call: the host draws it into the view and every object made for it is freed again.
#include "ZoneDrawing.h"

#include "TrapPreferences.h"

#include <cstring>
#include <vector>

namespace {

HostAtom Key(const char* name) {
    return HostCoreAtomFromString(name);
}

// An indirect graphics state with overprint on and the given fill opacity.
HostCosObj MakeOverprintState(HostCosDocument cos, float fillOpacity) {
    HostCosObj state = HostCosMakeDict(cos, HostCosIndirect, 4);
    HostCosPutDictValue(state, Key("OPM"), HostCosMakeInteger(cos, HostCosDirect, 1));
    HostCosPutDictValue(state, Key("CA"), HostCosMakeReal(cos, HostCosDirect, 1.0f));
    HostCosPutDictValue(state, Key("ca"), HostCosMakeReal(cos, HostCosDirect, fillOpacity));
    HostCosPutDictValue(state, Key("op"), HostCosMakeBoolean(cos, HostCosDirect, 1));
    return state;
}

} // namespace

void BuildZoneLabelForm(HostPageView view, const char* content, uint16_t selected,
                        const HostFixedRect& box) {
    HostDevRect device{};
    HostAcroViewPageViewRectToDevice(view, &box, &device);
    const HostDocument doc = HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(view));
    const HostCosDocument cos = HostPDModelGetCosDocument(doc);
    const auto length = static_cast<int32_t>(std::strlen(content));

    HostStream source = HostAcroSupportOpenMemoryStream(content, static_cast<uint32_t>(length));
    HostCosObj attributes = HostCosMakeDict(cos, HostCosDirect, 1);
    HostCosPutDictValue(attributes, Key("Length"), HostCosMakeInteger(cos, HostCosDirect, length));
    HostCosObj form = HostCosMakeStream(cos, HostCosIndirect, source, 0, 1, attributes,
                                        HostCosMakeNull(), length);

    // The indirect objects outlive the form when it is freed: they are freed with it below.
    std::vector<HostCosObj> indirect;
    HostCosObj dict = HostCosGetStreamDict(form);
    HostCosPutDictValue(dict, Key("Type"), HostCosMakeName(cos, HostCosDirect, "XObject"));
    HostCosPutDictValue(dict, Key("Subtype"), HostCosMakeName(cos, HostCosDirect, "Form"));
    HostCosPutDictValue(dict, Key("FormType"), HostCosMakeInteger(cos, HostCosDirect, 1));
    HostCosObj bbox = HostCosMakeArray(cos, HostCosIndirect, 4);
    const float extent[4] = {
        0.0f, 0.0f, HostAcroSupportFixedToFloat(box.right) - HostAcroSupportFixedToFloat(box.left),
        HostAcroSupportFixedToFloat(box.top) - HostAcroSupportFixedToFloat(box.bottom)};
    for (int32_t i = 0; i < 4; ++i)
        HostCosPutArrayItem(bbox, i, HostCosMakeReal(cos, HostCosDirect, extent[i]));
    HostCosPutDictValue(dict, Key("BBox"), bbox);
    indirect.push_back(bbox);

    HostCosObj labelState = MakeOverprintState(cos, selected ? 1.0f : 0.5f);
    HostCosObj fillState =
        MakeOverprintState(cos, static_cast<float>(g_TrapPrefs.nZoneFill) / 100.0f);
    HostCosObj states = HostCosMakeDict(cos, HostCosDirect, 2);
    HostCosPutDictValue(states, Key("opGS_50_100"), labelState);
    HostCosPutDictValue(states, Key("opGS"), fillState);
    indirect.push_back(labelState);
    indirect.push_back(fillState);

    HostCosObj font = HostCosMakeDict(cos, HostCosIndirect, 5);
    HostCosPutDictValue(font, Key("Type"), HostCosMakeName(cos, HostCosDirect, "Font"));
    HostCosPutDictValue(font, Key("Subtype"), HostCosMakeName(cos, HostCosDirect, "Type1"));
    HostCosPutDictValue(font, Key("Name"), HostCosMakeName(cos, HostCosDirect, "ZoneLabelFont"));
    HostCosPutDictValue(font, Key("BaseFont"), HostCosMakeName(cos, HostCosDirect, "Courier-Bold"));
    HostCosPutDictValue(font, Key("Encoding"),
                        HostCosMakeName(cos, HostCosDirect, "StandardEncoding"));
    HostCosObj fonts = HostCosMakeDict(cos, HostCosDirect, 1);
    HostCosPutDictValue(fonts, Key("F1"), font);
    indirect.push_back(font);

    HostCosObj procSet = HostCosMakeArray(cos, HostCosDirect, 2);
    HostCosPutArrayItem(procSet, 0, HostCosMakeName(cos, HostCosDirect, "PDF"));
    HostCosPutArrayItem(procSet, 1, HostCosMakeName(cos, HostCosDirect, "Text"));
    HostCosObj resources = HostCosMakeDict(cos, HostCosIndirect, 3);
    HostCosPutDictValue(resources, Key("ExtGState"), states);
    HostCosPutDictValue(resources, Key("Font"), fonts);
    HostCosPutDictValue(resources, Key("ProcSet"), procSet);
    HostCosPutDictValue(dict, Key("Resources"), resources);
    indirect.push_back(resources);

    HostAcroViewPageViewDrawCosObj(view, form, &device);
    HostCosFreeObject(form);
    for (HostCosObj object : indirect)
        HostCosFreeObject(object);
    HostAcroSupportStreamClose(source);
}
