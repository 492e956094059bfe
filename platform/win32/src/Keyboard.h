// Key state of the user-interface thread, as of the message being handled.
#pragma once

#include <windows.h>

namespace win32 {

void noteKeyMessage(const MSG& msg);
void resetKeyboard();
// The key and Shift needed to type an ASCII character; false for other bytes.
// The character a key types with the modifiers held now, or 0.
char characterFor(int virtualKey);
bool keyForCharacter(char character, int& virtualKey, bool& shift);

} // namespace win32
