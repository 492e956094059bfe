#include "pdfedit/ContentParser.h"

#include "pdfedit/ImageInfo.h"
#include "pdfedit/TextLayout.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace host {
namespace {

enum class Op {
    Save,
    Restore,
    Concat,
    LineWidth,
    LineCap,
    LineJoin,
    MiterLimit,
    Dash,
    Intent,
    Flatness,
    ExtGState,
    StrokeSpace,
    FillSpace,
    StrokeColor,
    StrokeColorN,
    FillColor,
    FillColorN,
    StrokeGray,
    FillGray,
    StrokeRgb,
    FillRgb,
    StrokeCmyk,
    FillCmyk,
    MoveTo,
    LineTo,
    CurveTo,
    CurveToV,
    CurveToY,
    ClosePath,
    Rect,
    Stroke,
    CloseStroke,
    Fill,
    FillOld,
    FillEvenOdd,
    FillStroke,
    FillStrokeEvenOdd,
    CloseFillStroke,
    CloseFillStrokeEvenOdd,
    EndPath,
    Clip,
    ClipEvenOdd,
    BeginText,
    EndText,
    CharSpacing,
    WordSpacing,
    HorizontalScaling,
    Leading,
    Font,
    RenderMode,
    Rise,
    TextMove,
    TextMoveLeading,
    TextMatrix,
    NextLine,
    ShowText,
    ShowArray,
    NextLineShow,
    SpacingNextLineShow,
    XObject,
    BeginInline,
    InlineData,
    EndInline,
    Shading,
    BeginMarked,
    BeginMarkedProps,
    EndMarked,
    MarkPoint,
    MarkPointProps,
    BeginCompat,
    EndCompat,
    GlyphWidth,
    GlyphWidthBox,
};

struct OpInfo {
    Op op;
    int operands; // -1: any number
};

// The operators that set the graphic or text state and draw nothing: inside a BX .. EX section
// (outside a text object) they are kept as written besides being followed, so that the section
// comes back whole and what stands in it runs under the state it ran under.
bool setsStateOnly(Op op) {
    return (op >= Op::Concat && op <= Op::FillCmyk) || (op >= Op::CharSpacing && op <= Op::Rise) ||
           op == Op::GlyphWidth || op == Op::GlyphWidthBox;
}

const std::unordered_map<std::string, OpInfo>& operators() {
    static const std::unordered_map<std::string, OpInfo> table = {
        {"q", {Op::Save, 0}},
        {"Q", {Op::Restore, 0}},
        {"cm", {Op::Concat, 6}},
        {"w", {Op::LineWidth, 1}},
        {"J", {Op::LineCap, 1}},
        {"j", {Op::LineJoin, 1}},
        {"M", {Op::MiterLimit, 1}},
        {"d", {Op::Dash, 2}},
        {"ri", {Op::Intent, 1}},
        {"i", {Op::Flatness, 1}},
        {"gs", {Op::ExtGState, 1}},
        {"CS", {Op::StrokeSpace, 1}},
        {"cs", {Op::FillSpace, 1}},
        {"SC", {Op::StrokeColor, -1}},
        {"SCN", {Op::StrokeColorN, -1}},
        {"sc", {Op::FillColor, -1}},
        {"scn", {Op::FillColorN, -1}},
        {"G", {Op::StrokeGray, 1}},
        {"g", {Op::FillGray, 1}},
        {"RG", {Op::StrokeRgb, 3}},
        {"rg", {Op::FillRgb, 3}},
        {"K", {Op::StrokeCmyk, 4}},
        {"k", {Op::FillCmyk, 4}},
        {"m", {Op::MoveTo, 2}},
        {"l", {Op::LineTo, 2}},
        {"c", {Op::CurveTo, 6}},
        {"v", {Op::CurveToV, 4}},
        {"y", {Op::CurveToY, 4}},
        {"h", {Op::ClosePath, 0}},
        {"re", {Op::Rect, 4}},
        {"S", {Op::Stroke, 0}},
        {"s", {Op::CloseStroke, 0}},
        {"f", {Op::Fill, 0}},
        {"F", {Op::FillOld, 0}},
        {"f*", {Op::FillEvenOdd, 0}},
        {"B", {Op::FillStroke, 0}},
        {"B*", {Op::FillStrokeEvenOdd, 0}},
        {"b", {Op::CloseFillStroke, 0}},
        {"b*", {Op::CloseFillStrokeEvenOdd, 0}},
        {"n", {Op::EndPath, 0}},
        {"W", {Op::Clip, 0}},
        {"W*", {Op::ClipEvenOdd, 0}},
        {"BT", {Op::BeginText, 0}},
        {"ET", {Op::EndText, 0}},
        {"Tc", {Op::CharSpacing, 1}},
        {"Tw", {Op::WordSpacing, 1}},
        {"Tz", {Op::HorizontalScaling, 1}},
        {"TL", {Op::Leading, 1}},
        {"Tf", {Op::Font, 2}},
        {"Tr", {Op::RenderMode, 1}},
        {"Ts", {Op::Rise, 1}},
        {"Td", {Op::TextMove, 2}},
        {"TD", {Op::TextMoveLeading, 2}},
        {"Tm", {Op::TextMatrix, 6}},
        {"T*", {Op::NextLine, 0}},
        {"Tj", {Op::ShowText, 1}},
        {"TJ", {Op::ShowArray, 1}},
        {"'", {Op::NextLineShow, 1}},
        {"\"", {Op::SpacingNextLineShow, 3}},
        {"Do", {Op::XObject, 1}},
        {"BI", {Op::BeginInline, 0}},
        {"ID", {Op::InlineData, -1}},
        {"EI", {Op::EndInline, -1}},
        {"sh", {Op::Shading, 1}},
        {"BMC", {Op::BeginMarked, 1}},
        {"BDC", {Op::BeginMarkedProps, 2}},
        {"EMC", {Op::EndMarked, 0}},
        {"MP", {Op::MarkPoint, 1}},
        {"DP", {Op::MarkPointProps, 2}},
        {"BX", {Op::BeginCompat, 0}},
        {"EX", {Op::EndCompat, 0}},
        {"d0", {Op::GlyphWidth, 2}},
        {"d1", {Op::GlyphWidthBox, 6}},
    };
    return table;
}

// Marked content nested deeper than this is read as part of the sequence that holds it: its
// elements go into that sequence's list with their layers, and its BMC or BDC and EMC are kept
// between them as written. Every walk over the element tree, the host's and the plug-ins', then
// stays within a bounded depth, and the content is written back as it was.
constexpr size_t kMaxMarkedDepth = 100;

// One open marked-content sequence: the list its elements go into, and the innermost layer in
// effect inside it (null outside optional content), so that an element finds its layer at once.
struct OpenMarked {
    Content* target;
    QPDFObjectHandle layer;
    bool flattened = false; // nested too deep: its elements go into the list that holds it
};

// What is left of `area` inside `box` (an empty box clips nothing); a box where the two do not
// meet is a point at the corner of what was left.
Box intersection(const Box& area, const Box& box) {
    if (box.empty)
        return area;
    if (area.empty)
        return box;
    Box out{std::max(area.left, box.left), std::max(area.bottom, box.bottom),
            std::min(area.right, box.right), std::min(area.top, box.top), false};
    if (out.left > out.right || out.bottom > out.top)
        out = Box{out.left, out.bottom, out.left, out.bottom, false};
    return out;
}

struct State {
    SharedGraphicState graphic;
    Matrix ctm;
    std::shared_ptr<Clip> clip;
    // What the clip leaves of the content's area: what a shading fills.
    Box clipArea;
    TextState text;
    ContextChain context;
    // A Save step opens this level (q, or marked content) in the context chain already.
    bool levelSaved = false;
};

// One scratch document holds the stream the tokenizer reads, so parsing never adds objects
// to the document whose content it reads. It is never destroyed: at the process's exit qpdf's
// own statics may be gone before it, and objects parsed here outlive their documents.
QPDFObjectHandle scratchStream(QPDF*& scratch) {
    static QPDF& document = *new QPDF;
    static QPDFObjectHandle& stream = *new QPDFObjectHandle;
    if (!stream.isInitialized()) {
        document.emptyPDF();
        document.setSuppressWarnings(true);
        stream = document.newStream();
    }
    scratch = &document;
    return stream;
}

LayerLookups layerLookupCount;

// Hands the tokenizer the bytes still to read straight from the content's own, so that no
// copy of them is made for the stream.
class RestOfBytes : public QPDFObjectHandle::StreamDataProvider {
public:
    RestOfBytes(const std::string& bytes, size_t from) : bytes_(bytes), from_(from) {}
    void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override {
        const size_t from = std::min(from_, bytes_.size());
        pipeline->write(reinterpret_cast<const unsigned char*>(bytes_.data()) + from,
                        bytes_.size() - from);
        pipeline->finish();
    }

private:
    const std::string& bytes_;
    size_t from_;
};

} // namespace

