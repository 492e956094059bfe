// Finding, starting and polling the screening server, and the tables read from its file.
#include "ScreenServerFixture.h"

#include "ScreenServerLink.h"

#include <win32/MessageBoxLog.h>

#include <filesystem>

namespace {

constexpr const char* kWarning = "\xBE\xAF\xB8\xE6"; // 警告

// The value is cut at its last backslash and the part before it is kept, so a trailing backslash
// drops only itself. A value with no backslash, or with one only in first place, is kept whole, as
// "\\bin" shows. None of these cases shows a box.
TEST_F(ScreenServerTest, TheRootFolderIsTheDirectoryValueCutAtItsLastBackslash) {
    struct Case {
        const char* directory;
        const char* root;
    };
    for (const Case& c :
         {Case{"D:\\Pelmora\\bin", "D:\\Pelmora"}, Case{"D:\\Pelmora\\", "D:\\Pelmora"},
          Case{"Pelmora", "Pelmora"}, Case{"\\bin", "\\bin"}}) {
        setDirectory(c.directory);
        EXPECT_EQ(GetServerRootFolder(), c.root) << c.directory;
    }
    EXPECT_TRUE(win32::messageBoxLog().empty());
}

// Each failure shows exactly one OK box titled with kWarning and leaves the root empty. A missing
// key fails at opening, while a 90-character value fails at the query.
TEST_F(ScreenServerTest, ARegistryFailureIsReportedAndGivesAnEmptyRoot) {
    struct Case {
        std::string directory; // "" leaves the key out
        const char* message;
    };
    const Case cases[] = {
        {"", "\xB4\xF2\xBF\xAA\xD7\xA2\xB2\xE1\xB1\xED\xCA\xA7\xB0\xDC!"}, // 打开注册表失败!
        {std::string(90, 'x'),
         "\xB2\xE9\xD1\xAF\xD7\xA2\xB2\xE1\xB1\xED\xCA\xA7\xB0\xDC!"}, // 查询注册表失败!
    };
    for (const Case& c : cases) {
        if (!c.directory.empty())
            setDirectory(c.directory);
        // Cleared for each case so that the size check counts only this case's box.
        win32::clearMessageBoxLog();
        answer(IDOK, c.message, kWarning);
        EXPECT_EQ(GetServerRootFolder(), "");
        ASSERT_EQ(win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(win32::messageBoxLog()[0].buttons,
                  (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}}));
    }
}

