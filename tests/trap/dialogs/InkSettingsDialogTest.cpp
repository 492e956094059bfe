// The ink settings dialog as the operator uses it: the ink list, the editors that follow the
// selected ink, density and type edits, ink-set files, print order, and what OK writes back.
#include "InkSettingsFixture.h"
#include "WayOut.h"

#include <win32/GdiLog.h>
#include <win32/Operator.h>

#include <optional>

namespace op = win32::op;

namespace {

// The list shows densities to three decimals, and the rows follow the set's order.
TEST_F(InkSettingsTest, TheListShowsEveryInkThePolicyShowsInTheSetsOrder) {
    look([&] {
        EXPECT_EQ(rows(), (std::vector<InkRow>{{"Cyan", "0.610", "Normal"},
                                               {"Magenta", "0.700", "Normal"},
                                               {"Yellow", "0.160", "Normal"},
                                               {"Black", "1.700", "Normal"},
                                               {"Gold", "0.500", "Opaque"},
                                               {"Silver", "0.250", "Transparent"}}));
        // Each column's header, width and alignment are read back with LVM_GETCOLUMNA: the Color
        // column is left-aligned and the others are centred.
        const char* headers[] = {"Color", "Density", "Type"};
        const int widths[] = {200, 40, 80};
        for (int column = 0; column < 3; ++column) {
            char header[32] = "";
            LVCOLUMNA info{};
            info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            info.pszText = header;
            info.cchTextMax = sizeof header;
            SendMessageA(item(IDC_INK_LIST), LVM_GETCOLUMNA, column,
                         reinterpret_cast<LPARAM>(&info));
            EXPECT_STREQ(header, headers[column]);
            EXPECT_EQ(info.cx, widths[column]);
            EXPECT_EQ(info.fmt, column == 0 ? LVCFMT_LEFT : LVCFMT_CENTER);
        }
        EXPECT_EQ(list().GetExtendedStyle() & 0x21u, 0x21u);
        // While no row is selected, the density and type editors and both move buttons stay
        // disabled.
        for (int id : {IDC_INK_DENSITY, IDC_INK_TYPE, IDC_INK_UP, IDC_INK_DOWN})
            EXPECT_FALSE(enabled(id)) << id;
        // The dialog opens as a topmost window.
        EXPECT_EQ(GetWindowLongA(win32::findDialog(dialog), GWL_EXSTYLE) & WS_EX_TOPMOST,
                  WS_EX_TOPMOST);
    });
    // The steps above are only queued. run() opens the dialog and plays them, so each test ends
    // with a way out before run() or the modal dialog would wait for the operator.
    click(IDCANCEL);
    run();
}

TEST_F(InkSettingsTest, TheSetsNameIsChosenAndAddedWhenNoFileHasIt) {
    // notes.txt is not listed in any case below, so only files ending in .ink become entries.
    writeInkFile("press.ink", "");
    writeInkFile("notes.txt", "");
    // Begins like "Custom": the choice goes by the whole, exact name.
    writeInkFile("custom.ink", "");
    struct Case {
        const char* name;
        std::vector<std::string> entries; // sorted
    };
    // An existing file adds no entry for its name, while a name no file has ("Custom", "gone.ink")
    // is added once and chosen.
    const Case cases[] = {
        {"press.ink", {"custom.ink", "default.ink", "press.ink"}},
        {"Custom", {"Custom", "custom.ink", "default.ink", "press.ink"}},
        {"gone.ink", {"custom.ink", "default.ink", "gone.ink", "press.ink"}},
    };
    for (const Case& c : cases) {
        // The set's name is changed before each opening, and the dialog must show it as the chosen
        // entry.
        inks().SetName(c.name);
        look([&] {
            std::vector<std::string> entries = inkSetEntries();
            // The entries are sorted before comparing, so only which names are listed is checked
            // and not their order in the box.
            std::sort(entries.begin(), entries.end());
            EXPECT_EQ(entries, c.entries) << c.name;
            EXPECT_EQ(text(IDC_INK_SET), c.name);
        });
        click(IDCANCEL);
        run();
    }
}

TEST_F(InkSettingsTest, TheEditorsFollowTheSelectedInk) {
    struct Case {
        int row;
        const char* name;
        const char* density;
        bool type, up, down;
    };
    // The density editor shows the shortest text ("0.61") while the list shows three decimals.
    // Only Gold and Silver can take a type and move: Gold only down, Silver only up.
    const Case cases[] = {
        {0, "Cyan", "0.61", false, false, false},
        {3, "Black", "1.7", false, false, false},
        {4, "Gold", "0.5", true, false, true},
        {5, "Silver", "0.25", true, true, false},
    };
    for (const Case& c : cases) {
        clickRow(c.row);
        // c is copied into the check because it runs only when run() plays the queue.
        look([&, c] {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(text(IDC_SELECTED_INK), c.name);
            EXPECT_EQ(text(IDC_INK_DENSITY), c.density);
            EXPECT_TRUE(enabled(IDC_INK_DENSITY));
            EXPECT_EQ(enabled(IDC_INK_TYPE), c.type);
            EXPECT_EQ(enabled(IDC_INK_UP), c.up);
            EXPECT_EQ(enabled(IDC_INK_DOWN), c.down);
        });
    }
    // Clicking empty space in the list clears the selection, and with it the editors go back to
    // disabled.
    then(op::clickListSpace(dialog.control(IDC_INK_LIST)));
    look([&] {
        for (int id : {IDC_INK_DENSITY, IDC_INK_TYPE, IDC_INK_UP, IDC_INK_DOWN})
            EXPECT_FALSE(enabled(id)) << id;
    });
    click(IDCANCEL);
    run();
}

TEST_F(InkSettingsTest, TheOnlySpotInkCannotMove) {
    // With Silver hidden by its spot policy, Gold is the only spot ink left in the list, at row 4.
    inks().FindInk(HostCoreAtomFromString("Silver"))->nSpotPolicy = 1;
    clickRow(4);
    look([&] {
        EXPECT_TRUE(enabled(IDC_INK_TYPE));
        EXPECT_FALSE(enabled(IDC_INK_UP));
        EXPECT_FALSE(enabled(IDC_INK_DOWN));
    });
    click(IDCANCEL);
    run();
}

TEST_F(InkSettingsTest, ADensityOutOfRangeIsRefusedAndPutBack) {
    const std::string range =
        "Incorrect Ink Density value!\rMust be a float between 0.001 and 10.000!";
    struct Case {
        const char* typed;
        std::string message;
        std::optional<std::string> caption;
    };
    // Both bounds of the range message are out by a little: 0.0005 is below 0.001 and 10.01 is
    // above 10.000.
    const Case cases[] = {
        {"0.0005", range, "Halvorn Trap Error"},
        {"10.01", range, "Halvorn Trap Error"},
        {"-1", range, "Halvorn Trap Error"},
        // Text that is no number gets the framework's prompt, under the plug-in's name.
        {"abc", "Please enter a number.", std::nullopt},
    };
    for (const Case& c : cases) {
        clickRow(4);
        enterDensity(c.typed);
        then(win32::answerMessageBox(IDOK, c.message, c.caption));
        // After the refusal, the editor shows Gold's 0.5 again and has the focus, the list row is
        // unchanged and the set is still default.ink.
        look([&] {
            EXPECT_EQ(text(IDC_INK_DENSITY), "0.5") << c.typed;
            EXPECT_EQ(GetFocus(), item(IDC_INK_DENSITY)) << c.typed;
            EXPECT_EQ(rows()[4].density, "0.500") << c.typed;
            EXPECT_EQ(text(IDC_INK_SET), "default.ink") << c.typed;
        });
    }
    click(IDCANCEL);
    run();
    // One message box per case shows that each refusal was reported exactly once.
    EXPECT_EQ(win32::messageBoxLog().size(), std::size(cases));
}

TEST_F(InkSettingsTest, AnEditedDensityOrTypeMakesTheSetCustom) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        InkRow row; // Gold afterwards
        const char* chosen;
    };
    // 0.5003 still reads 0.500 in the list, and in this case the set stays default.ink. Every real
    // change switches the set to Custom.
    const Case cases[] = {
        {"tiny change",
         [this] { enterDensity("0.5003"); },
         {"Gold", "0.500", "Opaque"},
         "default.ink"},
        {"density", [this] { enterDensity("0.75"); }, {"Gold", "0.750", "Opaque"}, "Custom"},
        {"density and Enter",
         [this] {
             // The text is replaced and then committed with Enter in the density editor, rather
             // than by leaving the editor.
             then(op::replaceText(dialog.control(IDC_INK_DENSITY), "1.25"));
             then(op::pressKey(dialog.control(IDC_INK_DENSITY), VK_RETURN));
         },
         {"Gold", "1.250", "Opaque"},
         "Custom"},
        {"type",
         [this] { choose(IDC_INK_TYPE, "OpaqueIgnore"); },
         {"Gold", "0.500", "OpaqueIgnore"},
         "Custom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickRow(4);
        c.edit();
        look([&] {
            EXPECT_EQ(rows()[4], c.row);
            EXPECT_EQ(text(IDC_INK_SET), c.chosen);
            const std::vector<std::string> entries = inkSetEntries();
            // "Custom" appears exactly once among the entries when it is chosen and not at all
            // otherwise.
            EXPECT_EQ(std::count(entries.begin(), entries.end(), std::string("Custom")),
                      std::string(c.chosen) == "Custom" ? 1 : 0);
        });
        click(IDCANCEL);
        run();
        // Nothing reaches the set before OK.
        EXPECT_EQ(inks().FindInk(HostCoreAtomFromString("Gold"))->fDensity, 0.5f);
        EXPECT_STREQ(inks().GetName(), "default.ink");
    }
}

