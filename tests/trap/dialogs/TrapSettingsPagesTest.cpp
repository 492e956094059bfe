// The three tab pages: range checks when an edit is left, what counts as a change, and the
// combo boxes, check boxes and radio buttons that write into the zone's set.
#include "TrapSettingsFixture.h"

#include <cmath>
#include <functional>
#include <utility>

namespace op = win32::op;

namespace {

using Field = std::function<double(const TrapParamSet&)>;

// Each test opens the trap settings dialog on one zone with openFor and drives it like an
// operator. enter() types into an edit and then moves the focus to another edit on the same tab,
// and leaving the edit is what runs the range check. Then the test reads the zone's TrapParamSet,
// the message-box log, the document's modified flag and the controls. An EditCase row holds an
// edit, the text typed into it, the expected error text or null, an accessor for the stored field
// and the value expected once the entry is accepted. For rejected rows that last value is never
// read.
struct EditCase {
    int id;
    const char* typed;
    const char* message; // null: accepted
    Field field;
    double accepted; // the field's value after an accepted entry
};

// The full text the error box must show; expectTrapError queues an OK answer for a box with this
// text and the trap error title.
const char* const kStep = "Incorrect Default Step Limit value!\rMust be an integer between 1 and "
                          "100!";
const char* const kComDensity = "Incorrect Common Density Limit value!\rMust be a float between "
                                "0.001 and 10.000!";
const char* const kBlackColor = "Incorrect Black Color Limit value!\rMust be an integer between "
                                "0 and 100!";
const char* const kNormalWidth = "Incorrect Normal Trap Width value!\rMust be a float between "
                                 "0.000 and 25.000!";
const char* const kBlackWidth = "Incorrect Black Trap Width value!\rMust be a float between 0.000 "
                                "and 50.000!";
const char* const kTextSize = "Incorrect Small Text Size Limit value!\rMust be a float between "
                              "0.0 and 100.0!";
const char* const kLineScaling = "Incorrect Thin Line Width Scaling value!\rMust be a float "
                                 "between 0.0 and 100.0!";

// Each accessor widens its field to double, so integer and float fields share one EditCase shape
// and one EXPECT_NEAR tolerance.
const Field kStepLimit = [](const TrapParamSet& s) { return s.rules.nStepLimit; };
const Field kComDensityLimit = [](const TrapParamSet& s) { return s.rules.fComDensityLimit; };
const Field kBlackColorLimit = [](const TrapParamSet& s) { return s.rules.nBlackColorLimit; };
const Field kNormal = [](const TrapParamSet& s) { return s.geometry.fNormalTrapWidth; };
const Field kBlack = [](const TrapParamSet& s) { return s.geometry.fBlackTrapWidth; };
const Field kTextSizeLimit = [](const TrapParamSet& s) { return s.smallObjects.fSTSizeLimit; };
const Field kLineWidthScaling = [](const TrapParamSet& s) {
    return s.smallObjects.fTLWidthScaling;
};

// One dialog, opened on zone 2-1, serves every row in turn, so a rejected row has to leave the set
// as it found it for the next row to start from known values.
TEST_F(TrapSettingsTest, EditsAreRangeCheckedWhenLeft) {
    const EditCase cases[] = {
        {IDC_STEP_LIMIT, "0", kStep, kStepLimit, 0},
        {IDC_STEP_LIMIT, "101", kStep, kStepLimit, 0},
        {IDC_STEP_LIMIT, "1", nullptr, kStepLimit, 1},
        {IDC_STEP_LIMIT, "100", nullptr, kStepLimit, 100},
        {IDC_BLACK_COLOR_LIMIT, "0", nullptr, kBlackColorLimit, 0},
        {IDC_BLACK_COLOR_LIMIT, "-1", kBlackColor, kBlackColorLimit, 0},
        {IDC_COM_DENSITY_LIMIT, "0.0005", kComDensity, kComDensityLimit, 0},
        {IDC_COM_DENSITY_LIMIT, "0.001", nullptr, kComDensityLimit, 0.001},
        {IDC_COM_DENSITY_LIMIT, "10", nullptr, kComDensityLimit, 10},
        {IDC_NORMAL_WIDTH, "25", nullptr, kNormal, 25},
        {IDC_NORMAL_WIDTH, "25.01", kNormalWidth, kNormal, 0},
        {IDC_NORMAL_WIDTH, "-0.1", kNormalWidth, kNormal, 0},
        {IDC_BLACK_WIDTH, "50", nullptr, kBlack, 50},
        {IDC_BLACK_WIDTH, "50.01", kBlackWidth, kBlack, 0},
        {IDC_ST_SIZE_LIMIT, "100.5", kTextSize, kTextSizeLimit, 0},
        {IDC_TL_WIDTH_SCALING, "0", nullptr, kLineWidthScaling, 0},
        {IDC_TL_WIDTH_SCALING, "-2", kLineScaling, kLineWidthScaling, 0},
    };
    openFor(2, 1);
    for (const EditCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        // Clearing per row makes the count below cover only this entry: one box for a rejected
        // entry, none for an accepted one.
        win32::clearMessageBoxLog();
        // Taken before typing, because a rejection has to restore exactly this value, e.g. "101"
        // in the step limit leaves whatever the row before stored.
        const double before = c.field(setOf(2, 1));
        // Queued before typing: the error box is modal and appears while enter() runs, so its
        // answer must already be waiting.
        if (c.message != nullptr)
            expectTrapError(c.message);
        enter(c.id, c.typed);
        EXPECT_EQ(win32::messageBoxLog().size(), c.message != nullptr ? 1u : 0u);
        if (c.message == nullptr) {
            EXPECT_NEAR(c.field(setOf(2, 1)), c.accepted, 1e-6);
            continue;
        }
        // The old value is back in the set and the field, which has the focus, all selected.
        EXPECT_EQ(c.field(setOf(2, 1)), before);
        // After a rejection the focus is pulled back from the neighbour edit to the refused one.
        EXPECT_EQ(GetFocus(), item(c.id));
        DWORD start = 0;
        DWORD end = 0;
        // EM_GETSEL reports the selection; start 0 and an end equal to the text length mean the
        // whole restored text is selected, ready to be typed over.
        SendMessageA(item(c.id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, text(c.id).size());
        // The edit shows the old value again, not the refused text.
        EXPECT_NE(text(c.id), c.typed);
    }
}

// A typed "-0" in a field whose range starts at zero is zero: the set holds no signed zero to
// show or write.
TEST_F(TrapSettingsTest, ATypedMinusZeroIsZero) {
    // Each field is driven through "0.5", "-0", "0", "-0", so the minus zero arrives once after a
    // non-zero value and once after zero, and the sign bit is checked after every entry.
    openFor(2, 1);
    for (const auto& [id, field] :
         {std::pair{IDC_NORMAL_WIDTH, kNormal}, std::pair{IDC_BLACK_WIDTH, kBlack},
          std::pair{IDC_TL_WIDTH_SCALING, kLineWidthScaling}}) {
        SCOPED_TRACE(id);
        for (const char* typed : {"0.5", "-0", "0", "-0"}) {
            enter(id, typed);
            EXPECT_FALSE(std::signbit(field(setOf(2, 1)))) << typed;
        }
        // After the last "-0" the stored value compares equal to plain zero.
        EXPECT_EQ(field(setOf(2, 1)), 0.0);
    }
    // Zero lies inside each field's range, so no entry in the loop raises an error box.
    EXPECT_TRUE(win32::messageBoxLog().empty());
}

// Text that is not a number is stopped before the range check: the box expected here has no trap
// error title, and the set keeps its default value and its name.
TEST_F(TrapSettingsTest, ANumberlessEntryIsRefusedByTheExchange) {
    openFor(1, 1);
    win32::operatorQueue().push(win32::answerMessageBox(IDOK, "Please enter a number."));
    enter(IDC_COM_DENSITY_LIMIT, "dense");
    EXPECT_EQ(win32::messageBoxLog().size(), 1u);
    EXPECT_FLOAT_EQ(setOf(1, 1).rules.fComDensityLimit, TrapParamSet().rules.fComDensityLimit);
    EXPECT_STREQ(setOf(1, 1).strName, "Zone 1-1");
    // As with a range error, the focus goes back to the refused edit.
    EXPECT_EQ(GetFocus(), item(IDC_COM_DENSITY_LIMIT));
}

// A fresh dialog per case, with the name and modified flag reset. The start value is entered
// first, and the assertion after it checks that the start alone does not rename. Then the typed
// value is compared against it: 1 to 1.0003 and 0.25 to 0.2503 stay within the tolerance, while 1
// to 1.001 and 0.25 to 0.2505 do not. The step limit is an integer, so 25 to 26 already renames.
TEST_F(TrapSettingsTest, OnlyAMoveBeyondThePagesToleranceRenamesTheSet) {
    struct Case {
        int id;
        const char* start;
        const char* typed;
        bool renamed;
    };
    const Case cases[] = {
        {IDC_COM_DENSITY_LIMIT, "1", "1.0003", false}, {IDC_COM_DENSITY_LIMIT, "1", "1.001", true},
        {IDC_NORMAL_WIDTH, "0.25", "0.2503", false},   {IDC_NORMAL_WIDTH, "0.25", "0.2505", true},
        {IDC_ST_SIZE_LIMIT, "6", "6.03", false},       {IDC_ST_SIZE_LIMIT, "6", "6.05", true},
        {IDC_STEP_LIMIT, "25", "25", false},           {IDC_STEP_LIMIT, "25", "26", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        openFor(1, 2);
        setOf(1, 2).strName = "Zone 1-2";
        clearDocModified();
        enter(c.id, c.start);
        ASSERT_STREQ(setOf(1, 2).strName, "Zone 1-2");
        enter(c.id, c.typed);
        // A rename gives the set the name "Custom"; the name field shows it in angle brackets, and
        // only a rename marks the document modified.
        EXPECT_EQ(std::string(setOf(1, 2).strName), c.renamed ? "Custom" : "Zone 1-2");
        EXPECT_EQ(text(IDC_SET_NAME), c.renamed ? "<Custom>" : "<Zone 1-2>");
        EXPECT_EQ(docModified(), c.renamed);
        // A move within the tolerance puts the old value back: the set stays what its name says.
        EXPECT_EQ(text(c.id), c.renamed ? c.typed : c.start);
        // Closing here lets the next case's openFor start from a newly opened dialog.
        click(IDCANCEL);
    }
}

// Combo boxes are set by index with op::choose, and check boxes and radio buttons by a click. The
// field is read back straight after the choice, before OK.
TEST_F(TrapSettingsTest, ChoicesWriteIntoTheSetAndRenameIt) {
    struct Case {
        int control;
        int choice; // combo index, or -1 for a click
        std::function<int(const TrapParamSet&)> field;
        int expected;
        bool renamed;
    };
    const Case cases[] = {
        // The placement already chosen still counts.
        {IDC_PLACEMENT, 1, [](const TrapParamSet& s) { return s.rules.nITPlacementType; }, 1, true},
        {IDC_IMAGE_QUALITY, 2, [](const TrapParamSet& s) { return s.rules.nImageQuality; }, 2,
         true},
        {IDC_WIDTH_UNIT, 2, [](const TrapParamSet& s) { return s.geometry.nTrapWidthUnit; }, 2,
         true},
        {IDC_IMAGE_TO_IMAGE, -1, [](const TrapParamSet& s) { return s.rules.bTrapImageToImage; }, 0,
         true},
        {IDC_IMAGE_INTERNAL, -1, [](const TrapParamSet& s) { return s.rules.bImageInternTrapping; },
         1, true},
        // The radio button already chosen changes nothing.
        {IDC_JOINT_BEVEL, -1, [](const TrapParamSet& s) { return s.geometry.nTrapJointStyle; }, 0,
         false},
        {IDC_JOINT_MITER, -1, [](const TrapParamSet& s) { return s.geometry.nTrapJointStyle; }, 2,
         true},
        {IDC_END_OVERLAP, -1, [](const TrapParamSet& s) { return s.geometry.nTrapEndStyle; }, 1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        openFor(2, 2);
        clearDocModified();
        // tabOf sends each control that is not in the tab-1 or tab-2 id ranges to tab 0.
        showTab(c.control);
        if (c.choice >= 0)
            win32::perform(op::choose(dialog.control(c.control), c.choice));
        else
            click(c.control);
        EXPECT_EQ(c.field(setOf(2, 2)), c.expected);
        EXPECT_EQ(std::string(setOf(2, 2).strName), c.renamed ? "Custom" : "Zone 2-2");
        EXPECT_EQ(docModified(), c.renamed);
        click(IDOK);
        // Puts a fresh default set named "Zone 2-2" back, so the next case compares against
        // default values and the original name.
        sets().Set(2, 2, NamedSet("Zone 2-2"));
    }
}

TEST_F(TrapSettingsTest, FineBitmapFollowsTrapOneBitImage) {
    TrapRules& rules = setOf(1, 1).rules;
    // A set that carries the fine flag without the one-bit flag shows it as stored, and grey.
    rules.bTrap1BitImage = 0;
    rules.bFineBitmapTrapping = 1;
    openFor(1, 1);
    // Greyed but still checked: the dialog shows the stored flag without changing it.
    EXPECT_FALSE(enabled(IDC_FINE_BITMAP));
    EXPECT_TRUE(checked(IDC_FINE_BITMAP));
    EXPECT_EQ(rules.bFineBitmapTrapping, 1);

    // Setting the one-bit flag is what makes the fine flag clickable.
    click(IDC_ONE_BIT_IMAGE);
    EXPECT_EQ(rules.bTrap1BitImage, 1);
    EXPECT_TRUE(enabled(IDC_FINE_BITMAP));
    // The fine flag starts at 1 here, so the two clicks go to 0 and then back to 1.
    for (int16_t expected : {0, 1}) {
        click(IDC_FINE_BITMAP);
        EXPECT_EQ(rules.bFineBitmapTrapping, expected);
        EXPECT_EQ(checked(IDC_FINE_BITMAP), expected != 0);
    }
    // Clearing the one-bit flag clears both and greys "Fine Bitmap".
    click(IDC_ONE_BIT_IMAGE);
    EXPECT_EQ(rules.bTrap1BitImage, 0);
    EXPECT_EQ(rules.bFineBitmapTrapping, 0);
    EXPECT_FALSE(checked(IDC_FINE_BITMAP));
    EXPECT_FALSE(enabled(IDC_FINE_BITMAP));
}

// The black-overprint values are stored before the dialog opens and are not shown by the edits
// used here; they must survive edits on the small-object tab and OK.
TEST_F(TrapSettingsTest, EditingNeverTouchesTheBlackOverprintFields) {
    setOf(1, 2).smallObjects.fBOTextUpto = 12.5f;
    setOf(1, 2).smallObjects.fBOLinesUptoWidth = 3.0f;
    openFor(1, 2);
    enter(IDC_ST_WIDTH_SCALING, "50");
    enter(IDC_TL_SIZE_LIMIT, "1.5");
    click(IDOK);
    EXPECT_FLOAT_EQ(setOf(1, 2).smallObjects.fSTWidthScaling, 50.0f);
    EXPECT_FLOAT_EQ(setOf(1, 2).smallObjects.fBOTextUpto, 12.5f);
    EXPECT_FLOAT_EQ(setOf(1, 2).smallObjects.fBOLinesUptoWidth, 3.0f);
}

} // namespace
