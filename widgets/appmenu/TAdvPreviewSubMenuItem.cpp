/*
 * Builds a sub item that owns its own notes list, so SetNotes assigns Value's contents into that
 * list rather than taking Value; the pop-up menu is only referenced, through a TWeak.
 */
#include "TAdvPreviewSubMenuItem.h"

#include "core/TStringList.h"
#include "ui/TPopupMenu.h"

TAdvPreviewSubMenuItem::TAdvPreviewSubMenuItem(TAdvPreviewMenu* Menu)
    : TPreviewClickEntry(Menu), notes_(std::make_unique<TStringList>()) {}

TAdvPreviewSubMenuItem::~TAdvPreviewSubMenuItem() = default;

void TAdvPreviewSubMenuItem::SetNotes(const TStringList* Value) { notes_->Assign(Value); }

void TAdvPreviewSubMenuItem::SetSubMenu(TPopupMenu* Value) { subMenu_ = Value; }
TPopupMenu* TAdvPreviewSubMenuItem::SubMenu() const { return subMenu_.Get(); }
