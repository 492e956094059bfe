// The "ASExtra" table: text objects.
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/TableInstances.h"
#include "core/TextObjects.h"

#include <string>

namespace host {
namespace {

// Null raises BadParameter; otherwise the bytes up to the first NUL are copied into the string.
std::string bytesOf(const char* text) {
    if (text == nullptr)
        raise(BadParameter);
    return text;
}

// The encoding is ignored, and the bytes are stored as given; the setters below likewise ignore
// their script or encoding.
HostText TextFromString(const char* text, int32_t /*encoding*/) {
    // Each entry first calls faults().enter with its own name, before touching any text object.
    faults().enter("HostASExtraTextFromString");
    return textObjects().make(bytesOf(text));
}

HostText TextNew() {
    faults().enter("HostASExtraTextNew");
    return textObjects().make({});
}

void TextSetScriptString(HostText text, const char* string, int32_t /*script*/) {
    faults().enter("HostASExtraTextSetScriptString");
    textObjects().set(text, bytesOf(string));
}

void TextSetEncodedString(HostText text, const char* bytes, int32_t /*encoding*/) {
    faults().enter("HostASExtraTextSetEncodedString");
    textObjects().set(text, bytesOf(bytes));
}

void TextDestroy(HostText text) {
    faults().enter("HostASExtraTextDestroy");
    textObjects().destroy(text);
}

// Byte-exact, bytes compared as unsigned, so GBK text orders after ASCII.
int32_t TextCompare(HostText a, HostText b) {
    faults().enter("HostASExtraTextCompare");
    // The comparison is reduced to -1, 0 or 1; e.g. "ab" against "abc" gives -1.
    const int order = textObjects().bytes(a).compare(textObjects().bytes(b));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

HostASExtraTable& asExtraTable() {
    // Built once on first use, so every caller gets the same table.
    static HostASExtraTable table{
        .TextFromString = TextFromString,
        .TextNew = TextNew,
        .TextSetScriptString = TextSetScriptString,
        .TextSetEncodedString = TextSetEncodedString,
        .TextDestroy = TextDestroy,
        .TextCompare = TextCompare,
    };
    return table;
}

} // namespace host