// Tracks the graphics state through the operators of one content and builds its elements.
class ContentParser : public QPDFObjectHandle::ParserCallbacks {
public:
    ContentParser(ContentObjects& objects, const ContentParseInput& input, Content& target)
        : objects_(objects), input_(input), doc_(target.document()), root_(target) {
        resources_ =
            target.resources.isDictionary() ? target.resources : QPDFObjectHandle::newDictionary();
        open_.push_back({&target, none(), false});
        state_.clipArea = input.area;
    }

    // Reads on until the top-level list holds `wanted` complete elements, or to the end.
    void run(size_t wanted);
    bool done() const { return done_; }
    void handleObject(QPDFObjectHandle object, size_t offset, size_t length) override;
    void handleEOF() override {}

private:
    void finish();
    void warn(const std::string& message) {
        root_.editWarnings().push_back(input_.where + " content, offset " +
                                       std::to_string(offset_) + ": " + message);
    }
    void execute(const std::string& name);
    void dispatch(Op op);
    double number(size_t i) { return operands_[i].isNumber() ? operands_[i].getNumericValue() : 0; }
    // The number operand as an int, held to int's range: casting a larger value is undefined.
    int wholeNumber(size_t i) {
        const double value = number(i);
        if (!(value < INT_MAX))
            return INT_MAX;
        return value > INT_MIN ? static_cast<int>(value) : INT_MIN;
    }
    bool numbersAt(size_t from, size_t count);
    QPDFObjectHandle resource(const char* category, QPDFObjectHandle name);

    std::shared_ptr<Element> make(HostElementType type);
    void add(const std::shared_ptr<Element>& element);
    void markPoint(bool withProperties);
    void paint(uint32_t paintOp, bool close);
    void addClipItem(std::shared_ptr<ClipItem> item);
    // Adds a step to the context chain, after a Save step for the level when it has none.
    template <class Step> Step& pushStep(ContextStep::Kind kind);
    void move(std::initializer_list<double> numbers);
    void setColorSpace(Colour& colour, QPDFObjectHandle name);
    void setColor(Colour& colour, bool allowPattern);
    void setDevice(Colour& colour, const char* family, size_t count);
    void beginText();
    void endText(bool split);
    void show(size_t operand);
    // The operand as the content writes it (a TJ array or a string), or its unparsed form.
    std::string operandText(size_t operand);
    // The TJ array without the items that are neither strings nor numbers (stray tokens),
    // each warned about; the array itself when it has none.
    QPDFObjectHandle withoutStrayItems(QPDFObjectHandle array);
    void nextLine();
    void xobject();
    void inlineImage();
    void imageSpace(Element& image);
    void shading();
    void beginMarked(bool withProperties);
    // A sequence nested too deep: its layer is kept for the elements inside, its BMC or BDC
    // between them.
    void flatten(bool withProperties);
    // A BDC's properties: the resource's name in `name`, or an inline dictionary as written in
    // `inlined`; an optional-content one becomes the `layer` inside. Answers the dictionary the
    // name leads to, or the inline one.
    QPDFObjectHandle markedProperties(const std::string& tag, std::string& name,
                                      std::string& inlined, QPDFObjectHandle& layer);
    void endMarked();
    // Marked content begins or ends: an open text object is cut there, so that every sequence
    // holds whole elements (true when one was open)...
    bool cutText();
    // ...and goes on in an element of its own.
    void resumeText(bool cut);
    QPDFObjectHandle currentLayer();
    // The clip and layer in effect, as the record made last when they are the same.
    const std::shared_ptr<const ClipAndLayer>& clipAndLayer();
    // One null for every element outside optional content: a qpdf object per element is costly.
    static const QPDFObjectHandle& none() {
        static const QPDFObjectHandle null = QPDFObjectHandle::newNull();
        return null;
    }
    // Keeps the operator with its operands as they were written, to be written back in place:
    // the host does not know what it does, and what it does not know it must not drop.
    void keepOperator(const std::string& name, bool setsState = false);
    Content& target() { return *open_.back().target; }
    // The graphic state for a new element or run: a record equal to one given out recently is
    // shared rather than kept again (content sets the same colour over and over).
    const SharedGraphicState& currentGraphic();
    // The resources a state operator kept as written names, by category.
    std::vector<std::pair<std::string, std::string>> namedResources(const std::string& name);

