// The shell's own icons for file types: SHGetFileInfo by the name alone
// (the file is never looked at), or an index into its system image lists.
#include "graphics/SystemIcons.h"

#include <charconv>

#include "graphics/TCanvas.h"
#include "GdiBridge.h"

TSize SystemIconSize(bool Large) { return Large ? TSize{32, 32} : TSize{16, 16}; }

TSize DrawSystemIcon(TCanvas& Canvas, int X, int Y, std::string_view Name, bool Large, bool Draw) {
  const TSize size = SystemIconSize(Large);
  TDeviceContext* dc = Canvas.Handle();
  if (!Draw || !dc || Name.empty()) return size;
  const UINT which = Large ? SHGFI_LARGEICON : SHGFI_SMALLICON;
  SHFILEINFOW info{};
  int index = 0;
  const auto [end, error] = std::from_chars(Name.data(), Name.data() + Name.size(), index);
  HIMAGELIST list = nullptr;
  if (error == std::errc() && end == Name.data() + Name.size()) {
    // The system image list, whose index the name is.
    list = reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L"", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | which));
    if (!list || index < 0 || index >= ImageList_GetImageCount(list)) return size;
  } else {
    const std::wstring name = WideFromUtf8(Name);
    const DWORD attributes = name.ends_with(L'/') || name.ends_with(L'\\') ? FILE_ATTRIBUTE_DIRECTORY
                                                                           : FILE_ATTRIBUTE_NORMAL;
    list = reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(name.c_str(), attributes, &info, sizeof(info),
                                                       SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | which));
    if (!list) return size;
    index = info.iIcon;
  }
  const TPoint off = dc->DeviceOffset();
  const TRect bounds = dc->Surface()->DeviceRect(TRect::Bounds(X + off.X, Y + off.Y, size.cx, size.cy));
  dc->Surface()->Gdi(dc, bounds, [&](HDC h) {
    ImageList_DrawEx(list, index, h, X, Y, size.cx, size.cy, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
  });
  return size;
}

// Windows has no icon themes: its shell's icons are the desktop's.
void SetIconThemeOverride(std::optional<TIconThemeOverride>) {}
