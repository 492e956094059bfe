// What an element keeps beyond the record every element has, one kind of part per element type,
// so that an element costs only what its type needs.
#pragma once

#include "pdfedit/ContentObjects.h"
#include "pdfedit/Geometry.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Content;

// The points of one path operator, three at most (c), kept in the segment itself: a path is
// one allocation however many segments it has.
class SegmentPoints {
public:
    SegmentPoints() = default;
    SegmentPoints(std::initializer_list<Point> points) {
        for (const Point& p : points)
            push_back(p);
    }
    // A fourth point is dropped: no operator has one.
    void push_back(const Point& p) {
        if (count_ < Capacity)
            points_[count_++] = p;
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Point& operator[](size_t i) const { return points_[i]; }
    const Point* begin() const { return points_; }
    const Point* end() const { return points_ + count_; }

private:
    static constexpr uint8_t Capacity = 3;
    Point points_[Capacity];
    uint8_t count_ = 0; // last, so that the bytes after it can hold the segment's operator
};

// One path construction operator: 'm', 'l', 'c', 'v', 'y', 'h' or 'r' (re: corner, size).
struct PathSegment {
    PathSegment() = default;
    PathSegment(char op, SegmentPoints points) : points(points), op(op) {}
    // The operator sits in the padding after the points' count: a segment takes 56 bytes, and
    // a path of one segment fits a small allocation (most paths are one re).
    [[no_unique_address]] SegmentPoints points;
    char op = 0;
};
static_assert(sizeof(PathSegment) == 56, "a segment's operator shares the word of its count");
using Path = std::vector<PathSegment>;

// Kept in the element's own allocation, destroyed with it as the type they are.
struct ElementParts {};

struct PathParts : ElementParts {
    Path path;
    uint32_t paintOp = 0;
};

// An inline image: the dictionary entries as written, and the data with its final blank.
struct InlineImage {
    std::vector<QPDFObjectHandle> entries;
    std::string data;
    QPDFObjectHandle dict; // the same entries as a dictionary, abbreviations kept
};

// Image, form and shading: the resource name and object ("XObject" or "Shading").
struct ObjectParts : ElementParts {
    std::string resourceName;
    QPDFObjectHandle object;
    std::unique_ptr<InlineImage> inlineImage;
    std::shared_ptr<ColorSpaceObj> imageSpace;
};

// A form's matrices come from its "Matrix" and the steps it is drawn under, not kept here.
struct FormParts : ObjectParts {};

// Container and group.
struct ContainerParts : ElementParts {
    std::string tag;
    // The properties' resource name when `named`, otherwise the inline dictionary as written
    // (parsed when first asked for); empty for none. A marked sequence has one or the other.
    std::string propertiesText;
    QPDFObjectHandle properties; // the named resource
    std::shared_ptr<Content> children;
    // The inline dictionary's index in the document's Cos table, which keeps its parse; 0
    // until first asked for.
    uint32_t parsedText = 0;
    bool named = false;
};

} // namespace host