    ContentObjects& objects_;
    const ContentParseInput& input_;
    Document& doc_;
    Content& root_;
    QPDFObjectHandle resources_;
    std::vector<QPDFObjectHandle> operands_;
    // Where each operand is in the content: offset and length.
    std::vector<std::pair<size_t, size_t>> operandSpans_;
    size_t offset_ = 0;
    State state_;
    std::vector<State> saved_;
    std::vector<OpenMarked> open_; // the content's own list first, then each open sequence
    size_t containers_ = 0;        // the open sequences that are elements (not flattened)
    bool flattenWarned_ = false;
    int compatibility_ = 0; // open BX .. EX sections
    // Whether the operator before the one being read, and that one, were kept as written.
    bool keptBefore_ = false;
    bool keptNow_ = false;
    Path path_;
    Point current_;
    Point subpathStart_;
    int pendingClip_ = 0; // 1 nonzero, 2 even-odd
    std::shared_ptr<Element> text_;
    bool textSplit_ = false;
    Matrix textMatrix_;
    Matrix lineMatrix_;
    std::vector<double> moves_; // text positioning since the last run
    std::vector<QPDFObjectHandle> inlineEntries_;
    bool inInline_ = false;
    std::vector<SharedGraphicState> recentGraphics_;
    std::shared_ptr<const ClipAndLayer> clipAndLayer_ = ClipAndLayer::none();
    std::shared_ptr<const TextState> sharedText_; // that of the last run made
    size_t nextRecent_ = 0;
    // Reading stops after an operator and goes on from there, with the tokenizer started again
    // on the rest of the bytes: `base_` is where the bytes read now start, `resume_` where the
    // next reading would start (after the last operator, never inside an inline image).
    size_t base_ = 0;
    size_t resume_ = 0;
    size_t wanted_ = 0;
    // The tokenizer's warnings follow the operators' ones, as when the content is read in one
    // go: those of a reading that stopped wait here for the end.
    std::vector<std::string> tokenWarnings_;
    bool stopped_ = false;
    bool done_ = false;
};

void ContentParser::run(size_t wanted) {
    if (done_)
        return;
    wanted_ = wanted;
    stopped_ = false;
    base_ = resume_;
    QPDF* scratch = nullptr;
    QPDFObjectHandle stream = scratchStream(scratch);
    stream.replaceStreamData(std::make_shared<RestOfBytes>(input_.bytes, base_),
                             QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    scratch->getWarnings(); // drops what an earlier parse left
    try {
        QPDFObjectHandle::parseContentStream(stream, this);
    } catch (const std::exception& e) {
        stopped_ = false;
        warn(std::string("parsing stopped: ") + e.what());
    }
    // The stream lets go of the bytes, which may go before the next reading.
    stream.replaceStreamData(std::string(), QPDFObjectHandle::newNull(),
                             QPDFObjectHandle::newNull());
    for (const QPDFExc& w : scratch->getWarnings())
        tokenWarnings_.push_back(input_.where + " content, offset " +
                                 std::to_string(base_ + w.getFilePosition()) + ": " +
                                 w.getMessageDetail());
    if (stopped_)
        return;
    if (!tokenWarnings_.empty())
        root_.editWarnings().insert(root_.editWarnings().end(), tokenWarnings_.begin(),
                                    tokenWarnings_.end());
    tokenWarnings_.clear();
    finish();
}

void ContentParser::finish() {
    done_ = true;
    if (text_) {
        warn("BT without ET at the end of the content");
        endText(false);
    }
    if (inInline_)
        warn("inline image without EI at the end of the content");
    if (open_.size() > 1)
        warn(std::to_string(open_.size() - 1) +
             " marked-content sequence(s) without EMC at the end of the content");
    if (!saved_.empty())
        warn(std::to_string(saved_.size()) + " q without Q at the end of the content");
    if (compatibility_ > 0)
        warn(std::to_string(compatibility_) + " BX without EX at the end of the content");
    for (OpenMarked& open : open_)
        open.target->shrinkToFit();
}

void ContentParser::handleObject(QPDFObjectHandle object, size_t offset, size_t length) {
    offset += base_;
    offset_ = offset;
    if (object.isOperator()) {
        const std::string name = object.getOperatorValue();
        keptNow_ = false;
        execute(name);
        keptBefore_ = keptNow_;
        operands_.clear();
        operandSpans_.clear();
        // After ID the tokenizer reads image data up to EI, even when no BI came before: a
        // reading started again there would read those bytes as operators.
        if (inInline_ || name == "ID")
            return;
        resume_ = offset + length;
        // The last top-level element is complete once no marked content is open.
        if (open_.size() == 1 && root_.elements.size() >= wanted_) {
            stopped_ = true;
            terminateParsing();
        }
        return;
    }
    operands_.push_back(std::move(object));
    operandSpans_.emplace_back(offset, length);
}

bool ContentParser::numbersAt(size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i)
        if (i >= operands_.size() || !operands_[i].isNumber())
            return false;
    return true;
}

