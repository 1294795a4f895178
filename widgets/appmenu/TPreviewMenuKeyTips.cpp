/*
 * Runs the key tip modes of the panel. ShowItemTips marks the badges of items and of their sub
 * item lists. Type takes one character at a time, and TypeItem or TypeSubItem then either
 * completes a tip or hides the badges that the letters no longer begin. typed_ collects the
 * letters of the current mode, and showing either mode clears it. Completing an item's sub items
 * tip moves from item mode into sub item mode.
 */
#include "TPreviewMenuKeyTips.h"

#include "PreviewMenuText.h"
#include "TAdvPreviewMenu.h"
#include "TAdvPreviewMenuPanel.h"
#include "keytip/KeyTipText.h"
#include "os/IBeepService.h"

using namespace previewmenu;

// Drops the flags and the letters only; the entries' badge flags are left as they are, and nothing
// is repainted.
void TPreviewMenuKeyTips::Reset() {
  itemMode_ = subItemMode_ = false;
  typed_.clear();
}

void TPreviewMenuKeyTips::End() {
  if (itemMode_) HideItemTips();
  if (!subItemMode_) return;
  subItemMode_ = false;
  if (TAdvPreviewSubMenuItems* list = panel_.OpenList())
    for (int j = 0; j < list->Count(); ++j) list->Items(j)->KeyTipShown = false;
  panel_.InvalidateRect(panel_.SidePane(), false);
}

// Clears both badges of every item, shown or not, then repaints the whole item column.
void TPreviewMenuKeyTips::HideItemTips() {
  itemMode_ = false;
  TAdvPreviewMenu* menu = panel_.AdvPreviewMenu();
  if (!menu) return;
  for (int i = 0; i < menu->MenuItems()->Count(); ++i) {
    TAdvPreviewMenuItem* item = menu->MenuItems()->Items(i);
    item->KeyTipShown = item->SubItemsKeyTipShown = false;
  }
  panel_.InvalidateRect(panel_.ItemColumn(), false);
}

void TPreviewMenuKeyTips::ShowItemTips() {
  TAdvPreviewMenu* menu = panel_.AdvPreviewMenu();
  if (!menu) return;
  TAdvPreviewMenuItems* items = menu->MenuItems();
  for (int i = 0; i < items->Count(); ++i) {
    TAdvPreviewMenuItem* item = items->Items(i);
    // An item gets a badge when it has a key tip and either has no sub items or CanSelect; its sub
    // items badge needs a ShortCutSubItemsHint.
    if (!KeyTipOf(*item).empty() && (!item->HasSubItems() || item->CanSelect)) item->KeyTipShown = true;
    if ((item->HasSubItems() || item->CanSelect) && !item->ShortCutSubItemsHint.empty())
      item->SubItemsKeyTipShown = true;
  }
  // The mode starts whenever there is at least one item, even if no badge was set.
  itemMode_ = items->Count() > 0;
  typed_.clear();
  panel_.InvalidateRect(panel_.ItemColumn(), false);
  // With no hot item, NextItem from the negative index with step 1 makes the first eligible item
  // hot.
  if (panel_.HotItem() < 0) panel_.SetHotItem(panel_.NextItem(panel_.HotItem(), 1), true);
}

void TPreviewMenuKeyTips::ShowSubItemTips() {
  TAdvPreviewSubMenuItems* list = panel_.OpenList();
  if (!list) return;
  for (int j = 0; j < list->Count(); ++j)
    if (TAdvPreviewSubMenuItem* sub = list->Items(j); !KeyTipOf(*sub).empty()) sub->KeyTipShown = true;
  subItemMode_ = list->Count() > 0;
  typed_.clear();
  panel_.InvalidateRect(panel_.SidePane(), false);
}

