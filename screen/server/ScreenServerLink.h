// The link to the screening server: its folder from the registry, starting its program,
// polling the status it writes into "screen.ini" and loading the tables from that file.
#pragma once

#include <afxwin.h>

#include <string>

// Set once a connection succeeded in this host run; cleared when a reconnection fails.
extern bool g_bServerConnected;

constexpr int kServerPolls = 20;
constexpr DWORD kServerPollMs = 1500;

// The installation's root folder, or "" after a registry failure (reported in a box).
std::string GetServerRootFolder();
// Paths under the root folder.
std::string ServerProgramFile(const std::string& root);
std::string ServerWorkingFolder(const std::string& root);
std::string ServerStatusFile(const std::string& root); // "\bin\screen.ini"

// "Status" of "Connection" in the server's "screen.ini"; -1 when missing.
int ReadServerStatus();

// Empties the tables, deletes the status file, starts the server and waits for it to report
// ready; then loads the tables. Answers -1 when it failed or never became ready, 0 otherwise;
// -1 at once, without waiting, when no root folder is known or the program did not start.
int ConnectScreenServer();
// Starts the server again and reloads the tables when it reports ready; otherwise (at once when
// it could not be started) the link counts as lost. Tells the operator the result in a box
// owned by the dialog.
void ReconnectScreenServer(CWnd* dialog);
