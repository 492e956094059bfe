// The bytes of a content: one stream, or the streams of an array joined by a newline (so an
// operator split across two streams reads as one). A stream that fails to decode is left out
// and reported; the others still count.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <vector>

namespace host {

std::string readContentStreams(QPDFObjectHandle contents, const std::string& where,
                               std::vector<std::string>& warnings);

} // namespace host
