/*
 * Sets up and reads page content for the content-model tests. Fixture pages are written to a file
 * and opened through host::documents(). Content is acquired and read through the Host* functions.
 * Fixed values are 16.16, so each is divided by 65536. pageBytes reads a page's streams through
 * qpdf, bypassing the host's own reading.
 */
#include "ContentTestSupport.h"

#include "document/Pages.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

host::Document& ContentTest::openContent(const std::vector<fixtures::ContentPage>& pages) {
    const std::string path = pathOf("content.pdf");
    fixtures::writeContentPages(path, pages);
    return host::documents().open(path);
}

int ContentTest::pageIndex(const std::string& name) {
    const auto& pages = fixtures::contentPages();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].name == name)
            return static_cast<int>(i);
    // An unknown name records a non-fatal failure and returns page 0, so the test keeps running on
    // the first page instead of an out-of-range index.
    ADD_FAILURE() << "no content page " << name;
    return 0;
}

HostContent ContentTest::acquire(host::Document& doc, int page) {
    // The page is not released here, so it stays acquired for as long as its content is used.
    HostPage handle = HostPDModelAcquirePage(doc.handle(), page);
    return HostPagePDEContentAcquire(handle, 1);
}

std::vector<int32_t> ContentTest::types(HostContent content) {
    std::vector<int32_t> out;
    for (int i = 0; i < HostPDFEditReadGetElementCount(content); ++i)
        out.push_back(HostPDFEditReadGetElementType(at(content, i)));
    return out;
}

std::string ContentTest::commitAllAndSave(host::Document& doc, const std::string& name) {
    for (int i = 0; i < HostPDModelGetPageCount(doc.handle()); ++i) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), i);
        // Each page is acquired, committed and released in that order, so every content count
        // returns to where it stood before the loop.
        HostPagePDEContentAcquire(page, 1);
        HostPagePDEContentCommit(page, 1);
        HostPagePDEContentRelease(page, 1);
        HostPDModelReleasePage(page);
    }
    return saveCopy(doc, name);
}

double fixed(HostFixed value) {
    // For example, 7 << 16 = 458752 gives 7.0 and 32768 gives 0.5.
    return value / 65536.0;
}

Rect fromFixed(const HostFixedRect& r) {
    return {fixed(r.left), fixed(r.bottom), fixed(r.right), fixed(r.top)};
}

Rect boxOf(HostElement element) {
    HostFixedRect r{};
    HostPDFEditReadGetElementBBox(element, &r);
    return fromFixed(r);
}

HostGraphicState graphicStateOf(HostElement element) {
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(element, &state, HostGraphicStateSize);
    return state;
}

std::string pageBytes(HostPage page) {
    std::string bytes;
    for (QPDFObjectHandle stream :
         QPDFPageObjectHelper(host::pageOf(page).dict()).getPageContents()) {
        std::shared_ptr<Buffer> data = stream.getStreamData();
        // getStreamData gives the filter-decoded bytes, and the streams are appended with no
        // separator between them.
        bytes.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    return bytes;
}