void ContentParser::execute(const std::string& name) {
    auto found = operators().find(name);
    if (found == operators().end()) {
        if (inInline_) {
            warn("unknown operator " + name + " inside an inline image dictionary; ignored");
            return;
        }
        // Inside BX .. EX an unknown operator is expected: newer content for older readers.
        if (compatibility_ == 0)
            warn("unknown operator " + name + "; kept as written");
        keepOperator(name);
        return;
    }
    const OpInfo info = found->second;
    if (inInline_ && info.op != Op::InlineData && info.op != Op::EndInline) {
        warn("operator " + name + " inside an inline image dictionary; ignored");
        return;
    }
    if (info.operands >= 0 && operands_.size() != static_cast<size_t>(info.operands)) {
        if (operands_.size() < static_cast<size_t>(info.operands)) {
            warn("operator " + name + " needs " + std::to_string(info.operands) +
                 " operand(s), found " + std::to_string(operands_.size()) + "; ignored");
            return;
        }
        warn("operator " + name + " has " + std::to_string(operands_.size()) +
             " operands, expected " + std::to_string(info.operands) + "; the last ones used");
        operands_.erase(operands_.begin(),
                        operands_.end() - static_cast<std::ptrdiff_t>(info.operands));
        operandSpans_.erase(operandSpans_.begin(),
                            operandSpans_.end() - static_cast<std::ptrdiff_t>(info.operands));
    }
    if (compatibility_ > 0 && !text_ && setsStateOnly(info.op))
        keepOperator(name, true);
    dispatch(info.op);
}

QPDFObjectHandle ContentParser::resource(const char* category, QPDFObjectHandle name) {
    QPDFObjectHandle dict = resources_.getKey(std::string("/") + category);
    if (!name.isName() || !dict.isDictionary() || !dict.hasKey(name.getName())) {
        warn(std::string("missing ") + category + " resource " +
             (name.isName() ? name.getName() : name.unparse()));
        return QPDFObjectHandle::newNull();
    }
    return dict.getKey(name.getName());
}

std::shared_ptr<Element> ContentParser::make(HostElementType type) {
    auto element = Element::make(doc_, type);
    element->state = currentGraphic();
    element->context = state_.context;
    element->setClipAndLayer(clipAndLayer());
    return element;
}

const std::shared_ptr<const ClipAndLayer>& ContentParser::clipAndLayer() {
    QPDFObjectHandle layer = currentLayer();
    if (clipAndLayer_->clip != state_.clip || !clipAndLayer_->layer.isSameObjectAs(layer))
        clipAndLayer_ = std::make_shared<const ClipAndLayer>(ClipAndLayer{state_.clip, layer});
    return clipAndLayer_;
}

void ContentParser::add(const std::shared_ptr<Element>& element) {
    target().elements.push_back(element);
}

QPDFObjectHandle ContentParser::currentLayer() {
    ++layerLookupCount.lookups;
    ++layerLookupCount.entriesRead;
    return open_.back().layer;
}

void ContentParser::keepOperator(const std::string& name, bool setsState) {
    MarkPoint kept;
    kept.kind = MarkPoint::Operator;
    kept.before = target().elements.size();
    // Each operand as parsed: one read with a stray token inside is written without it.
    for (QPDFObjectHandle& operand : operands_)
        kept.verbatim += operand.unparse() + " ";
    kept.verbatim += name;
    kept.context = state_.context;
    kept.state = currentGraphic();
    kept.setsState = setsState;
    const std::vector<MarkPoint>& points = target().markPoints();
    kept.joined = keptBefore_ && !points.empty() && points.back().kind == MarkPoint::Operator &&
                  points.back().before == kept.before;
    if (setsState)
        kept.resources = namedResources(name);
    target().editMarkPoints().push_back(std::move(kept));
    keptNow_ = true;
}

std::vector<std::pair<std::string, std::string>>
ContentParser::namedResources(const std::string& name) {
    auto named = [&](size_t i) {
        return i < operands_.size() && operands_[i].isName() ? operands_[i].getName().substr(1)
                                                             : std::string();
    };
    std::vector<std::pair<std::string, std::string>> found;
    if (name == "scn" || name == "SCN") {
        if (!operands_.empty() && !named(operands_.size() - 1).empty())
            found.emplace_back("Pattern", named(operands_.size() - 1));
        return found;
    }
    const std::string first = named(0);
    if (first.empty())
        return found;
    if (name == "gs") {
        found.emplace_back("ExtGState", first);
    } else if (name == "Tf") {
        found.emplace_back("Font", first);
    } else if (name == "cs" || name == "CS") {
        // A device family's name is no resource.
        QPDFObjectHandle spaces = resources_.getKey("/ColorSpace");
        if (spaces.isDictionary() && spaces.hasKey("/" + first))
            found.emplace_back("ColorSpace", first);
    }
    return found;
}

const SharedGraphicState& ContentParser::currentGraphic() {
    for (const SharedGraphicState& recent : recentGraphics_)
        if (state_.graphic.shareIfSame(recent))
            return state_.graphic;
    constexpr size_t kept = 4;
    if (recentGraphics_.size() < kept)
        recentGraphics_.push_back(state_.graphic);
    else
        recentGraphics_[nextRecent_++ % kept] = state_.graphic;
    return state_.graphic;
}

void ContentParser::addClipItem(std::shared_ptr<ClipItem> item) {
    state_.clipArea = intersection(state_.clipArea, item->box);
    state_.clip = std::make_shared<Clip>(doc_, std::move(state_.clip), std::move(item));
}

template <class Step> Step& ContentParser::pushStep(ContextStep::Kind kind) {
    if (!state_.levelSaved) {
        state_.context = ContextSteps::make<ContextStep>(ContextStep::Save, state_.context);
        state_.levelSaved = true;
    }
    auto step = ContextSteps::make<Step>(kind, state_.context);
    state_.context = step;
    return *step;
}

void ContentParser::move(std::initializer_list<double> numbers) {
    moves_.push_back(static_cast<double>(numbers.size()));
    moves_.insert(moves_.end(), numbers);
}

