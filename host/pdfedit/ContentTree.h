// The element tree of a page or form content: ordered lists of elements (text, path, image,
// form, container, shading, group), each with the graphic state, matrix, clip and box it is
// drawn with. Built by the content parser, read and changed through the tables, written back
// by the content writer.
#pragma once

#include "pdfedit/ContentHandles.h"
#include "pdfedit/ElementParts.h"
#include "pdfedit/SharedGraphicState.h"
#include "pdfedit/TreeHandles.h"

#include "host/HostPDFEditRead.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Document;
class Element;

// The box of a path's points (curve control points included, which bounds the curve).
Box pathBox(const Path& path, const Matrix& m);
// The path with every point mapped by m; rectangles become closed four-sided paths.
Path transformPath(const Path& path, const Matrix& m);

struct TextState {
    std::shared_ptr<FontObj> font;
    std::string fontName; // the "Font" resource name
    double fontSize = 0;
    double charSpacing = 0;
    double wordSpacing = 0;
    double horizontalScaling = 100;
    double leading = 0;
    double rise = 0;
    int renderMode = 0;

    bool operator==(const TextState&) const = default;
};

// One text-showing operator, written back as Tj or TJ at its text matrix.
struct TextRun {
    // The text state, shared with the runs before it that have an equal one: it is never
    // changed through a run.
    std::shared_ptr<const TextState> textState;
    const TextState& text() const {
        static const TextState none;
        return textState ? *textState : none;
    }
    SharedGraphicState state;
    Matrix textMatrix; // at the start of the run
    // A string, or the array of a TJ, as written: kept as text, since a parsed object costs far
    // more memory than its text.
    std::string shown;
    Box box; // in the space of the content holding the text
    // The text positioning since the run before (or BT), so that it is written back as the
    // same moves: 2, tx, ty for a line move (Td, TD, T*, ' and " resolved); 6 and the six
    // numbers for Tm.
    std::vector<double> moves;

    bool showsArray() const { return !shown.empty() && shown.front() == '['; }
    QPDFObjectHandle shownObject() const { return QPDFObjectHandle::parse(shown); }
};

struct TextParts : ElementParts {
    std::vector<TextRun> runs;
    bool fromBT = false; // the first run's moves start at BT (not cut off by marked content)
};

// One step of what places elements in their content: q, cm and clips, in content order. Steps
// form a chain shared by every element drawn under them; writing the chain back step by step
// makes a renderer compute the very same matrices (a product written as one cm rounds
// differently).
struct ContextStep {
    enum Kind : uint8_t { Save, Concat, ClipPath, ClipText };
    Kind kind = Save;
    bool evenOdd = false; // ClipPath
    bool fromBT = false;  // ClipText: the runs start at their BT
    uint32_t depth = 0;   // steps from the start of the content, this one included
    std::shared_ptr<const ContextStep> parent;
    // A chain held by nothing else is released step by step, not by one nested call per step:
    // content may chain any number of them.
    ~ContextStep();
    // The content's matrix after this step: that of the last Concat step on the way here.
    const Matrix& ctm() const { return *ctm_; }

protected:
    const Matrix* ctm_ = &identity;
    static const Matrix identity;
    friend class ContextSteps;
};

// What the kinds of step keep beyond the common record.
struct ConcatStep : ContextStep {
    Matrix matrix; // the operands
    Matrix after;  // the content's matrix after it
};
struct ClipPathStep : ContextStep {
    Path path; // in the space the path was built in
};
struct ClipTextStep : ContextStep {
    // Every run of the text object, clipping or not, so that positions replay.
    std::vector<TextRun> runs;
};

// Makes steps linked to the chain they follow.
class ContextSteps {
public:
    template <class Step>
    static std::shared_ptr<Step> make(ContextStep::Kind kind,
                                      const std::shared_ptr<const ContextStep>& parent) {
        auto step = std::make_shared<Step>();
        step->kind = kind;
        step->parent = parent;
        step->depth = parent ? parent->depth + 1 : 1;
        step->ctm_ = parent ? parent->ctm_ : &ContextStep::identity;
        return step;
    }
    static void setMatrix(ConcatStep& step, const Matrix& m, const Matrix& after) {
        step.matrix = m;
        step.after = after;
        step.ctm_ = &step.after;
    }
};
using ContextChain = std::shared_ptr<const ContextStep>;

// True when `ancestor` (null: the start of the content) is `step` or comes before it.
bool leadsTo(const ContextStep* ancestor, const ContextStep* step);

class ClipItem {
public:
    explicit ClipItem(Document& doc) : doc_(doc) {}
    HostClipItem handle() {
        registration_.ensure(this, HandleKind::ClipItem, doc_);
        return reinterpret_cast<HostClipItem>(this);
    }

    // A clipping path, in the space of the content (its matrix applied)...
    Path path;
    bool evenOdd = false;
    // ...or clipping text, each run's matrix already including the content's matrix.
    std::vector<TextRun> textRuns;
    Box box;