TEST_F(InkSettingsTest, ChoosingASetShowsItsValuesForTheInksItNames) {
    // press.ink names "gold" in lower case and gives Silver a density that is no number.
    writeInkFile("press.ink", "[gold]\r\nfDensity=0.9\r\nnInkType=3\r\n"
                              "[Silver]\r\nfDensity=junk\r\nnInkType=2\r\n");
    // Gold is set to 2 and Cyan to 0.3 before default.ink is chosen, so the check below shows
    // which typed values a chosen set replaces.
    clickRow(4);
    enterDensity("2");
    then(op::clickCell(dialog.control(IDC_INK_LIST), 0, 0));
    enterDensity("0.3");
    choose(IDC_INK_SET, "default.ink");
    look([&] {
        // The file's own texts for the inks it names; the others keep what was typed.
        EXPECT_EQ(rows()[0].density, "0.610");
        EXPECT_EQ(rows()[3].density, "1.700");
        EXPECT_EQ(rows()[4].density, "2.000");
        // Row 0 is still selected, so the density editor follows Cyan's new value.
        EXPECT_EQ(text(IDC_INK_DENSITY), "0.61");
    });
    choose(IDC_INK_SET, "press.ink");
    look([&] {
        // The "gold" section applies to Gold, the list shows the file's own text "0.9", and type 3
        // reads as OpaqueIgnore.
        EXPECT_EQ(rows()[4], (InkRow{"Gold", "0.9", "OpaqueIgnore"}));
        // A density that is no number is not shown.
        EXPECT_EQ(rows()[5], (InkRow{"Silver", "0.250", "Opaque"}));
    });
    // Choosing Custom shows the custom set's values, for example 0.660 for Cyan and 0.550 for
    // Gold.
    choose(IDC_INK_SET, "Custom");
    look([&] {
        EXPECT_EQ(rows()[0], (InkRow{"Cyan", "0.660", "Normal"}));
        EXPECT_EQ(rows()[4], (InkRow{"Gold", "0.550", "Opaque"}));
    });
    click(IDCANCEL);
    run();
}

