#include "ScriptRunner.h"

#include "WindowActions.h"

#include "core/Atoms.h"
#include "core/Notifications.h"
#include "document/Document.h"
#include "view/Alerts.h"
#include "view/DocViews.h"
#include "view/DrawingLog.h"
#include "view/FileDialogs.h"
#include "view/Input.h"
#include "view/Menus.h"
#include "view/OperatorAnswers.h"
#include "view/Toolbars.h"
#include "view/Tools.h"
#include "win32/MessageBoxLog.h"
#include "win32/OperatorQueue.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace plughost {

namespace {

using Words = std::vector<std::string>;

[[noreturn]] void fail(const std::string& message) {
    throw ScriptError(message);
}

void needWords(const Words& words, size_t count) {
    if (words.size() < count)
        fail("\"" + words[0] + "\" needs " + std::to_string(count - 1) + " argument(s)");
}

double number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail("not a number: " + word);
    if (!std::isfinite(value))
        fail("not a finite number: " + word);
    return value;
}

// A number that the action converts to an integer (or to 16.16 fixed point) must fit it.
double numberIn(const std::string& word, double lowest, double highest) {
    const double value = number(word);
    if (value < lowest || value > highest)
        fail("out of range: " + word);
    return value;
}

// Page coordinates and zoom percentages become 16.16 fixed-point numbers.
constexpr double kFixedLimit = 32767;

double coordinate(const std::string& word) {
    return numberIn(word, -kFixedLimit, kFixedLimit);
}

int pageIndex(const std::string& word) {
    const double page = number(word);
    if (page < 1 || page > 1e6)
        fail("no page " + word);
    return static_cast<int>(page) - 1;
}

host::DocView& frontView() {
    host::DocView* view = host::docViews().active();
    if (view == nullptr)
        fail("no document is open");
    return *view;
}

// Modifier words after the fixed arguments: shift, ctrl, alt; "double" makes a double click.
uint32_t modifiers(const Words& words, size_t from, bool* doubleClick = nullptr) {
    uint32_t mods = 0;
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "shift")
            mods |= host::kShiftKey;
        else if (words[i] == "ctrl")
            mods |= host::kControlKey;
        else if (words[i] == "alt")
            mods |= host::kAltKey;
        else if (words[i] == "double" && doubleClick != nullptr)
            *doubleClick = true;
        else
            fail("unknown modifier: " + words[i]);
    }
    return mods;
}

// A point given in a page's space, in device pixels of the front view.
host::DevicePoint devicePoint(host::PageView& view, int page, double x, double y) {
    if (page < 0 || page >= view.layout().pageCount())
        fail("no page " + std::to_string(page + 1));
    int32_t dx = 0, dy = 0;
    view.layout().toDevice(
        page, {static_cast<HostFixed>(x * 65536), static_cast<HostFixed>(y * 65536)}, dx, dy);
    return {dx, dy};
}

bool inAperture(const host::PageLayout& layout, const host::DevicePoint& p) {
    const HostDevRect a = layout.aperture();
    return p.x >= a.left && p.x < a.right && p.y >= a.top && p.y < a.bottom;
}

// Points of a page for the mouse, in device pixels. A point outside the view brings the page
// into view first, as "goto" does; a point still outside (below the view at a high zoom) fails.
std::vector<host::DevicePoint> pointsInView(host::PageView& view, int page,
                                            const std::vector<std::pair<double, double>>& points) {
    for (int attempt = 0;; ++attempt) {
        std::vector<host::DevicePoint> device;
        bool shown = true;
        for (const auto& [x, y] : points) {
            device.push_back(devicePoint(view, page, x, y));
            shown = shown && inAperture(view.layout(), device.back());
        }
        if (shown)
            return device;
        if (attempt > 0)
            fail("the point is outside the view even with page " + std::to_string(page + 1) +
                 " at its top; zoom out first");
        view.goToPage(page);
    }
}

uint16_t keyCode(const std::string& word) {
    if (word == "delete")
        return 127;
    if (word == "enter")
        return 13;
    if (word == "escape")
        return 27;
    if (word == "tab")
        return 9;
    if (word.size() == 1)
        return static_cast<unsigned char>(word[0]);
    return static_cast<uint16_t>(numberIn(word, 0, 65535));
}