// The ready status is written 2000 ms after the start, so the second poll is the first to see it.
// The stale entry pushed beforehand must be gone once the file's two dot types are loaded.
TEST_F(ScreenServerTest, ConnectStartsTheServerAndLoadsItsTablesOnceItIsReady) {
    installServer(1, 2000);
    // A status file in the root's temp folder is removed by connect, as checked below.
    root_->writeFile("C:\\Pelmora\\temp\\screen.ini", ServerIniText(1));
    g_DotTypeTable.push_back({"Stale", 7});
    EXPECT_EQ(ConnectScreenServer(), 0);
    EXPECT_EQ(win32::clock::now(), 2 * kServerPollMs); // ready at the second poll
    EXPECT_FALSE(root_->exists("C:\\Pelmora\\temp\\screen.ini"));

    // The program is launched by its application path with no command line, from the server's bin
    // folder, at high priority and in a normal window.
    const win32::ProcessLaunch& launch = win32::processLog().at(0);
    EXPECT_EQ(launch.application, kServerProgram);
    EXPECT_FALSE(launch.commandLine.has_value());
    EXPECT_EQ(launch.currentDirectory, "C:\\Pelmora\\bin");
    EXPECT_EQ(launch.creationFlags, static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    EXPECT_EQ(launch.startupFlags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
    EXPECT_EQ(launch.showWindow, SW_SHOWNORMAL);

    // The stale entry is gone: the table holds exactly the two entries of the loaded file, and the
    // second is the FM2 family with ID 29.
    ASSERT_EQ(g_DotTypeTable.size(), 2u);
    EXPECT_EQ(g_DotTypeTable[1].strScreeningFamily, "OstakFM (Second-Order)");
    EXPECT_EQ(g_DotTypeTable[1].nID, 29);
    ASSERT_EQ(g_CalibrationCurves.size(), 2u);
    const CurveRecord& a = g_CalibrationCurves[0];
    EXPECT_EQ(a.strName, "calibration**A");
    EXPECT_EQ(a.strColorMode, "CMYK");
    EXPECT_EQ(a.nSeparationCount, 2);
    // Each separation is a pair of its name and its points, kept as one unsplit text.
    EXPECT_EQ(a.vecSeparationCurves, (CurvePairs{{"Cyan", "0 0.5 1 100"}, {"Black", "0 100"}}));
    EXPECT_EQ(g_CalibrationCurves[1].strName, "calibration**B");
    ASSERT_EQ(g_ToneCurves.size(), 1u);
    EXPECT_EQ(g_ToneCurves[0].strName, "tone**Soft");
    EXPECT_EQ(g_ToneCurves[0].bDirect, 0); // only calibration curves read DirectInput
    ASSERT_EQ(g_PressCurves.size(), 1u);
    EXPECT_EQ(g_PressCurves[0].vecSeparationCurves, (CurvePairs{{"Black", "5"}}));
}

// Status -1 fails at the first poll. A file never written, or a server still starting (status 0),
// uses every poll and then fails. A ready status ends polling at the poll that first sees it. On
// failure connect leaves the dot-type table empty, the stale entry included; on success the table
// holds the file's two entries.
TEST_F(ScreenServerTest, ConnectAnswersByTheStatusThePollsSee) {
    struct Case {
        int status;
        int delayMs; // negative: the server never writes its file
        bool startsSilently;
        int result;
        uint64_t elapsed;
        size_t dotTypes;
    };
    const Case cases[] = {
        {-1, 100, false, -1, kServerPollMs, 0},
        {1, -1, false, -1, kServerPolls * kServerPollMs, 0},  // never written: never ready
        {0, 100, false, -1, kServerPolls * kServerPollMs, 0}, // starting to the last poll
        {1, 5000, false, 0, 4 * kServerPollMs, 2},
        {1, 2000, true, 0, 2 * kServerPollMs, 2}, // no file yet at the first poll: starting
    };
    for (const Case& c : cases) {
        // Each case restarts the virtual clock at zero, so the elapsed time is measured per case.
        win32::clock::useVirtual();
        // Removes the previous case's status file so it cannot be read as this server's answer.
        DeleteFileA(kServerIni);
        g_DotTypeTable.push_back({"Stale", 7});
        installServer(c.status, c.delayMs, c.startsSilently);
        EXPECT_EQ(ConnectScreenServer(), c.result) << c.status << " " << c.delayMs;
        EXPECT_EQ(win32::clock::now(), c.elapsed) << c.status << " " << c.delayMs;
        EXPECT_EQ(g_DotTypeTable.size(), c.dotTypes) << c.status << " " << c.delayMs;
    }
}

// Connect deletes the leftover file before it polls, so a server that writes nothing is never
// ready: every poll passes and the table stays empty.
TEST_F(ScreenServerTest, AStatusFileLeftFromAnEarlierRunAnswersNeitherConnectNorReconnect) {
    installServer(1, -1);
    root_->writeFile(kServerIni, ServerIniText(1));
    EXPECT_EQ(ConnectScreenServer(), -1);
    EXPECT_FALSE(root_->exists(kServerIni));
    EXPECT_EQ(win32::clock::now(), kServerPolls * kServerPollMs);
    EXPECT_TRUE(g_DotTypeTable.empty());

    // Reconnect deletes the file first as well: a server that writes nothing is not reached.
    root_->writeFile(kServerIni, ServerIniText(1));
    // Unlike connect, a failed reconnect keeps the tables as they were and only marks the link as
    // lost.
    g_DotTypeTable.push_back({"Kept", 7});
    g_bServerConnected = true;
    answer(IDOK, "Cannot connect to Stelvar server, please make sure the server is running!");
    ReconnectScreenServer(nullptr);
    EXPECT_FALSE(root_->exists(kServerIni));
    // The clock was not reset, so the reconnect's full set of polls is added to the connect's.
    EXPECT_EQ(win32::clock::now(), 2 * kServerPolls * kServerPollMs);
    EXPECT_EQ(g_DotTypeTable.size(), 1u);
    EXPECT_FALSE(g_bServerConnected);
}

// The program file exists but has no execute permission. The launch is tried and logged but not
// started, connect fails, and no status file appears.
TEST_F(ScreenServerTest, AProgramFileThatIsNotExecutableIsNotRun) {
    SetServerDirectory("C:\\Pelmora\\bin");
    CreateDirectoryA("C:\\Pelmora", nullptr);
    CreateDirectoryA("C:\\Pelmora\\bin", nullptr);
    // A data file under the program's name: were it run, it would write a ready status.
    root_->writeFile(kServerProgram,
                     "#!/bin/sh\nprintf '[Connection]\\nStatus=1\\n' > screen.ini\n");
    EXPECT_EQ(ConnectScreenServer(), -1);
    ASSERT_EQ(win32::processLog().size(), 1u);
    EXPECT_FALSE(win32::processLog()[0].started);
    EXPECT_FALSE(root_->exists(kServerIni));
}

// A program that could not be started will never write its status: connect and reconnect fail
// at once, without polling, and the reconnect counts the link as lost.
TEST_F(ScreenServerTest, AServerProgramThatDoesNotStartFailsAtOnce) {
    const char* const failed =
        "Cannot connect to Stelvar server, please make sure the server is running!";
    struct Case {
        const char* what;
        const char* program; // the program file's text; null: no file
    };
    const Case cases[] = {{"no program file", nullptr},
                          {"a file that is no program", "#!/bin/sh\nexit 0\n"}};
    // Each case resets the clock and clears the process log, so both checks count only this case's
    // calls.
    for (const Case& c : cases) {
        win32::clock::useVirtual();
        win32::clearProcessLog();
        SetServerDirectory("C:\\Pelmora\\bin");
        CreateDirectoryA("C:\\Pelmora", nullptr);
        CreateDirectoryA("C:\\Pelmora\\bin", nullptr);
        DeleteFileA(kServerProgram);
        if (c.program != nullptr)
            root_->writeFile(kServerProgram, c.program);
        // Connect fails with the clock still at 0: with no started process, no poll is made.
        EXPECT_EQ(ConnectScreenServer(), -1) << c.what;
        EXPECT_EQ(win32::clock::now(), 0u) << c.what;

        g_DotTypeTable.push_back({"Kept", 7});
        g_bServerConnected = true;
        answer(IDOK, failed, "Note");
        ReconnectScreenServer(nullptr);
        EXPECT_EQ(win32::clock::now(), 0u) << c.what;
        EXPECT_FALSE(g_bServerConnected) << c.what;
        EXPECT_EQ(g_DotTypeTable.size(), 1u) << c.what;
        // Both tried to start the program, and neither started it.
        ASSERT_EQ(win32::processLog().size(), 2u) << c.what;
        for (const win32::ProcessLaunch& launch : win32::processLog())
            EXPECT_FALSE(launch.started) << c.what;
        // Emptied so that the next case's pushed entry is the only one the size check sees.
        ClearScreenTables();
    }
}

// Without the server's folder (no key, or an empty value) no program is started and no file is
// deleted: the paths would otherwise name the root of the drive.
TEST_F(ScreenServerTest, WithoutAServerFolderNothingIsStartedOrDeleted) {
    struct Case {
        const char* what;
        const char* directory; // null: no key
        const char* registryBox;
    };
    const Case cases[] = {
        {"no key", nullptr, "\xB4\xF2\xBF\xAA\xD7\xA2\xB2\xE1\xB1\xED\xCA\xA7\xB0\xDC!"},
        {"an empty value", "", nullptr},
    };
    // The files a connection from the root of the drive would delete.
    root_->writeFile("C:\\bin\\screen.ini", ServerIniText(1));
    root_->writeFile("C:\\temp\\screen.ini", ServerIniText(1));
    for (const Case& c : cases) {
        if (c.directory != nullptr)
            setDirectory(c.directory);
        win32::clearMessageBoxLog();
        // The registry failure is told by connect and by reconnect, then the reconnect's own box.
        for (int box = 0; box < 2 && c.registryBox != nullptr; ++box)
            answer(IDOK, c.registryBox, kWarning);
        // The empty value shows no registry box, only this note from the reconnect.
        answer(IDOK, "Cannot connect to Stelvar server, please make sure the server is running!",
               "Note");
        // Set so the test shows that the reconnect clears the flag even when no server folder is
        // found.
        g_bServerConnected = true;
        EXPECT_EQ(ConnectScreenServer(), -1) << c.what;
        ReconnectScreenServer(nullptr);
        EXPECT_FALSE(g_bServerConnected) << c.what;
        // No poll is made and no launch is logged: the clock stays at 0 and the process log stays
        // empty.
        EXPECT_EQ(win32::clock::now(), 0u) << c.what;
        EXPECT_TRUE(win32::processLog().empty()) << c.what;
        EXPECT_TRUE(root_->exists("C:\\bin\\screen.ini")) << c.what;
        EXPECT_TRUE(root_->exists("C:\\temp\\screen.ini")) << c.what;
    }
}

// Status 0 keeps the server starting through every poll. The reconnect waits through them all,
// then fails with its note, keeps the old table entry and clears the connected flag.
TEST_F(ScreenServerTest, AReconnectionThatNeverBecomesReadyReportsFailureAndKeepsTheTables) {
    installServer(0, 100);
    g_DotTypeTable.push_back({"Kept", 7});
    g_bServerConnected = true;
    answer(IDOK, "Cannot connect to Stelvar server, please make sure the server is running!",
           "Note");
    ReconnectScreenServer(nullptr);
    EXPECT_EQ(win32::clock::now(), kServerPolls * kServerPollMs);
    ASSERT_EQ(g_DotTypeTable.size(), 1u);
    EXPECT_EQ(g_DotTypeTable[0].strScreeningFamily, "Kept");
    EXPECT_FALSE(g_bServerConnected) << "the next gated command connects anew";
}

// A server that is a real program runs in real time; the virtual clock's polls wait for it.
TEST_F(ScreenServerTest, ConnectReachesAScriptServerEveryTimeOnTheVirtualClock) {
    // The script writes a ready status with one dot type. owner_exec is added because a program
    // file without execute permission is not started, as the test above shows.
    SetServerDirectory("C:\\Pelmora\\bin");
    root_->writeFile(kServerProgram, "#!/bin/sh\nprintf '[Connection]\\nStatus=1\\n"
                                     "[DotTypeList]\\nDotTypeCount=1\\n[DotType0]\\n"
                                     "ScreeningFamily=Round\\nID=1\\n' > screen.ini\n");
    std::filesystem::permissions(root_->host(kServerProgram), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // Twenty runs in a row: each must succeed and reload the table with its single entry, and each
    // one starts a new process.
    for (int run = 0; run < 20; ++run) {
        ASSERT_EQ(ConnectScreenServer(), 0) << "run " << run;
        ASSERT_EQ(g_DotTypeTable.size(), 1u) << "run " << run;
        EXPECT_EQ(g_DotTypeTable[0].strScreeningFamily, "Round");
    }
    EXPECT_EQ(win32::processLog().size(), 20u);
}

// A negative dot-type count loads no entries, and a count of 5000 is capped at 1024 records. A
// negative separation count is stored as 0, with no pairs read.
TEST_F(ScreenServerTest, CountsInTheFileAreBoundedAndNegativeOnesIgnored) {
    root_->writeFile(kServerIni, "[DotTypeList]\nDotTypeCount=-3\n"
                                 "[CALIBRATION_CURVE]\nCount=5000\n"
                                 "[TONE_CURVE]\nCount=1\nName0=Soft\n"
                                 "[tone**Soft]\nSeparationCount=-2\n");
    LoadScreenTablesFrom(kServerIni);
    EXPECT_TRUE(g_DotTypeTable.empty());
    EXPECT_EQ(g_CalibrationCurves.size(), 1024u);
    ASSERT_EQ(g_ToneCurves.size(), 1u);
    EXPECT_EQ(g_ToneCurves[0].nSeparationCount, 0);
    EXPECT_TRUE(g_ToneCurves[0].vecSeparationCurves.empty());
}

// The reconnect shows one OK box owned by the window it is given. Status 1 reloads the tables,
// replacing the stale entry with the file's two, and sets the flag; status -1 keeps the stale
// entry and clears the flag.
TEST_F(ScreenServerTest, ReconnectTellsTheOperatorAndReloadsOnlyWhenTheServerIsReady) {
    struct Case {
        int status;
        const char* message;
        size_t dotTypes;
        bool connected;
    };
    const Case cases[] = {
        {1, "It has connected to the Stelvar server!", 2, true},
        {-1, "Cannot connect to Stelvar server, please make sure the server is running!", 1, false},
    };
    // The preferences dialog owns the box; a plain window stands in for it.
    CWnd dialog;
    dialog.CreateEx(0, "Static", "Preference", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, nullptr,
                    0);
    for (const Case& c : cases) {
        // Emptied for each case so that the size checks see only this case's stale entry.
        ClearScreenTables();
        g_DotTypeTable.push_back({"Stale", 7});
        g_bServerConnected = true;
        installServer(c.status, 1000);
        win32::clearMessageBoxLog();
        answer(IDOK, c.message, "Note");
        ReconnectScreenServer(&dialog);
        EXPECT_EQ(g_DotTypeTable.size(), c.dotTypes) << c.status;
        EXPECT_EQ(g_bServerConnected, c.connected) << c.status;
        const win32::MessageBoxRecord& box = win32::messageBoxLog().at(0);
        EXPECT_EQ(box.owner, dialog.GetSafeHwnd());
        EXPECT_EQ(box.buttons, (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}}));
    }
    dialog.DestroyWindow();
}

// A lookup needs both the exact kind and the exact name. A change of case, a name of another kind,
// or a kind outside the three known ones gives an empty list.
TEST_F(ScreenServerTest, CurveLookupsTakeTheFirstRecordOfTheExactName) {
    root_->writeFile(kServerIni, ServerIniText(1));
    LoadScreenTablesFrom(kServerIni);
    struct Case {
        int kind;
        const char* name;
        CurvePairs pairs;
    };
    const Case cases[] = {
        {CurveKindCalibration, "calibration**B", {{"Gray", "1 2"}}},
        {CurveKindTone, "tone**Soft", {{"Cyan", "3 4"}}},
        {CurveKindPress, "press**Offset", {{"Black", "5"}}},
        {CurveKindPress, "press**offset", {}},
        {CurveKindTone, "calibration**B", {}},
        {3, "press**Offset", {}},
    };
    for (const Case& c : cases) {
        // The list is fresh each time, so an empty result means nothing was added.
        CurvePairs pairs;
        GetCurvePoints(c.kind, c.name, pairs);
        EXPECT_EQ(pairs, c.pairs) << c.kind << " " << c.name;
    }
    // "False" is not exactly "false"; a missing DirectInput reads as "false".
    EXPECT_TRUE(IsCalibrationDirect("calibration**A"));
    EXPECT_FALSE(IsCalibrationDirect("calibration**B"));
    EXPECT_FALSE(IsCalibrationDirect("tone**Soft"));
}

} // namespace