// A file's density counts, in the list and in the document's ink set alike, exactly when the
// density editor would take it as typed: judged as a float, at its bounds included, and never
// in the hexadecimal or other forms the C library reads besides. Any other keeps the ink's.
TEST_F(InkSettingsTest, AFilesDensityCountsInTheListAndTheSetWhereTheEditorWouldTakeIt) {
    // Each row gives an ink, the text the file holds, the list text expected (null for a hidden
    // ink) and the value expected in the set. For example, "0x1p-1" is refused, so Yellow keeps
    // 0.160.
    expectFileKeyRead<float>("edge.ink", "fDensity", &InkRow::density, &InkEntry::fDensity,
                             {
                                 {"Cyan", "0.001", "0.001", 0.001f},
                                 {"Magenta", "10", "10", 10.0f},
                                 {"Yellow", "0x1p-1", "0.160", 0.16f},
                                 {"Black", "0.0009", "1.700", 1.7f},
                                 {"Gold", "junk", "0.500", 0.5f},
                                 {"Silver", "10.0001", "0.250", 0.25f},
                                 // hidden by the spot policy: in the set only
                                 {"Varnish", "infinity", nullptr, 0.2f},
                             });
}

// A file's ink type is one of the four by its number, in the list and in the set alike; any
// other text is the normal type, never a number the set would wrap into another type.
TEST_F(InkSettingsTest, AFilesInkTypeReadsTheSameInTheListAndTheSet) {
    // As a uint8_t, 257 would be 1 and -1 would be 255. Both read as Normal instead, and so do 4
    // and the empty text.
    expectFileKeyRead<uint8_t>("types.ink", "nInkType", &InkRow::type, &InkEntry::nInkType,
                               {
                                   {"Cyan", "257", "Normal", 0},
                                   {"Magenta", "-1", "Normal", 0},
                                   {"Yellow", "2", "Opaque", 2},
                                   {"Black", "", "Normal", 0},
                                   {"Gold", "3", "OpaqueIgnore", 3},
                                   {"Silver", "4", "Normal", 0},
                               });
}