std::string rectText(const HostDevRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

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

void printDrawing(std::ostream& out, const host::PageView& view) {
    for (const host::DrawingEntry& e : view.drawingLog()) {
        out << host::drawingKindName(e.kind);
        switch (e.kind) {
        case host::DrawingEntry::PageContent:
        case host::DrawingEntry::GoToPage:
            out << " " << e.number + 1;
            break;
        case host::DrawingEntry::RectOutline:
            out << " " << rectText(e.rect) << " width " << e.number
                << (e.dash.empty() ? "" : " dashed");
            break;
        case host::DrawingEntry::SetColor:
            out << " " << e.color.component[0] / 65536.0 << " " << e.color.component[1] / 65536.0
                << " " << e.color.component[2] / 65536.0;
            break;
        case host::DrawingEntry::PassEnd:
            break;
        default:
            out << " " << rectText(e.rect);
        }
        out << "\n";
    }
}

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
    if (word == "popup")
        return host::OperatorAnswer::Popup;
    fail("nothing to answer called " + word);
}

// Words split at blanks; a word in double quotes may hold blanks.
Words splitWords(const std::string& line) {
    Words words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                fail("a quote is not closed");
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const size_t end = line.find_first_of(" \t\r", i);
        words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? line.size() : end;
    }
    return words;
}

} // namespace

std::string linePrefix(int line, const std::string& action) {
    return "line " + std::to_string(line) + " (" + action + "): ";
}

void ScriptRunner::queue(std::unique_ptr<win32::OperatorAction> action, const std::string& verb) {
    win32::operatorQueue().push(onLine(line_, verb, std::move(action)));
}

ScriptRunner::ScriptRunner(std::ostream& out, std::filesystem::path inputFolder)
    : out_(out), inputFolder_(std::move(inputFolder)) {}

