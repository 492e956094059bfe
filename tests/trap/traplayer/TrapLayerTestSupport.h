// Helpers of the trapping-layer tests: streams made from text.
#pragma once

#include "host/Host.h"

#include <string>

namespace traptest {

// An indirect stream of the document holding the text.
inline HostCosObj MakeTextStream(HostCosDocument cosDoc, const std::string& text) {
    HostStream source = HostAcroSupportOpenMemoryStream(text.data(), text.size());
    HostCosObj stream = HostCosMakeStream(cosDoc, 1, source, 0, 1, HostCosMakeNull(),
                                          HostCosMakeNull(), static_cast<int32_t>(text.size()));
    HostAcroSupportStreamClose(source);
    return stream;
}

} // namespace traptest
