// Text from outside the program (a process's name) made safe to show: no
// character in it may hide, reorder or fake what a user reads.
#pragma once

#include <string>
#include <string_view>

// Text as it is to be shown and read aloud. Characters that show nothing
// or reorder what follows are written as "<U+XXXX>" (hex, at least four
// digits): controls (C0, DEL, C1), the line and paragraph separators, the
// bidirectional embeddings, overrides, isolates and marks, and the other
// characters Unicode marks default-ignorable (zero-width spaces and
// joiners, the byte order mark, soft hyphen, fillers, variation
// selectors, tags). A byte that is not part of valid UTF-8 is written as
// "<0xHH>". A "<" that would begin such an escape ("<U+", "<0x", in either
// case) is itself written "<U+003C>", so every escape shown is one.
std::string VisibleText(std::string_view Text);
