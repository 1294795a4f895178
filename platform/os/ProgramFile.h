// Where the shells open a file by a bare name from: the program's own
// folders, by full path, never the folder the program happens to start in
// (a file planted there, such as a help file that runs script, would win).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File as the opener is to be handed it, or nothing when it must not be
// opened. A name that is not bare (it holds one of Separators: a path, an
// address) goes as it is. A bare name is taken from Directory when the
// caller named one and the file is there (handed bare, the opener starting
// in Directory), else from the first of Folders that holds it (a full
// path); found nowhere, it is not opened. Exists tells whether a path names
// a file; Slash joins a folder and a name.
template <class TChar, class TExists>
std::optional<std::basic_string<TChar>> LocateProgramFile(const std::basic_string<TChar>& File,
                                                          const std::basic_string<TChar>& Directory,
                                                          const std::vector<std::basic_string<TChar>>& Folders,
                                                          std::basic_string_view<TChar> Separators, TChar Slash,
                                                          TExists&& Exists) {
  if (File.find_first_of(Separators) != std::basic_string<TChar>::npos) return File;
  if (!Directory.empty() && Exists(Directory + Slash + File)) return File;
  for (const std::basic_string<TChar>& folder : Folders)
    if (std::basic_string<TChar> candidate = folder + Slash + File; Exists(candidate)) return candidate;
  return std::nullopt;
}
