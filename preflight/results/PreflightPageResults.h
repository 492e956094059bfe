// The results marker of a page: element 0 of the page's top-level content, a container tagged
// "HVPFS" whose property dictionary holds the page's results.
#pragma once

#include "host/Host.h"

class PageContentGuard;

// False when the page's content never names the marker's tag, so that the host need not read
// its first element, which may be the whole page (all its text in one text object). True when
// it may, or when the content cannot be read here (the host's reading then tells).
bool PageMayHoldResults(HostPage page);
// Acquires page index into the guard and, when the page may hold the marker, its content too;
// answers the content, or null when only the page is held. May raise.
HostContent AcquireResultsPage(PageContentGuard& held, HostDocument doc, int index);
// Element 0 of a page's content, or null when the page has no elements. May raise.
HostElement FirstPageElement(HostContent content);
// True when the content starts with the marker; results (when given) receives its property
// dictionary, or the null object when the marker has none. May raise.
bool FindPageResults(HostContent content, HostCosObj* results);

// "Failed to get preflight result information!" in the current language.
void ShowPreflightResultsUnreadable();
