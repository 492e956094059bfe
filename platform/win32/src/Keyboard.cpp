// Key state and translation of key presses into characters (a US keyboard layout).
#include "Keyboard.h"

#include "win32/WinKeyboard.h"

#include <array>
#include <cctype>
#include <deque>
#include <utility>

namespace win32 {
namespace {

// Down state per virtual key, starting all up. noteKeyMessage keeps it as of the message being
// handled.
std::array<bool, 256> keyDown{};

struct KeyChar {
    int key;
    char plain;
    char shifted;
};

constexpr KeyChar punctuation[] = {
    {VK_SPACE, ' ', ' '},     {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
    {'1', '1', '!'},          {'2', '2', '@'},          {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},          {'6', '6', '^'},
    {'7', '7', '&'},          {'8', '8', '*'},          {'9', '9', '('},
    {'0', '0', ')'},          {VK_RETURN, '\r', '\r'},  {VK_ESCAPE, 27, 27},
    {VK_TAB, '\t', '\t'},     {VK_BACK, '\b', '\b'},
};

} // namespace

char characterFor(int key) {
    bool shift = keyDown[VK_SHIFT];
    // With Control down, only letter keys type, and they type control codes: key 'C' gives 3.
    // Every other key gives 0, whatever Shift is.
    if (keyDown[VK_CONTROL])
        return key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 1) : 0;
    // Letter virtual keys equal the uppercase ASCII letters, so Shift keeps the code and no Shift
    // maps 'A' to 'a'.
    if (key >= 'A' && key <= 'Z')
        return static_cast<char>(shift ? key : key - 'A' + 'a');
    for (const KeyChar& entry : punctuation)
        if (entry.key == key)
            return shift ? entry.shifted : entry.plain;
    return 0;
}

void noteKeyMessage(const MSG& msg) {
    // Key codes outside the 256-entry table are ignored rather than indexed.
    if (msg.wParam >= keyDown.size())
        return;
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        keyDown[msg.wParam] = true;
    else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP)
        keyDown[msg.wParam] = false;
}

void resetKeyboard() {
    keyDown.fill(false);
}

bool keyForCharacter(char character, int& virtualKey, bool& shift) {
    unsigned char byte = static_cast<unsigned char>(character);
    // Bytes from 0x80 up have no key on this layout.
    if (byte >= 0x80)
        return false;
    if (std::isalpha(byte)) {
        virtualKey = std::toupper(byte);
        shift = std::isupper(byte) != 0;
        return true;
    }
    // The first matching table entry wins, so the order matters. For example, ' ' and '\r' match
    // their plain forms and come back with shift false.
    for (const KeyChar& entry : punctuation) {
        if (entry.plain == character || entry.shifted == character) {
            virtualKey = entry.key;
            // shift is true only when just the shifted form matches. For example, '!' gives key
            // '1' with shift true.
            shift = entry.plain != character;
            return true;
        }
    }
    return false;
}

} // namespace win32

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256)
        return 0;
    // Only the high "down" bit is ever set. The low toggle bit is always 0.
    return win32::keyDown[static_cast<size_t>(virtualKey)] ? static_cast<SHORT>(0x8000) : 0;
}
