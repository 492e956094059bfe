// The host's toolbars: the main toolbar and named ones, with their buttons and positions.
#pragma once

#include "core/ObjectStore.h"
#include "view/Procedure.h"

#include <map>
#include <string>
#include <vector>

namespace host {

struct ToolButton {
    HostAtom name = HostNullAtom;
    HBITMAP bitmap = nullptr; // recorded only; the caller keeps its bitmap
    uint16_t flag = 0;
    bool separator = false;
    std::string helpText;
    Procedure execute;
    Procedure computeEnabled;
    Procedure computeMarked;
};

struct ToolBar {
    std::string name;
    std::string title;
    std::vector<ToolButton*> entries; // a button added twice has two entries
};

class Toolbars {
public:
    Toolbars() { reset(); }
    // The main toolbar with the host's buttons, among them the separator "endToolsGroup".
    void reset();

    ToolBar* main() const { return main_; }
    ToolBar* findByName(const std::string& name) const;
    ToolBar* newToolBar(const std::string& name, const std::string& title);
    void registerPosition(const std::string& name, const HostToolbarPosition& position) {
        positions_[name] = position;
    }
    const HostToolbarPosition* position(const std::string& name) const;

    ToolButton* newButton(HostAtom name, HBITMAP bitmap, uint16_t flag, bool separator);
    ToolButton* buttonByName(const ToolBar* toolBar, HostAtom name) const;
    // With an anchor: right before it (before) or right after it; without one: appended.
    void addButton(ToolBar* toolBar, ToolButton* button, bool before, ToolButton* anchor);
    // Takes every entry of the button off every toolbar.
    void removeButton(ToolButton* button);
    void destroyButton(ToolButton* button);

    ToolBar* toolBar(HostToolBar handle) const { return toolBars_.get(handle); }
    ToolButton* button(HostToolButton handle) const { return buttons_.get(handle); }
    bool alive(const ToolButton* button) const { return buttons_.holds(button); }
    // The handles given for them (null for null).
    HostToolBar handleOf(const ToolBar* toolBar) const {
        return toolBars_.handleOf<HostToolBar>(toolBar);
    }
    HostToolButton handleOf(const ToolButton* button) const {
        return buttons_.handleOf<HostToolButton>(button);
    }
    const std::vector<ToolBar*>& all() const { return order_; }

    // What the operator does: click a button (runs execute when enabled; answers whether it
    // ran), and what the host shows of it.
    bool click(ToolButton* button);
    bool isEnabled(const ToolButton* button) const;
    bool isMarked(const ToolButton* button) const;

private:
    ObjectStore<ToolBar> toolBars_;
    ObjectStore<ToolButton> buttons_;
    std::vector<ToolBar*> order_;
    ToolBar* main_ = nullptr;
    std::map<std::string, HostToolbarPosition> positions_;
};

Toolbars& toolbars();

} // namespace host