TEST_F(InkSettingsTest, OkWritesTheListIntoTheSet) {
    struct Case {
        const char* chosen;
        bool modified;
    };
    // press.ink names only Gold, so Silver's type comes from the list or, for Custom, from the
    // custom set.
    writeInkFile("press.ink", "[Gold]\r\nfDensity=0.9\r\n");
    // A changed row marks the document whichever set is chosen, the one of the opening too.
    for (const Case c :
         {Case{"default.ink", true}, Case{"press.ink", true}, Case{"Custom", true}}) {
        SCOPED_TRACE(c.chosen);
        // Each case starts from reset(), so nothing from the previous OK is carried into it.
        reset();
        clickRow(5);
        // Opaque is type 2, the value Silver must hold after OK unless Custom is chosen.
        choose(IDC_INK_TYPE, "Opaque");
        choose(IDC_INK_SET, c.chosen);
        click(IDOK);
        run();
        EXPECT_STREQ(inks().GetName(), c.chosen);
        EXPECT_EQ(docModified(), c.modified);
        const InkEntry& silver = *inks().FindInk(HostCoreAtomFromString("Silver"));
        const InkEntry& gold = *inks().FindInk(HostCoreAtomFromString("Gold"));
        // No file names "Silver": the chosen type stays, but "Custom" shows the custom set's.
        EXPECT_EQ(silver.nInkType, std::string(c.chosen) == "Custom" ? 1 : 2);
        if (std::string(c.chosen) == "press.ink") {
            EXPECT_EQ(gold.fDensity, 0.9f);
        }
        // Only "Custom" is copied into the custom set.
        const float customGold = custom().FindInk(HostCoreAtomFromString("Gold"))->fDensity;
        // The custom set's Gold equals the document's only when Custom was the chosen set.
        EXPECT_EQ(customGold == gold.fDensity, std::string(c.chosen) == "Custom");
        EXPECT_EQ(std::string(custom().GetName()), "Custom");
    }
    // OK with every row and the set as they were changes nothing.
    reset();
    click(IDOK);
    run();
    EXPECT_FALSE(docModified());
}

