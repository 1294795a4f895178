// The name a process entry shows: executable path, " (deleted)", long paths,
// long names cut in whole characters.
#include "os/ExeFileName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fit runs a fitter on a MAX_PATH buffer and returns what a C reader of that buffer would see,
// namely the bytes up to the first NUL; FitExeFile is the default fitter, and FitExeName is passed
// explicitly.
std::string Fit(const std::string& Name,
                void (*Fitter)(std::string_view, char (&)[MAX_PATH]) = FitExeFile) {
  char out[MAX_PATH];
  // Filling the buffer with 'x' instead of zeros means the check below passes only if the fitter
  // wrote a terminator itself; a zeroed buffer would hide a missing one.
  std::memset(out, 'x', sizeof out);
  Fitter(Name, out);
  EXPECT_NE(std::memchr(out, '\0', sizeof out), nullptr);
  return out;
}

// A Count of zero or less gives an empty string.
std::string Repeat(const std::string& Part, int Count) {
  std::string result;
  for (int i = 0; i < Count; ++i) result += Part;
  return result;
}

TEST(ExeFileName, FitsPathsKeepingTheFileName) {
  // Each segment is 50 bytes, so ten segments plus "/program" is 508 bytes. Six segments plus
  // "/program" would be 308, more than the 259 that fit, so the longest tail starting at a '/' is
  // five segments: 258 bytes.
  const std::string segment = "/" + std::string(49, 'd');  // 50 bytes
  const std::string name258(258, 'n');
  // Cut names keep their leading '/' and lose bytes from the end. "/usr/" plus 300 'n' becomes "/"
  // plus 258 'n', exactly 259 bytes. A name with no '/' is simply cut to 259 bytes.
  const struct {
    const char* Name;
    std::string Path;
    std::string Expected;
  } cases[] = {
      {"short", "/usr/bin/bash", "/usr/bin/bash"},
      {"kernel name", "kworker/0:1-events", "kworker/0:1-events"},
      {"exactly 259 bytes", "/" + std::string(250, 'd') + "/program", ""},
      {"260 bytes", "/" + std::string(251, 'd') + "/program", "/program"},
      {"longest tail at a '/'", Repeat(segment, 10) + "/program",
       Repeat(segment, 5) + "/program"},
      {"file name of 258 bytes", segment + "/" + name258, "/" + name258},
      {"file name too long", "/usr/" + std::string(300, 'n'), "/" + std::string(258, 'n')},
      {"long name without '/'", std::string(300, 'k'), std::string(259, 'k')},
      {"bytes that are not UTF-8", "/opt/\xff\xfe/caf\xe9", "/opt/\xff\xfe/caf\xe9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // An empty Expected means the path must come back unchanged, as in the 259-byte case.
    std::string expected = c.Expected.empty() ? c.Path : c.Expected;
    std::string fitted = Fit(c.Path);
    EXPECT_EQ(fitted, expected);
    // Every result leaves the last byte of the buffer for the terminator.
    EXPECT_LE(fitted.size(), size_t(MAX_PATH - 1));
  }
}

// 259 bytes are left for the name; "\u00e9" takes 2 bytes, "\u53d7" 3 and
// "\U0001F600" 4 in UTF-8.
TEST(ExeFileName, CutsALongNameWithoutAPathInWholeCharacters) {
  const struct {
    const char* Name;
    std::string ExeName;
    std::string Expected;
  } cases[] = {
      {"short", "victim.exe", "victim.exe"},
      {"259 bytes", std::string(255, 'n') + ".exe", std::string(255, 'n') + ".exe"},
      {"260 bytes", std::string(256, 'n') + ".exe", std::string(256, 'n') + ".ex"},
      {"two-byte character across the end", std::string(258, 'n') + "\u00e9.exe",
       std::string(258, 'n')},
      {"two-byte character ending at the end", std::string(257, 'n') + "\u00e9.exe",
       std::string(257, 'n') + "\u00e9"},
      {"three-byte character across the end", std::string(257, 'n') + "\u53d7.exe",
       std::string(257, 'n')},
      {"four-byte character across the end", std::string(256, 'n') + "\U0001F600.exe",
       std::string(256, 'n')},
      {"slashes kept as they are", "a\\b/" + std::string(300, 'c'),
       "a\\b/" + std::string(255, 'c')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Fit(c.ExeName, FitExeName), c.Expected);
  }
}

// Only a single trailing " (deleted)" is removed. A string made of nothing but the suffix comes
// back unchanged.
TEST(ExeFileName, StripsOneDeletedSuffix) {
  EXPECT_EQ(StripDeletedSuffix("/usr/bin/top (deleted)"), "/usr/bin/top");
  EXPECT_EQ(StripDeletedSuffix("/a (deleted) (deleted)"), "/a (deleted)");
  EXPECT_EQ(StripDeletedSuffix("/usr/bin/top"), "/usr/bin/top");
  EXPECT_EQ(StripDeletedSuffix(" (deleted)"), " (deleted)");
}

}  // namespace
