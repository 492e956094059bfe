// From a HostCosObj to its document and qpdf object, and back.
#pragma once

#include "document/Document.h"

#include <qpdf/QPDFObjectHandle.hh>

namespace host {

struct CosRef {
    Document* doc = nullptr; // null for the null object
    uint32_t id = 0;
    QPDFObjectHandle object; // a null object for the null object
};

// Raises "Bad parameter." for words the host never gave and "The object no longer exists."
// for an object freed or of a closed document.
CosRef cosRef(HostCosObj obj);
// The null object is accepted: {0, 0} always reads as null.
inline bool isNullHandle(HostCosObj obj) {
    return obj.word0 == 0 && obj.word1 == 0;
}
HostCosObj cosHandle(Document& doc, QPDFObjectHandle object);

// The value stored into a container of the document: a value of another document is refused.
QPDFObjectHandle valueFor(Document& doc, HostCosObj value);

// A real holding the float, written with the fewest digits that read back as that float.
QPDFObjectHandle makeReal(float value);

} // namespace host
