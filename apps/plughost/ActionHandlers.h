// The handlers of the script actions' table, each given a line whose words the table has
// checked against their kinds.
#pragma once

#include "ScriptArguments.h"

namespace host {
class DocView;
class PageView;
} // namespace host

namespace plughost {

class ScriptRunner;

namespace actions {

// Documents and the host's commands (DocumentActions.cpp).
void open(ScriptRunner& runner, const Words& words);
void activate(ScriptRunner& runner, const Words& words);
void close(ScriptRunner& runner, const Words& words);
void save(ScriptRunner& runner, const Words& words);
void saveAs(ScriptRunner& runner, const Words& words);
void goTo(ScriptRunner& runner, const Words& words);
void zoom(ScriptRunner& runner, const Words& words);
void menu(ScriptRunner& runner, const Words& words);
void button(ScriptRunner& runner, const Words& words);
void tool(ScriptRunner& runner, const Words& words);
void undoOrRedo(ScriptRunner& runner, const Words& words);
void answer(ScriptRunner& runner, const Words& words);
void send(ScriptRunner& runner, const Words& words);

// The mouse and keys on the front view's pages (PageInput.cpp).
void pointer(ScriptRunner& runner, const Words& words); // click, rightclick, move
void drag(ScriptRunner& runner, const Words& words);
void key(ScriptRunner& runner, const Words& words);

// What the host and the plug-ins show (PrintActions.cpp).
void print(ScriptRunner& runner, const Words& words);
void printDialog(ScriptRunner& runner, const Words& words);
void printDialogs(ScriptRunner& runner, const Words& words);
void pictureDialog(ScriptRunner& runner, const Words& words);

// Actions for the plug-ins' windows, queued (WindowActions.cpp).
void window(ScriptRunner& runner, const Words& words);

} // namespace actions

// The front document's view; throws ScriptError when no document is open.
host::DocView& frontView();
// The page index of a page number, which the front view's document must have.
int pageOf(host::PageView& view, const std::string& word);

} // namespace plughost
