#include "pdfedit/ContentStreams.h"

namespace host {
namespace {

std::string describe(QPDFObjectHandle stream) {
    return stream.isIndirect() ? "stream " + stream.getObjGen().unparse(' ') : "a direct stream";
}

void append(QPDFObjectHandle stream, const std::string& where, std::string& bytes,
            std::vector<std::string>& warnings) {
    if (!stream.isStream()) {
        warnings.push_back(where + ": a content entry is not a stream (" + stream.getTypeName() +
                           "); ignored");
        return;
    }
    try {
        std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_specialized);
        // A page's bytes are kept while its list is read: the first stream, most often the
        // only one, is not followed by a doubling of the string for its final newline.
        if (bytes.empty())
            bytes.reserve(data->getSize() + 1);
        bytes.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        bytes.push_back('\n');
    } catch (const std::exception& e) {
        warnings.push_back(where + ": " + describe(stream) + " cannot be decoded (" + e.what() +
                           "); its content is left out");
    }
}

} // namespace

std::string readContentStreams(QPDFObjectHandle contents, const std::string& where,
                               std::vector<std::string>& warnings) {
    std::string bytes;
    if (contents.isArray()) {
        for (QPDFObjectHandle item : contents.aitems())
            append(item, where, bytes, warnings);
    } else if (!contents.isNull()) {
        append(contents, where, bytes, warnings);
    }
    if (bytes.capacity() > bytes.size() + bytes.size() / 4)
        bytes.shrink_to_fit();
    return bytes;
}

} // namespace host
