// Written content that waits for the save in a temporary file rather than in memory: each new
// stream's bytes, compressed with FlateDecode, are appended to the file and read back when the
// stream's data is asked for (by the writer at the save, or by a reader before it). A document
// rewriting every page then holds no page's content between its commit and the save.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Made with std::make_shared: the streams it gives share it with its owner.
class ContentSpool final : public QPDFObjectHandle::StreamDataProvider,
                           public std::enable_shared_from_this<ContentSpool> {
public:
    ContentSpool();
    ~ContentSpool() override;
    ContentSpool(const ContentSpool&) = delete;
    ContentSpool& operator=(const ContentSpool&) = delete;

    // A new stream of the document holding the bytes compressed with FlateDecode (the writer
    // keeps Flate data as it is). Without a temporary file, or when writing it fails, the
    // compressed bytes stay in memory.
    QPDFObjectHandle newStream(QPDF& qpdf, const std::string& bytes);

    // Throws std::runtime_error when the file cannot be read back: the save then fails.
    void provideStreamData(QPDFObjGen const& og, Pipeline* pipeline) override;

private:
    struct Span {
        QPDFObjGen stream;
        long offset;
        size_t length;
    };
    std::FILE* file_ = nullptr;
    long end_ = 0;
    // Sorted by stream, without a node of its own for each page: a new object's number is above
    // every other, so a new stream's span goes at the end.
    std::vector<Span> spans_;
    static bool before(const Span& span, const QPDFObjGen& og);
    QPDFObjectHandle filter_;
    QPDFObjectHandle noParameters_;
};

} // namespace host