void ContentParser::paint(uint32_t paintOp, bool close) {
    if (close)
        path_.push_back({'h', {}});
    if (paintOp != 0 && !path_.empty()) {
        auto element = make(HostElementPath);
        element->path() = path_;
        element->paintOp() = paintOp;
        element->box = pathBox(path_, state_.ctm);
        if (paintOp & HostPaintStroke) {
            const Matrix& m = state_.ctm;
            const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
            element->box = element->box.grown(state_.graphic->lineWidth * scale / 2);
        }
        add(element);
    } else if (paintOp != 0) {
        warn("painting operator without a path; ignored");
    }
    if (pendingClip_ != 0 && !path_.empty()) {
        auto item = std::make_shared<ClipItem>(doc_);
        item->path = transformPath(path_, state_.ctm);
        item->evenOdd = pendingClip_ == 2;
        item->box = pathBox(item->path, Matrix{});
        addClipItem(std::move(item));
        auto& step = pushStep<ClipPathStep>(ContextStep::ClipPath);
        step.path = path_;
        step.evenOdd = pendingClip_ == 2;
    }
    pendingClip_ = 0;
    path_.clear();
}

void ContentParser::setColorSpace(Colour& colour, QPDFObjectHandle name) {
    auto space = objects_.colorSpace(name, resources_.getKey("/ColorSpace"));
    if (!space) {
        warn("unknown colour space " + name.unparse() + "; ignored");
        return;
    }
    colour.space = space->family() == "DeviceGray" && !space->cos().isArray() ? nullptr : space;
    colour.components = space->initialColor();
    colour.pattern.clear();
}

void ContentParser::setColor(Colour& colour, bool allowPattern) {
    if (allowPattern && !operands_.empty() && operands_.back().isName()) {
        colour.pattern = operands_.back().getName().substr(1);
        operands_.pop_back();
    }
    std::vector<double> components;
    for (QPDFObjectHandle& operand : operands_) {
        if (!operand.isNumber()) {
            warn("colour operand " + operand.unparse() + " is not a number; colour ignored");
            return;
        }
        components.push_back(operand.getNumericValue());
    }
    const size_t expected = colour.space ? static_cast<size_t>(colour.space->components()) : 1;
    const bool pattern = colour.space && colour.space->family() == "Pattern";
    if (!pattern && components.size() != expected)
        warn("colour with " + std::to_string(components.size()) + " component(s) for a space of " +
             std::to_string(expected));
    if (!pattern)
        components.resize(expected, 0.0);
    colour.components = std::move(components);
}

void ContentParser::setDevice(Colour& colour, const char* family, size_t count) {
    if (!numbersAt(0, count)) {
        warn(std::string("non-numeric operand for a ") + family + " colour; ignored");
        return;
    }
    setColorSpace(colour, QPDFObjectHandle::newName(std::string("/") + family));
    for (size_t i = 0; i < count; ++i)
        colour.components[i] = number(i);
}

void ContentParser::beginText() {
    text_ = make(HostElementText);
    text_->textFromBT() = true;
    textSplit_ = false;
    moves_.clear();
}

void ContentParser::endText(bool split) {
    if (!text_)
        return;
    // A piece cut off by marked content inside the text object is kept only when it shows text;
    // text that only clips (render mode 7) sets the clip, like a path ended by n.
    bool clipOnly = !text_->runs().empty();
    for (const TextRun& run : text_->runs())
        clipOnly = clipOnly && run.text().renderMode == 7;
    if ((!textSplit_ || !text_->runs().empty()) && !clipOnly) {
        for (const TextRun& run : text_->runs())
            text_->box.add(run.box);
        add(text_);
    }
    std::vector<TextRun> clipping;
    for (const TextRun& run : text_->runs())
        if (run.text().renderMode >= 4)
            clipping.push_back(run);
    if (!clipping.empty()) {
        auto item = std::make_shared<ClipItem>(doc_);
        for (TextRun& run : clipping) {
            run.textMatrix = run.textMatrix.times(text_->matrix());
            item->box.add(run.box);
        }
        item->textRuns = std::move(clipping);
        addClipItem(std::move(item));
        auto& step = pushStep<ClipTextStep>(ContextStep::ClipText);
        step.runs = text_->runs();
        step.fromBT = text_->textFromBT();
    }
    text_.reset();
    if (split) {
        text_ = make(HostElementText);
        textSplit_ = true;
    }
}

std::string ContentParser::operandText(size_t operand) {
    // The text as written costs no unparsing; it is checked to be the whole object.
    const auto [offset, length] = operandSpans_[operand];
    const std::string& bytes = input_.bytes;
    if (offset < bytes.size() && length <= bytes.size() - offset) {
        size_t end = offset + length;
        while (end > offset && std::isspace(static_cast<unsigned char>(bytes[end - 1])))
            --end;
        const char first = bytes[offset];
        const char last = end > offset ? bytes[end - 1] : '\0';
        if ((first == '[' && last == ']') || (first == '(' && last == ')') ||
            (first == '<' && last == '>'))
            return bytes.substr(offset, end - offset);
    }
    return operands_[operand].unparse();
}

QPDFObjectHandle ContentParser::withoutStrayItems(QPDFObjectHandle array) {
    std::vector<QPDFObjectHandle> items = array.getArrayAsVector();
    auto stray = [](QPDFObjectHandle& item) { return !item.isString() && !item.isNumber(); };
    if (std::none_of(items.begin(), items.end(), stray))
        return array;
    QPDFObjectHandle clean = QPDFObjectHandle::newArray();
    for (QPDFObjectHandle& item : items) {
        if (stray(item))
            warn("TJ array item " + item.unparse() + " is neither a string nor a number; dropped");
        else
            clean.appendItem(item);
    }
    return clean;
}

void ContentParser::show(size_t operand) {
    QPDFObjectHandle shown = operands_[operand];
    if (!text_) {
        warn("text shown outside BT .. ET; ignored");
        return;
    }
    if (!shown.isString() && !shown.isArray()) {
        warn("text operand " + shown.unparse() + " is neither a string nor an array; ignored");
        return;
    }
    if (!state_.text.font)
        warn("text shown without a font selected");
    // Written as read, a stray token could make the written content read differently or not
    // at all: it is dropped, and the array written as parsed.
    QPDFObjectHandle clean = shown.isArray() ? withoutStrayItems(shown) : shown;
    TextRun run;
    if (!sharedText_ || !(*sharedText_ == state_.text))
        sharedText_ = std::make_shared<const TextState>(state_.text);
    run.textState = sharedText_;
    run.state = currentGraphic();
    run.textMatrix = textMatrix_;
    run.shown = clean.isSameObjectAs(shown) ? operandText(operand) : clean.unparse();
    shown = clean;
    run.moves = std::move(moves_);
    moves_.clear();
    textMatrix_ = layoutRun(run, shown, state_.ctm);
    text_->runs().push_back(std::move(run));
}

