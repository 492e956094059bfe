// The report of a host error met while Osmundel reads a document's pages.
#pragma once

#include "host/Host.h"

// The host's text for an error code, in the host's alert.
void ShowPreflightHostError(int32_t code);