// Item mode checks item and sub items badges; otherwise only the open list's badges count. A
// hidden badge never matches.
bool TPreviewMenuKeyTips::AnyTipBegins(const std::string& Typed) const {
  if (itemMode_) {
    TAdvPreviewMenuItems* items = panel_.AdvPreviewMenu()->MenuItems();
    for (int i = 0; i < items->Count(); ++i) {
      const TAdvPreviewMenuItem* item = items->Items(i);
      if (item->KeyTipShown && KeyTipStartsWith(KeyTipOf(*item), Typed)) return true;
      if (item->HasSubItems() && item->SubItemsKeyTipShown && KeyTipStartsWith(item->ShortCutSubItemsHint, Typed))
        return true;
    }
    return false;
  }
  if (TAdvPreviewSubMenuItems* list = panel_.OpenList(); list && subItemMode_)
    for (int j = 0; j < list->Count(); ++j)
      if (list->Items(j)->KeyTipShown && KeyTipStartsWith(KeyTipOf(*list->Items(j)), Typed)) return true;
  return false;
}

void TPreviewMenuKeyTips::Type(char32_t Ch) {
  // Any character, of any script, as the pager's tips take it.
  const std::string ch = KeyTipCharacter(Ch);
  // A character with no key tip form, or typing outside both modes, is ignored without a beep.
  if (ch.empty() || (!itemMode_ && !subItemMode_)) return;
  // With typed_ "F" and a character giving "2", the candidate "F2" is kept only if some shown tip
  // begins with it.
  const std::string typed = typed_ + ch;
  // A character that begins no tip is a slip: it beeps, and the tips and
  // the letters typed so far stay as they were.
  if (!AnyTipBegins(typed)) {
    if (TAdvPreviewMenu* menu = panel_.AdvPreviewMenu(); menu && menu->BeepService) menu->BeepService->MessageBeep(0);
    return;
  }
  typed_ = typed;
  // Item mode takes precedence when both flags are set.
  if (itemMode_) TypeItem();
  else TypeSubItem();
}

void TPreviewMenuKeyTips::TypeItem() {
  // A completed tip runs its item (or opens its sub items with their own
  // tips); the tips the letters no longer begin go.
  TAdvPreviewMenuItems* items = panel_.AdvPreviewMenu()->MenuItems();
  for (int i = 0; i < items->Count(); ++i) {
    TAdvPreviewMenuItem* item = items->Items(i);
    const std::string tip = KeyTipOf(*item);
    if (item->KeyTipShown) {
      if (SameKeyTipText(tip, typed_)) {
        // The loop stops at the first completed tip, and the tips are hidden before the item is
        // clicked.
        HideItemTips();
        panel_.ClickItem(i);
        return;
      }
      if (!tip.empty() && !KeyTipStartsWith(tip, typed_)) {
        item->KeyTipShown = false;
        panel_.InvalidateRect(panel_.ItemRectOf(i), false);
      }
    }
    if (item->HasSubItems() && item->SubItemsKeyTipShown) {
      const std::string& subTip = item->ShortCutSubItemsHint;
      if (SameKeyTipText(subTip, typed_)) {
        HideItemTips();
        panel_.SetHotItem(i, true);
        // Sub item tips are shown only if the panel still exists once the hot sub item has been
        // set.
        auto alive = panel_.AliveToken();
        // The first eligible sub item from the top becomes hot and is scrolled into view.
        panel_.HotSubItemByKeyboard(panel_.NextSubItem(-1, 1));
        if (IsAlive(alive)) ShowSubItemTips();
        return;
      }
      if (!KeyTipStartsWith(subTip, typed_)) {
        item->SubItemsKeyTipShown = false;
        panel_.InvalidateRect(panel_.ItemRectOf(i), false);
      }
    }
  }
}

void TPreviewMenuKeyTips::TypeSubItem() {
  TAdvPreviewSubMenuItems* list = panel_.OpenList();
  // A null open list runs no loop.
  for (int j = 0; list && j < list->Count(); ++j) {
    TAdvPreviewSubMenuItem* sub = list->Items(j);
    if (!sub->KeyTipShown) continue;
    const std::string tip = KeyTipOf(*sub);
    if (SameKeyTipText(tip, typed_)) {
      // End leaves sub item mode and clears the list's badges before the click.
      End();
      panel_.ClickSubItem(j);
      return;
    }
    if (!tip.empty() && !KeyTipStartsWith(tip, typed_)) {
      sub->KeyTipShown = false;
      panel_.InvalidateRect(panel_.SubItemRectOf(j), false);
    }
  }
}
