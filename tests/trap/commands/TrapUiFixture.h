// Tarnwick's menus and toolbars as the operator finds them in the host, with a two-page
// document open.
#pragma once

#include "ZoneToolsFixture.h"

#include "TrapZoneDialogs.h"

#include "view/Menus.h"
#include "view/Toolbars.h"

#include <string>
#include <vector>

class TrapUiTest : public ZoneToolsTest {
protected:
    static constexpr const char* kViewPanel = "Halvorn View Panel";
    static constexpr const char* kSpotting = "Halvorn Trap Spotting";

    void beforeLoad() override {
        ZoneToolsTest::beforeLoad();
        // Every bitmap the menus and buttons ask for, so that tests can see which got one.
        win32::ModuleResources& module =
            win32::resourcesOf(reinterpret_cast<HINSTANCE>(kTrapModule));
        for (UINT id = 122; id <= 137; ++id)
            module.bitmap(id, win32::BitmapResource::drawn(16, 16, [](int, int) { return 0; }));
    }
    void TearDown() override {
        DestroyZoneDialogs();
        ZoneToolsTest::TearDown();
    }

public:
    static host::MenuItem* item(const std::string& name) { return host::menus().findItem(name); }
    static host::ToolBar* toolBar(const char* name) { return host::toolbars().findByName(name); }
    static host::ToolButton* button(const char* toolBarName, const char* atomName) {
        host::ToolBar* bar = toolBar(toolBarName);
        return bar == nullptr
                   ? nullptr
                   : host::toolbars().buttonByName(bar, HostCoreAtomFromString(atomName));
    }

protected:
    // Exactly these rectangular zones of page 1 selected.
    void selectOnly(const std::vector<uint16_t>& zoneNumbers) {
        zones().ClearSelection();
        for (uint16_t zone : zoneNumbers)
            zones().SelectZone(1, zone, 1);
    }
    static std::string way(const std::string& what, bool viaButton) {
        return what + (viaButton ? " button" : " item");
    }

    static host::Menu* pluginsMenu() { return host::menus().find("HLVN:Halvorn Plug-Ins"); }

    // One line per item, nested items indented: name, title, shortcut, whether it has an icon.
    static std::vector<std::string> layoutOf(const host::Menu* menu, int depth = 0) {
        std::vector<std::string> lines;
        for (const host::MenuItem* i : menu->items) {
            std::string line(2 * depth, ' ');
            if (i->isSeparator()) {
                line += "-";
            } else {
                line += i->name + " \"" + i->title + "\"";
                if (i->shortcut != 0)
                    line += std::string(" ") + i->shortcut + "+" + std::to_string(i->modifiers);
                if (i->icon != nullptr)
                    line += " icon";
            }
            lines.push_back(line);
            if (i->submenu != nullptr)
                for (const std::string& sub : layoutOf(i->submenu, depth + 1))
                    lines.push_back(sub);
        }
        return lines;
    }
    // One line per toolbar entry: the button's name and tooltip, or "separator".
    static std::vector<std::string> entriesOf(const host::ToolBar* bar) {
        std::vector<std::string> lines;
        for (const host::ToolButton* b : bar->entries) {
            if (b->separator)
                lines.push_back("separator");
            else
                lines.push_back(std::string(HostCoreAtomToString(b->name)) + " \"" + b->helpText +
                                "\"" + (b->bitmap != nullptr ? " icon" : ""));
        }
        return lines;
    }
};
