/*
 * Builds a left-column item that owns its own sub item list, rejects negative sub item row
 * heights, and reports each change to its menu when it has one.
 */
#include "TAdvPreviewMenuItem.h"

#include "TAdvPreviewMenu.h"

TAdvPreviewMenuItem::TAdvPreviewMenuItem(TAdvPreviewMenu* Menu)
    : TPreviewClickEntry(Menu), subItems_(std::make_unique<TAdvPreviewSubMenuItems>(Menu)) {}

TAdvPreviewMenuItem::~TAdvPreviewMenuItem() = default;

void TAdvPreviewMenuItem::SetSubMenuItemHeight(int Value) {
  if (Value >= 0) subMenuItemHeight_ = Value;
}

void TAdvPreviewMenuItem::Changed() {
  if (Menu()) Menu()->ItemChanged(this);
}
