/*
 * Moves graphic state between the model's GraphicState (doubles and shared objects) and the host's
 * HostGraphicState record (16.16 fixed values and handles), and applies ExtGState dictionaries and
 * state differences. toRecord fills a record. fromRecord reads a record back onto an existing
 * state, keeping each double that the record still matches so that an unchanged round trip loses
 * nothing, and resolves new host handles through contentHandles. applyExtGState copies dictionary
 * entries into the state and remembers the dictionaries replaced, with their matrices. applyChange
 * copies onto a target only the fields that differ between two states.
 */
#include "pdfedit/GraphicState.h"

#include "core/Atoms.h"
#include "core/FixedPoint.h"
#include "document/Document.h"

#include <algorithm>

namespace host {
namespace {

double number(QPDFObjectHandle value, double otherwise) {
    return value.isNumber() ? value.getNumericValue() : otherwise;
}

// The double unless the fixed value differs from it, so that a record written back unchanged
// loses nothing.
double keep(double current, HostFixed fixed) {
    // For example, a current value of 0.1 whose fixed form equals `fixed` stays 0.1 exactly. If
    // the host wrote the fixed value for 0.5, 0.5 is returned instead.
    return floatToFixed(current) == fixed ? current : fixedToFloat(fixed);
}

// At most 8 components are written and the rest are dropped. For DeviceN, the DeviceNColorObj
// cached in the colour is rebuilt only when its components differ, so repeated calls reuse one
// handle.
void colourToRecord(const Colour& colour, HostColorSpec& out) {
    out.space = colour.space ? colour.space->handle() : nullptr;
    const size_t n = std::min<size_t>(colour.components.size(), 8);
    for (size_t i = 0; i < n; ++i)
        out.value.component[i] = floatToFixed(colour.components[i]);
    out.value.deviceN = nullptr;
    if (colour.space && colour.space->family() == "DeviceN") {
        if (!colour.deviceN || colour.deviceN->components() != colour.components)
            colour.deviceN =
                std::make_shared<DeviceNColorObj>(colour.space->document(), colour.components);
        out.value.deviceN = colour.deviceN->handle();
    }
}

// The components of the record for the colour's (already chosen) space.
void componentsFromRecord(Colour& colour, const HostColorSpec& in) {
    // The component count comes from the space, or is 1 with no space. Components beyond the
    // record's 8 slots keep their current values, and components the colour did not have before
    // start at 0. A Pattern space keeps no components.
    const size_t n = colour.space ? static_cast<size_t>(colour.space->components()) : 1;
    std::vector<double> components(n);
    for (size_t i = 0; i < n; ++i) {
        const double current = i < colour.components.size() ? colour.components[i] : 0;
        components[i] = i < 8 ? keep(current, in.value.component[i]) : current;
    }
    if (colour.space && colour.space->family() == "Pattern")
        components.clear();
    colour.components = std::move(components);
}

} // namespace

// The initial colour is a single component of 0 in DeviceGray, or with no space set, and no
// pattern.
bool Colour::isInitial() const {
    return (!space || space->family() == "DeviceGray") && components.size() == 1 &&
           components[0] == 0 && pattern.empty();
}

bool Colour::sameAs(const Colour& other) const {
    return space == other.space && components == other.components && pattern == other.pattern;
}

bool GraphicState::sameAs(const GraphicState& o) const {
    return fill.sameAs(o.fill) && stroke.sameAs(o.stroke) && lineWidth == o.lineWidth &&
           lineCap == o.lineCap && lineJoin == o.lineJoin && miterLimit == o.miterLimit &&
           dashPhase == o.dashPhase && dash == o.dash && flatness == o.flatness &&
           intent == o.intent && extGState == o.extGState && extGStateMatrix == o.extGStateMatrix &&
           earlierExtGStates == o.earlierExtGStates && fillOverprint == o.fillOverprint &&
           strokeOverprint == o.strokeOverprint && overprintMode == o.overprintMode &&
           overprintSet == o.overprintSet && flags == o.flags;
}

// Before switching, the current dictionary is pushed onto earlierExtGStates with its matrix, after
// any earlier entry for it or for `gs` is removed, so each dictionary appears at most once. Only
// keys present in the dictionary change fields, and a non-numeric value keeps the current one. "D"
// is used only in the form [array phase].
void GraphicState::applyExtGState(const std::shared_ptr<ExtGStateObj>& gs, const Matrix& ctm) {
    if (extGState) {
        // The same dictionary selected again overrides all it set before.
        std::erase_if(earlierExtGStates, [&](const auto& earlier) {
            return earlier.first == extGState || earlier.first == gs;
        });
        earlierExtGStates.emplace_back(extGState, extGStateMatrix);
    }
    extGState = gs;
    extGStateMatrix = ctm;
    flags |= ExtGStateSet;
    QPDFObjectHandle dict = gs->dict();
    if (dict.hasKey("/LW"))
        lineWidth = number(dict.getKey("/LW"), lineWidth);
    if (dict.hasKey("/LC"))
        lineCap = static_cast<int>(number(dict.getKey("/LC"), lineCap));
    if (dict.hasKey("/LJ"))
        lineJoin = static_cast<int>(number(dict.getKey("/LJ"), lineJoin));
    if (dict.hasKey("/ML"))
        miterLimit = number(dict.getKey("/ML"), miterLimit);
    if (dict.hasKey("/FL"))
        flatness = number(dict.getKey("/FL"), flatness);
    QPDFObjectHandle d = dict.getKey("/D");
    if (d.isArray() && d.getArrayNItems() == 2 && d.getArrayItem(0).isArray()) {
        dash.clear();
        for (QPDFObjectHandle item : d.getArrayItem(0).aitems())
            dash.push_back(number(item, 0));
        dashPhase = number(d.getArrayItem(1), 0);
    }
    QPDFObjectHandle ri = dict.getKey("/RI");
    if (ri.isName())
        intent = ri.getName().substr(1);
    QPDFObjectHandle op = dict.getKey("/OP");
    if (op.isBool()) {
        strokeOverprint = op.getBoolValue();
        fillOverprint = strokeOverprint; // "op" defaults to "OP"
    }
    QPDFObjectHandle fillOp = dict.getKey("/op");
    if (fillOp.isBool())
        fillOverprint = fillOp.getBoolValue();
    if (dict.getKey("/OPM").isNumber())
        overprintMode = static_cast<int>(dict.getKey("/OPM").getNumericValue());
}

// The record is reset first, so unused component and dash slots are zero. Dashes are capped at 10
// and components at 8.
void toRecord(const GraphicState& state, HostGraphicState& out) {
    out = HostGraphicState{};
    colourToRecord(state.fill, out.fill);
    colourToRecord(state.stroke, out.stroke);
    out.lineWidth = floatToFixed(state.lineWidth);
    out.lineCap = state.lineCap;
    out.lineJoin = state.lineJoin;
    out.miterLimit = floatToFixed(state.miterLimit);
    out.dashPhase = floatToFixed(state.dashPhase);
    const size_t dashes = std::min<size_t>(state.dash.size(), 10);
    out.dashCount = static_cast<int32_t>(dashes);
    for (size_t i = 0; i < dashes; ++i)
        out.dash[i] = floatToFixed(state.dash[i]);
    out.flatness = floatToFixed(state.flatness);
    out.renderingIntent = state.intent.empty() ? HostNullAtom : atoms().fromBytes(state.intent);
    out.extGState = state.extGState ? state.extGState->handle() : nullptr;
    out.fillOverprint = state.fillOverprint ? 1 : 0;
    out.strokeOverprint = state.strokeOverprint ? 1 : 0;
    out.overprintMode = state.overprintMode;
    out.flags = state.flags;
}

// Builds `next` from a copy so that keep can still compare against the original values in `state`
// while `next` is being written.
void fromRecord(GraphicState& state, const HostGraphicState& record) {
    GraphicState next = state;
    // A colour space other than the current one must be a live host object.
    for (auto [colour, spec] :
         {std::pair{&next.fill, &record.fill}, std::pair{&next.stroke, &record.stroke}}) {
        // A null space clears both the space and the pattern. A different handle is resolved
        // through contentHandles, and the aliasing shared_ptr shares ownership with the object's
        // existing owner.
        if (spec->space == nullptr) {
            colour->space.reset();
            colour->pattern.clear();
        } else if (!colour->space || colour->space->handle() != spec->space) {
            ColorSpaceObj* object =
                contentHandles().get<ColorSpaceObj>(spec->space, HandleKind::ColorSpace);
            colour->space = std::shared_ptr<ColorSpaceObj>(
                object->shared_from_this(), object); // keeps the caller's object alive
            colour->pattern.clear();
        }
        componentsFromRecord(*colour, *spec);
    }
    next.lineWidth = keep(state.lineWidth, record.lineWidth);
    next.lineCap = record.lineCap;
    next.lineJoin = record.lineJoin;
    next.miterLimit = keep(state.miterLimit, record.miterLimit);
    next.dashPhase = keep(state.dashPhase, record.dashPhase);
    // dashCount is clamped to 0..10. Dash entries that are new compare against 0 in keep.
    const size_t dashes = static_cast<size_t>(std::clamp(record.dashCount, 0, 10));
    next.dash.resize(dashes);
    for (size_t i = 0; i < dashes; ++i)
        next.dash[i] = keep(i < state.dash.size() ? state.dash[i] : 0, record.dash[i]);
    next.flatness = keep(state.flatness, record.flatness);
    next.intent =
        record.renderingIntent == HostNullAtom ? "" : atoms().toString(record.renderingIntent);
    // An ExtGState newly chosen by the host gets the identity matrix, because the record carries
    // no matrix. The same handle keeps both the object and its matrix.
    if (record.extGState == nullptr) {
        next.extGState.reset();
    } else if (!state.extGState || state.extGState->handle() != record.extGState) {
        ExtGStateObj* object =
            contentHandles().get<ExtGStateObj>(record.extGState, HandleKind::ExtGState);
        next.extGState = std::shared_ptr<ExtGStateObj>(object->shared_from_this(), object);
        next.extGStateMatrix = Matrix{};
    }
    next.fillOverprint = record.fillOverprint != 0;
    next.strokeOverprint = record.strokeOverprint != 0;
    next.overprintMode = record.overprintMode;
    // overprintSet is sticky: it is set whenever any overprint field changes and is never cleared
    // here.
    if (!next.sameOverprint(state))
        next.overprintSet = true;
    // Flags are taken exactly as written, whereas applyChange only adds bits.
    next.flags = record.flags;
    state = std::move(next);
}

} // namespace host

