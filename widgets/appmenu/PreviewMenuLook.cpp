/*
 * Resolves how application menu entries look from their state and a TSelectionAppearance. ItemLook
 * ranks an item's flags into one look, and EntryColors maps a look to the appearance's colour set,
 * text colour and frame colour. ResolveItemPaint joins these with a split item's parts: main and
 * arrow rectangles, a face for each part, and frame positions. The part the pointer is not over
 * gets a face blended toward white. ResolveSubItemPaint does the same for sub items, which have no
 * parts.
 */
#include "PreviewMenuLook.h"

#include "PreviewMenuGeometry.h"
#include "TSelectionAppearance.h"
#include "draw/OfficeColors.h"

namespace previewmenu {

namespace {

TMenuFaceColors FaceOf(const TGlowColorSet& S) {
  // The fields go in TMenuFaceColors' declared order.
  return {S.Color, S.ColorTo, S.ColorMirror, S.ColorMirrorTo, S.BorderColor, S.Gradient, S.GradientMirror};
}

// The face of a split item's part that the pointer is not over.
TMenuFaceColors Lighten(TMenuFaceColors F) {
  for (TColor* c : {&F.Color, &F.ColorTo, &F.ColorMirror, &F.ColorMirrorTo})
    if (*c != clNone) *c = BlendColor(*c, clWhite, 50);
  return F;
}

}  // namespace

TEntryColors EntryColors(const TSelectionAppearance& S, TEntryLook Look) {
  switch (Look) {
    case lkChecked: return {FaceOf(S.Checked()), S.TextColorChecked(), S.Checked().BorderColor};
    case lkHot: return {FaceOf(S.Hot()), S.TextColorHot(), S.Hot().BorderColor};
    case lkDown: return {FaceOf(S.Down()), S.TextColorDown(), S.Down().BorderColor};
    case lkDisabled: return {FaceOf(S.Disabled()), S.TextColorDisabled(), S.Disabled().BorderColor};
    // lkNormal and any unlisted value fall through to the normal set.
    case lkNormal: break;
  }
  return {FaceOf(S.Normal()), S.TextColor(), S.Normal().BorderColor};
}

TEntryLook ItemLook(const TItemState& S) {
  // Disabled wins over everything; hot together with last clicked reads as down, and last clicked
  // alone as checked.
  if (!S.Enabled) return lkDisabled;
  if (S.Pressed || (S.Hot && S.LastClicked)) return lkDown;
  if (S.Hot) return lkHot;
  return S.LastClicked ? lkChecked : lkNormal;
}

TItemPaint ResolveItemPaint(const TSelectionAppearance& Selection, const TRect& R, const TItemState& State) {
  TItemPaint p;
  p.R = p.Main = R;
  if (State.Split) {
    p.Arrow = ArrowRect(R);
    // The main part ends one pixel into the arrow part, so the two share a column.
    p.Main.Right = p.Arrow.Left + 1;
  }
  if (State.Separator) p.Main.Bottom -= 1;
  p.Look = ItemLook(State);
  const TEntryColors own = EntryColors(Selection, p.Look);
  const TMenuFaceColors normal = EntryColors(Selection, lkNormal).Face;
  const TMenuFaceColors hot = EntryColors(Selection, lkHot).Face;
  // Only split items are lightened; a single-part item keeps its faces.
  auto light = [&](const TMenuFaceColors& F) { return State.Split ? Lighten(F) : F; };
  p.MainPos = State.Split ? bpLeft : bpStandalone;
  p.TextColor = own.Text;
  switch (p.Look) {
    case lkDisabled: p.MainFace = p.ArrowFace = own.Face; break;
    case lkNormal:
    case lkChecked:
      // The own face is lightened only when its Color is set. The arrow part always shows the
      // normal face.
      p.MainFace = own.Face.Color != clNone ? light(own.Face) : own.Face;
      p.ArrowFace = normal;
      break;
    case lkHot:
      // The part under the pointer gets the full hot face and the other gets it lightened; a hot
      // main part also takes bpLeft even on an unsplit item.
      p.MainFace = State.MainPartHot ? hot : light(hot);
      if (State.MainPartHot) p.MainPos = bpLeft;
      p.ArrowFace = State.ArrowPartHot ? hot : light(hot);
      break;
    case lkDown:
      // When pressed, the part under the pointer shows the hot face. The other part shows the down
      // face lightened and, for the arrow, the bpLeft frame.
      p.MainFace = State.MainPartHot ? hot : light(own.Face);
      if (State.MainPartHot) p.MainPos = bpRight;
      p.ArrowFace = State.ArrowPartHot ? hot : light(own.Face);
      if (!State.ArrowPartHot) p.ArrowPos = bpLeft;
      break;
  }
  // A face without ColorTo is painted as a plain rectangle. A split arrow then takes the
  // selection's plain or hot colour by look.
  p.PlainFace = p.MainFace.ColorTo == clNone;
  if (p.PlainFace && State.Split)
    p.ArrowFace.Color = (p.Look == lkNormal || p.Look == lkChecked) ? Selection.Color() : Selection.ColorHot();
  if (State.Split) p.PartBorder = own.Border;
  return p;
}

TSubItemPaint ResolveSubItemPaint(const TSelectionAppearance& Selection, bool Enabled, bool Pressed, bool Hot) {
  TSubItemPaint p;
  // Precedence: disabled, then pressed, then hot.
  p.Look = !Enabled ? lkDisabled : Pressed ? lkDown : Hot ? lkHot : lkNormal;
  p.Colors = EntryColors(Selection, p.Look);
  const TMenuFaceColors& f = p.Colors.Face;
  // The normal look needs both Color and ColorTo for a face; the other looks need only ColorTo.
  p.Face = p.Look == lkNormal ? f.Color != clNone && f.ColorTo != clNone : f.ColorTo != clNone;
  return p;
}

}  // namespace previewmenu
