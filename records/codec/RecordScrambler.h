#pragma once

#include <string>
#include <string_view>

// The record file's scrambling. The key comes from the program's name, so a record written by a
// program of another name cannot be read back.

// The name in upper case (letters a to z; other bytes as they are), the decimal codes of its
// UTF-8 bytes joined into one digit string, and that string summed in two-digit pairs; a lone
// last digit does not count. "ZorvChess" gives 711.
int RecordKey(std::string_view programName);

// The text without blanks, line breaks and other control characters at both ends.
std::string_view TrimRecordText(std::string_view text);

// The trimmed text encrypted with the name's key.
std::string ScrambleRecordText(std::string_view text, std::string_view programName);

// The trimmed text decrypted with the name's key.
std::string UnscrambleRecordText(std::string_view text, std::string_view programName);