void ContentParser::nextLine() {
    move({0, -state_.text.leading});
    lineMatrix_ = Matrix{1, 0, 0, 1, 0, -state_.text.leading}.times(lineMatrix_);
    textMatrix_ = lineMatrix_;
}

void ContentParser::xobject() {
    QPDFObjectHandle object = resource("XObject", operands_[0]);
    if (!object.isStream()) {
        if (!object.isNull())
            warn("XObject " + operands_[0].unparse() + " is not a stream; ignored");
        return;
    }
    QPDFObjectHandle dict = object.getDict();
    const bool form = dict.getKey("/Subtype").isNameAndEquals("/Form");
    if (!form && !dict.getKey("/Subtype").isNameAndEquals("/Image")) {
        warn("XObject " + operands_[0].getName() + " is neither an image nor a form; ignored");
        return;
    }
    auto element = make(form ? HostElementForm : HostElementImage);
    element->resourceName() = operands_[0].getName().substr(1);
    element->object() = object;
    if (dict.getKey("/OC").isDictionary())
        element->setLayer(dict.getKey("/OC"));
    if (form) {
        const Matrix formMatrix = Matrix::fromArray(dict.getKey("/Matrix")).times(state_.ctm);
        element->box = Box::fromArray(dict.getKey("/BBox")).transformed(formMatrix);
    } else {
        element->box = Box{0, 0, 1, 1, false}.transformed(state_.ctm);
        imageSpace(*element);
    }
    add(element);
}

void ContentParser::imageSpace(Element& image) {
    QPDFObjectHandle stencil = imageEntry(image, "ImageMask", "IM");
    if (stencil.isBool() && stencil.getBoolValue())
        return;
    QPDFObjectHandle space = imageEntry(image, "ColorSpace", "CS");
    if (space.isNull())
        return; // JPXDecode images may carry their own
    image.imageSpace() = objects_.colorSpace(space, resources_.getKey("/ColorSpace"));
    if (!image.imageSpace())
        warn("image colour space " + space.unparse() + " is not understood");
}

void ContentParser::inlineImage() {
    QPDFObjectHandle data = operands_.empty() ? QPDFObjectHandle::newNull() : operands_.back();
    inInline_ = false;
    if (!data.isInlineImage()) {
        warn("inline image without data; ignored");
        return;
    }
    if (inlineEntries_.size() % 2 != 0) {
        warn("inline image dictionary with an odd number of entries; ignored");
        return;
    }
    auto element = make(HostElementImage);
    auto& inlined = element->objectParts().inlineImage;
    inlined = std::make_unique<InlineImage>();
    inlined->entries = inlineEntries_;
    inlined->data = data.getInlineImageValue();
    inlined->dict = QPDFObjectHandle::newDictionary();
    for (size_t i = 0; i < inlineEntries_.size(); i += 2)
        if (inlineEntries_[i].isName())
            inlined->dict.replaceKey(inlineEntries_[i].getName(), inlineEntries_[i + 1]);
    element->box = Box{0, 0, 1, 1, false}.transformed(state_.ctm);
    imageSpace(*element);
    add(element);
}

void ContentParser::shading() {
    QPDFObjectHandle object = resource("Shading", operands_[0]);
    if (!object.isDictionary() && !object.isStream()) {
        if (!object.isNull())
            warn("shading " + operands_[0].unparse() + " is not a dictionary or stream");
        return;
    }
    auto element = make(HostElementShading);
    element->resourceName() = operands_[0].getName().substr(1);
    element->object() = object;
    QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
    Box own = Box::fromArray(dict.getKey("/BBox"));
    element->box = own.empty ? state_.clipArea : own.transformed(state_.ctm);
    add(element);
}

void ContentParser::beginMarked(bool withProperties) {
    if (!operands_[0].isName()) {
        warn("marked-content tag " + operands_[0].unparse() + " is not a name");
    }
    if (containers_ >= kMaxMarkedDepth) {
        flatten(withProperties);
        return;
    }
    const bool cut = cutText();
    auto element = make(HostElementContainer);
    element->tag() = operands_[0].isName() ? operands_[0].getName().substr(1) : "";
    element->children() = std::make_shared<Content>(doc_);
    element->children()->resources = root_.resources;
    QPDFObjectHandle layer = currentLayer();
    if (withProperties) {
        std::string name;
        std::string inlined;
        QPDFObjectHandle props = markedProperties(element->tag(), name, inlined, layer);
        if (!name.empty()) {
            element->setPropertiesName(std::move(name));
            element->propertiesObject() =
                props.isDictionary() ? props : QPDFObjectHandle::newNull();
        } else {
            element->setInlineProperties(std::move(inlined));
        }
    }
    add(element);
    open_.push_back({element->children().get(), layer, false});
    ++containers_;
    // The writer closes what it opens inside marked content before its EMC: steps made inside
    // start a level of their own.
    state_.levelSaved = false;
    resumeText(cut);
}

QPDFObjectHandle ContentParser::markedProperties(const std::string& tag, std::string& name,
                                                 std::string& inlined, QPDFObjectHandle& layer) {
    QPDFObjectHandle props = operands_[1];
    if (props.isName()) {
        name = props.getName().substr(1);
        props = resource("Properties", props);
    }
    if (name.empty() && props.isDictionary())
        inlined = props.unparse();
    if (!props.isDictionary() && name.empty())
        warn("BDC properties " + operands_[1].unparse() + " are not a dictionary");
    if (tag == "OC" && props.isDictionary())
        layer = props;
    return props;
}

bool ContentParser::cutText() {
    if (!text_)
        return false;
    endText(false);
    return true;
}

