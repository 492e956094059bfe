// The object properties viewer as the operator opens it over picks: the list and count, the
// colour lines of paths and text runs, the image and shading panel, the run buttons, and the
// pick it makes of the object shown.
#include "ObjectDialogFixture.h"
#include "PropertiesPage.h"

#include "CObjectsAttributeDlg.h"
#include "ObjectDescriptions.h"

#include "view/OperatorAnswers.h"

namespace {

using win32::Target;
namespace op = win32::op;

const Target kViewer = Target::dialog(IDD_OBJECTS_ATTRIBUTE);
const Target kGroupDialog = Target::dialog(IDD_OBJECT_GROUP);

bool Shown(HWND dialog, int id) {
    return IsWindowVisible(GetDlgItem(dialog, id)) != 0;
}

// Fill colour space, fill colour, stroke colour space, stroke colour.
std::vector<std::string> ColorLines(HWND dialog) {
    std::vector<std::string> lines;
    for (int id : {IDC_FILL_SPACE, IDC_FILL_COLOR, IDC_STROKE_SPACE, IDC_STROKE_COLOR})
        lines.push_back(ItemText(dialog, id));
    return lines;
}

// The six label and value lines of the image and shading panel.
std::vector<std::string> PanelLines(HWND dialog) {
    std::vector<std::string> lines;
    for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2,
                   IDC_INFO_LABEL3, IDC_INFO_VALUE3, IDC_INFO_LABEL4, IDC_INFO_VALUE4,
                   IDC_INFO_LABEL5, IDC_INFO_VALUE5, IDC_INFO_LABEL6, IDC_INFO_VALUE6})
        lines.push_back(ItemText(dialog, id));
    return lines;
}

class ObjectPropertiesViewerTest : public ObjectDialogTest {
protected:
    void openPropertiesPage() {
        const std::string path = (root_->folder() / "properties.pdf").string();
        WritePropertiesPage(path);
        view_ = &host::docViews().open(path);
    }
    // The operator's choice of "Properties" in the picking tools' popup, queued before what
    // is done in the viewer.
    void queuePropertiesChoice() {
        host::operatorAnswers().queue(
            host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, "HLVN:Kelvostitem3"));
    }
    void rightClick() { host::input().rightClick(view_->pageView(), 600, 20); }
    // Picks the object, checks what the viewer shows of it, and closes the viewer.
    void expectShown(PagePoint where, std::function<void(HWND)> check) {
        pick({where});
        queuePropertiesChoice();
        inspect(IDD_OBJECTS_ATTRIBUTE, std::move(check));
        queue(op::click(kViewer.control(IDC_ATTR_CLOSE)));
        rightClick();
    }
};

TEST_F(ObjectPropertiesViewerTest, PathsShowTheColourSpaceAndColourOfWhatTheyPaint) {
    struct Case {
        PagePoint where;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {kGoldPath, {"Separation", "[100.0%]", "None", "None"}},
        {kSilverPath, {"None", "None", "Separation", "[100.0%]"}},
        {{155, 35}, {"DeviceN", "[100.0%  100.0%]", "Separation", "[100.0%]"}},
        {{215, 35}, {"Indexed", "None", "None", "None"}},
        {kRgbPath, {"DeviceRGB", "[0.0%  0.0%  100.0%]", "None", "None"}},
    };
    for (const Case& c : cases) {
        expectShown(c.where, [&](HWND viewer) {
            EXPECT_EQ(ColorLines(viewer), c.lines);
            EXPECT_EQ(ItemText(viewer, IDC_FILL_SPACE_LABEL), "Color Space:");
            EXPECT_EQ(ItemText(viewer, IDC_STROKE_COLOR_LABEL), "Color:");
            EXPECT_TRUE(Shown(viewer, IDC_FILL_FRAME));
            EXPECT_FALSE(Shown(viewer, IDC_INFO_VALUE1));
            EXPECT_FALSE(Shown(viewer, IDC_NEXT_RUN));
            EXPECT_EQ(Row(viewer, 0, 2), (std::vector<std::string>{"1", "Path"}));
        });
    }
    openPropertiesPage();
    expectShown({410, 110}, [](HWND viewer) {
        EXPECT_EQ(ItemText(viewer, IDC_FILL_COLOR), "[0.0%  100.0%  50.0%  0.0%]");
    });
    expectShown({310, 110}, [](HWND viewer) {
        EXPECT_EQ(ItemText(viewer, IDC_FILL_SPACE), "Lab");
        const std::string color = ItemText(viewer, IDC_FILL_COLOR);
        EXPECT_EQ(std::count(color.begin(), color.end(), '%'), 3) << color;
    });
}

