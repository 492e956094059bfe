// Brevolt linked into a benchmark's child process: the screening server's "screen.ini" put in
// place and read, the plug-in started in the host, and the operator's steps the benchmarks
// share.
#pragma once

#include "ProcessRun.h"
#include "ServerIniFile.h"

#include "PluginStartup.h"
#include "ScreenDocData.h"
#include "ScreenPicking.h"
#include "ScreenServerTables.h"
#include "loader/PluginLoader.h"
#include "view/DocViews.h"

#include <win32/OperatorQueue.h>

#include <memory>
#include <stdexcept>

inline void startBrevolt(host::PluginLoader& loader) {
    loader.loadLinked("Brevolt", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
    loader.start();
}

// Brevolt started with the server's "screen.ini" in place and read into its tables.
inline void startBrevoltWithServer(host::PluginLoader& loader) {
    writeServerIni();
    startBrevolt(loader);
    LoadScreenTablesFrom(kServerIni);
}

// The rectangle tool dragged over the whole page of the view: every object picked.
inline size_t pickAll(host::DocView& docView) {
    const HostPageView pageView = docView.pageView().handle();
    const HostFixedRect page{0, 792 * HostFixedOne, 612 * HostFixedOne, 0};
    HostDevRect rect{};
    HostAcroViewPageViewRectToDevice(pageView, &page, &rect);
    PickObjectsInRect(pageView, rect, 0);
    return FindScreenDocData(docView.handle())->pSelection->size();
}

inline void queue(std::unique_ptr<win32::OperatorAction> action) {
    win32::operatorQueue().push(std::move(action));
}

inline void expectEmptyQueue() {
    if (!win32::operatorQueue().pending().empty())
        throw std::runtime_error("a dialog left the operator's actions in the queue");
}
