// What drawing a form writes into a view's drawing log: its decoded content, and its dictionary
// and resources as text. A plug-in draws the same kept form at every pass; the texts are kept
// with the form and written again only when something they show has changed since. The texts
// hold none of the objects they show: a form freed, or anything it shows, goes as it would
// without them, and its texts go once its change is seen.
#pragma once

#include "cos/CosStore.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

struct FormText {
    std::string content;
    std::string dictionary;
    std::string resources;
};

class FormTexts {
public:
    // The texts of the form, a stream of the store's document. Throws what qpdf throws when the
    // form's data cannot be decoded.
    const FormText& of(CosStore& store, QPDFObjectHandle form);
    // Forms whose texts are kept.
    size_t size() const { return kept_.size(); }

private:
    struct Kept {
        // Tells whether the form is still the object at its address.
        std::weak_ptr<QPDFObject> form;
        // The addresses of the objects the texts show inline; while the form lives, each stays
        // its object's until a change of its container is logged.
        std::vector<const void*> parts;
        FormText text;
    };
    // Drops the texts that show an object the store logged a change of.
    void catchUp(CosStore& store);
    void drop(const void* form);
    void sweep();

    std::unordered_map<const void*, Kept> kept_; // by the form's address
    // The forms whose texts show an object, by the object's address.
    std::unordered_multimap<const void*, const void*> shownIn_;
    uint64_t dropped_ = 0;
    size_t sweepAt_ = 64;
};

} // namespace host
