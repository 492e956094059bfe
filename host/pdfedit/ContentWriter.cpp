#include "pdfedit/ContentWriter.h"

#include "pdfedit/ResourceNames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace host {
namespace {

std::string num(double v) {
    if (!std::isfinite(v) || v == 0)
        return "0";
    // Shortest text that reads back as the same double: a renderer reaches the same positions.
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    std::string text(buffer, end);
    // Digits alone past a 64-bit integer's range stop a reader as an overflowing integer; with a
    // point they read as the real they are.
    if (std::fabs(v) >= 9.2e18 && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string nameToken(const std::string& name) {
    return QPDFObjectHandle::newName("/" + name).unparse();
}

class Writer {
public:
    explicit Writer(Content& content) : names_(content.resources) {}

    void list(Content& content) {
        const size_t outer = listSequences_;
        listSequences_ = sequenceFloors_.size();
        const MarkPoint* point = content.markPoints().data();
        const MarkPoint* const end = point + content.markPoints().size();
        for (size_t i = 0; i < content.elements.size(); ++i) {
            while (point != end && point->before <= i)
                point = markPoint(point, end);
            write(*content.elements[i]);
        }
        while (point != end)
            point = markPoint(point, end);
        // A kept sequence the content left open is closed, as a container is.
        while (sequenceFloors_.size() > listSequences_)
            endSequence();
        listSequences_ = outer;
    }
    WrittenContent result() {
        closeTo(0);
        return {std::move(out_), names_.build()};
    }

private:
    void put(const std::string& text) {
        out_ += text;
        out_ += '\n';
    }
    void matrix(const Matrix& m) {
        if (!m.isIdentity())
            put(num(m.a) + " " + num(m.b) + " " + num(m.c) + " " + num(m.d) + " " + num(m.e) + " " +
                num(m.f) + " cm");
    }
    void write(Element& element);
    // Brings the written context (q, cm, clips outside the elements' own q .. Q) to the
    // element's steps; false when they cannot be reached from here, and the element is then
    // placed by its own matrix and clip (unplaced).
    bool reach(const ContextStep* target);
    void step(const ContextStep& s);
    void closeTo(size_t depth);
    // Inside the element's q: undoes the written context's matrix and sets the element's clip.
    void unplaced(Element& element);
    void container(Element& element);
    // The element's children; what they open is closed after them, so that it nests.
    void children(Element& element);
    // A painting element's own matrix (where its context is not reached) and its state.
    void ownMatrixAndState(Element& element, bool placed, const Matrix& own);
    // The element's resource named in the resources under category, painted by op.
    void paintResource(Element& element, const char* category, const char* op);
    // Writes the point, or the run of kept operators it begins; answers the point after.
    const MarkPoint* markPoint(const MarkPoint* point, const MarkPoint* end);
    // Operators kept as written, in their place among the q, cm and clips; those that set the
    // state, or that ran under a state an element set, inside a q .. Q of their own.
    void keptOperators(const MarkPoint* first, const MarkPoint* last);
    // The BMC or BDC of a sequence kept between the elements of a list, and its EMC: what is
    // opened inside is closed before the EMC, as in a container.
    void beginSequence(const MarkPoint& point);
    void endSequence();
    // The BMC or BDC operator.
    std::string opening(const std::string& tag, const std::string& propertiesName,
                        QPDFObjectHandle properties, const std::string& inlineProperties);
    void clip(const Clip* clip);
    void path(const Path& path);
    void extGState(const GraphicState& state);
    void select(ExtGStateObj& gs, const Matrix& at);
    // Selects an ExtGState setting the state's overprint fields.
    void overprint(const GraphicState& s);
    // The operators that take `from` (what is in effect) to `to`; `from` null: the state a
    // content starts with, where only what differs or was set explicitly is written.
    void state(const GraphicState& to, const GraphicState* from);
    void colour(const Colour& to, const Colour* from, bool stroke, bool set);
    void text(Element& element, bool placed);
    enum class RunMode {
        Draw,         // as the runs set
        ClipAbsolute, // every run clips; placed by its text matrix alone
        ClipReplay,   // runs of render modes 4 to 7 clip, the others only move
        ClipOnly,     // runs of render modes 4 to 7 clip, placed by their text matrix; the
                      // others are left out
    };
    void runs(const std::vector<TextRun>& runs, const GraphicState* base, RunMode mode,
              bool fromBT);
    void position(const TextRun& run, bool absolute);
    void inlineImage(const InlineImage& image);

    ResourceNames names_;
    std::map<int, QPDFObjectHandle> overprintStates_; // by fields, so each is named once
    std::string out_;
    // The context written so far, and the Save steps written as q, innermost last; entries
    // below `floor_` belong to an enclosing container or group and stay open.
    const ContextStep* at_ = nullptr;
    std::vector<const ContextStep*> opened_;
    size_t floor_ = 0;
    // The floors outside each kept sequence open now, innermost last.
    std::vector<size_t> sequenceFloors_;
    size_t listSequences_ = 0; // those open when the list being written began
    Matrix current_;           // the matrix in effect inside the element being written
    // Whether the renderer's text matrix and line matrix equal those the runs were read with.
    bool textExact_ = false;
    bool lineExact_ = false;
};

bool Writer::reach(const ContextStep* target) {
    while (!leadsTo(at_, target)) {
        if (opened_.size() <= floor_)
            return false;
        put("Q");
        at_ = opened_.back()->parent.get();
        opened_.pop_back();
    }
    std::vector<const ContextStep*> down;
    for (const ContextStep* s = target; s != at_; s = s->parent.get())
        down.push_back(s);
    for (auto it = down.rbegin(); it != down.rend(); ++it)
        step(**it);
    at_ = target;
    return true;
}

void Writer::step(const ContextStep& s) {
    switch (s.kind) {
    case ContextStep::Save:
        put("q");
        opened_.push_back(&s);
        break;
    case ContextStep::Concat:
        matrix(static_cast<const ConcatStep&>(s).matrix);
        break;
    case ContextStep::ClipPath:
        path(static_cast<const ClipPathStep&>(s).path);
        put(s.evenOdd ? "W* n" : "W n");
        break;
    case ContextStep::ClipText: {
        // Runs that only move would have to be shown invisibly (mode 3) to move the same way,
        // and invisible text is an element when the content is read again: with such runs the
        // clipping ones are placed by their matrices instead.
        const auto& runs = static_cast<const ClipTextStep&>(s).runs;
        const bool allClip = std::all_of(runs.begin(), runs.end(), [](const TextRun& run) {
            return run.text().renderMode >= 4;
        });
        put("BT");
        this->runs(runs, nullptr, allClip ? RunMode::ClipReplay : RunMode::ClipOnly, s.fromBT);
        put("ET");
        break;
    }
    }
}

void Writer::closeTo(size_t depth) {
    while (opened_.size() > depth) {
        put("Q");
        at_ = opened_.back()->parent.get();
        opened_.pop_back();
    }
}

void Writer::unplaced(Element& element) {
    if (at_ != nullptr)
        matrix(at_->ctm().inverse());
    clip(element.clip().get());
}

void Writer::write(Element& element) {
    if (element.type == HostElementContainer) {
        container(element);
        return;
    }
    if (element.type == HostElementGroup) {
        // The group's Q restores the context it began in, whatever was written inside.
        put("q");
        const ContextStep* at = at_;
        children(element);
        at_ = at;
        put("Q");
        return;
    }
    const bool placed = reach(element.context.get());
    current_ = placed && element.context ? element.context->ctm() : Matrix{};
    if (element.type == HostElementText) {
        text(element, placed);
        return;
    }
    put("q");
    if (!placed)
        unplaced(element);
    extGState(*element.state);
    switch (element.type) {
    case HostElementPath:
        ownMatrixAndState(element, placed, element.matrix());
        path(element.path());
        {
            const bool stroke = element.paintOp() & HostPaintStroke;
            const bool evenOdd = element.paintOp() & HostPaintEvenOddFill;
            const bool fill = (element.paintOp() & HostPaintFill) || evenOdd;
            put(fill ? (stroke ? (evenOdd ? "B*" : "B") : (evenOdd ? "f*" : "f")) : "S");
        }
        break;
    case HostElementImage:
        ownMatrixAndState(element, placed, element.matrix());
        if (element.inlineImage() == nullptr) {
            paintResource(element, "XObject", " Do");
        } else {
            inlineImage(*element.inlineImage());
        }
        break;
    case HostElementForm:
        ownMatrixAndState(element, placed, element.placement());
        paintResource(element, "XObject", " Do");
        break;
    case HostElementShading:
        ownMatrixAndState(element, placed, element.matrix());
        paintResource(element, "Shading", " sh");
        break;
    default:
        break;
    }
    put("Q");
}

void Writer::ownMatrixAndState(Element& element, bool placed, const Matrix& own) {
    if (!placed)
        matrix(own);
    state(*element.state, nullptr);
}

void Writer::paintResource(Element& element, const char* category, const char* op) {
    names_.use(category, element.resourceName(), element.object());
    put(nameToken(element.resourceName()) + op);
}

std::string Writer::opening(const std::string& tag, const std::string& propertiesName,
                            QPDFObjectHandle properties, const std::string& inlineProperties) {
    std::string open = nameToken(tag);
    if (!propertiesName.empty()) {
        names_.use("Properties", propertiesName, properties);
        return open + " " + nameToken(propertiesName) + " BDC";
    }
    if (!inlineProperties.empty())
        return open + " " + inlineProperties + " BDC";
    return open + " BMC";
}

void Writer::container(Element& element) {
    const std::string open = opening(
        element.tag(), element.propertiesName(),
        element.propertiesName().empty() ? QPDFObjectHandle::newNull() : element.propertiesObject(),
        element.propertiesName().empty() ? element.inlinePropertiesText() : "");
    // What is opened for the elements inside is closed before the EMC, so q .. Q and marked
    // content nest.
    reach(element.context.get());
    put(open);
    children(element);
    put("EMC");
}

void Writer::children(Element& element) {
    const size_t floor = floor_;
    floor_ = opened_.size();
    if (element.children())
        list(*element.children());
    closeTo(floor_);
    floor_ = floor;
}

void Writer::beginSequence(const MarkPoint& point) {
    reach(point.context.get());
    put(opening(point.tag, point.propertiesName, QPDFObjectHandle::newNull(),
                point.inlineProperties));
    sequenceFloors_.push_back(floor_);
    floor_ = opened_.size();
}

void Writer::endSequence() {
    closeTo(floor_);
    put("EMC");
    floor_ = sequenceFloors_.back();
    sequenceFloors_.pop_back();
}

const MarkPoint* Writer::markPoint(const MarkPoint* at, const MarkPoint* end) {
    if (at->kind == MarkPoint::Operator) {
        const MarkPoint* last = at + 1;
        while (last != end && last->kind == MarkPoint::Operator && last->joined)
            ++last;
        keptOperators(at, last);
        return last;
    }
    const MarkPoint& point = *at;
    if (point.kind == MarkPoint::Begin) {
        beginSequence(point);
    } else if (point.kind == MarkPoint::End) {
        // Every kept EMC ends a sequence kept in the same list; one that has none is left out
        // rather than end a sequence outside the list.
        if (sequenceFloors_.size() > listSequences_)
            endSequence();
    } else if (!point.propertiesName.empty()) {
        names_.use("Properties", point.propertiesName, QPDFObjectHandle::newNull());
        put(nameToken(point.tag) + " " + nameToken(point.propertiesName) + " DP");
    } else if (!point.inlineProperties.empty()) {
        put(nameToken(point.tag) + " " + point.inlineProperties + " DP");
    } else {
        put(nameToken(point.tag) + " MP");
    }
    return at + 1;
}

void Writer::keptOperators(const MarkPoint* first, const MarkPoint* last) {
    const GraphicState& under = *first->state;
    const bool setsState =
        std::any_of(first, last, [](const MarkPoint& point) { return point.setsState; });
    const bool placed = reach(first->context.get());
    const bool wrapped = setsState || !placed || under.flags != 0 || under.extGState ||
                         !under.earlierExtGStates.empty() || under.overprintSet;
    if (wrapped) {
        put("q");
        if (!placed) {
            if (at_ != nullptr)
                matrix(at_->ctm().inverse());
            if (first->context)
                matrix(first->context->ctm());
        }
        current_ = first->context ? first->context->ctm() : Matrix{};
        extGState(under);
        state(under, nullptr);
    }
    for (const MarkPoint* point = first; point != last; ++point) {
        for (const auto& [category, name] : point->resources)
            names_.use(category, name, QPDFObjectHandle::newNull());
        put(point->verbatim);
    }
    if (wrapped)
        put("Q");
}

void Writer::clip(const Clip* clip) {
    if (clip == nullptr)
        return;
    for (const ClipItem* item : clip->items()) {
        if (item->isText()) {
            put("BT");
            runs(item->textRuns, nullptr, RunMode::ClipAbsolute, false);
            put("ET");
            continue;
        }
        path(item->path);
        put(item->evenOdd ? "W* n" : "W n");
    }
}

void Writer::path(const Path& path) {
    for (const PathSegment& s : path) {
        std::string line;
        for (const Point& p : s.points)
            line += num(p.x) + " " + num(p.y) + " ";
        switch (s.op) {
        case 'r':
            put(line + "re");
            break;
        case 'h':
            put("h");
            break;
        default:
            put(line + s.op);
            break;
        }
    }
}

void Writer::extGState(const GraphicState& s) {
    for (const auto& [earlier, at] : s.earlierExtGStates)
        select(*earlier, at);
    if (s.extGState)
        select(*s.extGState, s.extGStateMatrix);
    if (s.overprintSet)
        overprint(s);
}

void Writer::overprint(const GraphicState& s) {
    QPDFObjectHandle& dict = overprintStates_[(s.fillOverprint ? 1 : 0) |
                                              (s.strokeOverprint ? 2 : 0) | (s.overprintMode << 2)];
    if (!dict.isInitialized()) {
        dict = QPDFObjectHandle::newDictionary();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
        dict.replaceKey("/OP", QPDFObjectHandle::newBool(s.strokeOverprint));
        dict.replaceKey("/op", QPDFObjectHandle::newBool(s.fillOverprint));
        dict.replaceKey("/OPM", QPDFObjectHandle::newInteger(s.overprintMode));
    }
    put(nameToken(names_.nameFor("ExtGState", dict, "GS")) + " gs");
}

void Writer::select(ExtGStateObj& gs, const Matrix& at) {
    const std::string name = names_.nameFor("ExtGState", gs.dict(), "GS");
    // A soft mask is placed by the matrix in effect at its gs: select it under that matrix.
    const bool placed = gs.hasSoftMaskDictionary() && !at.isIdentity();
    if (placed)
        matrix(at.times(current_.inverse()));
    put(nameToken(name) + " gs");
    if (placed)
        matrix(current_.times(at.inverse()));
}

void Writer::colour(const Colour& to, const Colour* from, bool stroke, bool set) {
    if (from == nullptr && !set && to.isInitial())
        return;
    if (from != nullptr && from->space == to.space && from->components == to.components &&
        from->pattern == to.pattern)
        return;
    std::string components;
    for (double c : to.components)
        components += num(c) + " ";
    const std::string family = to.space ? to.space->family() : "DeviceGray";
    if (!to.space || (to.space->isDevice() && to.space->cos().isName())) {
        const char* op = family == "DeviceGray"  ? (stroke ? "G" : "g")
                         : family == "DeviceRGB" ? (stroke ? "RG" : "rg")
                                                 : (stroke ? "K" : "k");
        put(components + op);
        return;
    }
    const std::string name = to.space->cos().isName()
                                 ? to.space->cos().getName().substr(1)
                                 : names_.nameFor("ColorSpace", to.space->cos(), "CS");
    put(nameToken(name) + (stroke ? " CS" : " cs"));
    std::string select = components;
    if (!to.pattern.empty()) {
        names_.use("Pattern", to.pattern, QPDFObjectHandle::newNull());
        select += nameToken(to.pattern) + " ";
    }
    if (!select.empty())
        put(select + (stroke ? "SCN" : "scn"));
}

void Writer::state(const GraphicState& to, const GraphicState* from) {
    const uint32_t f = from ? 0 : to.flags;
    const bool selected = from && from->extGState != to.extGState && to.extGState;
    if (selected)
        put(nameToken(names_.nameFor("ExtGState", to.extGState->dict(), "GS")) + " gs");
    // Inside a text object an overprint set for one run stays in effect for the next.
    if (from && (to.overprintSet || from->overprintSet) &&
        (!to.sameOverprint(*from) || (to.overprintSet && (selected || !from->overprintSet))))
        overprint(to);
    colour(to.fill, from ? &from->fill : nullptr, false, f & FillColorSet);
    colour(to.stroke, from ? &from->stroke : nullptr, true, f & StrokeColorSet);
    const GraphicState initial;
    const GraphicState& base = from ? *from : initial;
    if ((f & LineWidthSet) || to.lineWidth != base.lineWidth)
        put(num(to.lineWidth) + " w");
    if ((f & LineCapSet) || to.lineCap != base.lineCap)
        put(std::to_string(to.lineCap) + " J");
    if ((f & LineJoinSet) || to.lineJoin != base.lineJoin)
        put(std::to_string(to.lineJoin) + " j");
    if ((f & MiterLimitSet) || to.miterLimit != base.miterLimit)
        put(num(to.miterLimit) + " M");
    if ((f & DashSet) || to.dash != base.dash || to.dashPhase != base.dashPhase) {
        std::string dash = "[";
        for (size_t i = 0; i < to.dash.size(); ++i)
            dash += (i ? " " : "") + num(to.dash[i]);
        put(dash + "] " + num(to.dashPhase) + " d");
    }
    if (!to.intent.empty() && ((f & IntentSet) || to.intent != base.intent))
        put(nameToken(to.intent) + " ri");
    if ((f & FlatnessSet) || to.flatness != base.flatness)
        put(num(to.flatness) + " i");
}

// An ExtGState selected inside a text object cannot be deselected there: a run that drops the
// one before it starts a text object of its own (each run is placed by its own Tm anyway).
void Writer::text(Element& element, bool placed) {
    size_t begin = 0;
    do {
        size_t end = begin + 1;
        while (end < element.runs().size() &&
               !(element.runs()[end].state->extGState == nullptr &&
                 element.runs()[end - 1].state->extGState != nullptr))
            ++end;
        end = std::min(end, element.runs().size());
        std::vector<TextRun> segment(element.runs().begin() + static_cast<std::ptrdiff_t>(begin),
                                     element.runs().begin() + static_cast<std::ptrdiff_t>(end));
        const GraphicState& first = segment.empty() ? *element.state : *segment.front().state;
        put("q");
        if (!placed)
            unplaced(element);
        extGState(first);
        if (!placed)
            matrix(element.matrix());
        state(first, nullptr);
        put("BT");
        runs(segment, &first, RunMode::Draw, begin == 0 && element.textFromBT());
        put("ET");
        put("Q");
        begin = end;
    } while (begin < element.runs().size());
}

void Writer::runs(const std::vector<TextRun>& list, const GraphicState* base, RunMode mode,
                  bool fromBT) {
    textExact_ = lineExact_ = fromBT;
    const TextRun* previous = nullptr;
    int previousMode = -1;
    for (const TextRun& run : list) {
        if (mode == RunMode::ClipOnly && run.text().renderMode < 4)
            continue;
        if (base != nullptr) {
            state(*run.state, previous ? &*previous->state : base);
        }
        const TextState& t = run.text();
        const TextState* p = previous ? &previous->text() : nullptr;
        if (!p || p->fontName != t.fontName || p->fontSize != t.fontSize) {
            if (!t.fontName.empty()) {
                names_.use("Font", t.fontName,
                           t.font ? t.font->dict() : QPDFObjectHandle::newNull());
                put(nameToken(t.fontName) + " " + num(t.fontSize) + " Tf");
            }
        }
        if (!p || p->charSpacing != t.charSpacing)
            put(num(t.charSpacing) + " Tc");
        if (!p || p->wordSpacing != t.wordSpacing)
            put(num(t.wordSpacing) + " Tw");
        if (!p || p->horizontalScaling != t.horizontalScaling)
            put(num(t.horizontalScaling) + " Tz");
        if (!p || p->rise != t.rise)
            put(num(t.rise) + " Ts");
        const int renderMode = mode == RunMode::Draw                              ? t.renderMode
                               : mode != RunMode::ClipReplay || t.renderMode >= 4 ? 7
                                                                                  : 3;
        if (renderMode != previousMode)
            put(std::to_string(renderMode) + " Tr");
        previousMode = renderMode;
        position(run, mode == RunMode::ClipAbsolute || mode == RunMode::ClipOnly);
        put(run.shown + (run.showsArray() ? " TJ" : " Tj"));
        previous = &run;
    }
}

// Writes the run's own moves while the renderer's matrices are those the run was read with, so
// it computes the same positions; otherwise places the run by its text matrix.
void Writer::position(const TextRun& run, bool absolute) {
    const std::vector<double>& moves = run.moves;
    size_t lastTm = moves.size();
    for (size_t i = 0; i < moves.size(); i += 1 + static_cast<size_t>(moves[i]))
        if (moves[i] == 6)
            lastTm = i;
    size_t from = 0;
    if (!absolute && lastTm < moves.size()) {
        from = lastTm;
    } else if (absolute || !lineExact_ || (!textExact_ && moves.empty())) {
        const Matrix& m = run.textMatrix;
        put(num(m.a) + " " + num(m.b) + " " + num(m.c) + " " + num(m.d) + " " + num(m.e) + " " +
            num(m.f) + " Tm");
        textExact_ = true;
        lineExact_ = !moves.empty();
        return;
    }
    for (size_t i = from; i < moves.size(); i += 1 + static_cast<size_t>(moves[i])) {
        std::string line;
        for (size_t k = 1; k <= static_cast<size_t>(moves[i]); ++k)
            line += num(moves[i + k]) + " ";
        put(line + (moves[i] == 6 ? "Tm" : "Td"));
    }
    textExact_ = lineExact_ = true;
}

void Writer::inlineImage(const InlineImage& image) {
    std::string dict = "BI";
    for (size_t i = 0; i + 1 < image.entries.size(); i += 2) {
        QPDFObjectHandle key = image.entries[i];
        QPDFObjectHandle value = image.entries[i + 1];
        // A colour space given by a resource name needs that resource.
        if ((key.isNameAndEquals("/CS") || key.isNameAndEquals("/ColorSpace")) && value.isName()) {
            const std::string space = value.getName().substr(1);
            if (space != "G" && space != "RGB" && space != "CMYK" && space != "I" &&
                space.rfind("Device", 0) != 0 && space != "Indexed")
                names_.use("ColorSpace", space, QPDFObjectHandle::newNull());
        }
        dict += " " + key.unparse() + " " + value.unparse();
    }
    put(dict);
    std::string data = image.data;
    const char last = data.empty() ? 'x' : data.back();
    if (last != ' ' && last != '\n' && last != '\r' && last != '\t')
        data += '\n';
    put("ID " + data + "EI");
}

} // namespace

WrittenContent writeContent(Content& content) {
    Writer writer(content);
    writer.list(content);
    return writer.result();
}

} // namespace host
