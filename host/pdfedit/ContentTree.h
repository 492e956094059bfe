// The element tree of a page or form content: ordered lists of elements (text, path, image,
// form, container, shading, group), each with the graphic state, matrix, clip and box it is
// drawn with. Built by the content parser, read and changed through the tables, written back
// by the content writer.
#pragma once

#include "pdfedit/ContentHandles.h"
#include "pdfedit/SharedGraphicState.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <memory>
#include <string>
#include <vector>

namespace host {

class Document;
class Element;

enum ElementType : int32_t {
    TextElement = 1,
    PathElement = 2,
    ImageElement = 3,
    FormElement = 4,
    ContainerElement = 12,
    ShadingElement = 16,
    GroupElement = 17,
};

// Path painting bits, as HostPDFEditReadGetPathPaintOp answers them.
enum PaintOp : uint32_t { PaintStroke = 1, PaintFill = 2, PaintEvenOddFill = 4 };

// One path construction operator: 'm', 'l', 'c', 'v', 'y', 'h' or 'r' (re: corner, size).
struct PathSegment {
    char op;
    std::vector<Point> points;
};
using Path = std::vector<PathSegment>;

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
};

// One text-showing operator, written back as Tj or TJ at its text matrix.
struct TextRun {
    TextState text;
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
    Matrix matrix; // Concat: the operands
    Matrix ctm;    // the content's matrix after this step
    Path path;     // ClipPath, in the space the path was built in
    // ClipText: every run of the text object, clipping or not, so that positions replay.
    std::vector<TextRun> runs;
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

// The clip in effect: every clipping path and text set since the content began.
class Clip {
public:
    explicit Clip(Document& doc) : doc_(doc) {}
    HostClip handle() {
        registration_.ensure(this, HandleKind::Clip, doc_);
        return reinterpret_cast<HostClip>(this);
    }
    std::vector<std::shared_ptr<ClipItem>> items;

private:
    Document& doc_;
    LazyHandleRegistration registration_;
};

class Content {
public:
    explicit Content(Document& doc) : doc_(doc) {}
    HostContent handle() {
        registration_.ensure(this, HandleKind::Content, doc_);
        return reinterpret_cast<HostContent>(this);
    }
    Document& document() { return doc_; }

    std::vector<std::shared_ptr<Element>> elements;
    // The resource dictionary names are looked up in (and written into).
    QPDFObjectHandle resources;
    // Problems met while parsing, as qpdf words its warnings.
    std::vector<std::string> warnings;
    // Some element (here or nested below, forms excepted) changed since the last write.
    bool changed = false;

private:
    Document& doc_;
    LazyHandleRegistration registration_;
};

class Element {
public:
    Element(Document& doc, ElementType type) : type(type), doc_(doc) {}
    HostElement handle() {
        registration_.ensure(this, HandleKind::Element, doc_);
        return reinterpret_cast<HostElement>(this);
    }
    Document& document() { return doc_; }

    ElementType type;
    SharedGraphicState state;
    Matrix matrix; // the content's matrix at the element (forms: "Matrix" times it)
    Box box;
    std::shared_ptr<Clip> clip; // null: no clip
    ContextChain context;       // the q, cm and clip steps in effect; null: none
    QPDFObjectHandle layer;     // the optional-content group or membership, or null

    // Text.
    std::vector<TextRun> runs;
    bool textFromBT = false; // the first run's moves start at BT (not cut off by marked content)
    // Path.
    Path path;
    uint32_t paintOp = 0;
    // Image, form, shading: the resource name and object ("XObject" or "Shading").
    std::string resourceName;
    QPDFObjectHandle object;
    // Inline image: the dictionary entries as written, and the data with its final blank.
    std::vector<QPDFObjectHandle> inlineEntries;
    std::string inlineData;
    QPDFObjectHandle inlineDict; // the same entries as a dictionary, abbreviations kept
    std::shared_ptr<ColorSpaceObj> imageSpace;
    bool imageSpaceRead = false;
    // Form: the matrix at its Do (without the form's own "Matrix").
    Matrix placement;
    // Container: its tag and property dictionary (inline, or named in "Properties").
    std::string tag;
    std::string propertiesName;
    std::string inlineProperties; // an inline dictionary as written, parsed when first asked for
    // The property dictionary: the named resource, or the inline one parsed (null for BMC).
    QPDFObjectHandle& propertiesObject() {
        if (!properties.isInitialized())
            properties = inlineProperties.empty() ? QPDFObjectHandle::newNull()
                                                  : QPDFObjectHandle::parse(inlineProperties);
        return properties;
    }
    // The inline dictionary as it is to be written: its text until someone parsed it.
    std::string inlinePropertiesText() {
        if (!properties.isInitialized())
            return inlineProperties;
        return properties.isDictionary() ? properties.unparse() : std::string();
    }
    // Container and group: the elements inside.
    std::shared_ptr<Content> children;

private:
    QPDFObjectHandle properties;
    Document& doc_;
    LazyHandleRegistration registration_;
};

} // namespace host