namespace host {
namespace {

// Compares the same three fields as Colour::sameAs.
bool sameColour(const Colour& a, const Colour& b) {
    return a.space == b.space && a.components == b.components && a.pattern == b.pattern;
}

} // namespace

// Copies only what changed between before and after, so the target's other settings survive; dash
// and phase are copied together. Flags only gain the bits newly set in after. For example, before
// 0b01 and after 0b10 add 0b10 and leave the target's 0b01 in place.
void applyChange(GraphicState& target, const GraphicState& before, const GraphicState& after) {
    if (!sameColour(before.fill, after.fill))
        target.fill = after.fill;
    if (!sameColour(before.stroke, after.stroke))
        target.stroke = after.stroke;
    if (before.lineWidth != after.lineWidth)
        target.lineWidth = after.lineWidth;
    if (before.lineCap != after.lineCap)
        target.lineCap = after.lineCap;
    if (before.lineJoin != after.lineJoin)
        target.lineJoin = after.lineJoin;
    if (before.miterLimit != after.miterLimit)
        target.miterLimit = after.miterLimit;
    if (before.dash != after.dash || before.dashPhase != after.dashPhase) {
        target.dash = after.dash;
        target.dashPhase = after.dashPhase;
    }
    if (before.flatness != after.flatness)
        target.flatness = after.flatness;
    if (before.intent != after.intent)
        target.intent = after.intent;
    if (before.extGState != after.extGState) {
        target.extGState = after.extGState;
        target.extGStateMatrix = after.extGStateMatrix;
    }
    if (before.fillOverprint != after.fillOverprint)
        target.fillOverprint = after.fillOverprint;
    if (before.strokeOverprint != after.strokeOverprint)
        target.strokeOverprint = after.strokeOverprint;
    if (before.overprintMode != after.overprintMode)
        target.overprintMode = after.overprintMode;
    if (!before.sameOverprint(after))
        target.overprintSet = true;
    target.flags |= after.flags & ~before.flags;
}

} // namespace host
