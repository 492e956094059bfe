// Script actions on documents and the host's commands: open, save, pages and zoom, menus,
// toolbar buttons, tools, undo, answers to the host's questions, notifications.
#include "ActionHandlers.h"
#include "ScriptRunner.h"

#include "core/Atoms.h"
#include "core/Notifications.h"
#include "document/Document.h"
#include "view/Alerts.h"
#include "view/DocViews.h"
#include "view/Menus.h"
#include "view/OperatorAnswers.h"
#include "view/Toolbars.h"
#include "view/Tools.h"

#include <cmath>
#include <limits>

namespace plughost {

namespace {

// Every refusal in these actions goes through here as a ScriptError carrying the message given.
[[noreturn]] void fail(const std::string& message) {
    throw ScriptError(message);
}

// Maps the answer's kind word; any word not listed, a misspelt one included, becomes Popup rather
// than an error.
host::OperatorAnswer::Kind answerKind(const std::string& word) {
    if (word == "note")
        return host::OperatorAnswer::Note;
    if (word == "confirm")
        return host::OperatorAnswer::Confirm;
    if (word == "open")
        return host::OperatorAnswer::OpenFile;
    if (word == "save")
        return host::OperatorAnswer::SaveFile;
    if (word == "folder")
        return host::OperatorAnswer::ChooseFolder;
    return host::OperatorAnswer::Popup;
}

// Why the host shows a command disabled, when the reason is plain to see: a command of a
// document with none open.
std::string whyDisabled() {
    // Appended to a disabled-command failure: with no active view the reason is given, otherwise
    // nothing, so the message ends at "disabled".
    return host::docViews().active() == nullptr ? ": no document is open" : "";
}

// The height of the document's pages one under the other, gaps included, at the zoom factor.
double laidOutHeight(const host::PageLayout& layout, int32_t factor) {
    // A page box 792·65536 units tall at factor 131072 adds 792·65536/65536·131072/65536 = 1584
    // plus kGap; the sum is a double, so a total past the int32 range is seen rather than wrapped.
    double height = 0;
    for (int page = 0; page < layout.pageCount(); ++page) {
        const HostFixedRect& box = layout.box(page);
        height += std::abs(static_cast<double>(box.top) - box.bottom) / 65536 * factor / 65536 +
                  host::PageLayout::kGap;
    }
    return height;
}

} // namespace

host::DocView& frontView() {
    host::DocView* view = host::docViews().active();
    if (view == nullptr)
        fail("no document is open");
    return *view;
}

int pageOf(host::PageView& view, const std::string& word) {
    // pageIndex turns the script's word into an index; only the upper end is checked here, against
    // the layout's count, and the message quotes the word as written.
    const int page = pageIndex(word);
    const int count = view.layout().pageCount();
    if (page >= count)
        fail("no page " + word + " (the document has " + std::to_string(count) + ")");
    return page;
}

namespace actions {

void open(ScriptRunner& runner, const Words& words) {
    // The file is looked for in the runner's input folder; on refusal the message repeats the
    // newest alert the host logged.
    if (host::docViews().openCommand((runner.inputFolder() / words[1]).string()) == nullptr)
        fail("the host refused it: " + host::alerts().log().back().text);
}

void activate(ScriptRunner&, const Words& words) {
    // Matches by file name only, so the first open view whose document has that name is activated,
    // whatever its folder.
    for (host::DocView* view : host::docViews().views())
        if (std::filesystem::path(view->document().path()).filename() == words[1])
            return host::docViews().activate(*view);
    fail("no open document " + words[1]);
}

void close(ScriptRunner&, const Words&) {
    host::docViews().requestClose(frontView(), 0);
}

void save(ScriptRunner&, const Words&) {
    host::DocView& view = frontView();
    host::docViews().save(view, view.document().path());
}

void saveAs(ScriptRunner&, const Words& words) {
    // A relative path is made absolute against the process's current directory, not against the
    // runner's input folder that open uses.
    host::docViews().save(frontView(), std::filesystem::absolute(words[1]).string());
}

void goTo(ScriptRunner&, const Words& words) {
    host::PageView& view = frontView().pageView();
    view.goToPage(pageOf(view, words[1]));
}

void zoom(ScriptRunner&, const Words& words) {
    host::PageView& view = frontView().pageView();
    const int32_t factor = zoomFactor(words[1]);
    // The height is checked before zoomTo, so a factor that would overflow fails and leaves the
    // view at its old zoom.
    if (laidOutHeight(view.layout(), factor) > std::numeric_limits<int32_t>::max())
        fail("the view cannot show the document at " + words[1] +
             "%: its pages would not fit the view's 32-bit pixels");
    view.zoomTo(factor);
}

void menu(ScriptRunner&, const Words& words) {
    host::MenuItem* item = host::menus().findItem(words[1]);
    if (item == nullptr)
        fail("no menu item named " + words[1]);
    // choose answers false for a disabled item, which then fails with the reason when one is
    // plain.
    if (!host::menus().choose(item))
        fail("the menu item " + words[1] + " is disabled" + whyDisabled());
}

void button(ScriptRunner&, const Words& words) {
    const HostAtom name = host::atoms().fromString(words[1].c_str());
    // Every toolbar is searched in order and the first button with that name is clicked; later
    // bars are not looked at.
    for (host::ToolBar* bar : host::toolbars().all())
        if (host::ToolButton* found = host::toolbars().buttonByName(bar, name)) {
            if (!host::toolbars().click(found))
                fail("the button " + words[1] + " is disabled" + whyDisabled());
            return;
        }
    fail("no toolbar button named " + words[1]);
}

void tool(ScriptRunner&, const Words& words) {
    HostToolRec* found = host::tools().byType(host::atoms().fromString(words[1].c_str()));
    if (found == nullptr)
        fail("no tool of type " + words[1]);
    host::tools().setActive(found, 1);
}

void undoOrRedo(ScriptRunner&, const Words& words) {
    host::DocView& view = frontView();
    const bool undo = words[0] == "undo";
    // words[0] is undo or redo, and the failure message reuses it, as in "nothing to redo".
    if (!(undo ? host::docViews().undo(view) : host::docViews().redo(view)))
        fail("nothing to " + words[0]);
}

void answer(ScriptRunner&, const Words& words) {
    const host::OperatorAnswer::Kind kind = answerKind(words[1]);
    const std::string& value = words[2];
    // cancel, no and dismiss queue a cancelled answer; yes and ok queue a confirmed answer with no
    // text; any other word is queued as the chosen value, for instance a file name.
    if (value == "cancel" || value == "no" || value == "dismiss")
        host::operatorAnswers().queue(host::OperatorAnswer::cancelled(kind));
    else if (value == "yes" || value == "ok")
        host::operatorAnswers().queue({kind, true, ""});
    else
        host::operatorAnswers().queue(host::OperatorAnswer::chosen(kind, value));
}

void send(ScriptRunner&, const Words& words) {
    const int event = whole(words[1]);
    // Event 14 is sent with no view, so it needs no open document; every other event takes the
    // front view's handle and fails when none is open.
    host::notifications().send(static_cast<uint32_t>(event),
                               event == 14 ? nullptr : frontView().handle());
}

} // namespace actions

} // namespace plughost