void ScriptRunner::run(std::istream& script) {
    struct Line {
        int number;
        Words words;
    };
    // The whole script is read first, so that a line it cannot read fails before any action.
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (const size_t hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        try {
            if (Words words = splitWords(text); !words.empty())
                lines.push_back({number, std::move(words)});
        } catch (const ScriptError& error) {
            throw LineError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // A run of queued lines is queued whole before any of it is performed, so that the answer
    // to a box an action on an open dialog raises may follow that action.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        line_ = line.number;
        try {
            perform(line.words);
            if (i + 1 < lines.size() && waitsInQueue(line.words) &&
                waitsInQueue(lines[i + 1].words))
                continue;
            performReadyWindowActions();
        } catch (const LineError&) {
            throw;
        } catch (const std::exception& error) {
            throw LineError(linePrefix(line.number, line.words[0]) + error.what());
        }
    }
}

bool ScriptRunner::waitsInQueue(const Words& words) {
    const std::string& action = words[0];
    return action == "dialog" || action == "box" || action == "menuitem" || action == "colour" ||
           action == "answer" || action == "picture" ||
           (action == "print" && words.size() > 1 && words[1] == "dialog");
}

void ScriptRunner::perform(const Words& words) {
    const std::string& action = words[0];
    if (action == "open") {
        needWords(words, 2);
        if (host::docViews().openCommand((inputFolder_ / words[1]).string()) == nullptr)
            fail("the host refused it: " + host::alerts().log().back().text);
    } else if (action == "activate") {
        needWords(words, 2);
        for (host::DocView* view : host::docViews().views())
            if (std::filesystem::path(view->document().path()).filename() == words[1])
                return host::docViews().activate(*view);
        fail("no open document " + words[1]);
    } else if (action == "close") {
        host::docViews().requestClose(frontView(), 0);
    } else if (action == "save") {
        host::DocView& view = frontView();
        host::docViews().save(view, view.document().path());
    } else if (action == "save-as") {
        needWords(words, 2);
        host::docViews().save(frontView(), std::filesystem::absolute(words[1]).string());
    } else if (action == "goto") {
        needWords(words, 2);
        frontView().pageView().goToPage(pageIndex(words[1]));
    } else if (action == "zoom") {
        needWords(words, 2);
        frontView().pageView().zoomTo(
            static_cast<HostFixed>(numberIn(words[1], 0, kFixedLimit * 100) / 100 * 65536));
    } else if (action == "menu") {
        needWords(words, 2);
        host::MenuItem* item = host::menus().findItem(words[1]);
        if (item == nullptr)
            fail("no menu item named " + words[1]);
        if (!host::menus().choose(item))
            fail("the menu item " + words[1] + " is disabled");
    } else if (action == "button") {
        needWords(words, 2);
        const HostAtom name = host::atoms().fromString(words[1].c_str());
        for (host::ToolBar* bar : host::toolbars().all())
            if (host::ToolButton* button = host::toolbars().buttonByName(bar, name)) {
                if (!host::toolbars().click(button))
                    fail("the button " + words[1] + " is disabled");
                return;
            }
        fail("no toolbar button named " + words[1]);
    } else if (action == "tool") {
        needWords(words, 2);
        HostToolRec* tool = host::tools().byType(host::atoms().fromString(words[1].c_str()));
        if (tool == nullptr)
            fail("no tool of type " + words[1]);
        host::tools().setActive(tool, 1);
    } else if (action == "click" || action == "rightclick" || action == "move") {
        needWords(words, 4);
        host::PageView& view = frontView().pageView();
        const host::DevicePoint p = pointsInView(view, pageIndex(words[1]),
                                                 {{coordinate(words[2]), coordinate(words[3])}})[0];
        bool doubleClick = false;
        const uint32_t mods = modifiers(words, 4, &doubleClick);
        if (action == "rightclick")
            host::input().rightClick(view, p.x, p.y);
        else if (action == "move")
            host::input().moveMouse(view, p.x, p.y);
        else {
            host::input().click(view, p.x, p.y, mods, 1);
            if (doubleClick)
                host::input().click(view, p.x, p.y, mods, 2);
        }
    } else if (action == "drag") {
        needWords(words, 6);
        host::PageView& view = frontView().pageView();
        const std::vector<host::DevicePoint> ends =
            pointsInView(view, pageIndex(words[1]),
                         {{coordinate(words[2]), coordinate(words[3])},
                          {coordinate(words[4]), coordinate(words[5])}});
        const host::DevicePoint from = ends[0], to = ends[1];
        std::vector<host::DevicePoint> path;
        for (int step = 1; step <= 4; ++step)
            path.push_back(
                {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
        host::input().pressAndDrag(view, from.x, from.y, path, modifiers(words, 6));
    } else if (action == "key") {
        needWords(words, 2);
        const bool toHost = host::input().keyDown(frontView().pageView(), keyCode(words[1]),
                                                  static_cast<uint16_t>(modifiers(words, 2)));
        out_ << "key " << words[1] << (toHost ? " reached the host" : " was handled") << "\n";
    } else if (action == "undo" || action == "redo") {
        host::DocView& view = frontView();
        const bool done =
            action == "undo" ? host::docViews().undo(view) : host::docViews().redo(view);
        if (!done)
            fail("nothing to " + action);
    } else if (action == "answer") {
        needWords(words, 3);
        const host::OperatorAnswer::Kind kind = answerKind(words[1]);
        const std::string& value = words[2];
        if (value == "cancel" || value == "no" || value == "dismiss")
            host::operatorAnswers().queue(host::OperatorAnswer::cancelled(kind));
        else if (value == "yes" || value == "ok")
            host::operatorAnswers().queue({kind, true, ""});
        else
            host::operatorAnswers().queue(host::OperatorAnswer::chosen(kind, value));
    } else if (action == "dialog" || action == "box" || action == "menuitem" ||
               action == "colour") {
        queue(windowAction(words), action);
    } else if (action == "send") {
        needWords(words, 2);
        const int event = static_cast<int>(numberIn(words[1], 0, 65535));
        if (event != 6 && event != 7 && event != 14)
            fail("only notifications 6, 7 and 14 are sent on request");
        host::notifications().send(static_cast<uint32_t>(event),
                                   event == 14 ? nullptr : frontView().handle());
    } else if (action == "picture") {
        queue(pictureDialogAction(words), action);
    } else if (action == "print") {
        needWords(words, 2);
        const std::string& what = words[1];
        if (what == "dialog") {
            queue(printDialogAction(words, out_), action);
        } else if (what == "menus") {
            for (const host::Menu* menu : host::menus().bar()) {
                out_ << menu->title << " [" << menu->name << "]\n";
                printMenu(out_, *menu, 1);
            }
        } else if (what == "toolbars") {
            for (const host::ToolBar* bar : host::toolbars().all()) {
                out_ << (bar->name.empty() ? "(main)" : bar->name) << ":";
                for (const host::ToolButton* button : bar->entries)
                    out_ << " " << (button->separator ? "|" : host::atoms().toString(button->name));
                out_ << "\n";
            }
        } else if (what == "drawing") {
            printDrawing(out_, frontView().pageView());
        } else if (what == "alerts") {
            for (const host::AlertRecord& alert : host::alerts().log())
                out_ << (alert.kind == host::AlertRecord::Confirm ? "confirm: " : "alert: ")
                     << alert.text
                     << (alert.kind == host::AlertRecord::Confirm
                             ? (alert.answer ? " -> yes" : " -> no")
                             : "")
                     << "\n";
        } else if (what == "dialogs") {
            for (const host::FileDialogRecord& dialog : host::fileDialogs().log())
                out_ << dialog.kind << " \"" << dialog.title << "\" -> "
                     << (dialog.chosen ? dialog.path : "cancelled") << "\n";
        } else if (what == "boxes") {
            for (const win32::MessageBoxRecord& box : win32::messageBoxLog())
                out_ << "box \"" << box.title << "\": " << box.text << " -> " << box.answer << "\n";
        } else if (what == "tool") {
            HostToolRec* active = host::tools().active();
            out_ << "active tool: "
                 << (active ? host::atoms().toString(host::Tools::typeOf(active)) : "none") << "\n";
        } else if (what == "queue") {
            for (const std::string& pending : win32::operatorQueue().pending())
                out_ << pending << "\n";
        } else if (what == "views") {
            for (host::DocView* view : host::docViews().views()) {
                const host::PageLayout& layout = view->pageView().layout();
                out_ << std::filesystem::path(view->document().path()).filename().string() << ": "
                     << layout.pageCount() << " page(s), page "
                     << view->pageView().currentPage() + 1 << ", zoom "
                     << layout.zoom() * 100 / 65536 << "%"
                     << (view == host::docViews().active() ? " (front)" : "") << "\n";
            }
        } else {
            fail("cannot print " + what);
        }
    } else {
        fail("unknown action; the actions are:\n" + scriptLanguage());
    }
}

std::string scriptLanguage() {
    return "  open FILE | activate FILE | close | save | save-as FILE\n"
           "  goto PAGE | zoom PERCENT\n"
           "  menu ITEM-NAME | button BUTTON-NAME | tool TOOL-TYPE\n"
           "  click PAGE X Y [shift] [ctrl] [alt] [double] | rightclick PAGE X Y | move PAGE X Y\n"
           "  drag PAGE X1 Y1 X2 Y2 [shift] [ctrl] [alt]\n"
           "  key KEY [shift] [ctrl] [alt]   (KEY: a character, a code, delete, enter, escape, "
           "tab)\n"
           "  undo | redo\n"
           "  answer note ok | answer confirm yes|no | answer open|save|folder PATH|cancel\n"
           "  answer popup ITEM|dismiss\n"
           "  send 6|7|14\n"
           "  dialog ID|CAPTION type|replace CONTROL TEXT | click|doubleclick|focus [CONTROL]\n"
           "  dialog ID|CAPTION choose CONTROL INDEX|TEXT | dismiss COMBO | key KEY [ctrl] "
           "[shift]\n"
           "  dialog ID|CAPTION cell|doubleclickcell|rightclickcell LIST ROW COLUMN\n"
           "  dialog ID|CAPTION tick LIST ROW on|off | close | hover CONTROL\n"
           "  dialog ID|CAPTION treeclick|treedoubleclick|treeexpand TREE PATH/BY/LEVELS [on|off]\n"
           "  dialog ID|CAPTION tab|trackbar CONTROL INDEX|POSITION\n"
           "  box ok|cancel|yes|no|BUTTON-ID | menuitem ID|TEXT|dismiss | colour R G B|cancel\n"
           "  print views|menus|toolbars|drawing|alerts|dialogs|boxes|tool|queue\n"
           "  print dialog ID|CAPTION | picture dialog ID|CAPTION FILE.png\n"
           "Pages count from 1; X and Y are points in the page's own space. Actions for windows\n"
           "wait in the operator's queue until their window is open; a word in quotes may hold\n"
           "blanks.\n";
}

} // namespace plughost
