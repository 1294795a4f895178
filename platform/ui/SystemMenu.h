// A form's system menu: Restore, Move, Size, Minimize, Maximize and Close,
// each enabled by the form's state, border style and border icons.
#pragma once

#include <cstdint>

#include "TCustomForm.h"
#include "core/Geometry.h"

// The minimise and maximise boxes (WS_MINIMIZEBOX, WS_MAXIMIZEBOX) a
// window of this border style and these icons has: none without the
// system menu, none for dialogs and tool windows.
uint32_t WindowBoxes(TFormBorderStyle Style, TBorderIcons Icons);
// Whether Form allows the system command (SC_RESTORE ... SC_CLOSE) now:
// the one rule for every way a command comes (the system menu, the keys,
// the caption, the desktop, another program).
bool SystemCommandEnabled(const TCustomForm& Form, int Command);
// Shows Form's system menu at the screen point (the desktop's own where it
// has one, else the kit's) and returns the command chosen, without
// carrying it out; 0 when the menu was dismissed.
int TrackSystemMenu(TCustomForm& Form, TPoint Screen);
