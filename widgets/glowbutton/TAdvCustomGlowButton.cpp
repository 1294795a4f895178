/*
 * Implements a glow button: a push, check or grouped button with an image, caption, notes and an
 * optional drop-down part. Property setters store a value and repaint, and those that change the
 * size also call RequestMeasure, which under AutoSize measures the face through DrawGlowFace and
 * resizes the control. Paint builds a TGlowFace from the properties and a look resolved from the
 * appearance and the press state. A press is tracked in press_, the painted state in state_ and
 * the pressed look in pressed_. One timer steps the hot and down fades, and others repeat clicks
 * or watch a held key. Handlers may free the button, so each step after one checks an alive token.
 */
#include "TAdvCustomGlowButton.h"

#include <algorithm>
#include <cassert>

#include "GlowButtonLayout.h"
#include "GlowFace.h"
#include "TAdvGlowButtonActionLink.h"
#include "core/TStringList.h"
#include "graphics/TBitmap.h"
#include "hint/TAdvHintInfo.h"
#include "keytip/TShortCutHintWindow.h"
#include "os/SystemInfo.h"
#include "picture/TGDIPPicture.h"
#include "ui/Accelerator.h"
#include "ui/PaintParentImage.h"
#include "ui/TAction.h"
#include "ui/TActionList.h"
#include "ui/TApplication.h"
#include "ui/TCustomImageList.h"
#include "ui/TPopupMenu.h"

TAdvCustomGlowButton::TAdvCustomGlowButton(TComponent* AOwner)
    : TCustomControl(AOwner),
      appearance_(std::make_unique<TGlowButtonAppearance>()),
      picture_(std::make_unique<TGDIPPicture>()),
      hotPicture_(std::make_unique<TGDIPPicture>()),
      disabledPicture_(std::make_unique<TGDIPPicture>()),
      notes_(std::make_unique<TStringList>()),
      officeHint_(std::make_unique<TAdvHintInfo>()),
      notesFont_(std::make_unique<TFont>()) {
  // Double clicks arrive as two presses: a quick second click still clicks.
  SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csReplicatable});
  // Default size of 100×41, which AutoSize replaces once the face is measured.
  SetBounds(Left(), Top(), 100, 41);
  notesFont_->SetName("Tahoma");
  notesFont_->SetSize(8);
  // Appearance colours change only the look, while pictures, notes and the notes font can also
  // change the measured size.
  appearance_->OnChange = [this](TObject*) { Invalidate(); };
  auto changed = [this](TObject*) {
    RequestMeasure();
    Invalidate();
  };
  picture_->OnChange = changed;
  hotPicture_->OnChange = changed;
  disabledPicture_->OnChange = changed;
  notes_->OnChange = changed;
  notesFont_->OnChange = changed;
}

TAdvCustomGlowButton::~TAdvCustomGlowButton() {
  // Registrations are keyed by the field's address, as SetImageList made them, so each list is
  // told which field to forget.
  for (TWeak<TCustomImageList>* field : {&images_, &hotImages_, &disabledImages_})
    if (TCustomImageList* list = field->Get()) list->UnRegisterChanges(field);
  // The key tip window is created with new by ShowKeyTip and belongs to the button.
  delete keyTip_;
  keyTip_ = nullptr;
}

// ---------------------------------------------------------------------------
// Properties.

void TAdvCustomGlowButton::SetAppearance(const TGlowButtonAppearance* Value) { appearance_->Assign(Value); }

