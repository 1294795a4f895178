// Both programs draw the same window: the main window painted by the Linux
// backend and by the Windows backend under Wine (the headless desktop, the
// same processes listed, the same clock time), compared region by region.
// Two pixels match when one lies within a pixel of the other's place with
// every channel within kTolerance: text edges anti-aliased a little
// differently pass, a line moved, a glyph missing or a colour changed does
// not. What the two systems draw differently by their own nature is
// allowed below, region by region, with its reason. The pictures and a map
// of the differences are kept under the build's e2e-artefacts folder.
// MORVANE_WINDOWS_BUILD names the Windows build to test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../DesktopSession.h"
#include "TWinePrefix.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTolerance = 40;

// Pixels that may differ in a region, and why; a region not named here
// must match everywhere.
struct TAllowance {
  int Pixels;
  const char* Reason;
};
// The counts are those measured with Debian 12's Qt and Wine, plus 2 %:
// a word more or less, a line moved, still fails.
constexpr const char* kCanvasText =
    "the canvas's text: GDI under Wine draws it hinted and unsmoothed (the prefix's setting), Qt anti-aliased";
constexpr const char* kBoldText =
    "the canvas's bold text as well: Tahoma has no bold face, and Wine and Qt embolden the regular one each their "
    "own way";
const std::map<std::string, TAllowance> kAllowed = {
    {"Actions toolbar caption", {300, kCanvasText}},
    {"Information toolbar caption", {88, kCanvasText}},
    {"list heading", {274, kBoldText}},
    {"list", {661, kCanvasText}},
    {"details", {1623, kBoldText}},
    {"freeware note", {176, kBoldText}},
    {"status panel 0", {82, kCanvasText}},
};

struct TPicture {
  int Width = 0, Height = 0;
  std::vector<std::array<uint8_t, 3>> Pixels;
  const std::array<uint8_t, 3>& At(int X, int Y) const { return Pixels[static_cast<size_t>(Y * Width + X)]; }
};

std::optional<TPicture> ReadPpm(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  std::string magic;
  int max = 0;
  TPicture p;
  if (!(in >> magic >> p.Width >> p.Height >> max) || magic != "P6" || max != 255) return std::nullopt;
  in.get();
  p.Pixels.resize(static_cast<size_t>(p.Width * p.Height));
  if (!in.read(reinterpret_cast<char*>(p.Pixels.data()), static_cast<std::streamsize>(p.Pixels.size() * 3)))
    return std::nullopt;
  return p;
}

void WritePpm(const fs::path& File, const TPicture& P) {
  std::ofstream out(File, std::ios::binary);
  out << "P6\n" << P.Width << ' ' << P.Height << "\n255\n";
  out.write(reinterpret_cast<const char*>(P.Pixels.data()), static_cast<std::streamsize>(P.Pixels.size() * 3));
}

struct TRegion {
  std::string Name;
  int Left, Top, Width, Height;
  bool operator==(const TRegion&) const = default;
};

std::vector<TRegion> ReadRegions(const fs::path& File) {
  std::vector<TRegion> regions;
  std::ifstream in(File);
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    TRegion r{line.substr(0, tab), 0, 0, 0, 0};
    std::istringstream(line.substr(tab + 1)) >> r.Left >> r.Top >> r.Width >> r.Height;
    regions.push_back(r);
  }
  return regions;
}

bool Near(const std::array<uint8_t, 3>& A, const std::array<uint8_t, 3>& B) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(A[c] - B[c]) > kTolerance) return false;
  return true;
}

// Whether the pixel of A at (X, Y) has a match in B within a pixel of it.
bool HasMatch(const TPicture& A, const TPicture& B, int X, int Y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = X + dx, y = Y + dy;
      if (x >= 0 && y >= 0 && x < B.Width && y < B.Height && Near(A.At(X, Y), B.At(x, y))) return true;
    }
  return false;
}

std::string RgbText(const std::array<uint8_t, 3>& P) {
  return "(" + std::to_string(P[0]) + ", " + std::to_string(P[1]) + ", " + std::to_string(P[2]) + ")";
}

