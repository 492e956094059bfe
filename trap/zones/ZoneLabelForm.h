// A zone's marker and label as a form XObject in the document's object store. The form is kept
// with its zone and drawn again as it is while the zone, its label, its colours, the zoom and the
// visible area give the same content and box; it is made again when they change and freed when
// the zone goes. A view redrawn for every zone added therefore makes no object for a zone that
// already has its form.
#pragma once

#include "host/Host.h"

#include <string>
#include <vector>

// Everything a zone's form content and box are made from: the same inputs make the same form,
// so a redraw compares them instead of writing the content again.
struct ZoneLabelInputs {
    float left = 0, top = 0, right = 0, bottom = 0; // the zone
    float zoom = 0;
    float apLeft = 0, apTop = 0, apRight = 0, apBottom = 0; // the visible area
    uint32_t color = 0;
    uint16_t page = 0, number = 0, global = 0, selected = 0, enabled = 0, fill = 0;
    int32_t fillPercent = 0;
    bool operator==(const ZoneLabelInputs&) const = default;
};

class ZoneLabelForm {
public:
    ZoneLabelForm() = default;
    ~ZoneLabelForm() { Free(); }
    ZoneLabelForm(const ZoneLabelForm&) = delete;
    ZoneLabelForm& operator=(const ZoneLabelForm&) = delete;

    // Draws the kept form when it was made from the same inputs; answers whether it did.
    bool DrawKept(HostPageView view, const ZoneLabelInputs& inputs);
    // Draws the content as a form over the box (page space) of the view, made first when the
    // kept form shows something else; the inputs are what the content was made from.
    void Draw(HostPageView view, const std::string& content, uint16_t selected,
              const HostFixedRect& box, const ZoneLabelInputs& inputs);
    // Frees the form and its indirect objects, leaving the document's modified flag as it was;
    // nothing when the document has closed already.
    void Free();

private:
    void Build(HostCosDocument cos, const std::string& content, uint16_t selected,
               const HostFixedRect& box);

    HostDocument document_ = nullptr;
    ZoneLabelInputs inputs_;
    std::string content_;
    HostFixedRect box_{};
    uint16_t selected_ = 0;
    int32_t fillPercent_ = -1;
    HostCosObj form_{0, 0};
    // The indirect objects the form refers to: freeing the form leaves them.
    std::vector<HostCosObj> indirect_;
};
