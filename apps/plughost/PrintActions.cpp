// Script actions that print what the host and the plug-ins show: menus, toolbars, the drawing
// log, alerts, dialogs, message boxes, the tool, the queue, the views; and the looks at a
// plug-in's dialog, queued until it opens.
#include "ActionHandlers.h"
#include "ScriptRunner.h"
#include "WindowActions.h"

#include "core/Atoms.h"
#include "document/Document.h"
#include "view/Alerts.h"
#include "view/DocViews.h"
#include "view/DrawingLog.h"
#include "view/FileDialogs.h"
#include "view/Menus.h"
#include "view/Toolbars.h"
#include "view/Tools.h"
#include "win32/MessageBoxLog.h"
#include "win32/Operator.h"
#include "win32/OperatorQueue.h"

namespace plughost {

namespace {

// Joins the corners as "left,top right,bottom", so a rectangle with left 10, top 20, right 110 and
// bottom 70 prints "10,20 110,70".
std::string rectText(const HostDevRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Writes one line per item, indented two blanks per depth, and recurses into a submenu one level
// deeper. A separator prints only "-" and skips the flags. The enabled and checked marks are asked
// of host::menus() at the moment of printing.
void printMenu(std::ostream& out, const host::Menu& menu, int depth) {
    for (const host::MenuItem* item : menu.items) {
        out << std::string(2 * depth, ' ');
        if (item->isSeparator()) {
            out << "-\n";
            continue;
        }
        out << item->title << " [" << item->name << "]";
        if (item->icon != nullptr)
            out << " (icon)";
        if (!host::menus().isEnabled(item))
            out << " (disabled)";
        if (host::menus().isMarked(item))
            out << " (checked)";
        out << "\n";
        if (item->submenu != nullptr)
            printMenu(out, *item->submenu, depth + 1);
    }
}

void printMenus(std::ostream& out) {
    // Each menu of the bar prints its title and name unindented, then its items from depth 1, so
    // top-level items carry two blanks.
    for (const host::Menu* menu : host::menus().bar()) {
        out << menu->title << " [" << menu->name << "]\n";
        printMenu(out, *menu, 1);
    }
}

void printToolbars(std::ostream& out) {
    for (const host::ToolBar* bar : host::toolbars().all()) {
        // A toolbar with an empty name is shown as "(main)". Separators print as "|", and other
        // buttons print by their name atom's string.
        out << (bar->name.empty() ? "(main)" : bar->name) << ":";
        for (const host::ToolButton* button : bar->entries)
            out << " " << (button->separator ? "|" : host::atoms().toString(button->name));
        out << "\n";
    }
}

// Rectangles are in the view's device pixels (origin at the view's top left, y down).
void printDrawing(std::ostream& out) {
    // Only the front view's log is printed, one line per entry: the kind's name, then the fields
    // that this kind uses.
    for (const host::DrawingEntry& e : frontView().pageView().drawingLog()) {
        out << host::drawingKindName(e.kind);
        switch (e.kind) {
        case host::DrawingEntry::PageContent:
        case host::DrawingEntry::GoToPage:
            // The stored page counts from 0, so it is printed plus 1 to match the script's pages,
            // which count from 1.
            out << " " << e.number + 1;
            break;
        case host::DrawingEntry::RectOutline:
            // For an outline, number holds the line width, and a non-empty dash pattern adds
            // "dashed".
            out << " " << rectText(e.rect) << " width " << e.number
                << (e.dash.empty() ? "" : " dashed");
            break;
        case host::DrawingEntry::SetColor:
            // Each component is divided by 65536, so a component of 32768 prints as 0.5.
            out << " " << e.color.component[0] / 65536.0 << " " << e.color.component[1] / 65536.0
                << " " << e.color.component[2] / 65536.0;
            break;
        // PassEnd carries nothing. Every kind not named here prints its rectangle.
        case host::DrawingEntry::PassEnd:
            break;
        default:
            out << " " << rectText(e.rect);
        }
        out << "\n";
    }
}

void printAlerts(std::ostream& out) {
    for (const host::AlertRecord& alert : host::alerts().log()) {
        // Only a confirm shows its recorded answer; a plain alert prints just its text.
        const bool confirm = alert.kind == host::AlertRecord::Confirm;
        out << (confirm ? "confirm: " : "alert: ") << alert.text
            << (confirm ? (alert.answer ? " -> yes" : " -> no") : "") << "\n";
    }
}

// The plug-ins' dialogs open now, by template id and caption, as window actions name them.
void printOpenDialogs(std::ostream& out) {
    // A dialog whose window is not visible is still listed, marked "(hidden)".
    for (const win32::OpenDialog& dialog : win32::openDialogs())
        out << "dialog " << dialog.templateId << " \"" << dialog.caption << "\""
            << (IsWindowVisible(dialog.window) ? "" : " (hidden)") << "\n";
}

// The open dialogs printed in turn with the queued window actions, so that a modal dialog
// waiting for the operator runs it as it runs the actions before it.
class OpenDialogsLook : public win32::OperatorAction {
public:
    // Keeps the stream by reference, so that stream must outlive the action's wait in the queue.
    explicit OpenDialogsLook(std::ostream& out) : out_(out) {}
    std::string describe() const override { return "print the open dialogs"; }
    // Ready in any modal loop, so it runs as soon as the queue reaches it.
    bool ready(win32::ModalLoop*) const override { return true; }
    // Lists the dialogs open when the queue performs it, not those open when the script line was
    // read.
    void perform(win32::ModalLoop*) override { printOpenDialogs(out_); }

private:
    std::ostream& out_;
};

void printFileDialogs(std::ostream& out) {
    for (const host::FileDialogRecord& dialog : host::fileDialogs().log())
        out << dialog.kind << " \"" << dialog.title << "\" -> "
            << (dialog.chosen ? dialog.path : "cancelled") << "\n";
}

void printBoxes(std::ostream& out) {
    for (const win32::MessageBoxRecord& box : win32::messageBoxLog())
        out << "box \"" << box.title << "\": " << box.text << " -> " << box.answer << "\n";
}

void printTool(std::ostream& out) {
    HostToolRec* active = host::tools().active();
    // With no active tool the line reads "none".
    out << "active tool: "
        << (active ? host::atoms().toString(host::Tools::typeOf(active)) : "none") << "\n";
}

void printQueue(std::ostream& out) {
    for (const std::string& pending : win32::operatorQueue().pending())
        out << pending << "\n";
}

void printViews(std::ostream& out) {
    for (host::DocView* view : host::docViews().views()) {
        const host::PageLayout& layout = view->pageView().layout();
        // Only the file's name is printed. The current page is counted from 1, the zoom factor
        // goes through zoomPercent (65536 prints "100"), and the active view is marked "(front)".
        out << std::filesystem::path(view->document().path()).filename().string() << ": "
            << layout.pageCount() << " page(s), page " << view->pageView().currentPage() + 1
            << ", zoom " << zoomPercent(layout.zoom()) << "%"
            << (view == host::docViews().active() ? " (front)" : "") << "\n";
    }
}

} // namespace

namespace actions {

// Finds words[1] in the table and prints at once to the runner's output. The action table's
// literal for this form lists the same nine names, so the two lists must change together; a name
// missing here throws ScriptError.
void print(ScriptRunner& runner, const Words& words) {
    struct What {
        const char* name;
        void (*print)(std::ostream&);
    };
    static const What kinds[] = {
        {"views", printViews},     {"menus", printMenus},   {"toolbars", printToolbars},
        {"drawing", printDrawing}, {"alerts", printAlerts}, {"filedialogs", printFileDialogs},
        {"boxes", printBoxes},     {"tool", printTool},     {"queue", printQueue}};
    for (const What& what : kinds)
        if (words[1] == what.name)
            return what.print(runner.out());
    throw ScriptError("cannot print " + words[1]);
}

void printDialog(ScriptRunner& runner, const Words& words) {
    // Queued, not printed now, because the dialog may open only after earlier queued window
    // actions.
    runner.queue(printDialogAction(words, runner.out()), words);
}

void printDialogs(ScriptRunner& runner, const Words& words) {
    // Queued so that the listing takes its turn after the window actions queued before it.
    runner.queue(std::make_unique<OpenDialogsLook>(runner.out()), words);
}

void pictureDialog(ScriptRunner& runner, const Words& words) {
    // Queued like the other dialog looks, so the picture is taken when the dialog is open.
    runner.queue(pictureDialogAction(words), words);
}

} // namespace actions

} // namespace plughost
