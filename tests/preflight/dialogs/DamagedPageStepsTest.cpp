// "Page" mode over a document with a page whose content cannot be read: each step onto that page
// reports it, and the page shown, the index and the page the next step starts from are that
// page, so that the steps go on to its neighbours. Through the results dialog and through the
// browser window, whose buttons drive the same steps.
#include "BrowserWindowFixture.h"

#include "document/Pages.h"
#include "view/Alerts.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

namespace op = win32::op;

constexpr int kPages = 5;
const char* const kUnreadable = "Failed to parse page content!";

enum Action { First, Previous, Next, Last, GoTo };

struct Step {
    Action action;
    int page; // the page the step reaches, 0-based; also the page typed for GoTo
};

struct Case {
    const char* name;
    int damaged; // the page whose content cannot be read
    std::vector<Step> steps;
};

// Each page but the damaged one holds one object of check 4.1, at x = 100 + 50 * page.
int leftOf(int page) {
    return 100 + 50 * page;
}

fixtures::PreflightDocument documentDamagedAt(int damaged) {
    fixtures::PreflightDocument document;
    for (int page = 0; page < kPages; ++page) {
        if (page == damaged) {
            document.pages.push_back({"", false, "0 0 10 10 re f\n", "<< >>", "", "/FlateDecode"});
            continue;
        }
        document.pages.push_back(
            {"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false,
             "/HVPF << /4 [1] >> BDC " + std::to_string(leftOf(page)) + " 100 20 20 re f EMC\n"});
    }
    return document;
}

const Case kCases[] = {
    {"Middle",
     2,
     {{GoTo, 1},
      {Next, 2},
      {Next, 3},
      {Previous, 2},
      {Previous, 1},
      {GoTo, 2},
      {Previous, 1},
      {GoTo, 2},
      {Next, 3}}},
    {"First",
     0,
     {{GoTo, 1}, {Previous, 0}, {Next, 1}, {GoTo, 0}, {Next, 1}, {Last, 4}, {First, 0}, {Next, 1}}},
    {"Last",
     4,
     {{GoTo, 3},
      {Next, 4},
      {Previous, 3},
      {GoTo, 4},
      {Previous, 3},
      {First, 0},
      {Last, 4},
      {Previous, 3}}},
};

struct Way {
    const char* name;
    bool browser; // the browser window's controls instead of the results dialog's
};

const Way kWays[] = {{"Dialog", false}, {"Browser", true}};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}
void PrintTo(const Way& w, std::ostream* out) {
    *out << w.name;
}

class DamagedPageSteps : public BrowserWindowTest,
                         public testing::WithParamInterface<std::tuple<Case, Way>> {
protected:
    const Case& steps() const { return std::get<0>(GetParam()); }
    bool throughBrowser() const { return std::get<1>(GetParam()).browser; }

    // The window holding the objects controls, and the id of one of its controls.
    HWND controls(CPFMainDlg& d) const {
        return throughBrowser() ? d.pBrowserDlg->GetSafeHwnd() : d.GetSafeHwnd();
    }
    win32::Target control(int dialogId, int browserId) const {
        return throughBrowser() ? browser(browserId) : main(dialogId);
    }
    int index() const { return throughBrowser() ? IDC_BROWSER_OBJECT_INDEX : IDC_OBJECT_INDEX; }
    int previous() const {
        return throughBrowser() ? IDC_BROWSER_PREVIOUS_BUTTON : IDC_PREVIOUS_BUTTON;
    }
    int next() const { return throughBrowser() ? IDC_BROWSER_NEXT_BUTTON : IDC_NEXT_BUTTON; }

    // The result chosen and "Page" mode set, through the way of the case.
    void choosePageMode(CPFMainDlg& d) {
        if (throughBrowser()) {
            showBrowser(d);
            win32::perform(op::replaceText(browser(IDC_ENTRY_INDEX), "1"));
            click(browser(IDC_ENTRY_GOTO_BUTTON));
            win32::perform(op::choose(browser(IDC_BROWSER_HIGHLIGHT_COMBO), "Page"));
        } else {
            win32::perform(op::expandTreeItem(main(IDC_RESULT_TREE), {0}));
            win32::perform(op::doubleClickTreeItem(main(IDC_RESULT_TREE), {0, 0}));
            win32::perform(op::choose(main(IDC_HIGHLIGHT_COMBO), "Page"));
        }
    }

    void perform(const Step& s) {
        // The results dialog's button for each action, and the browser window's.
        static constexpr int buttons[][2] = {
            {IDC_FIRST_BUTTON, IDC_BROWSER_FIRST_BUTTON},
            {IDC_PREVIOUS_BUTTON, IDC_BROWSER_PREVIOUS_BUTTON},
            {IDC_NEXT_BUTTON, IDC_BROWSER_NEXT_BUTTON},
            {IDC_LAST_BUTTON, IDC_BROWSER_LAST_BUTTON},
            {IDC_GOTO_BUTTON, IDC_BROWSER_GOTO_BUTTON},
        };
        if (s.action == GoTo)
            win32::perform(op::replaceText(control(IDC_OBJECT_INDEX, IDC_BROWSER_OBJECT_INDEX),
                                           std::to_string(s.page + 1)));
        click(control(buttons[s.action][0], buttons[s.action][1]));
    }

    static std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        for (const auto& alert : host::alerts().log())
            texts.push_back(alert.text);
        return texts;
    }
};

TEST_P(DamagedPageSteps, ReachTheDamagedPageAndGoOnToItsNeighbours) {
    useLanguage(1);
    const Case& c = steps();
    CPFMainDlg& d = dialogOf(open(documentDamagedAt(c.damaged), "damaged.pdf"));
    choosePageMode(d);
    host::Page& damaged = view_->document().pages().at(c.damaged);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        const std::string label =
            "step " + std::to_string(i + 1) + " to page " + std::to_string(s.page + 1);
        host::alerts().reset();
        perform(s);
        const bool onDamaged = s.page == c.damaged;
        EXPECT_EQ(alertTexts(),
                  onDamaged ? std::vector<std::string>{kUnreadable} : std::vector<std::string>{})
            << label;
        EXPECT_EQ(shownPage(), s.page) << label;
        EXPECT_EQ(d.nCurrentPage, s.page) << label;
        EXPECT_EQ(d.nCurrentObject, s.page + 1) << label;
        EXPECT_EQ(text(controls(d), index()), std::to_string(s.page + 1)) << label;
        if (throughBrowser()) {
            EXPECT_EQ(d.pBrowserDlg->nObject, s.page + 1) << label;
        }
        EXPECT_EQ(outlined(d), onDamaged ? std::vector<int>{} : std::vector<int>{leftOf(s.page)})
            << label;
        EXPECT_EQ(enabled(controls(d), previous()), s.page > 0) << label;
        EXPECT_EQ(enabled(controls(d), next()), s.page < kPages - 1) << label;
        // What the step took of the page it could not read is given back.
        EXPECT_EQ(damaged.openAcquisitions(), 0) << label;
    }
    host::docViews().close(*view_);
}

INSTANTIATE_TEST_SUITE_P(PageMode, DamagedPageSteps,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kWays)),
                         [](const testing::TestParamInfo<std::tuple<Case, Way>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

} // namespace
