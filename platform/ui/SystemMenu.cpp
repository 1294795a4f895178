#include "SystemMenu.h"

#include <memory>

#include "Messages.h"
#include "TApplication.h"
#include "TCustomForm.h"
#include "TMenuItem.h"
#include "TPopupMenu.h"

namespace {

struct TEntry {
  const char* Caption;
  int Command;  // 0: a separator
};
constexpr TEntry kEntries[] = {
    {"&Restore", SC_RESTORE}, {"&Move", SC_MOVE},         {"&Size", SC_SIZE}, {"Mi&nimize", SC_MINIMIZE},
    {"Ma&ximize", SC_MAXIMIZE}, {"-", 0}, {"&Close", SC_CLOSE},
};

// A window made with a sizing border resizes, whatever the border style
// became since; before it exists, the border style says.
bool Sizeable(const TCustomForm& Form) {
  if (Form.HandleAllocated()) return (Form.WindowStyle() & WS_THICKFRAME) != 0;
  return Form.BorderStyle() == bsSizeable || Form.BorderStyle() == bsSizeToolWin;
}

// The boxes the window was made with; before it exists, those the border
// style and icons give.
bool HasBox(const TCustomForm& Form, uint32_t Box) {
  const uint32_t style = Form.HandleAllocated() ? Form.WindowStyle() : WindowBoxes(Form.BorderStyle(), Form.BorderIcons());
  return (style & Box) != 0;
}

}  // namespace

uint32_t WindowBoxes(TFormBorderStyle Style, TBorderIcons Icons) {
  if (Style == bsDialog || Style == bsToolWindow || Style == bsSizeToolWin || Style == bsNone) return 0;
  if (!Icons.Contains(biSystemMenu)) return 0;
  return (Icons.Contains(biMinimize) ? WS_MINIMIZEBOX : 0) | (Icons.Contains(biMaximize) ? WS_MAXIMIZEBOX : 0);
}

bool SystemCommandEnabled(const TCustomForm& Form, int Command) {
  const TWindowState state = Form.WindowState();
  switch (Command & 0xFFF0) {
    case SC_RESTORE: return state != wsNormal;
    case SC_MOVE: return state == wsNormal;
    case SC_SIZE: return state == wsNormal && Sizeable(Form);
    case SC_MINIMIZE: return state != wsMinimized && HasBox(Form, WS_MINIMIZEBOX);
    case SC_MAXIMIZE: return state != wsMaximized && HasBox(Form, WS_MAXIMIZEBOX);
    case SC_CLOSE: return true;
    default: return false;
  }
}

int TrackSystemMenu(TCustomForm& Form, TPoint Screen) {
  // The desktop's own menu where it has one, enabled by the same rules.
  if (Form.HandleAllocated() && Application)
    if (std::optional<int> chosen = Application->Host().TrackSystemMenu(
            Form.HostWindow(), Screen, [&](int Command) { return SystemCommandEnabled(Form, Command); }))
      return *chosen;
  auto menu = std::make_unique<TPopupMenu>(nullptr);
  menu->SetPopupComponent(&Form);
  for (const TEntry& e : kEntries) {
    TMenuItem* item = menu->Add(e.Caption);
    item->SetEnabled(e.Command == 0 || SystemCommandEnabled(Form, e.Command));
  }
  TMenuItem* chosen = menu->TrackPopup(Screen.X, Screen.Y);
  for (int i = 0; chosen && i < menu->Count(); ++i)
    if (menu->Items(i) == chosen) return kEntries[i].Command;
  return 0;
}