void ContentParser::resumeText(bool cut) {
    if (!cut)
        return;
    text_ = make(HostElementText);
    textSplit_ = true;
}

void ContentParser::flatten(bool withProperties) {
    if (!flattenWarned_)
        warn("marked content nested deeper than " + std::to_string(kMaxMarkedDepth) +
             " levels: the deeper sequences are read as part of the one that holds them, and "
             "kept as written");
    flattenWarned_ = true;
    const bool cut = cutText();
    MarkPoint begin;
    begin.kind = MarkPoint::Begin;
    begin.before = target().elements.size();
    begin.tag = operands_[0].isName() ? operands_[0].getName().substr(1) : "";
    begin.context = state_.context;
    QPDFObjectHandle layer = currentLayer();
    if (withProperties)
        markedProperties(begin.tag, begin.propertiesName, begin.inlineProperties, layer);
    target().editMarkPoints().push_back(std::move(begin));
    open_.push_back({open_.back().target, layer, true});
    // As inside a container: steps made inside start a level of their own, which the writer
    // closes before the EMC.
    state_.levelSaved = false;
    resumeText(cut);
}

void ContentParser::markPoint(bool withProperties) {
    if (!operands_[0].isName()) {
        warn("marked-point tag " + operands_[0].unparse() + " is not a name; ignored");
        return;
    }
    MarkPoint point;
    point.before = target().elements.size();
    point.tag = operands_[0].getName().substr(1);
    if (withProperties) {
        QPDFObjectHandle props = operands_[1];
        if (props.isName()) {
            point.propertiesName = props.getName().substr(1);
        } else if (props.isDictionary()) {
            point.inlineProperties = props.unparse();
        } else {
            warn("DP properties " + props.unparse() + " are not a dictionary; ignored");
            return;
        }
    }
    target().editMarkPoints().push_back(std::move(point));
}

void ContentParser::endMarked() {
    if (open_.size() <= 1) {
        warn("EMC without a marked-content sequence; ignored");
        return;
    }
    const bool cut = cutText();
    if (open_.back().flattened) {
        MarkPoint end;
        end.kind = MarkPoint::End;
        end.before = target().elements.size();
        target().editMarkPoints().push_back(std::move(end));
    } else {
        target().shrinkToFit();
        --containers_;
    }
    open_.pop_back();
    state_.levelSaved = false;
    resumeText(cut);
}

