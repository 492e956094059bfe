/*
 * Holds toolbars and buttons in object stores, and lists the toolbars in creation order with the
 * main toolbar first. reset rebuilds everything with a main toolbar holding the host's three tool
 * buttons and a closing separator. newButton makes a button on no toolbar, and addButton places
 * it. A click asks the button's enabled procedure before it runs the execute procedure.
 */
#include "view/Toolbars.h"

#include "core/Atoms.h"

#include <algorithm>

namespace host {

Toolbars& toolbars() {
    static Toolbars instance;
    return instance;
}

void Toolbars::reset() {
    toolBars_.clear();
    buttons_.clear();
    order_.clear();
    positions_.clear();
    // The main toolbar is made only after everything has been cleared, so it is first in order_.
    main_ = toolBars_.make();
    order_.push_back(main_);
    for (const char* name : {"Hand", "Select", "Zoom"})
        addButton(main_, newButton(atoms().fromString(name), nullptr, 1, false), false, nullptr);
    addButton(main_, newButton(atoms().fromString("endToolsGroup"), nullptr, 1, true), false,
              nullptr);
}

ToolBar* Toolbars::findByName(const std::string& name) const {
    // The main toolbar is skipped, so a name lookup never finds it.
    for (ToolBar* toolBar : order_)
        if (toolBar != main_ && toolBar->name == name)
            return toolBar;
    return nullptr;
}

ToolBar* Toolbars::newToolBar(const std::string& name, const std::string& title) {
    ToolBar* toolBar = toolBars_.make();
    toolBar->name = name;
    toolBar->title = title;
    order_.push_back(toolBar);
    return toolBar;
}

const HostToolbarPosition* Toolbars::position(const std::string& name) const {
    auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : &found->second;
}

ToolButton* Toolbars::newButton(HostAtom name, HBITMAP bitmap, uint16_t flag, bool separator) {
    ToolButton* button = buttons_.make();
    button->name = name;
    button->bitmap = bitmap;
    button->flag = flag;
    button->separator = separator;
    return button;
}

ToolButton* Toolbars::buttonByName(const ToolBar* toolBar, HostAtom name) const {
    for (ToolButton* button : toolBar->entries)
        if (button->name == name)
            return button;
    return nullptr;
}

void Toolbars::addButton(ToolBar* toolBar, ToolButton* button, bool before, ToolButton* anchor) {
    auto& entries = toolBar->entries;
    auto at = entries.end();
    if (anchor != nullptr) {
        at = std::find(entries.begin(), entries.end(), anchor);
        // An anchor that is not on this toolbar is a bad parameter, and nothing is inserted.
        if (at == entries.end())
            raise(BadParameter);
        // After means one past the anchor's first entry.
        if (!before)
            ++at;
    }
    entries.insert(at, button);
}

void Toolbars::removeButton(ToolButton* button) {
    for (ToolBar* toolBar : order_)
        std::erase(toolBar->entries, button);
}

void Toolbars::destroyButton(ToolButton* button) {
    removeButton(button);
    // The entries go first, so no toolbar keeps a pointer to the destroyed button.
    buttons_.destroy(button);
}

bool Toolbars::isEnabled(const ToolButton* button) const {
    return askEnabled(button->computeEnabled, "toolbar button compute-enabled procedure");
}

bool Toolbars::isMarked(const ToolButton* button) const {
    return askMarked(button->computeMarked, "toolbar button compute-marked procedure");
}

bool Toolbars::click(ToolButton* button) {
    // A disabled button's execute procedure never runs, and the click answers false.
    if (!isEnabled(button))
        return false;
    runExecute(button->execute, "toolbar button execute procedure");
    return true;
}

} // namespace host
