// The page-and-content guard holds one page and one content at a time: taking another gives
// back what it held before, so that no acquisition is left open with the host, and the release
// at the end gives back the rest.
#include "PageContentGuard.h"
#include "TestPlugin.h"

#include "core/TableInstances.h"
#include "document/Documents.h"
#include "document/Pages.h"
#include "loader/HostReset.h"
#include "pdfedit/ContentStore.h"

#include "Fixtures.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One thing the guard is handed: a page acquired, or the content acquired of a page.
struct Take {
    enum { Page, Content } what;
    int page;
};

struct GuardCase {
    const char* name;
    std::vector<Take> takes;
    // What stays acquired of each of the three pages before the guard's release: pages, contents.
    std::vector<int> pagesHeld;
    std::vector<int> contentsHeld;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.name;
}

const GuardCase kCases[] = {
    {"OnePageAndItsContent", {{Take::Page, 0}, {Take::Content, 0}}, {1, 0, 0}, {1, 0, 0}},
    {"ASecondPageGivesBackTheFirst", {{Take::Page, 0}, {Take::Page, 1}}, {0, 1, 0}, {0, 0, 0}},
    {"ASecondPageGivesBackTheFirstWithItsContent",
     {{Take::Page, 0}, {Take::Content, 0}, {Take::Page, 1}, {Take::Content, 1}},
     {0, 1, 0},
     {0, 1, 0}},
    {"TheSamePageTakenAgainIsHeldOnce", {{Take::Page, 2}, {Take::Page, 2}}, {0, 0, 1}, {0, 0, 0}},
    {"ASecondContentGivesBackTheFirstAndKeepsThePage",
     {{Take::Page, 1}, {Take::Content, 1}, {Take::Content, 1}},
     {0, 1, 0},
     {0, 1, 0}},
    {"AContentWithoutItsPageGoesBackWithTheNextPage",
     {{Take::Content, 0}, {Take::Page, 1}},
     {0, 1, 0},
     {0, 0, 0}},
};

class PageContentGuardTest : public SkeletonTest, public ::testing::WithParamInterface<GuardCase> {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        withTables();
        HostTables.pdModel = {&host::pdModelTable(), 0x50000};
        HostTables.pagePDEContent = {&host::pagePDEContentTable(), 0x50000};
        const std::string path = std::string(std::getenv("HALVORN_WIN32_ROOT")) + "/guarded.pdf";
        fixtures::writeTextPages(path, 3);
        doc_ = &host::documents().open(path);
    }
    // The document goes with the host's state before the test program ends.
    void TearDown() override {
        host::resetHost();
        SkeletonTest::TearDown();
    }

    host::Page& page(int index) { return doc_->pages().at(index); }
    int pageHeld(int index) { return page(index).openAcquisitions(); }
    int contentHeld(int index) {
        const host::PageContentState* state = host::contentStore(*doc_).state(page(index));
        return state == nullptr ? 0 : state->acquisitions - state->releases;
    }

    host::Document* doc_ = nullptr;
};

TEST_P(PageContentGuardTest, TakingAnotherGivesBackWhatWasHeldAndTheReleaseTheRest) {
    const GuardCase& c = GetParam();
    const HostDocument doc = doc_->handle();
    {
        PageContentGuard held;
        // Contents taken without the guard's page are of a page held here, as a view holds it.
        std::vector<HostPage> viewPages;
        for (const Take& take : c.takes) {
            if (take.what == Take::Page) {
                held.Page(HostPDModelAcquirePage(doc, take.page));
                continue;
            }
            const HostPage of = page(take.page).handle();
            if (pageHeld(take.page) == 0)
                viewPages.push_back(HostPDModelAcquirePage(doc, take.page));
            held.Content(of, HostPagePDEContentAcquire(of, 0));
        }
        for (HostPage viewPage : viewPages)
            HostPDModelReleasePage(viewPage);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(pageHeld(index), c.pagesHeld[index]) << "page " << index;
            EXPECT_EQ(contentHeld(index), c.contentsHeld[index]) << "page " << index;
        }
    }
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(pageHeld(index), 0) << "page " << index;
        EXPECT_EQ(contentHeld(index), 0) << "page " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Takes, PageContentGuardTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GuardCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
