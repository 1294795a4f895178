// How an entry of the application menu looks, resolved once from its state
// and the menu styler's selection appearance: the look of an item (with
// its main and arrow parts when it is split) or a sub item, its faces, its
// text colour and its frame. Painting and refreshing read the result.
#pragma once

#include "PreviewMenuFace.h"
#include "core/Geometry.h"
#include "draw/OfficeFrames.h"

class TSelectionAppearance;

namespace previewmenu {

enum TEntryLook { lkNormal, lkChecked, lkHot, lkDown, lkDisabled };

// The colour set of a look, its text colour and its frame colour.
struct TEntryColors {
  TMenuFaceColors Face;
  TColor Text = clBlack;
  TColor Border = clNone;
};
TEntryColors EntryColors(const TSelectionAppearance& Selection, TEntryLook Look);

// What decides an item's look.
struct TItemState {
  bool Enabled = true;
  bool Pressed = false;
  bool Hot = false;
  bool LastClicked = false;
  bool Split = false;
  bool Separator = false;
  // Which part of a hot or pressed split item the pointer is over.
  bool MainPartHot = false;
  bool ArrowPartHot = false;
};
TEntryLook ItemLook(const TItemState& State);

// One paint of an item: its rectangle and parts, faces, positions and text.
struct TItemPaint {
  TRect R, Main, Arrow;
  TEntryLook Look = lkNormal;
  TMenuFaceColors MainFace, ArrowFace;
  TButtonPosition MainPos = bpStandalone, ArrowPos = bpRight;
  bool PlainFace = false;  // a plain rectangle instead of the face
  TColor TextColor = clBlack;
  // The line between a split item's parts; clNone for none.
  TColor PartBorder = clNone;
};
TItemPaint ResolveItemPaint(const TSelectionAppearance& Selection, const TRect& R, const TItemState& State);

// A sub item: disabled, pressed, hot or normal.
struct TSubItemPaint {
  TEntryLook Look = lkNormal;
  TEntryColors Colors;
  // The face when the look has one; else a plain rectangle when the
  // colour is set.
  bool Face = false;
};
TSubItemPaint ResolveSubItemPaint(const TSelectionAppearance& Selection, bool Enabled, bool Pressed, bool Hot);

}  // namespace previewmenu
