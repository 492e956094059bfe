/*
 * Geometry and lifetime helpers for the element tree. treeHandle marks a tree's slot as given.
 * pathBox and transformPath map paths by a matrix, expanding rectangles to their corners.
 * ClipItem::contains tests a point against a clip by flattening curves into chords. ContextStep
 * and Clip chains share their earlier links, release long chains without deep recursion, and Clip
 * finds any earlier item through jump pointers.
 */
#include "pdfedit/ContentTree.h"

#include <cmath>
#include <stdexcept>

namespace host {

// Sets the Given bit in the mark and answers the mark's address as the handle.
void* treeHandle(uint8_t* mark) {
    // Every content and element is built inside a tree, which gives it its mark.
    if (mark == nullptr)
        throw std::logic_error("content model: an object outside any tree has no handle");
    *mark |= slot::Given;
    return mark;
}

Box pathBox(const Path& path, const Matrix& m) {
    Box box;
    for (const PathSegment& segment : path) {
        // A rectangle is kept as a corner and a size. All four corners are mapped because a
        // rotating or skewing matrix may carry any of them to an extreme.
        if (segment.op == 'r' && segment.points.size() == 2) {
            const Point corner = segment.points[0];
            const Point size = segment.points[1];
            box.add(m.apply(corner));
            box.add(m.apply({corner.x + size.x, corner.y}));
            box.add(m.apply({corner.x, corner.y + size.y}));
            box.add(m.apply({corner.x + size.x, corner.y + size.y}));
            continue;
        }
        for (const Point& p : segment.points)
            box.add(m.apply(p));
    }
    return box;
}

Path transformPath(const Path& path, const Matrix& m) {
    Path out;
    out.reserve(path.size());
    for (const PathSegment& segment : path) {
        if (segment.op == 'r' && segment.points.size() == 2) {
            const Point c = segment.points[0];
            const Point s = segment.points[1];
            // The rectangle's corners go counterclockwise from (x, y) for a positive size, then
            // the path is closed.
            out.push_back({'m', {m.apply(c)}});
            out.push_back({'l', {m.apply({c.x + s.x, c.y})}});
            out.push_back({'l', {m.apply({c.x + s.x, c.y + s.y})}});
            out.push_back({'l', {m.apply({c.x, c.y + s.y})}});
            out.push_back({'h', {}});
            continue;
        }
        PathSegment mapped{segment.op, {}};
        for (const Point& p : segment.points)
            mapped.points.push_back(m.apply(p));
        out.push_back(std::move(mapped));
    }
    return out;
}

namespace {

// Curves flattened into a few chords each: enough for a hit test.
std::vector<std::vector<Point>> flatten(const Path& path) {
    std::vector<std::vector<Point>> polygons;
    Point current;
    Point start;
    // Each Bézier becomes 16 chords at t = 1/16 … 1, starting from the current point.
    auto bezier = [&](Point p1, Point p2, Point p3) {
        const Point p0 = current;
        for (int i = 1; i <= 16; ++i) {
            const double t = i / 16.0, u = 1 - t;
            polygons.back().push_back(
                {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                 u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y +
                     t * t * t * p3.y});
        }
        current = p3;
    };
    // Mapped with the identity, rectangles arrive as m/l/h, so no 're' case is needed here.
    for (const PathSegment& s : transformPath(path, Matrix{})) {
        const auto& p = s.points;
        switch (s.op) {
        case 'm':
            polygons.push_back({p[0]});
            current = start = p[0];
            break;
        case 'l':
            // A segment with no preceding m starts a polygon at the current point.
            if (polygons.empty())
                polygons.push_back({current});
            polygons.back().push_back(p[0]);
            current = p[0];
            break;
        case 'c':
            if (polygons.empty())
                polygons.push_back({current});
            bezier(p[0], p[1], p[2]);
            break;
        case 'v':
            if (polygons.empty())
                polygons.push_back({current});
            // For 'v' the first control point is the current point; for 'y' the second equals the
            // end point.
            bezier(current, p[0], p[1]);
            break;
        case 'y':
            if (polygons.empty())
                polygons.push_back({current});
            bezier(p[0], p[1], p[1]);
            break;
        // 'h' adds no edge: contains() closes every polygon by joining its last point to its
        // first.
        case 'h':
            current = start;
            break;
        default:
            break;
        }
    }
    return polygons;
}

} // namespace

const std::shared_ptr<const ClipAndLayer>& ClipAndLayer::none() {
    // A single shared record with no clip and no layer.
    static const std::shared_ptr<const ClipAndLayer> record = std::make_shared<ClipAndLayer>();
    return record;
}

const Matrix ContextStep::identity{};

ContextStep::~ContextStep() {
    std::shared_ptr<const ContextStep> next = std::move(parent);
    // Steps are made by ContextSteps::make, never as const objects: unlinking them is sound.
    while (next && next.use_count() == 1)
        next = std::move(const_cast<ContextStep&>(*next).parent);
}

bool leadsTo(const ContextStep* ancestor, const ContextStep* step) {
    if (ancestor == nullptr)
        return true;
    // Depth counts steps from the start, so climbing to the ancestor's depth lands on it exactly
    // when it lies on the chain. For ancestor depth 2 and step depth 5, three parents are climbed.
    while (step != nullptr && step->depth > ancestor->depth)
        step = step->parent.get();
    return step == ancestor;
}

namespace {

size_t countOf(const Clip* clip) {
    return clip ? clip->count() : 0;
}

} // namespace

Clip::Clip(Document& doc, std::shared_ptr<Clip> before, std::shared_ptr<ClipItem> item)
    : doc_(doc), before_(std::move(before)), item_(std::move(item)) {
    // The jump defaults to the clip before. It goes further, to that clip's jump's jump, when the
    // two spans before are equal. For count 3, the clip before (count 2) jumps to count 1, and
    // both spans are 1, so count 3 jumps where count 1 does: none.
    count_ = countOf(before_.get()) + 1;
    jump_ = before_.get();
    if (before_ && before_->jump_) {
        const Clip* span = before_->jump_;
        if (before_->count_ - span->count_ == span->count_ - countOf(span->jump_))
            jump_ = span->jump_;
    }
}

Clip::~Clip() {
    std::shared_ptr<Clip> next = std::move(before_);
    while (next && next.use_count() == 1)
        next = std::move(next->before_);
}

ClipItem& Clip::item(size_t index) const {
    // The clip whose count is index + 1 holds the item as its last.
    const size_t wanted = index + 1;
    const Clip* clip = this;
    // Takes the jump when it does not pass the wanted count, else one step back; it stops at the
    // clip whose count equals index + 1.
    while (clip->count_ > wanted)
        clip = countOf(clip->jump_) >= wanted ? clip->jump_ : clip->before_.get();
    return *clip->item_;
}

std::vector<ClipItem*> Clip::items() const {
    std::vector<ClipItem*> out(count_);
    size_t i = count_;
    // The chain runs newest first, so the vector is filled from its end.
    for (const Clip* clip = this; clip != nullptr; clip = clip->before_.get())
        out[--i] = clip->item_.get();
    return out;
}

bool ClipItem::contains(double x, double y) const {
    if (isText()) {
        for (const TextRun& run : textRuns)
            if (run.box.contains(x, y))
                return true;
        return false;
    }
    int winding = 0;
    int crossings = 0;
    for (const auto& polygon : flatten(path)) {
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % n];
            // A ray to +x is crossed by an edge only when its ends lie on opposite sides of y. The
            // half-open test skips horizontal edges and counts a shared vertex once.
            if ((a.y <= y) == (b.y <= y))
                continue;
            const double xCross = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (xCross > x) {
                ++crossings;
                winding += b.y > a.y ? 1 : -1;
            }
        }
    }
    // Two nested squares drawn the same way give 2 crossings and winding 2 for a point inside
    // both: inside under nonzero, outside under even-odd.
    return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

} // namespace host
