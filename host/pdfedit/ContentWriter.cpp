#include "pdfedit/ContentWriter.h"

#include "pdfedit/ResourceNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {
namespace {

std::string num(double v) {
    if (!std::isfinite(v) || std::abs(v) < 1e-9)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    std::string text = buffer;
    if (text.find('e') == std::string::npos)
        return text;
    std::snprintf(buffer, sizeof buffer, "%.12f", v);
    text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::string nameToken(const std::string& name) {
    return QPDFObjectHandle::newName("/" + name).unparse();
}

class Writer {
public:
    explicit Writer(Content& content) : names_(content.resources) {}

    void list(Content& content) {
        for (const auto& element : content.elements)
            write(*element);
    }
    WrittenContent result() { return {std::move(out_), names_.build()}; }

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
    void container(Element& element);
    void clip(const Clip* clip);
    void path(const Path& path);
    void extGState(const GraphicState& state);
    void select(ExtGStateObj& gs, const Matrix& at);
    // The operators that take `from` (what is in effect) to `to`; `from` null: the state a
    // content starts with, where only what differs or was set explicitly is written.
    void state(const GraphicState& to, const GraphicState* from);
    void colour(const Colour& to, const Colour* from, bool stroke, bool set);
    void text(Element& element);
    void runs(std::vector<TextRun>& runs, const GraphicState* base, bool clipOnly);
    void inlineImage(Element& element);

    ResourceNames names_;
    std::string out_;
};

void Writer::write(Element& element) {
    if (element.type == ContainerElement) {
        container(element);
        return;
    }
    if (element.type == GroupElement) {
        put("q");
        if (element.children)
            list(*element.children);
        put("Q");
        return;
    }
    if (element.type == TextElement) {
        text(element);
        return;
    }
    put("q");
    clip(element.clip.get());
    extGState(element.state);
    switch (element.type) {
    case PathElement:
        matrix(element.matrix);
        state(element.state, nullptr);
        path(element.path);
        {
            const bool stroke = element.paintOp & PaintStroke;
            const bool evenOdd = element.paintOp & PaintEvenOddFill;
            const bool fill = (element.paintOp & PaintFill) || evenOdd;
            put(fill ? (stroke ? (evenOdd ? "B*" : "B") : (evenOdd ? "f*" : "f")) : "S");
        }
        break;
    case ImageElement:
        matrix(element.matrix);
        state(element.state, nullptr);
        if (element.inlineEntries.empty()) {
            names_.use("XObject", element.resourceName, element.object);
            put(nameToken(element.resourceName) + " Do");
        } else {
            inlineImage(element);
        }
        break;
    case FormElement:
        matrix(element.placement);
        state(element.state, nullptr);
        names_.use("XObject", element.resourceName, element.object);
        put(nameToken(element.resourceName) + " Do");
        break;
    case ShadingElement:
        matrix(element.matrix);
        state(element.state, nullptr);
        names_.use("Shading", element.resourceName, element.object);
        put(nameToken(element.resourceName) + " sh");
        break;
    default:
        break;
    }
    put("Q");
}

void Writer::container(Element& element) {
    std::string open = nameToken(element.tag);
    if (!element.propertiesName.empty()) {
        names_.use("Properties", element.propertiesName, element.properties);
        open += " " + nameToken(element.propertiesName) + " BDC";
    } else if (element.properties.isInitialized() && element.properties.isDictionary()) {
        open += " " + element.properties.unparse() + " BDC";
    } else {
        open += " BMC";
    }
    put(open);
    if (element.children)
        list(*element.children);
    put("EMC");
}

void Writer::clip(const Clip* clip) {
    if (clip == nullptr)
        return;
    for (const auto& item : clip->items) {
        if (item->isText()) {
            put("BT");
            runs(item->textRuns, nullptr, true);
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
}

void Writer::select(ExtGStateObj& gs, const Matrix& at) {
    const std::string name = names_.nameFor("ExtGState", gs.dict(), "GS");
    // A soft mask is placed by the matrix in effect at its gs: select it under that matrix.
    const bool placed = gs.hasSoftMaskDictionary() && !at.isIdentity();
    if (placed)
        matrix(at);
    put(nameToken(name) + " gs");
    if (placed)
        matrix(at.inverse());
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
    if (from && from->extGState != to.extGState && to.extGState)
        put(nameToken(names_.nameFor("ExtGState", to.extGState->dict(), "GS")) + " gs");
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
void Writer::text(Element& element) {
    size_t begin = 0;
    do {
        size_t end = begin + 1;
        while (end < element.runs.size() && !(element.runs[end].state.extGState == nullptr &&
                                              element.runs[end - 1].state.extGState != nullptr))
            ++end;
        end = std::min(end, element.runs.size());
        std::vector<TextRun> segment(element.runs.begin() + static_cast<std::ptrdiff_t>(begin),
                                     element.runs.begin() + static_cast<std::ptrdiff_t>(end));
        GraphicState& first = segment.empty() ? element.state : segment.front().state;
        put("q");
        clip(element.clip.get());
        extGState(first);
        matrix(element.matrix);
        state(first, nullptr);
        put("BT");
        runs(segment, &first, false);
        put("ET");
        put("Q");
        begin = end;
    } while (begin < element.runs.size());
}

void Writer::runs(std::vector<TextRun>& list, const GraphicState* base, bool clipOnly) {
    TextRun* previous = nullptr;
    for (TextRun& run : list) {
        if (base != nullptr) {
            state(run.state, previous ? &previous->state : base);
        }
        const TextState& t = run.text;
        const TextState* p = previous ? &previous->text : nullptr;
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
        const int mode = clipOnly ? 7 : t.renderMode;
        if (!previous || clipOnly || previous->text.renderMode != mode)
            put(std::to_string(mode) + " Tr");
        const Matrix& m = run.textMatrix;
        put(num(m.a) + " " + num(m.b) + " " + num(m.c) + " " + num(m.d) + " " + num(m.e) + " " +
            num(m.f) + " Tm");
        put(run.shown.unparse() + (run.shown.isArray() ? " TJ" : " Tj"));
        previous = &run;
    }
}

void Writer::inlineImage(Element& element) {
    std::string dict = "BI";
    for (size_t i = 0; i + 1 < element.inlineEntries.size(); i += 2) {
        QPDFObjectHandle key = element.inlineEntries[i];
        QPDFObjectHandle value = element.inlineEntries[i + 1];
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
    std::string data = element.inlineData;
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