// The host gives DeviceGray, the initial colour space, as no space: the viewer shows it by name
// with its value as it shows any other space, whether set by an operator or never set; a paint
// the object does not use still shows "None".
TEST_F(ObjectPropertiesViewerTest, DeviceGrayShowsByNameWithItsValue) {
    openPropertiesPage();
    struct Case {
        PagePoint where;
        const char* type;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{510, 110}, "Path", {"DeviceGray", "[25.0%]", "DeviceGray", "[75.0%]"}},
        {{405, 505}, "Text", {"DeviceGray", "[0.0%]", "None", "None"}},
    };
    for (const Case& c : cases) {
        expectShown(c.where, [&](HWND viewer) {
            EXPECT_EQ(Row(viewer, 0, 2), (std::vector<std::string>{"1", c.type}));
            EXPECT_EQ(ColorLines(viewer), c.lines) << c.type;
        });
    }
}

TEST_F(ObjectPropertiesViewerTest, ImagesAndShadingsFillTheSixLinePanel) {
    struct Case {
        PagePoint where;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{110, 110},
         {"Width(pixels):", "2", "Height(pixels):", "1", "Bits per Channel:", "8",
          "Color Space:", "ICC Based RGB", "Filters Used:", "ZIP+JPEG", "Mask:", "Yes"}},
        {{210, 110},
         {"Width(pixels):", "1", "Height(pixels):", "1", "Bits per Channel:", "8",
          "Color Space:", "ICCBased", "Filters Used:", "None", "Mask:", "No"}},
        {{60, 350},
         {"Shading type:", "", "Color Space:", "DeviceRGB", "", "", "", "", "", "", "", ""}},
    };
    openPropertiesPage();
    for (const Case& c : cases) {
        expectShown(c.where, [&](HWND viewer) {
            EXPECT_EQ(PanelLines(viewer), c.lines);
            EXPECT_TRUE(Shown(viewer, IDC_INFO_VALUE6));
            EXPECT_FALSE(Shown(viewer, IDC_FILL_FRAME));
            EXPECT_FALSE(Shown(viewer, IDC_FONT_NAME));
        });
    }
}

TEST_F(ObjectPropertiesViewerTest, TheColorantShadingShowsItsTypeAndFamily) {
    expectShown(kShading, [](HWND viewer) {
        EXPECT_EQ(ItemText(viewer, IDC_INFO_VALUE1), "Type 2 (Axial)");
        EXPECT_EQ(ItemText(viewer, IDC_INFO_VALUE2), "Separation");
    });
}

// Values of another type than the viewer reads show empty, and the viewer carries on and
// closes as usual: a shading type written as a real number, a colour space array without
// elements, a text without runs (picked as the dialogs pick, since no click reaches it).
TEST_F(ObjectPropertiesViewerTest, ValuesOfAnotherTypeShowEmptyAndTheViewerCarriesOn) {
    openPropertiesPage();
    const std::string none[8] = {};
    struct Case {
        PagePoint where;
        std::string type, space;
    };
    const Case cases[] = {{{60, 650}, "", "DeviceRGB"}, {{250, 650}, "Type 2 (Axial)", ""}};
    for (const Case& c : cases) {
        expectShown(c.where, [&](HWND viewer) {
            std::vector<std::string> lines = {"Shading type:", c.type, "Color Space:", c.space};
            lines.insert(lines.end(), std::begin(none), std::end(none));
            EXPECT_EQ(PanelLines(viewer), lines);
        });
    }
    PickObjectsInView(vh(), {{0, 8}});
    queuePropertiesChoice();
    inspect(IDD_OBJECTS_ATTRIBUTE, [](HWND viewer) {
        EXPECT_EQ(Row(viewer, 0, 2), (std::vector<std::string>{"1", "Text"}));
        EXPECT_EQ(ItemText(viewer, IDC_FONT_NAME), "");
        EXPECT_EQ(ColorLines(viewer), (std::vector<std::string>{"None", "None", "None", "None"}));
        EXPECT_FALSE(ItemEnabled(viewer, IDC_PREV_RUN));
        EXPECT_FALSE(ItemEnabled(viewer, IDC_NEXT_RUN));
    });
    queue(op::click(kViewer.control(IDC_ATTR_CLOSE)));
    rightClick();
    EXPECT_EQ(FindWindowA(nullptr, "Properties"), nullptr) << "no viewer window is left behind";
}

