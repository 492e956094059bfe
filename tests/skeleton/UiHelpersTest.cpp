// The menu-separator and find-or-create-toolbar helpers against the host's menus and toolbars.
#include "FindOrCreateToolbar.h"
#include "HostTestFixture.h"
#include "MenuSeparator.h"
#include "TestPlugin.h"

#include "core/TableInstances.h"
#include "view/Menus.h"
#include "view/Toolbars.h"

namespace {

// gExtensionId is fixed at 9 so the separators made below can be checked for that owner.
class UiHelpers : public SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        withTables();
        gExtensionId = 9;
    }
};

// The second call with the same name finds the first bar instead of making a new one, so only one
// toolbar is added. The position registered for it has size 48, the listed field values and every
// reserved byte zero, and another name gets a different bar.
TEST_F(UiHelpers, FindOrCreateToolbarCreatesOnceAndRegistersItsPosition) {
    const size_t before = host::toolbars().all().size();
    HostToolBar first = FindOrCreateToolbar("Halvorn View Panel");
    HostToolBar second = FindOrCreateToolbar("Halvorn View Panel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host::toolbars().all().size(), before + 1);
    const host::ToolBar* bar = host::toolbars().toolBar(first);
    EXPECT_EQ(bar->name, "Halvorn View Panel");
    EXPECT_EQ(bar->title, "Halvorn View Panel");

    const HostToolbarPosition* position = host::toolbars().position("Halvorn View Panel");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->size, 48u);
    EXPECT_EQ(position->value1, 1u);
    EXPECT_EQ(position->value2, 0u);
    EXPECT_EQ(position->value3, 1u);
    EXPECT_EQ(position->value4, -1);
    EXPECT_EQ(position->value5, -1);
    for (uint8_t byte : position->reserved)
        EXPECT_EQ(byte, 0);

    EXPECT_NE(FindOrCreateToolbar("Halvorn Trap Spotting"), first);
}

// Help already holds one item, so the two separators land at indexes 1 and 2. Each has no
// references left after the helper released it, yet is still alive in the menu.
TEST_F(UiHelpers, AddMenuSeparatorAppendsASeparatorItTheMenuKeeps) {
    HostMenu help = HostAcroViewMenubarAcquireMenu(HostAcroViewGetMenubar(), "Help");
    ASSERT_NE(help, nullptr);
    AddMenuSeparator(help);
    AddMenuSeparator(help);
    const host::Menu* menu = host::menus().menu(help);
    ASSERT_EQ(menu->items.size(), 3u); // "AboutExtensions" and the two separators
    for (size_t i = 1; i < 3; ++i) {
        const host::MenuItem* item = menu->items[i];
        EXPECT_TRUE(item->isSeparator());
        EXPECT_EQ(item->flag, 1);
        EXPECT_EQ(item->extensionId, 9u);
        EXPECT_EQ(item->references, 0); // released by the helper, still in the menu
        EXPECT_TRUE(host::menus().alive(item));
    }
    // Releasing the acquired Help menu does not remove it from the bar.
    HostAcroViewMenuRelease(help);
    EXPECT_EQ(host::menus().find("Help"), menu); // a menu on the bar stays
}

} // namespace
