// The walk the picking tools make over a page's content: topmost drawn element first, into
// forms (with their matrices), containers and groups, past content hidden by optional-content
// layers and past a form already on the walk's path. Each element that can be picked is handed
// to a visitor with its path.
#pragma once

#include "ObjectLocators.h"
#include "PageElementStack.h"
#include "ScreenModel.h"

// The element types a pick can name: text, path, image, shading and the other leaf kind.
inline bool IsPickableType(int32_t type) {
    return type == HostElementText || type == HostElementPath || type == HostElementImage ||
           type == HostElementLeaf || type == HostElementShading;
}

// Content in a hidden layer is passed over with all it holds. Every element is asked: the host
// gives the layer of a marked-content sequence to the elements inside it, not to the
// sequence's container.
inline bool IsHiddenByLayer(HostLayerContext layers, HostElement element) {
    return !HostPDModelIsLayerMembershipVisible(layers,
                                                HostPDFEditReadGetElementLayerMembership(element));
}

// One pickable element met by the walk: its box mapped to page space, and the matrix from the
// space of the content that holds it to page space (none at page level).
struct WalkedElement {
    HostElement element;
    int32_t type;
    HostFixedRect box;
    const HostFixedMatrix* matrix;
};

// Walks the content from its last element to its first, into the lists elements hold; the path
// holds each element's position while it is visited and the positions of the elements above
// it. Answers true as soon as the visitor does, the path then naming the element visited last;
// otherwise the path is left as it was given.
template <class Visit>
bool WalkPageElements(HostLayerContext layers, HostContent content, const HostFixedMatrix* matrix,
                      ObjectPath& path, Visit&& visit) {
    PageElementStack walk(content, matrix, path);
    while (const HostElement element = walk.Next()) {
        const int32_t type = HostPDFEditReadGetElementType(element);
        if (IsHiddenByLayer(layers, element)) {
            walk.Leave();
        } else if (IsPickableType(type)) {
            WalkedElement walked{element, type, {}, walk.Matrix()};
            HostFixedRect box{};
            HostPDFEditReadGetElementBBox(element, &box);
            walked.box = box;
            if (walked.matrix != nullptr)
                HostAcroSupportTransformRect(&walked.box, walked.matrix, &box);
            if (visit(walked))
                return true;
            walk.Leave();
        } else if (type == HostElementForm) {
            if (!walk.EnterForm(element))
                walk.Leave();
        } else if (type == HostElementContainer || type == HostElementGroup) {
            if (!walk.EnterList(InnerContentOf(element)))
                walk.Leave();
        } else {
            walk.Leave();
        }
    }
    return false;
}