TEST_F(ObjectPropertiesViewerTest, TheRunButtonsStepThroughTheRunsOfAText) {
    openPropertiesPage();
    const char* const kBlue = "[0.0%  0.0%  100.0%]";
    const char* const kRed = "[100.0%  0.0%  0.0%]";
    pick({{15, 505}});
    queuePropertiesChoice();
    struct Step {
        int button; // 0: as opened
        std::vector<std::string> lines;
        bool previous, next;
    };
    const Step steps[] = {
        {0, {"None", "None", "DeviceRGB", kRed}, false, true},
        {IDC_NEXT_RUN, {"DeviceRGB", kBlue, "DeviceRGB", kRed}, true, true},
        {IDC_NEXT_RUN, {"DeviceRGB", kBlue, "None", "None"}, true, false},
        {IDC_PREV_RUN, {"DeviceRGB", kBlue, "DeviceRGB", kRed}, true, true},
    };
    for (const Step& step : steps) {
        if (step.button != 0)
            queue(op::click(kViewer.control(step.button)));
        inspect(IDD_OBJECTS_ATTRIBUTE, [&](HWND viewer) {
            EXPECT_EQ(ColorLines(viewer), step.lines) << step.button;
            EXPECT_EQ(ItemEnabled(viewer, IDC_PREV_RUN), step.previous);
            EXPECT_EQ(ItemEnabled(viewer, IDC_NEXT_RUN), step.next);
            EXPECT_EQ(ItemText(viewer, IDC_FONT_NAME), "Helvetica");
            EXPECT_EQ(ItemText(viewer, IDC_FONT_TYPE), "Type1");
            EXPECT_EQ(ItemText(viewer, IDC_FONT_NAME_LABEL), "Font name:");
            EXPECT_FALSE(Shown(viewer, IDC_INFO_VALUE1));
        });
    }
    // Enter and Esc do not close the viewer.
    queue(op::pressKey(kViewer, VK_RETURN));
    queue(op::pressKey(kViewer, VK_ESCAPE));
    queue(op::click(kViewer.control(IDC_ATTR_CLOSE)));
    rightClick();
}

TEST_F(ObjectPropertiesViewerTest, ChoosingAnObjectPicksItAndTheViewerLeavesItPicked) {
    pick({kGoldPath, kTealImage});
    queuePropertiesChoice();
    inspect(IDD_OBJECTS_ATTRIBUTE, [&](HWND viewer) {
        EXPECT_EQ(ItemText(viewer, IDC_OBJECT_COUNT), "All 2 object(s)");
        EXPECT_EQ(Row(viewer, 1, 2), (std::vector<std::string>{"2", "Image"}));
        EXPECT_EQ(picked(), std::vector<ObjectPath>({{0, 0}})) << "the first object is shown";
    });
    queue(op::clickCell(Target(kViewer).control(IDC_OBJECT_LIST), 1, 1));
    queue(op::click(kViewer.control(IDC_ATTR_CLOSE)));
    rightClick();
    EXPECT_EQ(picked(), std::vector<ObjectPath>({{0, 9}}));

    // Opened from the object-or-group dialog, closing gives the dialog's rows back as picks.
    pick({kGoldPath, kTealImage});
    queue(op::clickCell(kGroupDialog.control(IDC_OBJECT_LIST), 0, 1));
    queue(op::rightClickCell(kGroupDialog.control(IDC_OBJECT_LIST), 0, 1));
    queue(op::choosePopupItem("Property"));
    inspect(IDD_OBJECTS_ATTRIBUTE,
            [](HWND viewer) { EXPECT_EQ(ItemText(viewer, IDC_OBJECT_COUNT), "All 1 object(s)"); });
    queue(op::click(kViewer.control(IDC_ATTR_CLOSE)));
    inspect(IDD_OBJECT_GROUP, [&](HWND) {
        EXPECT_EQ(picked(), std::vector<ObjectPath>({{0, 0}}));
    });
    queue(op::pressKey(kGroupDialog, VK_ESCAPE));
    ASSERT_TRUE(choose("Kelvost:Settings"));
}

TEST_F(ObjectPropertiesViewerTest, WithoutPicksTheListIsEmptyAndThePicksStayAsTheyWere) {
    view_->pageView().clearLog();
    inspect(IDD_OBJECTS_ATTRIBUTE, [](HWND viewer) {
        EXPECT_EQ(ItemText(viewer, IDC_OBJECT_COUNT), "All 0 object(s)");
        EXPECT_EQ(List(viewer).GetItemCount(), 0);
    });
    queue(op::click(kViewer.control(IDC_ATTR_CLOSE)));
    ShowObjectsAttributeDlg(vh());
    EXPECT_TRUE(picked().empty());
}

} // namespace