// Setters share one shape: an unchanged value does nothing. Values that change the measured face
// also call RequestMeasure before the repaint.
void TAdvCustomGlowButton::SetAntiAlias(TAntiAlias Value) {
  if (antiAlias_ == Value) return;
  antiAlias_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetAutoSize(bool Value) {
  if (autoSize_ == Value) return;
  autoSize_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetBorderStyle(TBorderStyle Value) {
  if (borderStyle_ == Value) return;
  borderStyle_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetDefault(bool Value) {
  if (default_ == Value) return;
  default_ = Value;
  // defaultActive_ decides whether Enter clicks this button. It follows Default until the next
  // CM_FOCUSCHANGED recomputes it.
  defaultActive_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetImageIndex(int Value) {
  if (imageIndex_ == Value) return;
  imageIndex_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetImageList(TWeak<TCustomImageList>& Field, TCustomImageList* Value, bool Repaint) {
  // Setting the same list again keeps its single registration.
  if (Field == Value) return;
  if (TCustomImageList* old = Field.Get()) old->UnRegisterChanges(&Field);
  Field = Value;
  if (Value) {
    Value->FreeNotification(this);
    // The callback is registered under the field's address, the key that the destructor and the
    // next change unregister with.
    Value->RegisterChanges(&Field, [this] { ListChanged(); });
  }
  // Hot images are set with Repaint false, so nothing is remeasured or repainted until a later
  // change.
  if (Repaint) {
    RequestMeasure();
    Invalidate();
  }
}

void TAdvCustomGlowButton::SetImages(TCustomImageList* Value) { SetImageList(images_, Value, true); }
void TAdvCustomGlowButton::SetHotImages(TCustomImageList* Value) { SetImageList(hotImages_, Value, false); }
void TAdvCustomGlowButton::SetDisabledImages(TCustomImageList* Value) { SetImageList(disabledImages_, Value, true); }

void TAdvCustomGlowButton::ListChanged() {
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetPicture(const TGDIPPicture* Value) { picture_->Assign(Value); }
void TAdvCustomGlowButton::SetHotPicture(const TGDIPPicture* Value) { hotPicture_->Assign(Value); }
void TAdvCustomGlowButton::SetDisabledPicture(const TGDIPPicture* Value) { disabledPicture_->Assign(Value); }

void TAdvCustomGlowButton::SetLayout(TButtonLayout Value) {
  if (layout_ == Value) return;
  layout_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetMarginHorz(int Value) {
  if (marginHorz_ == Value) return;
  marginHorz_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetMarginVert(int Value) {
  if (marginVert_ == Value) return;
  marginVert_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetSpacing(int Value) {
  if (spacing_ == Value) return;
  spacing_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetNotes(const TStringList* Value) { notes_->Assign(Value); }
void TAdvCustomGlowButton::SetNotesFont(const TFont* Value) { notesFont_->Assign(Value); }

void TAdvCustomGlowButton::SetPosition(TButtonPosition Value) {
  if (position_ == Value) return;
  position_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetRounded(bool Value) {
  if (rounded_ == Value) return;
  rounded_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetShowCaption(bool Value) {
  if (showCaption_ == Value) return;
  showCaption_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetShowDisabled(bool Value) {
  if (showDisabled_ == Value) return;
  showDisabled_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetTransparent(bool Value) {
  if (transparent_ == Value) return;
  transparent_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetTrimming(StringTrimming Value) {
  if (trimming_ == Value) return;
  trimming_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetWordWrap(bool Value) {
  if (wordWrap_ == Value) return;
  wordWrap_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetFocusType(TFocusType Value) {
  if (focusType_ == Value) return;
  focusType_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetWideCaption(const std::string& Value) {
  if (wideCaption_ == Value) return;
  wideCaption_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetDropDownButton(bool Value) {
  if (dropDownButton_ == Value) return;
  dropDownButton_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetDropDownPosition(TDropDownPosition Value) {
  if (dropDownPosition_ == Value) return;
  dropDownPosition_ = Value;
  RequestMeasure();
  Invalidate();
}

void TAdvCustomGlowButton::SetDropDownSplit(bool Value) {
  if (dropDownSplit_ == Value) return;
  dropDownSplit_ = Value;
  Invalidate();
}

void TAdvCustomGlowButton::SetDropDownMenu(TPopupMenu* Value) {
  if (dropDownMenu_ == Value) return;
  dropDownMenu_ = Value;
}

std::string TAdvCustomGlowButton::Version() const {
  // Four bytes, highest first: 0x01020304 reads as 1.2.3.4.
  const uint32_t v = VersionNumber();
  return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." + std::to_string((v >> 8) & 0xFF) +
         "." + std::to_string(v & 0xFF);
}

bool TAdvCustomGlowButton::FocusBorderVisible() const {
  // Only ftBorder and ftHotBorder draw the frame, and only while the button is focused. ftHot
  // shows the focus through the look instead (see LookInputs).
  return Focused() && (focusType_ == ftBorder || focusType_ == ftHotBorder);
}

void TAdvCustomGlowButton::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // A list that goes away takes its registrations and its images with it;
  // the handles read empty already.
  if (dynamic_cast<TCustomImageList*>(AComponent)) Invalidate();
}

// ---------------------------------------------------------------------------
// Down, groups and styles.

TGlowInnerState TAdvCustomGlowButton::RestState() const {
  // Exclusive only for a grouped button that is down. Every other button rests up, including a
  // check button that is down.
  return down_ && groupIndex_ != 0 ? gisExclusive : gisUp;
}

TGlowInnerState TAdvCustomGlowButton::ButtonState() const {
  return EffectiveGlowState(state_, Enabled(), down_, groupIndex_, style_);
}

bool TAdvCustomGlowButton::ActionLinked() const {
  // True only when an action is attached and the link carries its Checked or its GroupIndex.
  auto* link = dynamic_cast<TAdvGlowButtonActionLink*>(ActionLink());
  if (!link || !Action()) return false;
  bool checked = link->IsCheckedLinked();
  bool group = link->IsGroupIndexLinked();
  return checked || group;
}

void TAdvCustomGlowButton::SetDown(bool Value) {
  // While loading, the value waits for Loaded, because the rules below read GroupIndex and Style,
  // which may not be streamed in yet.
  if (ComponentState().Contains(csLoading)) {
    downPending_ = true;
    pendingDown_ = Value;
    return;
  }
  // An ungrouped push button is never down, whatever is asked.
  if (groupIndex_ == 0 && style_ == bsButton) Value = false;
  if (style_ == bsCheck) {
    // A check button follows the value at once, repaints every time and tells no group.
    down_ = Value;
    state_ = Value ? gisDown : gisUp;
    Invalidate();
    return;
  }
  // Nothing happens when the value is unchanged, or when a grouped button that is down is asked to
  // go up without AllowAllUp.
  if (Value == down_ || (down_ && !allowAllUp_)) return;
  down_ = Value;
  if (Value) {
    // Only a change from the up state repaints here.
    if (state_ == gisUp) Invalidate();
    state_ = gisExclusive;
  } else {
    state_ = gisUp;
    Invalidate();
  }
  // Only going down releases the others in the group, and not when the action link carries
  // Checked.
  if (!Value) return;
  auto* link = dynamic_cast<TAdvGlowButtonActionLink*>(ActionLink());
  if (!(link && Action() && link->IsCheckedLinked())) NotifyGroup();
}

void TAdvCustomGlowButton::SetAllowAllUp(bool Value) {
  if (allowAllUp_ == Value) return;
  allowAllUp_ = Value;
  NotifyGroup();
}

void TAdvCustomGlowButton::SetGroupIndex(int Value) {
  if (groupIndex_ == Value) return;
  groupIndex_ = Value;
  NotifyGroup();
  Invalidate();
}

void TAdvCustomGlowButton::SetStyle(TAdvButtonStyle Value) {
  if (style_ == Value) return;
  style_ = Value;
  // A push button outside a group is never down.
  if (style_ == bsButton && groupIndex_ == 0 && down_) {
    down_ = false;
    // A disabled button keeps its disabled state.
    if (state_ != gisDisabled) state_ = gisUp;
  }
  Invalidate();
}

void TAdvCustomGlowButton::NotifyGroup() {
  TWinControl* p = Parent();
  // A button without a parent, or one outside a group, has no group to tell.
  if (!p || groupIndex_ == 0) return;
  auto alive = AliveToken();
  std::vector<TControl*> siblings;
  // The siblings are copied first, because a handler may free or reparent this button or add and
  // remove controls.
  for (int i = 0; i < p->ControlCount(); ++i) siblings.push_back(p->Controls(i));
  const intptr_t sender = reinterpret_cast<intptr_t>(static_cast<TControl*>(this));
  for (TControl* c : siblings) {
    // The walk stops once this button is freed or moved to another parent. A sibling is told only
    // while it is still a child of that parent.
    if (!IsAlive(alive) || Parent() != p) return;
    bool stillThere = false;
    for (int i = 0; i < p->ControlCount() && !stillThere; ++i) stillThere = p->Controls(i) == c;
    // Every sibling, this button included, gets the group index and this button. Receivers filter
    // by group index, and ButtonPressed ignores its own sender.
    if (stillThere) c->Perform(CM_BUTTONPRESSED, groupIndex_, sender);
  }
}

void TAdvCustomGlowButton::ButtonPressed(TAdvCustomGlowButton* Sender) {
  // Only a member that is down releases the others: a notification from
  // a button that is up (a changed AllowAllUp or GroupIndex) leaves them.
  if (!Sender || Sender == this || !Sender->Down() || !down_) return;
  down_ = false;
  // A released member rests up, or shows disabled when it is disabled.
  state_ = Enabled() ? gisUp : gisDisabled;
  Invalidate();
}

// ---------------------------------------------------------------------------
// Painting.

TButtonLayout TAdvCustomGlowButton::LayoutFor(TButtonSizeState State) const {
  // Under AutoSize, a size state other than the current one uses the layout SetSizeState would
  // give it: the saved layout for bsLarge, and blGlyphLeft below it.
  if (!autoSize_ || State == sizeState_) return layout_;
  return State == bsLarge ? savedLayout_ : blGlyphLeft;
}

TDropDownPosition TAdvCustomGlowButton::DropDownPositionFor(TButtonSizeState State) const {
  if (!autoSize_ || State == sizeState_) return dropDownPosition_;
  return State == bsLarge ? savedDropDownPosition_ : dpRight;
}

TGlowLookInputs TAdvCustomGlowButton::LookInputs() const {
  // Collects what ResolveGlowLook needs. Fading is true while the fade timer runs.
  TGlowLookInputs in;
  in.State = ButtonState();
  in.Enabled = Enabled();
  in.Style = style_;
  in.GroupIndex = groupIndex_;
  in.ShowDisabled = showDisabled_;
  in.HotLook = hotLook_;
  in.Fading = fadeTimer_;
  in.HotFade = hotFade_;
  in.DownFade = downFade_;
  in.Pressed = pressed_;
  in.MouseInside = mouseInside_;
  in.Transparent = transparent_;
  in.Standalone = position_ == bpStandalone;
  in.PressedInside = press_ != TGlowPress::None;
  // The focus-hot look is dropped while the button is pressed.
  in.FocusHot = Focused() && (focusType_ == ftHot || focusType_ == ftHotBorder) && !pressed_;
  return in;
}

TGlowFace TAdvCustomGlowButton::BuildFace(TButtonSizeState State, TFont& FontCopy, const TBitmap* Glyph) const {
  TGlowFace f;
  f.R = ClientRect();
  const bool enabled = Enabled();
  const TCustomImageList* list = nullptr;
  bool imageEnabled = true;
  // When the button is enabled, or disabled without a disabled list, it uses the hot list if the
  // hot look shows and one is set, else the normal list; imageEnabled says whether to draw that
  // image enabled. When it is disabled with a disabled list, that list is used as given.
  if (enabled || !disabledImages_) {
    list = hotLook_ && hotImages_ ? hotImages_.Get() : images_.Get();
    imageEnabled = enabled;
  } else {
    list = disabledImages_.Get();
  }
  // Pictures in order of preference: the disabled picture when disabled and not empty, then the
  // hot picture under the hot look, else the normal picture.
  TGDIPPicture* picture = !enabled && !disabledPicture_->Empty() ? disabledPicture_.get()
                          : hotLook_ && !hotPicture_->Empty()    ? hotPicture_.get()
                                                                 : picture_.get();
  // An action with an image index and an image list overrides the list chosen above.
  if (auto* a = dynamic_cast<TCustomAction*>(Action()); a && a->ImageIndex() >= 0 && a->ActionList() &&
                                                         a->ActionList()->Images()) {
    list = a->ActionList()->Images();
    imageEnabled = enabled;
  }
  // A non-empty wide caption wins over Caption. Without ShowCaption the face has no caption.
  if (showCaption_) f.Caption = wideCaption_.empty() ? Caption() : wideCaption_;
  FontCopy.Assign(Font());
  // The system font is Segoe UI from Vista on and Tahoma before it, and is applied only when the
  // font is not taken from the parent.
  if (!ParentFont() && appearance_->SystemFont()) FontCopy.SetName(IsVistaOrLater() ? "Segoe UI" : "Tahoma");
  // Under AutoSize, the glyph and label states draw 16×16 images, and a list image replaces the
  // picture.
  if (autoSize_ && State < bsLarge) {
    f.ForcedImageSize = {16, 16};
    if (list && imageIndex_ >= 0) picture = nullptr;
  }
  // The glyph state shows no caption at all.
  if (State == bsGlyph) f.Caption.clear();
  f.Font = &FontCopy;
  f.Images = list;
  f.ImageIndex = imageIndex_;
  f.ImageEnabled = imageEnabled;
  f.Picture = picture;
  f.Glyph = Glyph;
  f.Layout = LayoutFor(State);
  f.DropDownButton = dropDownButton_;
  f.DropDownPosition = DropDownPositionFor(State);
  f.DropDownDirection = dropDownDirection_;
  f.DropDownSplit = dropDownSplit_;
  f.Enabled = enabled;
  f.Position = position_;
  f.BorderVisible = BorderVisible();
  f.Rounded = rounded_;
  f.WordWrap = wordWrap_;
  f.Trimming = trimming_;
  f.AntiAlias = antiAlias_;
  f.Spacing = spacing_;
  // Notes go to the face only when there is at least one line.
  if (notes_->Count() > 0) f.Notes = notes_->Text();
  f.NotesFont = notesFont_.get();
  return f;
}

void TAdvCustomGlowButton::Paint() {
  // The canvas draws straight into the window's back buffer, which is the
  // off-screen bitmap of this paint: the window shows it in one piece
  // when the paint pass is over.
  TCanvas* c = Canvas();
  const TRect r = ClientRect();
  auto alive = AliveToken();
  // A transparent button that is not hot shows its parent behind it, and the face then skips its
  // own background (see SkipBackground below).
  if (transparent_ && !hot_ && Parent()) PaintParentImage(*this, *Parent(), *c);

  const TGlowLookInputs in = LookInputs();
  const TGlowLook look = ResolveGlowLook(*appearance_, in);
  TFont font;
  // A 1×1 glyph that FillGlyph may fill; the face keeps its address only for this paint.
  TBitmap glyph(1, 1);
  FillGlyph(glyph);
  TGlowFace face = BuildFace(sizeState_, font, &glyph);
  face.Colors = look.Set;
  face.Highlighted = look.Highlighted;
  // 0 means the part is not shown active; 1 means the mouse is over the button or a press lasts; 2
  // means the mouse is over the part itself.
  face.DropDownState = dropDownButton_ && (mouseInside_ || press_ != TGlowPress::None) ? (dropDownHot_ ? 2 : 1) : 0;
  face.FocusFrame = FocusBorderVisible();
  face.HotOrDown = hot_ || down_;
  const bool focusHot = Focused() && (focusType_ == ftHot || focusType_ == ftHotBorder);
  // A transparent button paints no background unless it is hot, focus-hot or down.
  face.SkipBackground = transparent_ && !hot_ && !focusHot && in.State != gisDown;
  DrawGlowFace(*c, face, false);

  AfterPaint();
  if (OnDrawButton) {
    // OnDrawButton gets down, hot or normal, in that order of priority, after the face is drawn.
    TGlowButtonState s = in.State == gisDown ? gsDown : hot_ ? gsHot : gsNormal;
    OnDrawButton(this, c, r, s);
    if (!IsAlive(alive)) return;
  }

  // The corners a rounded frame leaves outside show the parent.
  if (Parent() && rounded_ && (!transparent_ || hot_ || in.State == gisDown || hotLook_)) {
    // For a standalone button, the two rectangles cover the client area except its four corner
    // pixels. A left-hand button's leave out only the two left corners, and a right-hand button's
    // only the two right ones. A middle button has no rounded corners.
    const int w = r.Width(), h = r.Height();
    switch (position_) {
      case bpStandalone: PaintParentImage(*this, *Parent(), *c, {{1, 0, w - 1, h}, {0, 1, w, h - 1}}); break;
      case bpLeft: PaintParentImage(*this, *Parent(), *c, {{1, 0, w, h}, {0, 1, w, h - 1}}); break;
      case bpRight: PaintParentImage(*this, *Parent(), *c, {{0, 0, w - 1, h}, {0, 1, w, h - 1}}); break;
      case bpMiddle: break;
    }
  }
}

TPersistent* TAdvCustomGlowButton::PublishedObject(std::string_view Name) const {
  // OfficeHint and Transparent are published by name, and every other name goes to the base class.
  return Name == "OfficeHint" ? officeHint_.get() : TCustomControl::PublishedObject(Name);
}

std::optional<bool> TAdvCustomGlowButton::PublishedBool(std::string_view Name) const {
  return Name == "Transparent" ? std::optional<bool>(transparent_) : TCustomControl::PublishedBool(Name);
}

void TAdvCustomGlowButton::SetOfficeHint(const TAdvHintInfo* Value) { officeHint_->Assign(Value); }

void TAdvCustomGlowButton::ApplyStyleCode(int Code) {
  // Hot and down colours shared by every code that calls office().
  const TGlowColorSet officeHot{15465983, 11332863, 5888767, 10807807, 10079963, ggVertical, ggVertical};
  const TGlowColorSet officeDown{7778289, 4296947, 946929, 5021693, 4548219, ggVertical, ggVertical};
  TGlowButtonAppearance& a = *appearance_;
  auto normal = [&](TColor c, TColor to, TColor mirror, TColor mirrorTo, TColor border) {
    a.SetNormal({c, to, mirror, mirrorTo, border, ggVertical, ggVertical});
  };
  // office() keeps the current checked border colour; codes 4, 5 and 9 then set their own.
  auto office = [&] {
    a.SetHot(officeHot);
    a.SetDown(officeDown);
    a.SetChecked({11918331, 7915518, 10480637, 5682430, a.BorderColorChecked(), ggVertical, ggVertical});
  };
  // Codes 0 to 7 and 9 set a normal look. Every one of them except 6 adds the shared hot, down and
  // checked looks, while 6 sets its own. Any other code changes nothing but still repaints.
  switch (Code) {
    case 0: normal(15653832, 16178633, 15586496, 16245200, 14727579); office(); break;
    case 1: normal(15586496, 15128792, 15586496, 13152947, 9598070); office(); break;
    case 2: normal(13627626, 13627626, 13627626, 9224369, 9224369); office(); break;
    case 3: normal(0xFFFFFF, 13226453, 0xFFFFFF, 13226453, 0); office(); break;
    case 4:
    case 5:
    case 9:
      if (Code == 4) normal(15653832, 16178633, 15586496, 16245200, 14727579);
      if (Code == 5) normal(14671574, 15000283, 14144974, 15197664, 12631218);
      if (Code == 9) normal(15987697, 16119283, 15657703, 16316406, 13421257);
      office();
      a.SetBorderColorChecked(4548219);
      break;
    case 6:
      normal(0xFFFFFF, 12179676, 12179676, 12179676, 12179676);
      a.SetHot({15717318, 15717318, 15717318, 15717318, clHighlight, ggVertical, ggVertical});
      a.SetDown({11899524, 11899524, 11899524, 11899524, clHighlight, ggVertical, ggVertical});
      a.SetChecked({12179676, 12179676, 12179676, 12179676, clBlack, ggVertical, ggVertical});
      break;
    case 7: normal(0xFFFFFF, 14675440, 14675440, 14675440, 10070188); office(); break;
    default: break;
  }
  Invalidate();
}

// ---------------------------------------------------------------------------
// Size states and measuring.

void TAdvCustomGlowButton::SetSizeState(TButtonSizeState Value) {
  if (sizeState_ == Value) return;
  // Without AutoSize only the state changes; the layout and drop-down position stay as set.
  if (autoSize_) {
    // Leaving bsLarge saves its layout and drop-down position, and entering it restores them. The
    // smaller states use blGlyphLeft with the part on the right. For example, bsLarge with
    // blGlyphTop and dpBottom becomes glyph-left and dpRight in bsLabel, and returns to top and
    // bottom.
    if (sizeState_ == bsLarge) {
      savedLayout_ = layout_;
      savedDropDownPosition_ = dropDownPosition_;
    }
    if (Value == bsLarge) {
      layout_ = savedLayout_;
      dropDownPosition_ = savedDropDownPosition_;
    } else {
      layout_ = blGlyphLeft;
      dropDownPosition_ = dpRight;
    }
  }
  sizeState_ = Value;
  RequestMeasure();
  Invalidate();
}

TSize TAdvCustomGlowButton::SizeForState(TButtonSizeState State) const {
  // Measures on a canvas of its own: DrawGlowFace in measuring mode returns the content size, and
  // GlowAutoSize turns it into the button's size.
  TCanvas measure;
  TFont font;
  TBitmap glyph(1, 1);
  FillGlyph(glyph);
  TGlowFace face = BuildFace(State, font, &glyph);
  const TSize content = DrawGlowFace(measure, face, true);
  return GlowAutoSize(content, spacing_, marginHorz_, marginVert_, dropDownButton_, face.DropDownPosition);
}

void TAdvCustomGlowButton::RequestMeasure() {
  // Nothing is measured without AutoSize, while loading (Loaded measures once the properties are
  // in), or while the button is being destroyed.
  if (!autoSize_ || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  const TSize s = SizeForState(sizeState_);
  int w = s.cx, h = s.cy;
  if (SizeHook) {
    auto alive = AliveToken();
    // measures_ counts the calls, so a hook that set off another measurement leaves a higher
    // count, and this older size is then dropped.
    const unsigned measure = ++measures_;
    // The hook can change w and h before they are applied.
    SizeHook(this, w, h);
    // The hook may have measured the button again (a toolbar that made
    // room stepped its size state): the newer size holds.
    if (!IsAlive(alive) || measure != measures_) return;
  }
  // The button is resized only when the size differs, and it keeps its position.
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TAdvCustomGlowButton::Loaded() {
  TCustomControl::Loaded();
  // A Down streamed in while loading is applied now, once GroupIndex and Style are in place.
  if (downPending_) {
    downPending_ = false;
    SetDown(pendingDown_);
  }
  RequestMeasure();
}

// ---------------------------------------------------------------------------
// Actions.

std::unique_ptr<TControlActionLink> TAdvCustomGlowButton::CreateActionLink() {
  return std::make_unique<TAdvGlowButtonActionLink>(this);
}

void TAdvCustomGlowButton::ActionChange(TBasicAction* Sender, bool CheckDefaults) {
  TCustomControl::ActionChange(Sender, CheckDefaults);
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (!a) return;
  // The action's group index replaces the button's unless defaults are being checked and the
  // button is already grouped.
  if (!CheckDefaults || groupIndex_ == 0) SetGroupIndex(a->GroupIndex());
  SetImageIndex(a->ImageIndex());
  // The link is told which image index it passed on.
  if (auto* link = dynamic_cast<TAdvGlowButtonActionLink*>(ActionLink())) link->SetPassedImageIndex(a->ImageIndex());
}

void TAdvCustomGlowButton::Click() {
  auto alive = AliveToken();
  // The form's ModalResult is set first, before ClickHook and the base class's click.
  if (TCustomForm* form = ParentForm()) form->SetModalResult(modalResult_);
  if (ClickHook) {
    ClickHook(this);
    // If ClickHook freed the button, the base class's click does not run.
    if (!IsAlive(alive)) return;
  }
  TCustomControl::Click();
}

// ---------------------------------------------------------------------------
// Fading.

void TAdvCustomGlowButton::EnsureFadeTimer() {
  if (fadeTimer_ || !Application) return;
  // One timer serves both fades, and its interval is at least 1 ms.
  Application->SetTimer(this, FadeTimerId, static_cast<unsigned>(std::max(1, fadeInterval_)));
  fadeTimer_ = true;
}

void TAdvCustomGlowButton::StopFadeTimer() {
  if (!fadeTimer_) return;
  // fadeTimer_ is cleared even without an application, so the next EnsureFadeTimer can start
  // again.
  if (Application) Application->KillTimer(this, FadeTimerId);
  fadeTimer_ = false;
}

void TAdvCustomGlowButton::StartFade(int Step, TFadeKind Kind) {
  EnsureFadeTimer();
  // Step and kind are read by the timer, which may already be running, so a new fade takes over
  // from the old one.
  fadeStep_ = Step;
  fadeKind_ = Kind;
}

void TAdvCustomGlowButton::FadeTick() {
  // A fade ends once its percentage passed 0 or 100; the frame after it
  // is painted from the look the fade ended in.
  int* fade = fadeKind_ == fkHot ? &hotFade_ : fadeKind_ == fkDown ? &downFade_ : nullptr;
  // With no fade kind, the timer stops and a last repaint is requested.
  if (!fade) {
    StopFadeTimer();
    Invalidate();
    return;
  }
  *fade += fadeStep_;
  // With a step of 20, a hot fade at 90 goes to 110, is clamped to 100 and ends.
  if ((fadeStep_ > 0 && *fade > 100) || (fadeStep_ < 0 && *fade < 0)) {
    *fade = std::clamp(*fade, 0, 100);
    // The end of the down look's fade-out also ends the pressed look.
    if (fadeKind_ == fkDown && fadeStep_ < 0) pressed_ = false;
    fadeKind_ = fkNone;
    StopFadeTimer();
  }
  Invalidate();
}

// ---------------------------------------------------------------------------
// Mouse.

// The press and its legal changes:
//
//   from   to     when
//   None   Click  a left press that clicks or toggles on its release
//   None   Held   a left press that opens the drop-down
//   Click  Held   the button is disabled while pressed
//   Click  None   the release, or the press cancelled (capture or focus lost)
//   Held   None   the release, the press cancelled, or its drop-down menu
//                 opening (the menu takes the mouse)
//
// The pointer leaving a press lifts the pressed look; coming back while the
// press lasts presses it again.
void TAdvCustomGlowButton::SetPress(TGlowPress Next) {
  using P = TGlowPress;
  // Equal values pass, as do None to anything else and back, and Click to Held; Held to Click does
  // not.
  [[maybe_unused]] const bool legal = press_ == Next || (press_ == P::None) != (Next == P::None) ||
                                      (press_ == P::Click && Next == P::Held);
  assert(legal && "a press changes only as its table says");
  press_ = Next;
}

void TAdvCustomGlowButton::MouseEnter() {
  // No hover at design time, and a second enter while the button is already hot is ignored.
  if (ComponentState().Contains(csDesigning) || hot_) return;
  hotLook_ = true;
  // Coming back during a press restores the pressed look on an enabled button.
  if (press_ != TGlowPress::None && Enabled()) pressed_ = true;
  EnsureFadeTimer();
  // The hot fade starts only when no press shows and no down fade is running.
  if (!pressed_ && fadeKind_ != fkDown) {
    fadeStep_ = FadeStep;
    fadeKind_ = fkHot;
  }
  Invalidate();
  mouseInside_ = true;
  hot_ = true;
}

void TAdvCustomGlowButton::MouseLeave() {
  if (!hot_) return;
  hot_ = mouseInside_ = hotLook_ = dropDownHot_ = false;
  // Leaving during a press fades the hot look out from where it is; otherwise the fade-out starts
  // from fully hot.
  if (pressed_ && press_ != TGlowPress::None) {
    pressed_ = false;
    fadeStep_ = -FadeStep;
    fadeKind_ = fkHot;
    Invalidate();
  } else {
    pressed_ = false;
    hotFade_ = 100;
    fadeStep_ = -FadeStep;
    fadeKind_ = fkHot;
    Invalidate();
  }
  // The timer runs the fade-out in both cases.
  EnsureFadeTimer();
}

bool TAdvCustomGlowButton::CursorOverButton() const {
  if (!Application) return false;
  TWindowManager& wm = Application->Windows();
  // True only when the control found under the cursor is this button itself.
  return wm.FindControlAt(wm.CursorPos(), true) == this;
}

void TAdvCustomGlowButton::ResyncHover() {
  // A disabled button gets no synthetic enter or leave.
  if (!Enabled()) return;
  const bool over = CursorOverButton();
  if (over == mouseInside_) return;
  mouseInside_ = over;
  // Sent as a message so that OnMouseEnter and OnMouseLeave run too, as they do for the platform's
  // own messages.
  Perform(over ? CM_MOUSEENTER : CM_MOUSELEAVE);
}

void TAdvCustomGlowButton::StopRepeat() {
  if (!repeatTimer_) return;
  if (Application) Application->KillTimer(this, RepeatTimerId);
  repeatTimer_ = false;
}

void TAdvCustomGlowButton::RepeatTick() {
  if (!Application) return;
  // The first tick comes after initRepeatPause_ (set in MouseDown), and each tick re-arms the
  // timer with repeatPause_.
  Application->SetTimer(this, RepeatTimerId, static_cast<unsigned>(std::max(1, repeatPause_)));
  // Clicks repeat only while the pressed look shows and the button holds the mouse, so the pointer
  // leaving the button pauses them.
  if (!pressed_ || !MouseCapture()) return;
  try {
    Click();
  } catch (...) {
    // A click that throws stops the repeat before the exception goes on.
    StopRepeat();
    throw;
  }
}

void TAdvCustomGlowButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  // The base class's handler may run user code that frees the button. Only left presses go on from
  // here.
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (!IsAlive(alive) || Button != mbLeft) return;
  if (repeatClick_ && Application) {
    Application->SetTimer(this, RepeatTimerId, static_cast<unsigned>(std::max(1, initRepeatPause_)));
    repeatTimer_ = true;
  }
  const bool inPart = InGlowDropDownPart({X, Y}, {Width(), Height()}, dropDownButton_, dropDownPosition_,
                                         GlowDropDownWidth);
  // The press opens the drop-down when it lands in a split part, when the button is an ungrouped,
  // non-split drop-down push button (anywhere opens it), or when a button without a part is
  // DropDownOnly.
  const bool opens = (dropDownButton_ && inPart && dropDownSplit_) ||
                     (dropDownButton_ && !dropDownSplit_ && style_ == bsButton && groupIndex_ <= 0) ||
                     (!dropDownButton_ && DropDownOnly());
  pressed_ = true;
  SetPress(opens ? TGlowPress::Held : TGlowPress::Click);
  // Taking the focus may run handlers that free the button.
  if (TabStop() && CanFocus()) {
    SetFocus();
    if (!IsAlive(alive)) return;
  }
  // The down look fades in for both kinds of press.
  StartFade(FadeStep, fkDown);
  if (opens) {
    DropDownFromMouse();
    return;
  }
  // A check button toggles on the press, as the table at LeftButtonUp says. A grouped push button
  // that is already down stays exclusive.
  if (style_ == bsCheck) SetDown(!down_);
  if (!down_ || style_ == bsCheck) state_ = gisDown;
  Invalidate();
}

void TAdvCustomGlowButton::MouseMove(TShiftState Shift, int X, int Y) {
  if (!ComponentState().Contains(csDesigning)) {
    // The part's hot zone is 12 wide, one less than the 13 a press uses.
    const bool partHot = InGlowDropDownPart({X, Y}, {Width(), Height()}, dropDownButton_, dropDownPosition_,
                                            GlowDropDownHotWidth);
    if (partHot != dropDownHot_) {
      dropDownHot_ = partHot;
      Invalidate();
    }
    // During a clicking press the state follows the pointer: down inside and up outside. A grouped
    // button that is down stays exclusive, and a check button that is down stays down.
    if (press_ == TGlowPress::Click) {
      TGlowInnerState s = down_ ? gisExclusive : ClientRect().Contains({X, Y}) ? gisDown : gisUp;
      if (style_ == bsCheck && down_) s = gisDown;
      if (s != state_) {
        state_ = s;
        Invalidate();
      }
    } else if (!mouseInside_) {
      auto alive = AliveToken();
      ResyncHover();
      if (!IsAlive(alive)) return;
    }
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

// How a left press on the button ends. A press toggles a check button's
// Down at once; a push button in a group toggles on a release inside.
//
//   end of the press                     click  check button's Down  state
//   release inside                       yes    stays toggled        rest
//   release outside                      no     toggled back         rest
//   capture lost (a menu or another      no     toggled back         rest
//     control took the mouse, cancel
//     mode, disabled)
//   focus lost (gives the mouse back)    no     toggled back         rest
//   the press opened its drop-down menu  no     not toggled          rest
//
// Rest is exclusive for a grouped button that is down, else up (a check
// button that is down paints down). Every way stops the repeat timer;
// all but the drop-down fade the down look out. A handler run on the way
// may free the button: each step that calls out checks it is still alive.
void TAdvCustomGlowButton::LeftButtonUp(TMessage& M) {
  auto alive = AliveToken();
  StopRepeat();
  StartFade(-FadeStep, fkDown);
  // The press is read before it is ended, and every path below ends it, whatever it was.
  const TGlowPress press = press_;
  SetPress(TGlowPress::None);
  // The platform's handling releases the capture and clicks when the
  // press started here and ends inside.
  bool released = false;
  // The base handler runs at most once, either early for an action or at the end.
  auto platformRelease = [&] {
    if (released) return;
    released = true;
    TCustomControl::WndProc(M);
  };
  if (press == TGlowPress::Click) {
    // Inside as the platform's click decides it.
    const bool inside = ClientRect().Contains(LParamToPoint(M.LParam));
    // A check button toggled when it was pressed: released outside, the
    // press is undone, whichever way it toggled, also on a button that
    // shows its action's Checked (the action never ran).
    const bool undo = style_ == bsCheck && !inside;
    // Ungrouped: the state goes up and mouseInside_ is cleared, so ResyncHover below sends an
    // enter again if the pointer is still over the button.
    if (groupIndex_ == 0) {
      state_ = gisUp;
      mouseInside_ = false;
      if (style_ == bsCheck) {
        // With an action, the base handler, and with it the click for a release inside, runs
        // before an outside release is undone.
        if (Action()) {
          platformRelease();
          if (!IsAlive(alive)) return;
        }
        if (undo) SetDown(!down_);
        // With Checked or GroupIndex linked, the method ends here, before the repaint and the
        // hover resync.
        if (Action() && ActionLinked()) return;
      }
      Invalidate();
    } else {
      // Grouped: a check button undoes an outside release as above. With a linked action, only the
      // base handler runs after that.
      if (undo) SetDown(!down_);
      if (Action() && ActionLinked()) {
        platformRelease();
        return;
      }
      // A grouped push button toggles only on a release inside. Outside, it goes back to exclusive
      // when down, else up.
      if (style_ == bsButton) {
        if (inside) SetDown(!down_);
        else state_ = down_ ? gisExclusive : gisUp;
      }
      Invalidate();
    }
    ResyncHover();
    if (!IsAlive(alive)) return;
  }
  // Held presses, and the paths above that did not return, end with the base handler and a
  // repaint.
  platformRelease();
  if (!IsAlive(alive)) return;
  Invalidate();
}

void TAdvCustomGlowButton::CancelPress() {
  // The press sees no release of its own: it ends as one outside would,
  // without a click.
  StopRepeat();
  // Clearing csClicked keeps the base class from clicking on a later release.
  SetStateFlag(csClicked, false);
  StartFade(-FadeStep, fkDown);
  const TGlowPress press = press_;
  SetPress(TGlowPress::None);
  if (press == TGlowPress::Click) {
    // A check button was toggled at the press and is toggled back here.
    if (style_ == bsCheck) SetDown(!down_);
    if (state_ != gisDisabled) state_ = RestState();
  }
  Invalidate();
}

// ---------------------------------------------------------------------------
// Drop-down.

void TAdvCustomGlowButton::ShowDropDownMenu() {
  TPopupMenu* menu = dropDownMenu_.Get();
  if (!menu) return;
  // The point comes from the button's screen rectangle: its bottom-left for ddDown, or its
  // top-right for ddRight.
  const TPoint org = ClientToScreen({0, 0});
  const TPoint at = DropDownMenuPoint(dropDownDirection_, TRect::Bounds(org.X, org.Y, Width(), Height()));
  auto alive = AliveToken();
  // menuOpen_ is true while Popup runs, and is cleared only if the button survived it.
  menuOpen_ = true;
  menu->SetPopupComponent(this);
  menu->Popup(at.X, at.Y);
  if (IsAlive(alive)) menuOpen_ = false;
}

void TAdvCustomGlowButton::DropDownFromMouse() {
  auto alive = AliveToken();
  mouseInside_ = false;
  // OnDropDown runs first and may set up or free the menu, or free the button.
  if (OnDropDown) {
    OnDropDown(this);
    if (!IsAlive(alive)) return;
  }
  // With a menu, the press ends before the menu opens, and the button stays hot, without the
  // pressed or hot look, while the menu is up.
  if (dropDownMenu_) {
    pressed_ = false;
    hotLook_ = false;
    hot_ = true;
    // The menu takes the mouse: the press that opens it is over.
    SetPress(TGlowPress::None);
    Invalidate();
    ShowDropDownMenu();
    if (!IsAlive(alive)) return;
    // Once the menu is gone, the hover is cleared if the pointer left meanwhile, csClicked is
    // cleared so no click follows, and any repeat stops.
    if (!CursorOverButton()) hot_ = mouseInside_ = hotLook_ = dropDownHot_ = false;
    SetStateFlag(csClicked, false);
    StopRepeat();
  }
  Invalidate();
}

void TAdvCustomGlowButton::DropDownFromKeyboard() {
  auto alive = AliveToken();
  if (dropDownMenu_) {
    // The button shows down while the menu is open and returns to rest afterwards. Without a menu
    // only a repaint happens, and OnDropDown does not run.
    state_ = gisDown;
    if (OnDropDown) {
      OnDropDown(this);
      if (!IsAlive(alive)) return;
    }
    Invalidate();
    ShowDropDownMenu();
    if (!IsAlive(alive)) return;
    state_ = RestState();
  }
  Invalidate();
}

// ---------------------------------------------------------------------------
// Keyboard.

void TAdvCustomGlowButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  auto alive = AliveToken();
  // Enter and Space show the pressed look at once; the click comes from KeyPress, and the look
  // ends in KeyUp.
  if (Key == VK_RETURN || Key == VK_SPACE) {
    pressed_ = true;
    state_ = gisDown;
    Invalidate();
  }
  // F4 opens the drop-down for a DropDownOnly button or for one with a menu.
  if (Key == VK_F4 && (DropDownOnly() || dropDownMenu_)) {
    DropDownFromKeyboard();
    if (!IsAlive(alive)) return;
  }
  // KeyDownHook runs before the base handler and may free the button.
  if (KeyDownHook) {
    KeyDownHook(this, Key, Shift);
    if (!IsAlive(alive)) return;
  }
  TCustomControl::KeyDown(Key, Shift);
}

void TAdvCustomGlowButton::KeyUp(uint16_t& Key, TShiftState Shift) {
  // Any key's release ends a held push and the pressed look.
  StopHeldPush();
  pressed_ = false;
  state_ = RestState();
  Invalidate();
  TCustomControl::KeyUp(Key, Shift);
}

void TAdvCustomGlowButton::KeyPress(char32_t& Key) {
  auto alive = AliveToken();
  TCustomControl::KeyPress(Key);
  if (!IsAlive(alive) || (Key != U'\r' && Key != U' ')) return;
  // Enter and Space click through the base class's Click after setting the form's ModalResult.
  // ClickHook is not called on this path.
  if (TCustomForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TCustomControl::Click();
}

void TAdvCustomGlowButton::PushFromKeyboard() { Push(0); }

void TAdvCustomGlowButton::PushFromKeyboard(uint16_t HeldKey) { Push(HeldKey); }

void TAdvCustomGlowButton::PushFromKeyTip(uint16_t HeldKey) {
  const auto alive = AliveToken();
  // The key tip's push takes the focus first, and focus handlers may free the button.
  SetFocus();
  if (!IsAlive(alive)) return;
  Invalidate();
  Push(HeldKey);
}

void TAdvCustomGlowButton::Push(uint16_t HeldKey) {
  // The presses that open the drop-down by mouse do nothing here: DropDownOnly without a part, and
  // a non-split drop-down that is neither a check button nor grouped.
  if (!dropDownButton_ && DropDownOnly()) return;
  if (dropDownButton_ && !dropDownSplit_ && style_ != bsCheck && groupIndex_ <= 0) return;
  // A check button toggles. The down look shows unless a grouped push button is already down.
  if (style_ == bsCheck) SetDown(!down_);
  if (!down_ || style_ == bsCheck) {
    state_ = gisDown;
    Invalidate();
  }
  // The key's release reaches the focused control, which need not be this
  // button: a held key is watched (from before the click, which may move
  // the focus), else the push ends with its click.
  if (HeldKey && Application && Application->Windows().IsKeyDown(HeldKey)) {
    StopHeldPush();
    heldKey_ = HeldKey;
    // The timer polls at the shortest interval, and EndHeldPush ends the push once the key is up.
    Application->SetTimer(this, HeldKeyTimerId, USER_TIMER_MINIMUM);
  }
  auto alive = AliveToken();
  Click();
  // The down look stays if the button was freed, if the click changed the state, or while a held
  // key is watched.
  if (!IsAlive(alive) || state_ != gisDown || heldKey_) return;
  state_ = RestState();
  Invalidate();
}

void TAdvCustomGlowButton::StopHeldPush() {
  if (!heldKey_) return;
  heldKey_ = 0;
  if (Application) Application->KillTimer(this, HeldKeyTimerId);
}

void TAdvCustomGlowButton::EndHeldPush() {
  StopHeldPush();
  // Only a push that still shows down returns to rest.
  if (state_ != gisDown) return;
  state_ = RestState();
  Invalidate();
}

// ---------------------------------------------------------------------------
// Key tips.

void TAdvCustomGlowButton::ShowKeyTip() {
  // Created once as a child of the button and kept for later tips.
  if (!keyTip_) {
    keyTip_ = new TShortCutHintWindow(this);
    keyTip_->SetParent(this);
  }
  keyTip_->SetCaption(shortCutHint_);
  const TPoint org = ClientToScreen({0, 0});
  const TSize size{keyTip_->Width(), keyTip_->Height()};
  // KeyTipPosition places the tip against the button's screen rectangle according to
  // shortCutHintPos_.
  const TPoint at = KeyTipPosition(shortCutHintPos_, TRect::Bounds(org.X, org.Y, Width(), Height()), size);
  keyTip_->SetBounds(at.X, at.Y, size.cx, size.cy);
  // A tip without text has no size and stays hidden.
  if (size.cx > 0 && size.cy > 0) {
    keyTip_->Show();
    keyTip_->Invalidate();
  }
}

void TAdvCustomGlowButton::HideKeyTip() {
  if (keyTip_) keyTip_->Hide();
}

// ---------------------------------------------------------------------------
// Messages.

void TAdvCustomGlowButton::WndProc(TMessage& M) {
  switch (M.Msg) {
    // The erase is reported as done, so the window is not cleared before Paint.
    case WM_ERASEBKGND: M.Result = 1; return;
    case WM_TIMER:
      // Timers are told apart by id. The held-key timer ends the push once its key is no longer
      // down.
      if (M.WParam == static_cast<intptr_t>(FadeTimerId)) FadeTick();
      else if (M.WParam == static_cast<intptr_t>(RepeatTimerId)) RepeatTick();
      else if (M.WParam == static_cast<intptr_t>(HeldKeyTimerId) && !(Application && Application->Windows().IsKeyDown(heldKey_)))
        EndHeldPush();
      return;
    case CM_MOUSEENTER: {
      auto alive = AliveToken();
      // The user's handler runs before the button's own hover state changes.
      if (OnMouseEnter) OnMouseEnter(this);
      if (IsAlive(alive)) MouseEnter();
      return;
    }
    case CM_MOUSELEAVE: {
      auto alive = AliveToken();
      if (OnMouseLeave) OnMouseLeave(this);
      if (IsAlive(alive)) MouseLeave();
      return;
    }
    case WM_LBUTTONUP: LeftButtonUp(M); return;
    case WM_RBUTTONUP:
    // Right and middle releases stop repeats and go on to the base handler.
    case WM_MBUTTONUP: StopRepeat(); break;
    case WM_GETDLGCODE:
      // Arrow keys are asked for only when a KeyDownHook is set.
      M.Result = KeyDownHook ? DLGC_WANTARROWS : 0;
      return;
    case CM_DIALOGKEY: {
      const bool shift = Application && Application->Windows().IsKeyDown(VK_SHIFT);
      const bool ctrl = Application && Application->Windows().IsKeyDown(VK_CONTROL);
      const bool alt = (M.LParam & KF_ALTDOWN_LPARAM) != 0;
      // Enter, while this button is the active default, or Escape on a cancel button pushes it.
      // This does not happen with Shift, Ctrl or Alt held, or when the button cannot take the
      // focus.
      if (((M.WParam == VK_RETURN && defaultActive_) || (M.WParam == VK_ESCAPE && cancel_)) && !shift && !ctrl &&
          !alt && CanFocus()) {
        M.Result = 1;
        PushFromKeyboard();
        return;
      }
      break;
    }
    case CM_DIALOGCHAR:
      // A caption accelerator opens the drop-down when the button has one, else it clicks.
      if (IsAccel(static_cast<char32_t>(M.WParam), Caption()) && CanFocus()) {
        M.Result = 1;
        if (DropDownOnly() || dropDownMenu_) DropDownFromKeyboard();
        else Click();
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      // Enter clicks the focused glow button; with the focus elsewhere,
      // each button that is Default.
      auto* focused = reinterpret_cast<TWinControl*>(M.LParam);
      const bool was = defaultActive_;
      // Focus on a glow button makes only that one active; focus elsewhere makes each Default
      // button active again.
      defaultActive_ = dynamic_cast<TAdvCustomGlowButton*>(focused) ? focused == this : default_;
      if (was != defaultActive_) Invalidate();
      break;
    }
    case WM_KILLFOCUS:
      // A mouse press ends with the focus: giving the mouse back ends it
      // without a click.
      if (press_ != TGlowPress::None && MouseCapture()) {
        auto alive = AliveToken();
        // Releasing the capture sends WM_CAPTURECHANGED, whose CancelPress ends the press without
        // a click.
        SetMouseCapture(false);
        if (!IsAlive(alive)) return;
      }
      pressed_ = false;
      // A key tip's push outlasts the focus (its click may move it): the
      // key's release ends it.
      if (!heldKey_) state_ = Enabled() ? RestState() : gisDisabled;
      Invalidate();
      break;
    case WM_CAPTURECHANGED:
      // The button's own release gives the mouse back after it ended the
      // press; the press that opens the drop-down menu ends as the menu
      // takes the mouse.
      if (press_ != TGlowPress::None) CancelPress();
      break;
    case CN_COMMAND:
      // Notification code 0 in the high word of WParam clicks; any other code goes to the base
      // handler.
      if (((M.WParam >> 16) & 0xFFFF) == 0) {
        Click();
        return;
      }
      break;
    case CM_BUTTONPRESSED:
      // Only members of the same non-zero group act, and the sender comes in LParam.
      if (M.WParam == groupIndex_ && groupIndex_ != 0)
        ButtonPressed(dynamic_cast<TAdvCustomGlowButton*>(reinterpret_cast<TControl*>(M.LParam)));
      return;
    case CM_ENABLEDCHANGED:
      if (!Enabled()) {
        StopHeldPush();
        state_ = gisDisabled;
        pressed_ = false;
        // A button disabled during a clicking press turns the press Held, so its release does not
        // click.
        if (press_ == TGlowPress::Click) SetPress(TGlowPress::Held);
        StopRepeat();
      } else if (state_ == gisDisabled) {
        // A re-enabled button returns to its rest state.
        state_ = RestState();
      }
      break;
    case CM_TEXTCHANGED:
    // Text and font changes can change the measured size.
    case CM_FONTCHANGED: RequestMeasure(); break;
    default: break;
  }
  TCustomControl::WndProc(M);
}
