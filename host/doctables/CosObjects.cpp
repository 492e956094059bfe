#include "doctables/CosObjects.h"

#include "core/Errors.h"
#include "document/Documents.h"

#include <charconv>
#include <cmath>

namespace host {

CosRef cosRef(HostCosObj obj) {
    CosRef ref;
    // A null object is made only for the null handle: every other reading fills it in.
    if (isNullHandle(obj)) {
        ref.object = QPDFObjectHandle::newNull();
        return ref;
    }
    Document& doc = documents().fromTag(obj.word1);
    ref.doc = &doc;
    ref.id = obj.word0;
    ref.object = doc.cos().object(obj.word0);
    return ref;
}

HostCosObj cosHandle(Document& doc, QPDFObjectHandle object) {
    return doc.cos().handleOf(std::move(object));
}

QPDFObjectHandle valueFor(Document& doc, HostCosObj value) {
    CosRef ref = cosRef(value);
    if (ref.doc != nullptr && ref.doc != &doc)
        raise(BadParameter);
    return ref.object;
}

QPDFObjectHandle makeReal(float value) {
    if (!std::isfinite(value))
        raise(BadParameter);
    char text[64];
    // PDF has no exponent notation; fixed notation at the shortest round-trip length.
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        raise(BadParameter);
    std::string digits(text, end);
    // Keep it a real when read back, not an integer.
    if (digits.find('.') == std::string::npos)
        digits += ".0";
    return QPDFObjectHandle::newReal(digits);
}

} // namespace host
