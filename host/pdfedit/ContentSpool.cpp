/*
 * Keeps the compressed bytes of new content streams in a temporary file rather than in memory.
 * newStream deflates the bytes, appends them at end_, records the stream's object and generation
 * with its offset and length in the sorted spans_, and makes the spool the stream's data provider.
 * provideStreamData later finds that span and replays the bytes into qpdf's pipeline. When there
 * is no file or a write fails, the stream takes the compressed bytes directly.
 */
#include "pdfedit/ContentSpool.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

// finish() flushes deflate's last block into the sink; without it `out` would lack the stream's
// end.
std::string compressed(const std::string& bytes) {
    std::string out;
    Pl_String sink("compressed content", nullptr, out);
    Pl_Flate deflate("content deflate", &sink, Pl_Flate::a_deflate);
    deflate.writeString(bytes);
    deflate.finish();
    return out;
}

} // namespace

bool ContentSpool::before(const Span& span, const QPDFObjGen& og) {
    return span.stream < og;
}

// One name and one null for every stream: neither can change, and a long rewrite would otherwise
// keep a pair of its own for each page.
ContentSpool::ContentSpool()
    : file_(std::tmpfile()), filter_(QPDFObjectHandle::newName("/FlateDecode")),
      noParameters_(QPDFObjectHandle::newNull()) {}

ContentSpool::~ContentSpool() {
    if (file_ != nullptr)
        std::fclose(file_);
}

QPDFObjectHandle ContentSpool::newStream(QPDF& qpdf, const std::string& bytes) {
    const std::string data = compressed(bytes);
    QPDFObjectHandle stream = qpdf.newStream();
    // The seek to end_ is needed because provideStreamData moves the file position when it reads
    // back; the flush lets that later read see these bytes.
    const bool spooled = file_ != nullptr && std::fseek(file_, end_, SEEK_SET) == 0 &&
                         std::fwrite(data.data(), 1, data.size(), file_) == data.size() &&
                         std::fflush(file_) == 0;
    if (!spooled) {
        stream.replaceStreamData(data, filter_, noParameters_);
        return stream;
    }
    const QPDFObjGen og = stream.getObjGen();
    // A span already recorded for the same object and generation is overwritten, so spans_ stays
    // sorted with one span per stream.
    auto at = std::lower_bound(spans_.begin(), spans_.end(), og, before);
    if (at != spans_.end() && at->stream == og)
        *at = Span{og, end_, data.size()};
    else
        spans_.insert(at, Span{og, end_, data.size()});
    end_ += static_cast<long>(data.size());
    // shared_from_this needs the spool to be owned by a shared_ptr; the stream then keeps the
    // spool, and so the file, alive.
    stream.replaceStreamData(shared_from_this(), filter_, noParameters_);
    return stream;
}

void ContentSpool::provideStreamData(QPDFObjGen const& og, Pipeline* pipeline) {
    auto found = std::lower_bound(spans_.begin(), spans_.end(), og, before);
    if (found == spans_.end() || found->stream != og)
        throw std::runtime_error("no written content for stream " + og.unparse(' '));
    std::vector<unsigned char> buffer(found->length);
    if (std::fseek(file_, found->offset, SEEK_SET) != 0 ||
        std::fread(buffer.data(), 1, buffer.size(), file_) != buffer.size())
        throw std::runtime_error("cannot read back the written content of stream " +
                                 og.unparse(' '));
    pipeline->write(buffer.data(), buffer.size());
    pipeline->finish();
}

} // namespace host
