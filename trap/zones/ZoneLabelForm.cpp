// A zone's marker and label as a form XObject in the document's object store, kept with the
// zone between draws.
#include "ZoneLabelForm.h"

#include "TrapPreferences.h"
#include "TrapRefresh.h"

#include <cstring>
#include <vector>

namespace {

// Turns a key name into the atom that the dictionary calls take.
HostAtom Key(const char* name) {
    return HostCoreAtomFromString(name);
}

// An indirect graphics state with overprint on and the given fill opacity.
HostCosObj MakeOverprintState(HostCosDocument cos, float fillOpacity) {
    // The state is indirect so Build can list it in indirect_ for Free. It has four entries:
    // overprint mode 1, stroke opacity 1, fill overprint on, and the given fill opacity.
    HostCosObj state = HostCosMakeDict(cos, HostCosIndirect, 4);
    HostCosPutDictValue(state, Key("OPM"), HostCosMakeInteger(cos, HostCosDirect, 1));
    HostCosPutDictValue(state, Key("CA"), HostCosMakeReal(cos, HostCosDirect, 1.0f));
    HostCosPutDictValue(state, Key("ca"), HostCosMakeReal(cos, HostCosDirect, fillOpacity));
    HostCosPutDictValue(state, Key("op"), HostCosMakeBoolean(cos, HostCosDirect, 1));
    return state;
}

} // namespace

// Deleting a form runs its destructor, which calls Free, so the form's objects leave the document
// with it.
void ZoneLabelFormDelete::operator()(ZoneLabelForm* form) const {
    delete form;
}

// Answers false when any input differs from the last Draw, when no form is kept, when the view now
// shows another document, or when the kept handle no longer reads as a stream, such as after its
// document closed.
bool ZoneLabelForm::DrawKept(HostPageView view, const ZoneLabelInputs& inputs) {
    if (!(inputs == inputs_) || document_ == nullptr ||
        document_ != HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(view)) ||
        HostCosGetTypeCode(form_) != HostCosStream)
        return false;
    HostDevRect device{};
    // Draws over box_, the box the form was made for. The inputs cover the zoom and the visible
    // area, so equal inputs mean the same box.
    HostAcroViewPageViewRectToDevice(view, &box_, &device);
    HostAcroViewPageViewDrawCosObj(view, form_, &device);
    return true;
}

void ZoneLabelForm::Draw(HostPageView view, const std::string& content, uint16_t selected,
                         const HostFixedRect& box, const ZoneLabelInputs& inputs) {
    // Stored before the comparison, so the next DrawKept compares against these inputs even when
    // the form below is reused.
    inputs_ = inputs;
    const HostDocument doc = HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(view));
    const int32_t fillPercent = g_TrapPrefs.nZoneFill;
    // Build reads the fill preference into the fill state, so a changed preference also needs a
    // new form. Any other difference in document, content, selection or box frees the form and
    // makes it again.
    const bool same = doc == document_ && HostCosGetTypeCode(form_) == HostCosStream &&
                      content == content_ && selected == selected_ && fillPercent == fillPercent_ &&
                      box.left == box_.left && box.top == box_.top && box.right == box_.right &&
                      box.bottom == box_.bottom;
    if (!same) {
        // Runs before document_ is replaced: Free reads the old document's modified flag and
        // restores it.
        Free();
        document_ = doc;
        content_ = content;
        selected_ = selected;
        fillPercent_ = fillPercent;
        box_ = box;
        Build(HostPDModelGetCosDocument(doc), content, selected, box);
    }
    HostDevRect device{};
    HostAcroViewPageViewRectToDevice(view, &box, &device);
    HostAcroViewPageViewDrawCosObj(view, form_, &device);
}