    bool isText() const { return !textRuns.empty(); }
    bool contains(double x, double y) const;

private:
    Document& doc_;
    LazyHandleRegistration registration_;
};

// The clip in effect: every clipping path and text set since the content began. Each clip is
// the one in effect before it with one item more, and shares that clip rather than copy its
// items: content may set any number of clips, each costing the same.
class Clip {
public:
    // The clip `before` (null: none) with `item` set after it.
    Clip(Document& doc, std::shared_ptr<Clip> before, std::shared_ptr<ClipItem> item);
    // A chain held by nothing else is released clip by clip, not by one nested call per clip.
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    HostClip handle() {
        registration_.ensure(this, HandleKind::Clip, doc_);
        return reinterpret_cast<HostClip>(this);
    }

    size_t count() const { return count_; }
    // The item set `index`-th (0: the first), found in steps logarithmic in the count.
    ClipItem& item(size_t index) const;
    // Every item, the first set first.
    std::vector<ClipItem*> items() const;

private:
    Document& doc_;
    LazyHandleRegistration registration_;
    std::shared_ptr<Clip> before_;
    // An earlier clip in the chain, chosen so that any earlier one is reached in logarithmic
    // steps (jump pointers: each spans as far as the two spans before it together, or one clip).
    const Clip* jump_ = nullptr;
    std::shared_ptr<ClipItem> item_;
    size_t count_ = 0;
};

// What the content holds between its elements and the host keeps without making an element of
// it: a marked point (MP, DP), the BMC or BDC and the EMC of marked content nested too deep to be
// a container, or an operator kept as written: one the host does not know, and inside a BX .. EX
// section the BX and EX and every operator there that sets the graphic or text state. It is
// written back before the element it came before, after the q, cm and clips it followed.
struct MarkPoint {
    enum Kind : uint8_t {
        Point,    // MP, DP
        Begin,    // BMC, BDC
        End,      // EMC
        Operator, // kept as it was written, in `verbatim`
    };
    Kind kind = Point;
    size_t before = 0; // the index of that element; past the last: at the end
    std::string tag;
    std::string propertiesName;   // DP or BDC with a named resource
    std::string inlineProperties; // DP or BDC with an inline dictionary, as written
    // An operator kept as it was written, operands first.
    std::string verbatim;
    // Begin and Operator: the q, cm and clip steps in effect where the sequence begins or the
    // operator stood.
    ContextChain context;
    // Operator: the graphic state it ran under; whether it is one the host knows, which changes
    // the state (it is then written inside a q .. Q of its own, with those kept next to it, so
    // that what it sets reaches no element); whether it came right after the kept operator
    // before it, so that the two are written together; the resources its operands name, by
    // category.
    SharedGraphicState state;
    bool setsState = false;
    bool joined = false;
    std::vector<std::pair<std::string, std::string>> resources;
};

// The clip and the optional content an element is drawn under. Elements drawn one after another
// mostly share both, so they share one record rather than each keep the two.
struct ClipAndLayer {
    std::shared_ptr<Clip> clip; // null: no clip
    QPDFObjectHandle layer;     // the optional-content group or membership, or null
    // The record of no clip and no layer, which every element starts with.
    static const std::shared_ptr<const ClipAndLayer>& none();
};

// The handle of a content or element: the address of its mark in the tree that holds it.
void* treeHandle(uint8_t* mark);

class Content {
public:
    explicit Content(Document& doc) : doc_(doc) {}
    ~Content() { releaseTreeHandle(slot_, this); }
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;
    HostContent handle() { return static_cast<HostContent>(treeHandle(slot_)); }
    Document& document() { return doc_; }

    std::vector<std::shared_ptr<Element>> elements;
    // The resource dictionary names are looked up in (and written into).
    QPDFObjectHandle resources;
    // Some element (here or nested below, forms excepted) changed since the last write.
    bool changed = false;

    // What the content holds between its elements, in content order.
    const std::vector<MarkPoint>& markPoints() const {
        static const std::vector<MarkPoint> none;
        return extras_ ? extras_->markPoints : none;
    }
    // The points to add to or change: a list that has none gets its extras.
    std::vector<MarkPoint>& editMarkPoints() { return extras().markPoints; }
    // The list holds a copy of these points from now on.
    void setMarkPoints(const std::vector<MarkPoint>& points) {
        if (extras_ || !points.empty())
            extras().markPoints = points;
    }
    // Problems met while parsing, as qpdf words its warnings.
    const std::vector<std::string>& warnings() const {
        static const std::vector<std::string> none;
        return extras_ ? extras_->warnings : none;
    }
    // The warnings to add to: a list that has none gets its extras.
    std::vector<std::string>& editWarnings() { return extras().warnings; }
    // The list is read: its growth slack would be kept as long as the document is open.
    void shrinkToFit() {
        elements.shrink_to_fit();
        if (extras_)
            extras_->markPoints.shrink_to_fit();
    }

