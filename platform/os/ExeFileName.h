// The name shown for a process: its executable's path or name, fitted into
// the fixed-size szExeFile field of a process entry.
#pragma once

#include <string_view>

#include "ProcessEntry.h"

// The /proc/PID/exe target without the " (deleted)" the kernel appends once
// the file has been removed.
std::string_view StripDeletedSuffix(std::string_view Link);

// Copies Name into Out, NUL-terminated. A name longer than MAX_PATH - 1
// bytes keeps its file name, since the list shows the part after the last
// '/': the longest tail that starts at a '/' and fits, or "/" plus the
// start of the file name when that alone is too long. Bytes are copied as
// they are, whatever their encoding.
void FitExeFile(std::string_view Name, char (&Out)[MAX_PATH]);

// Copies the UTF-8 Name of an executable without its path (what Windows
// gives) into Out, NUL-terminated: the longest start of it made of whole
// characters that fits in MAX_PATH - 1 bytes, so the text stays valid.
void FitExeName(std::string_view Name, char (&Out)[MAX_PATH]);
