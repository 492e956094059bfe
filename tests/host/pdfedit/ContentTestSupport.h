// What the content-model tests share: the content fixture opened in the host, page contents
// acquired through the tables, and readings of boxes and states in plain numbers.
#pragma once

#include "DocumentTestSupport.h"

#include "ContentFixtures.h"
#include "ContentOperators.h"

#include <string>
#include <vector>

struct Rect {
    double left, bottom, right, top;
};

class ContentTest : public DocumentTest {
protected:
    // Writes the pages (the standard content pages by default) and opens the file.
    host::Document&
    openContent(const std::vector<fixtures::ContentPage>& pages = fixtures::contentPages());
    // The index of a standard content page by name.
    static int pageIndex(const std::string& name);
    // Acquires the page and its content; both stay acquired.
    HostContent acquire(host::Document& doc, int page);
    HostElement at(HostContent content, int index) {
        return HostPDFEditReadGetElement(content, index);
    }
    std::vector<int32_t> types(HostContent content);
    // A file saved after committing every page of the document unchanged.
    std::string commitAllAndSave(host::Document& doc, const std::string& name);
};

Rect boxOf(HostElement element);
Rect fromFixed(const HostFixedRect& r);
HostGraphicState graphicStateOf(HostElement element);
// The page's content streams, decoded and joined.
std::string pageBytes(HostPage page);
double fixed(HostFixed value);

#define EXPECT_RECT_NEAR(actual, l, b, r, t, tolerance)                                            \
    do {                                                                                           \
        const Rect rect_ = (actual);                                                               \
        EXPECT_NEAR(rect_.left, (l), (tolerance));                                                 \
        EXPECT_NEAR(rect_.bottom, (b), (tolerance));                                               \
        EXPECT_NEAR(rect_.right, (r), (tolerance));                                                \
        EXPECT_NEAR(rect_.top, (t), (tolerance));                                                  \
    } while (0)