void ContentParser::dispatch(Op op) {
    // Only operators that change the state copy a state that elements share.
    auto g = [this]() -> GraphicState& { return state_.graphic.edit(); };
    TextState& t = state_.text;
    switch (op) {
    case Op::Save:
        saved_.push_back(state_);
        state_.levelSaved = false;
        break;
    case Op::Restore:
        if (saved_.empty()) {
            warn("Q without q; ignored");
            break;
        }
        state_ = std::move(saved_.back());
        saved_.pop_back();
        break;
    case Op::Concat: {
        if (!numbersAt(0, 6)) {
            warn("cm with a non-numeric operand; ignored");
            break;
        }
        const Matrix m{number(0), number(1), number(2), number(3), number(4), number(5)};
        state_.ctm = m.times(state_.ctm);
        ContextSteps::setMatrix(pushStep<ConcatStep>(ContextStep::Concat), m, state_.ctm);
        break;
    }
    case Op::LineWidth:
        g().lineWidth = number(0);
        g().flags |= LineWidthSet;
        break;
    case Op::LineCap:
        g().lineCap = wholeNumber(0);
        g().flags |= LineCapSet;
        break;
    case Op::LineJoin:
        g().lineJoin = wholeNumber(0);
        g().flags |= LineJoinSet;
        break;
    case Op::MiterLimit:
        g().miterLimit = number(0);
        g().flags |= MiterLimitSet;
        break;
    case Op::Dash:
        if (!operands_[0].isArray()) {
            warn("d without a dash array; ignored");
            break;
        }
        g().dash.clear();
        for (QPDFObjectHandle item : operands_[0].aitems())
            g().dash.push_back(item.isNumber() ? item.getNumericValue() : 0);
        g().dashPhase = number(1);
        g().flags |= DashSet;
        break;
    case Op::Intent:
        if (operands_[0].isName()) {
            g().intent = operands_[0].getName().substr(1);
            g().flags |= IntentSet;
        }
        break;
    case Op::Flatness:
        g().flatness = number(0);
        g().flags |= FlatnessSet;
        break;
    case Op::ExtGState: {
        QPDFObjectHandle dict = resource("ExtGState", operands_[0]);
        if (auto gs = objects_.extGState(dict))
            g().applyExtGState(gs, state_.ctm);
        else if (!dict.isNull())
            warn("ExtGState " + operands_[0].unparse() + " is not a dictionary; ignored");
        break;
    }
    case Op::StrokeSpace:
        setColorSpace(g().stroke, operands_[0]);
        g().flags |= StrokeColorSet;
        break;
    case Op::FillSpace:
        setColorSpace(g().fill, operands_[0]);
        g().flags |= FillColorSet;
        break;
    case Op::StrokeColor:
    case Op::StrokeColorN:
        setColor(g().stroke, op == Op::StrokeColorN);
        g().flags |= StrokeColorSet;
        break;
    case Op::FillColor:
    case Op::FillColorN:
        setColor(g().fill, op == Op::FillColorN);
        g().flags |= FillColorSet;
        break;
    case Op::StrokeGray:
        setDevice(g().stroke, "DeviceGray", 1);
        g().flags |= StrokeColorSet;
        break;
    case Op::FillGray:
        setDevice(g().fill, "DeviceGray", 1);
        g().flags |= FillColorSet;
        break;
    case Op::StrokeRgb:
        setDevice(g().stroke, "DeviceRGB", 3);
        g().flags |= StrokeColorSet;
        break;
    case Op::FillRgb:
        setDevice(g().fill, "DeviceRGB", 3);
        g().flags |= FillColorSet;
        break;
    case Op::StrokeCmyk:
        setDevice(g().stroke, "DeviceCMYK", 4);
        g().flags |= StrokeColorSet;
        break;
    case Op::FillCmyk:
        setDevice(g().fill, "DeviceCMYK", 4);
        g().flags |= FillColorSet;
        break;
    case Op::MoveTo:
        current_ = subpathStart_ = {number(0), number(1)};
        path_.push_back({'m', {current_}});
        break;
    case Op::LineTo:
        current_ = {number(0), number(1)};
        path_.push_back({'l', {current_}});
        break;
    case Op::CurveTo:
        current_ = {number(4), number(5)};
        path_.push_back({'c', {{number(0), number(1)}, {number(2), number(3)}, current_}});
        break;
    case Op::CurveToV:
    case Op::CurveToY:
        current_ = {number(2), number(3)};
        path_.push_back({op == Op::CurveToV ? 'v' : 'y', {{number(0), number(1)}, current_}});
        break;
    case Op::ClosePath:
        path_.push_back({'h', {}});
        current_ = subpathStart_;
        break;
    case Op::Rect:
        current_ = subpathStart_ = {number(0), number(1)};
        path_.push_back({'r', {{number(0), number(1)}, {number(2), number(3)}}});
        break;
    case Op::Stroke:
        paint(HostPaintStroke, false);
        break;
    case Op::CloseStroke:
        paint(HostPaintStroke, true);
        break;
    case Op::Fill:
    case Op::FillOld:
        paint(HostPaintFill, false);
        break;
    case Op::FillEvenOdd:
        paint(HostPaintEvenOddFill, false);
        break;
    case Op::FillStroke:
        paint(HostPaintFill | HostPaintStroke, false);
        break;
    case Op::FillStrokeEvenOdd:
        paint(HostPaintEvenOddFill | HostPaintStroke, false);
        break;
    case Op::CloseFillStroke:
        paint(HostPaintFill | HostPaintStroke, true);
        break;
    case Op::CloseFillStrokeEvenOdd:
        paint(HostPaintEvenOddFill | HostPaintStroke, true);
        break;
    case Op::EndPath:
        paint(0, false);
        break;
    case Op::Clip:
        pendingClip_ = 1;
        break;
    case Op::ClipEvenOdd:
        pendingClip_ = 2;
        break;
    case Op::BeginText:
        if (text_) {
            warn("BT inside a text object; the open one ends here");
            endText(false);
        }
        beginText();
        textMatrix_ = lineMatrix_ = Matrix{};
        break;
    case Op::EndText:
        if (!text_) {
            warn("ET without BT; ignored");
            break;
        }
        endText(false);
        break;
    case Op::CharSpacing:
        t.charSpacing = number(0);
        break;
    case Op::WordSpacing:
        t.wordSpacing = number(0);
        break;
    case Op::HorizontalScaling:
        t.horizontalScaling = number(0);
        break;
    case Op::Leading:
        t.leading = number(0);
        break;
    case Op::Font: {
        QPDFObjectHandle font = resource("Font", operands_[0]);
        t.font = objects_.font(font);
        t.fontName = operands_[0].isName() ? operands_[0].getName().substr(1) : "";
        t.fontSize = number(1);
        break;
    }
    case Op::RenderMode:
        // The range is checked on the number read: a huge one does not fit an int.
        if (number(0) > -1 && number(0) < 8) {
            t.renderMode = static_cast<int>(number(0));
        } else {
            warn("text render mode " + operands_[0].unparse() + " out of 0 .. 7");
            t.renderMode = 0;
        }
        break;
    case Op::Rise:
        t.rise = number(0);
        break;
    case Op::TextMove:
    case Op::TextMoveLeading:
        if (op == Op::TextMoveLeading)
            t.leading = -number(1);
        move({number(0), number(1)});
        lineMatrix_ = Matrix{1, 0, 0, 1, number(0), number(1)}.times(lineMatrix_);
        textMatrix_ = lineMatrix_;
        break;
    case Op::TextMatrix:
        textMatrix_ = lineMatrix_ =
            Matrix{number(0), number(1), number(2), number(3), number(4), number(5)};
        move({number(0), number(1), number(2), number(3), number(4), number(5)});
        break;
    case Op::NextLine:
        nextLine();
        break;
    case Op::ShowText:
    case Op::ShowArray:
        show(0);
        break;
    case Op::NextLineShow:
        nextLine();
        show(0);
        break;
    case Op::SpacingNextLineShow:
        t.wordSpacing = number(0);
        t.charSpacing = number(1);
        nextLine();
        show(2);
        break;
    case Op::XObject:
        xobject();
        break;
    case Op::BeginInline:
        inInline_ = true;
        inlineEntries_.clear();
        break;
    case Op::InlineData:
        if (!inInline_) {
            warn("ID without BI; ignored");
            break;
        }
        inlineEntries_ = operands_;
        break;
    case Op::EndInline:
        if (!inInline_) {
            warn("EI without BI; ignored");
            break;
        }
        inlineImage();
        break;
    case Op::Shading:
        shading();
        break;
    case Op::BeginMarked:
        beginMarked(false);
        break;
    case Op::BeginMarkedProps:
        beginMarked(true);
        break;
    case Op::EndMarked:
        endMarked();
        break;
    case Op::MarkPoint:
        markPoint(false);
        break;
    case Op::MarkPointProps:
        markPoint(true);
        break;
    case Op::BeginCompat:
        ++compatibility_;
        keepOperator("BX");
        break;
    case Op::EndCompat:
        if (compatibility_ == 0) {
            warn("EX without BX; ignored");
            break;
        }
        --compatibility_;
        keepOperator("EX");
        break;
    case Op::GlyphWidth:
    case Op::GlyphWidthBox:
        break; // they draw nothing
    }
}

ContentReader::ContentReader(ContentObjects& objects, ContentParseInput input, Content& target)
    : input_(std::move(input)), parser_(std::make_unique<ContentParser>(objects, input_, target)) {}

ContentReader::~ContentReader() = default;

void ContentReader::readTo(size_t count) {
    parser_->run(count);
}

bool ContentReader::done() const {
    return parser_->done();
}

LayerLookups layerLookups() {
    return layerLookupCount;
}

void parseContent(ContentObjects& objects, const ContentParseInput& input, Content& target) {
    ContentParser parser(objects, input, target);
    parser.run(SIZE_MAX);
}

} // namespace host
