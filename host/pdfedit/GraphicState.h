// The graphic state the content model keeps for each element and text run, and its exchange
// with the host's HostGraphicState record.
#pragma once

#include "pdfedit/ContentObjects.h"
#include "pdfedit/Geometry.h"

#include "host/HostRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// Bits of the flags word: which fields the content set explicitly.
enum GraphicStateFlag : uint32_t {
    FillColorSet = 0x1,
    StrokeColorSet = 0x2,
    LineWidthSet = 0x4,
    LineCapSet = 0x8,
    LineJoinSet = 0x10,
    MiterLimitSet = 0x20,
    DashSet = 0x40,
    FlatnessSet = 0x80,
    IntentSet = 0x100,
    ExtGStateSet = HostGraphicStateExtGStateSet,
};

struct Colour {
    std::shared_ptr<ColorSpaceObj> space; // null: DeviceGray, the initial space
    std::vector<double> components{0.0};
    std::string pattern; // the pattern's resource name, for a Pattern space
    // Made when the record is filled for a DeviceN colour.
    mutable std::shared_ptr<DeviceNColorObj> deviceN;

    bool isInitial() const;
    // The same space, components and pattern (the DeviceN handle is only a view of them).
    bool sameAs(const Colour& other) const;
};

struct GraphicState {
    Colour fill;
    Colour stroke;
    double lineWidth = 1;
    int lineCap = 0;
    int lineJoin = 0;
    double miterLimit = 10;
    double dashPhase = 0;
    std::vector<double> dash;
    double flatness = 1;
    std::string intent; // empty: none selected
    std::shared_ptr<ExtGStateObj> extGState;
    Matrix extGStateMatrix; // the matrix in effect at its gs, for soft-mask geometry
    // ExtGStates selected before the current one: what they set and the current one does not
    // (a constant alpha, a soft mask) is still in effect, so they are written first.
    std::vector<std::pair<std::shared_ptr<ExtGStateObj>, Matrix>> earlierExtGStates;
    bool fillOverprint = false;
    bool strokeOverprint = false;
    int overprintMode = 0;
    // A caller changed the overprint fields: content can set them only through an ExtGState,
    // so they are written with one of their own after the element's ExtGStates.
    bool overprintSet = false;
    uint32_t flags = 0;

    // Applies the parameters of an ExtGState dictionary that this state tracks.
    void applyExtGState(const std::shared_ptr<ExtGStateObj>& gs, const Matrix& ctm);
    // Every field equal: the two states draw the same and can be one record.
    bool sameAs(const GraphicState& other) const;
    bool sameOverprint(const GraphicState& other) const {
        return fillOverprint == other.fillOverprint && strokeOverprint == other.strokeOverprint &&
               overprintMode == other.overprintMode;
    }
};

// Fills the record; its size argument has been checked by the caller.
void toRecord(const GraphicState& state, HostGraphicState& out);
// Replaces the state with the record's fields (raising for a bad colour space or ExtGState
// handle); values the record holds unchanged keep their full precision.
void fromRecord(GraphicState& state, const HostGraphicState& record);

} // namespace host

namespace host {

// Every field that differs between `before` and `after` is set in `target` to its `after`
// value: an element's change carried into its text runs without undoing what a run set itself.
void applyChange(GraphicState& target, const GraphicState& before, const GraphicState& after);

} // namespace host