TEST_F(InkSettingsTest, AMovedSpotInkPrintsBeforeTheOneItPassedAndKeepsItsOwnValues) {
    clickRow(5);
    // Silver moves up past Gold, and each keeps its own density and type in its new row.
    click(IDC_INK_UP);
    look([&] {
        EXPECT_EQ(rows()[4], (InkRow{"Silver", "0.250", "Transparent"}));
        EXPECT_EQ(rows()[5], (InkRow{"Gold", "0.500", "Opaque"}));
        // The moved row is selected again, with its editors.
        EXPECT_EQ(list().GetItemState(4, LVIS_SELECTED), UINT(LVIS_SELECTED));
        EXPECT_EQ(text(IDC_SELECTED_INK), "Silver");
        EXPECT_FALSE(enabled(IDC_INK_UP));
        EXPECT_TRUE(enabled(IDC_INK_DOWN));
        // Moving a row does not switch the chosen set away from default.ink.
        EXPECT_STREQ(inks().GetName(), "default.ink");
    });
    // Going down and back up leaves Silver in front of Gold again before OK.
    click(IDC_INK_DOWN);
    click(IDC_INK_UP);
    click(IDOK);
    run();
    // The hidden Varnish keeps its own place between Magenta and Yellow, and only Silver and Gold
    // trade places.
    EXPECT_EQ(inkNames(inks()), (std::vector<std::string>{"Cyan", "Magenta", "Varnish", "Yellow",
                                                          "Black", "Silver", "Gold"}));
    // Every ink keeps all of its values from kInks, so the move changed the order and nothing
    // else.
    for (const TabledInk& tabled : kInks) {
        const InkEntry& ink = *inks().FindInk(HostCoreAtomFromString(tabled.name));
        EXPECT_EQ(ink.fCyan, tabled.cyan) << tabled.name;
        EXPECT_EQ(ink.rgb, tabled.rgb) << tabled.name;
        EXPECT_EQ(ink.nSpotPolicy, tabled.hidden) << tabled.name;
        EXPECT_EQ(ink.fDensity, tabled.density) << tabled.name;
    }
}

TEST_F(InkSettingsTest, EveryWayOutButOkLeavesTheSetsAlone) {
    const WayOut cases[] = {
        {"Cancel", [this] { click(IDCANCEL); }},
        {"close box", [this] { then(op::closeBox(dialog)); }},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.name);
        // A density edit and a move are made first, so each way out has changes it must throw
        // away.
        clickRow(4);
        enterDensity("3");
        click(IDC_INK_DOWN);
        // Escape and Enter outside the density edit are swallowed.
        then(op::pressKey(dialog, VK_ESCAPE));
        then(op::pressKey(dialog.control(IDC_INK_LIST), VK_RETURN));
        look([] {});
        c.leave();
        run();
        // The set's order still equals the custom set's, which shows the move did not reach it.
        EXPECT_EQ(inkNames(inks()), inkNames(custom()));
        EXPECT_EQ(inks().FindInk(HostCoreAtomFromString("Gold"))->fDensity, 0.5f);
        EXPECT_STREQ(inks().GetName(), "default.ink");
        EXPECT_FALSE(docModified());
    }
}

TEST_F(InkSettingsTest, EachSwatchIsTheInksColourInABlackFrameAndWhiteStaysVisible) {
    using win32::GdiKind;
    const GdiKind kinds[] = {GdiKind::Bitmap, GdiKind::DeviceContext, GdiKind::Font};
    std::vector<size_t> live;
    // Live object counts are taken before the dialog opens, to compare with the counts after it
    // has closed.
    for (GdiKind kind : kinds)
        live.push_back(win32::liveGdiObjects(kind));
    look([&] {
        HIMAGELIST images = list().GetImageList(LVSIL_SMALL);
        ASSERT_NE(images, nullptr);
        // Each swatch is drawn into a 16 by 16 memory bitmap so its pixels can be read with
        // GetPixel.
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP canvas = CreateCompatibleBitmap(screen, 16, 16);
        HGDIOBJ old = SelectObject(memory, canvas);
        for (int row = 0; row < list().GetItemCount(); ++row) {
            LVITEMA entry{};
            entry.mask = LVIF_IMAGE;
            entry.iItem = row;
            list().GetItem(&entry);
            ImageList_Draw(images, entry.iImage, memory, 0, 0, ILD_NORMAL);
            const InkEntry& ink =
                *inks().FindInk(HostCoreAtomFromString(list().GetItemText(row, 0)));
            // A white ink is drawn as RGB(254,254,254) inside its frame.
            const COLORREF inside = ink.rgb == 0xFFFFFF ? RGB(254, 254, 254) : ink.rgb;
            // (0,0) and (15,8) lie on the one-pixel black frame, and (1,1) and (14,14) lie inside
            // it.
            EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 0)) << row;
            EXPECT_EQ(GetPixel(memory, 15, 8), RGB(0, 0, 0)) << row;
            EXPECT_EQ(GetPixel(memory, 1, 1), inside) << row;
            EXPECT_EQ(GetPixel(memory, 14, 14), inside) << row;
        }
        // The test frees its own drawing objects here, so they do not count against the dialog's
        // in the check after it closes.
        SelectObject(memory, old);
        DeleteObject(canvas);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    });
    click(IDCANCEL);
    run();
    // The swatches, arrows and fonts go with the dialog.
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(win32::liveGdiObjects(kinds[i]), live[i]) << i;
}