TEST(TwoPrograms, DrawTheSameMainWindow) {
  DesktopSession desk;
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  const char* build = std::getenv("MORVANE_WINDOWS_BUILD");
  ASSERT_TRUE(build && *build) << "MORVANE_WINDOWS_BUILD names no Windows build to test";
  const fs::path windowsPicture = fs::path(build) / "tests" / "main_window_picture.exe";
  ASSERT_TRUE(fs::exists(windowsPicture)) << windowsPicture;
  std::optional<int> windowsStatus;
  {
    TWinePrefix wine(desk);
    ASSERT_TRUE(wine.Ready()) << wine.Why();
    windowsStatus = desk.WaitOrKill(wine.Start({windowsPicture.string(), "windows"}), 60000);
  }
  const pid_t linuxPid = desk.Start({MAIN_WINDOW_PICTURE, "linux"}, {"QT_QPA_PLATFORM=offscreen"});
  const std::optional<int> linuxStatus = desk.WaitOrKill(linuxPid, 60000);
  ASSERT_TRUE(windowsStatus && WIFEXITED(*windowsStatus) && WEXITSTATUS(*windowsStatus) == 0)
      << "the Windows backend painted no picture";
  ASSERT_TRUE(linuxStatus && WIFEXITED(*linuxStatus) && WEXITSTATUS(*linuxStatus) == 0)
      << "the Linux backend painted no picture";

  const fs::path folder(desk.Folder());
  const std::optional<TPicture> linuxShot = ReadPpm(folder / "linux.ppm");
  const std::optional<TPicture> windowsShot = ReadPpm(folder / "windows.ppm");
  ASSERT_TRUE(linuxShot && windowsShot);
  ASSERT_EQ(linuxShot->Width, windowsShot->Width);
  ASSERT_EQ(linuxShot->Height, windowsShot->Height);
  // Both lay the window out alike: every part in the same place.
  const std::vector<TRegion> regions = ReadRegions(folder / "linux.regions");
  ASSERT_FALSE(regions.empty());
  EXPECT_EQ(regions, ReadRegions(folder / "windows.regions"));

  // The differences in red over a pale copy of the Linux picture.
  TPicture diff = *linuxShot;
  for (auto& p : diff.Pixels)
    for (auto& c : p) c = static_cast<uint8_t>(192 + c / 4);
  // Pixels in no named part are compared as one region of their own.
  std::vector<bool> named(linuxShot->Pixels.size());
  for (const TRegion& r : regions)
    for (int y = std::max(r.Top, 0); y < std::min(r.Top + r.Height, linuxShot->Height); ++y)
      for (int x = std::max(r.Left, 0); x < std::min(r.Left + r.Width, linuxShot->Width); ++x)
        named[static_cast<size_t>(y * linuxShot->Width + x)] = true;
  std::vector<TRegion> compared = regions;
  compared.push_back({"elsewhere", 0, 0, linuxShot->Width, linuxShot->Height});
  for (const TRegion& r : compared) {
    const bool rest = &r == &compared.back();
    int differing = 0;
    std::string first;
    for (int y = std::max(r.Top, 0); y < std::min(r.Top + r.Height, linuxShot->Height); ++y)
      for (int x = std::max(r.Left, 0); x < std::min(r.Left + r.Width, linuxShot->Width); ++x) {
        if (rest && named[static_cast<size_t>(y * linuxShot->Width + x)]) continue;
        if (HasMatch(*linuxShot, *windowsShot, x, y) && HasMatch(*windowsShot, *linuxShot, x, y)) continue;
        if (differing++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): Linux " + RgbText(linuxShot->At(x, y)) +
                  ", Windows " + RgbText(windowsShot->At(x, y));
        diff.Pixels[static_cast<size_t>(y * diff.Width + x)] = {255, 0, 0};
      }
    const auto allowed = kAllowed.find(r.Name);
    const int allowance = allowed == kAllowed.end() ? 0 : allowed->second.Pixels;
    if (differing) std::printf("%s: %d pixels differ (%d allowed)\n", r.Name.c_str(), differing, allowance);
    EXPECT_LE(differing, allowance) << r.Name << " differs in " << differing << " pixels, first at " << first
                                    << (allowed == kAllowed.end() ? "" : std::string("; allowed: ") +
                                                                             allowed->second.Reason);
  }
  const fs::path artefacts = fs::path(E2E_ARTEFACTS) / "two-programs";
  fs::create_directories(artefacts);
  WritePpm(artefacts / "differences.ppm", diff);
  fs::copy_file(folder / "linux.ppm", artefacts / "linux.ppm", fs::copy_options::overwrite_existing);
  fs::copy_file(folder / "windows.ppm", artefacts / "windows.ppm", fs::copy_options::overwrite_existing);
}

}  // namespace