    // A page's list is read from its content only as far as its elements are asked for: until
    // complete, `readMore` reads on until the list holds the count given, or to the end.
    void readLazily(std::function<void(size_t count)> readMore) {
        extras().complete = false;
        extras_->readMore = std::move(readMore);
    }
    bool complete() const { return !extras_ || extras_->complete; }
    // The reading reached the end of the content.
    void readingDone() {
        if (extras_)
            extras_->complete = true;
    }
    // The list holds element `index` when the content has one.
    void readTo(size_t count) {
        if (!complete() && elements.size() < count)
            extras_->readMore(count);
    }
    // The whole list: its count, a commit and an edit need it.
    void readAll() {
        if (!complete())
            extras_->readMore(SIZE_MAX);
    }

private:
    // What only some lists keep: a container's list seldom has any of it, and costs a pointer
    // for it until it does (a page may hold any number of containers).
    struct Extras {
        std::vector<MarkPoint> markPoints;
        std::vector<std::string> warnings;
        bool complete = true;
        std::function<void(size_t count)> readMore;
    };
    Extras& extras() {
        if (!extras_)
            extras_ = std::make_unique<Extras>();
        return *extras_;
    }

    friend class TreeHandles;
    Document& doc_;
    uint8_t* slot_ = nullptr;        // the mark of its handle
    std::unique_ptr<Extras> extras_; // null until the list has one of its members
};

class Element {
public:
    // A new element of the type, with the empty parts of its type.
    static std::shared_ptr<Element> make(Document& doc, HostElementType type);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    HostElement handle() { return static_cast<HostElement>(treeHandle(slot_)); }
    Document& document() { return doc_; }

    HostElementType type;
    SharedGraphicState state;
    Box box;
    ContextChain context; // the q, cm and clip steps in effect; null: none

    // The clip in effect; null: no clip.
    const std::shared_ptr<Clip>& clip() const { return clipAndLayer_->clip; }
    // The optional-content group or membership, or null.
    const QPDFObjectHandle& layer() const { return clipAndLayer_->layer; }
    // Drawn under a record other elements may share.
    void setClipAndLayer(std::shared_ptr<const ClipAndLayer> record) {
        clipAndLayer_ = std::move(record);
    }
    void setLayer(QPDFObjectHandle layer) {
        clipAndLayer_ = std::make_shared<const ClipAndLayer>(
            ClipAndLayer{clipAndLayer_->clip, std::move(layer)});
    }

    // The content's matrix at the element (forms: "Matrix" times it).
    Matrix matrix() const;
    // The content's matrix at the element, which a form's Do is drawn with.
    Matrix placement() const;

    // The parts of the element's type. Asked of an element of another type, they answer an
    // empty part (no runs, no path, no object) that is not kept.
    std::vector<TextRun>& runs() { return part<TextParts>(HostElementText).runs; }
    bool& textFromBT() { return part<TextParts>(HostElementText).fromBT; }
    Path& path() { return part<PathParts>(HostElementPath).path; }
    uint32_t& paintOp() { return part<PathParts>(HostElementPath).paintOp; }
    ObjectParts& objectParts();
    FormParts& formParts() { return part<FormParts>(HostElementForm); }
    std::string& resourceName() { return objectParts().resourceName; }
    QPDFObjectHandle& object() { return objectParts().object; }
    // Inline image: null for an XObject.
    InlineImage* inlineImage() { return objectParts().inlineImage.get(); }
    std::shared_ptr<ColorSpaceObj>& imageSpace() { return objectParts().imageSpace; }
    ContainerParts& containerParts();
    std::string& tag() { return containerParts().tag; }
    // The properties' resource name; empty for an inline dictionary or none.
    const std::string& propertiesName();
    // The inline dictionary as written; empty for a named one or none.
    const std::string& inlineProperties();
    void setPropertiesName(std::string name);
    void setInlineProperties(std::string text);
    std::shared_ptr<Content>& children() { return containerParts().children; }
    // The property dictionary: the named resource, or the inline one parsed (null for BMC).
    QPDFObjectHandle& propertiesObject();
    // The inline dictionary as it is to be written: its text unless a caller changed it.
    std::string inlinePropertiesText();
    // The inline dictionary's index in the document's Cos table, 0 if never parsed.
    uint32_t parsedPropertiesIndex();

private:
    template <class T> T& part(HostElementType wanted) {
        if (type == wanted)
            return static_cast<T&>(*parts_);
        static thread_local T empty;
        empty = T{};
        return empty;
    }

protected:
    Element(Document& doc, HostElementType type, ElementParts* parts);

private:
    friend class TreeHandles;
    std::shared_ptr<const ClipAndLayer> clipAndLayer_ = ClipAndLayer::none();
    ElementParts* parts_; // allocated with the element, see make()
    Document& doc_;
    uint8_t* slot_ = nullptr; // the mark of its handle
};

} // namespace host
