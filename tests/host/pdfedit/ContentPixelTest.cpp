// Regenerated content draws what the original drew: both rendered with pdftoppm, compared
// pixel by pixel, on every content fixture page.
#include "ContentTestSupport.h"
#include "PixelCompare.h"

namespace {

class ContentPixels : public ContentTest {
protected:
    void expectSameDrawing(const std::string& original, const std::string& regenerated) {
        const int pages = static_cast<int>(fixtures::contentPages().size());
        for (int page = 0; page < pages; ++page) {
            std::string error;
            const Raster before = renderPage(original, page, 50, error);
            const Raster after = renderPage(regenerated, page, 50, error);
            ASSERT_TRUE(error.empty()) << error;
            // Edges may round differently where a path went through other matrices; anything
            // drawn differently changes far more than this share.
            EXPECT_LT(differingShare(before, after, 48), 0.002)
                << "page " << fixtures::contentPages()[static_cast<size_t>(page)].name;
        }
    }
};

TEST_F(ContentPixels, EveryPageCommittedUnchangedDrawsTheSame) {
    host::Document& doc = openContent();
    const std::string saved = commitAllAndSave(doc, "regenerated.pdf");
    expectSameDrawing(pathOf("content.pdf"), saved);
    EXPECT_EQ(qpdfCheckProblems(saved), "");
}

// Matrices, line moves and run advances as a renderer computes them from the operators: the
// regenerated pages must give the very same pixels, not nearly the same.
TEST_F(ContentPixels, PlacementByOperatorOrderDrawsIdentically) {
    host::Document& doc = openContent(fixtures::placementPages());
    const std::string saved = commitAllAndSave(doc, "placement.pdf");
    std::string error;
    for (const int dpi : {40, 72}) {
        const std::vector<Raster> before = renderAllPages(pathOf("content.pdf"), dpi, error);
        const std::vector<Raster> after = renderAllPages(saved, dpi, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_EQ(before.size(), fixtures::placementPages().size());
        ASSERT_EQ(after.size(), before.size());
        for (size_t page = 0; page < before.size(); ++page)
            EXPECT_EQ(differingShare(before[page], after[page], 0), 0.0)
                << "page " << fixtures::placementPages()[page].name << " at " << dpi << " dpi";
    }
}

TEST_F(ContentPixels, RecordsWrittenBackAndFormsRewrittenDrawTheSame) {
    host::Document& doc = openContent();
    for (int page = 0; page < HostPDModelGetPageCount(doc.handle()); ++page) {
        HostContent content = acquire(doc, page);
        std::vector<HostContent> lists{content};
        while (!lists.empty()) {
            HostContent list = lists.back();
            lists.pop_back();
            for (int i = 0; i < HostPDFEditReadGetElementCount(list); ++i) {
                HostElement e = at(list, i);
                const int32_t type = HostPDFEditReadGetElementType(e);
                if (type == 12) {
                    lists.push_back(HostPDFEditReadGetContainerContent(e));
                    continue;
                }
                const HostGraphicState s = graphicStateOf(e);
                HostPDFEditWriteSetGraphicState(e, &s, HostGraphicStateSize);
                if (type == 4) {
                    HostContent form = HostPDFEditWriteGetFormContent(e);
                    lists.push_back(form);
                    HostPDFEditWriteSetFormContent(e, form);
                }
            }
        }
    }
    const std::string saved = commitAllAndSave(doc, "rewritten.pdf");
    expectSameDrawing(pathOf("content.pdf"), saved);
}

} // namespace
