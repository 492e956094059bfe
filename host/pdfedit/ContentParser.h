// Parses content bytes (qpdf's content tokenizer) into an element list. Graphics-state
// operators are tracked, not kept: each element gets the state, matrix, clip and layer in
// effect where it is drawn. Damaged content is read as far as it goes: the elements of its
// valid parts are built and every problem is reported as a warning.
#pragma once

#include "pdfedit/ContentTree.h"

#include <memory>
#include <string>

namespace host {

struct ContentParseInput {
    std::string bytes;
    std::string where; // "page 3", "form 12 0", used in warnings
    Box area;          // what a shading fills when nothing clips it
};

// Fills `target` (its resources already set) from the bytes; warnings go to target.warnings().
void parseContent(ContentObjects& objects, const ContentParseInput& input, Content& target);

class ContentParser;

// How many times an element's layer was looked up in the open marked content, and how many
// entries of it those lookups read, since the program started (tests count them).
struct LayerLookups {
    long lookups = 0;
    long entriesRead = 0;
};
LayerLookups layerLookups();

// Fills `target` the same way, only as far as asked: element i of the top-level list costs
// reading the content up to its end. The reader keeps what it needs to go on (the bytes, the
// graphic state, open marked content), so it must not outlive the target.
class ContentReader {
public:
    ContentReader(ContentObjects& objects, ContentParseInput input, Content& target);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    // Reads until the top-level list holds at least `count` elements, or to the end.
    void readTo(size_t count);
    bool done() const;

private:
    ContentParseInput input_;
    std::unique_ptr<ContentParser> parser_;
};

} // namespace host