TEST_F(InkSettingsTest, ThePrintOrderIsWrittenBesideTheListOnEveryPaintWithoutLeaks) {
    look([&] {
        HWND window = win32::findDialog(dialog);
        const size_t fonts = win32::liveGdiObjects(win32::GdiKind::Font);
        // Clearing the GDI journal first leaves only these three paints in the log.
        win32::clearGdiJournal();
        for (int paint = 0; paint < 3; ++paint) {
            InvalidateRect(window, nullptr, TRUE);
            UpdateWindow(window);
        }
        int written = 0;
        for (const win32::GdiCall& call : win32::gdiCallsOn(window))
            if (call.function == "TextOut") {
                // The print order text is written at (14, 235) with exactly this text.
                EXPECT_EQ(call.arguments, "14, 235, \"<-------- Print Order ------\"");
                ++written;
            }
        // The text is written once per paint, and no font is left behind by any of them.
        EXPECT_EQ(written, 3);
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Font), fonts);
    });
    click(IDCANCEL);
    run();
}

TEST_F(InkSettingsTest, TheTipNamesTheInkUnderTheCursor) {
    // Asks the dialog's tooltip for the text of the list's tool, which is identified by the list's
    // window handle (TTF_IDISHWND).
    const auto tipText = [&] {
        HWND tip = FindWindowA(TOOLTIPS_CLASSA, nullptr);
        EXPECT_EQ(GetWindow(tip, GW_OWNER), win32::findDialog(dialog));
        char text[80] = "";
        TOOLINFOA info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_IDISHWND;
        info.hwnd = win32::findDialog(dialog);
        info.uId = reinterpret_cast<UINT_PTR>(item(IDC_INK_LIST));
        info.lpszText = text;
        SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&info));
        return std::string(text);
    };
    struct Case {
        int row, column;
        const char* tip;
    };
    // Over the Color column the tip gives the ink's name. Over the Density column it is empty.
    for (const Case c : {Case{4, 0, "Gold"}, Case{4, 1, ""}, Case{1, 0, "Magenta"}}) {
        then(op::hoverCell(dialog.control(IDC_INK_LIST), c.row, c.column));
        // Waiting until idle lets the tip catch up with the hover before its text is read.
        then(op::waitUntilIdle());
        look([&, c] { EXPECT_EQ(tipText(), c.tip) << c.row << "," << c.column; });
    }
    click(IDCANCEL);
    run();
}

TEST_F(InkSettingsTest, WithoutBothInkSetsNothingOpens) {
    // The document handle comes from the open view, so the only thing missing in each call is one
    // of the two ink sets.
    const HostDocument document = HostAcroViewDocViewGetDocument(view_->handle());
    // A dialog would wait for the operator, who has nothing queued, and fail the test.
    ShowInkSettingsDlg(document, nullptr, &custom());
    ShowInkSettingsDlg(document, &inks(), nullptr);
    EXPECT_EQ(win32::findDialog(dialog), nullptr);
}

} // namespace
