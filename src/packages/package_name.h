#pragma once
// Package names become parts of file paths (the package and its values
// file in "\customize\"), so a name from outside (a Seal bundle) must be a
// plain file name.

#include <string_view>

namespace kelm {

// Not empty; no "\ / : * ? \" < > |", no ".." and no control character.
// The text is the decoded name (UTF-8): the byte 0x5C is also the second
// byte of some GBK characters, which are fine.
bool IsSafePackageName(std::string_view utf8);

// ASCII letters compared without case; other bytes exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kelm
