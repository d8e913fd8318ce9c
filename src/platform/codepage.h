#pragma once

namespace platform::codepage {

// The window system is an ANSI one: its text boxes hold the characters of Windows-1252, and
// the program's files are written in it.

// The Windows-1252 code of a character, or -1 when the code page has none for it. The five
// codes it leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number.
int windows1252(char32_t c);
// The character of a Windows-1252 code.
char32_t fromWindows1252(unsigned char code);

} // namespace platform::codepage
