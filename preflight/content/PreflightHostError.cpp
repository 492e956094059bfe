/*
 * Shows the host's message for an error code in an alert.
 */
#include "PreflightHostError.h"

void ShowPreflightHostError(int32_t code) {
    char text[256];
    HostAcroSupportGetErrorText(code, text, sizeof text);
    HostAcroViewAlertNote(text);
}