void ZoneLabelForm::Build(HostCosDocument cos, const std::string& content, uint16_t selected,
                          const HostFixedRect& box) {
    const auto length = static_cast<int32_t>(content.size());
    HostStream source =
        HostAcroSupportOpenMemoryStream(content.c_str(), static_cast<uint32_t>(length));
    HostCosObj attributes = HostCosMakeDict(cos, HostCosDirect, 1);
    HostCosPutDictValue(attributes, Key("Length"), HostCosMakeInteger(cos, HostCosDirect, length));
    form_ = HostCosMakeStream(cos, HostCosIndirect, source, 0, 1, attributes, HostCosMakeNull(),
                              length);
    // The host reads the source and copies the attributes while making the stream: neither is
    // needed after.
    HostAcroSupportStreamClose(source);
    HostCosFreeObject(attributes);

    HostCosObj dict = HostCosGetStreamDict(form_);
    HostCosPutDictValue(dict, Key("Type"), HostCosMakeName(cos, HostCosDirect, "XObject"));
    HostCosPutDictValue(dict, Key("Subtype"), HostCosMakeName(cos, HostCosDirect, "Form"));
    HostCosPutDictValue(dict, Key("FormType"), HostCosMakeInteger(cos, HostCosDirect, 1));
    HostCosObj bbox = HostCosMakeArray(cos, HostCosIndirect, 4);
    // The box is put at the origin. For example, left 100, right 250, bottom 400 and top 460 give
    // a BBox of [0 0 150 60].
    const float extent[4] = {
        0.0f, 0.0f, HostAcroSupportFixedToFloat(box.right) - HostAcroSupportFixedToFloat(box.left),
        HostAcroSupportFixedToFloat(box.top) - HostAcroSupportFixedToFloat(box.bottom)};
    for (int32_t i = 0; i < 4; ++i)
        HostCosPutArrayItem(bbox, i, HostCosMakeReal(cos, HostCosDirect, extent[i]));
    HostCosPutDictValue(dict, Key("BBox"), bbox);
    // Only indirect objects are listed. The direct dictionaries and arrays are held inside them or
    // inside the stream dictionary.
    indirect_.push_back(bbox);

    // The label is opaque when the zone is selected and half transparent otherwise. The fill
    // opacity is the preference in percent divided by 100, so 30 gives 0.3.
    HostCosObj labelState = MakeOverprintState(cos, selected ? 1.0f : 0.5f);
    HostCosObj fillState =
        MakeOverprintState(cos, static_cast<float>(g_TrapPrefs.nZoneFill) / 100.0f);
    HostCosObj states = HostCosMakeDict(cos, HostCosDirect, 2);
    HostCosPutDictValue(states, Key("opGS_50_100"), labelState);
    HostCosPutDictValue(states, Key("opGS"), fillState);
    indirect_.push_back(labelState);
    indirect_.push_back(fillState);

    // The label uses the standard Courier-Bold font under the resource name F1.
    HostCosObj font = HostCosMakeDict(cos, HostCosIndirect, 5);
    HostCosPutDictValue(font, Key("Type"), HostCosMakeName(cos, HostCosDirect, "Font"));
    HostCosPutDictValue(font, Key("Subtype"), HostCosMakeName(cos, HostCosDirect, "Type1"));
    HostCosPutDictValue(font, Key("Name"), HostCosMakeName(cos, HostCosDirect, "ZoneLabelFont"));
    HostCosPutDictValue(font, Key("BaseFont"), HostCosMakeName(cos, HostCosDirect, "Courier-Bold"));
    HostCosPutDictValue(font, Key("Encoding"),
                        HostCosMakeName(cos, HostCosDirect, "StandardEncoding"));
    HostCosObj fonts = HostCosMakeDict(cos, HostCosDirect, 1);
    HostCosPutDictValue(fonts, Key("F1"), font);
    indirect_.push_back(font);

    HostCosObj procSet = HostCosMakeArray(cos, HostCosDirect, 2);
    HostCosPutArrayItem(procSet, 0, HostCosMakeName(cos, HostCosDirect, "PDF"));
    HostCosPutArrayItem(procSet, 1, HostCosMakeName(cos, HostCosDirect, "Text"));
    // Resources is indirect, and it is pushed so Free releases it with the other indirect objects.
    HostCosObj resources = HostCosMakeDict(cos, HostCosIndirect, 3);
    HostCosPutDictValue(resources, Key("ExtGState"), states);
    HostCosPutDictValue(resources, Key("Font"), fonts);
    HostCosPutDictValue(resources, Key("ProcSet"), procSet);
    HostCosPutDictValue(dict, Key("Resources"), resources);
    indirect_.push_back(resources);
}

void ZoneLabelForm::Free() {
    // A form of a closed document went with it: its handles read as null.
    if (HostCosGetTypeCode(form_) != HostCosNull) {
        // The flag is read before any object is freed and then put back, so dropping a kept form
        // does not leave the document marked as modified.
        const uint16_t modified = (HostPDModelGetDocFlags(document_) & HostDocModified) != 0;
        HostCosFreeObject(form_);
        for (HostCosObj object : indirect_)
            HostCosFreeObject(object);
        RestoreDocModified(document_, modified);
    }
    // Cleared even when nothing was freed. A null document_ makes the next Draw build anew and
    // makes DrawKept answer false.
    form_ = HostCosObj{0, 0};
    indirect_.clear();
    document_ = nullptr;
}
