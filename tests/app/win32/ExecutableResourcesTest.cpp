// What morvane.exe carries for the system: its version "2.0.0.0", its
// manifest (common controls 6, no elevation, per-monitor density) and its
// icon, read from the built program as Windows reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/win32/WideText.h"
#include "core/win32/WindowsApi.h"

namespace {

// The program beside the build's tests; under Wine the build's own
// folders are on drive Z.
std::wstring ProgramPath() {
  std::wstring path = WideFromUtf8(MORVANE_EXE);
  // A POSIX absolute path gets the drive letter and then backslashes, so /build/morvane.exe
  // becomes Z:\build\morvane.exe; a Windows path only has its slashes turned.
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}
// Computed once when the test binary loads, before any test runs.
const std::wstring kProgram = ProgramPath();

std::wstring VersionString(const std::vector<char>& Info, const wchar_t* Name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + Name;
  // A missing entry, or one with no value, yields an empty string, so the comparisons below fail
  // showing an empty value rather than crashing.
  if (!VerQueryValueW(Info.data(), path.c_str(), &value, &length) || !value) return {};
  return static_cast<const wchar_t*>(value);
}

}  // namespace

TEST(ExecutableResources, VersionManifestAndIcon) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version resource";
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(VersionString(info, L"FileVersion"), L"2.0.0.0");
  EXPECT_EQ(VersionString(info, L"ProductName"), L"Morvane");

  // Loaded as data only, so its resources are read without running any of its code; it is freed at
  // the end.
  HMODULE exe = LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr) << "no manifest";
  const char* text = static_cast<const char*>(LockResource(LoadResource(exe, found)));
  // The manifest bytes carry no terminator, so the string takes its length from SizeofResource.
  const std::string manifest(text, SizeofResource(exe, found));
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);

  // Asking for 32 x 32 makes the loader fit an icon image to that size, which the check below
  // reads back from the colour bitmap.
  HICON icon = static_cast<HICON>(LoadImageW(exe, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
  ASSERT_NE(icon, nullptr) << "no icon";
  ICONINFO parts{};
  ASSERT_TRUE(GetIconInfo(icon, &parts));
  BITMAP colour{};
  GetObjectW(parts.hbmColor, sizeof colour, &colour);
  EXPECT_EQ(colour.bmWidth, 32);
  EXPECT_EQ(colour.bmHeight, 32);
  // GetIconInfo hands back bitmaps the caller owns, so both are deleted along with the icon.
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  DestroyIcon(icon);
  FreeLibrary(exe);
}
