// What drawing a form writes into a view's drawing log: its decoded content, and its dictionary
// and resources as text. A plug-in draws the same kept form at every pass; the texts are kept
// with the form and written again only when something they show has changed since.
#pragma once

#include "cos/CosStore.h"

#include <qpdf/QPDFObjectHandle.hh>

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

private:
    struct Kept {
        QPDFObjectHandle form;
        // The objects the texts show inline, held so that their addresses name them.
        std::vector<QPDFObjectHandle> parts;
        bool stale = false;
        FormText text;
    };
    // Marks stale the texts that show an object the store logged a change of.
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
