// What an assistive technology (a screen reader) is told of a control or
// of one of its items: its role, its states, the actions it offers, and
// the changes the desktop is told of as they happen.
#pragma once

#include "core/TSet.h"

enum class TAccessibleRole {
  Window,
  Pane,
  PushButton,
  List,
  ListItem,
  StaticText,
  PageTabList,
  PageTab,
  PropertyPage,
  ToolBar,
  StatusBar,
  MenuPopup,
  MenuItem,
  Graphic
};

enum class TAccessibleState { Enabled, Visible, Showing, Focusable, Focused, Selectable, Selected, Active };
using TAccessibleStates = TSet<TAccessibleState>;

// Press clicks a control or an item; Select selects an item as a click on
// it would; Focus moves the keyboard focus to the control.
enum class TAccessibleAction { Press, Select, Focus };

enum class TAccessibleEvent {
  Focus,             // the node took the keyboard focus
  NameChanged,
  ValueChanged,
  SelectionChanged   // the node is the item now selected (or the list, for none)
};
