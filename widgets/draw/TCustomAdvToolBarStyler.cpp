/*
 * Keeps the shared look of a set of toolbar controls and tells them when it changes. Each
 * appearance object's OnChange is routed to NotifyControls with a change kind, and NotifyControls
 * calls ToolBarStylerChanged on each registered control that is still alive and implements
 * IToolBarStylerClient. Controls join through AddControl and leave through RemoveControl or, when
 * freed, through Notification. The destructor tells them the styler is going through
 * ReleaseControls. The menu styler in use is the assigned one when there is one, else the internal
 * one the constructor makes.
 */
#include "TCustomAdvToolBarStyler.h"

#include <algorithm>
#include <cassert>

#include "IToolBarStylerClient.h"
#include "SystemFontName.h"

// The internal menu styler has no owner: the unique_ptr holds it, and CurrentMenuStyler falls back
// to it whenever no other menu styler is assigned.
TCustomAdvToolBarStyler::TCustomAdvToolBarStyler(TComponent* AOwner)
    : TComponent(AOwner), internalMenuStyler_(std::make_unique<TCustomAdvMenuStyler>(nullptr)) {
  internalMenuStyler_->SetName("InternalMenuStyler");
  // Hot colours start as clNone in both halves of the gradient.
  colorHot_.Set(&TGradientBackgroundValues::Color, clNone);
  colorHot_.Set(&TGradientBackgroundValues::ColorTo, clNone);
  font_.SetName(SystemFontName());
  captionFont_.SetName(SystemFontName());

  // Makes one handler per change kind. A change to color_, colorHot_, dockColor_ or
  // captionAppearance_ reaches the controls as tcColors, and the three pager appearances reach
  // them as tcPager.
  auto route = [this](int Kind) { return [this, Kind](TObject*) { NotifyControls(Kind); }; };
  color_.OnChange = route(tcColors);
  colorHot_.OnChange = route(tcColors);
  dockColor_.OnChange = route(tcColors);
  captionAppearance_.OnChange = route(tcColors);
  containerAppearance_.OnChange = route(tcContainer);
  glowButtonAppearance_.OnChange = route(tcGlowButtons);
  compactGlowButtonAppearance_.OnChange = route(tcGlowButtons);
  tabAppearance_.OnChange = route(tcPager);
  pageAppearance_.OnChange = route(tcPager);
  groupAppearance_.OnChange = route(tcPager);
  pagerCaption_.OnChange = route(tcPagerCaption);
  qatAppearance_.OnChange = route(tcQAT);
}

TCustomAdvToolBarStyler::~TCustomAdvToolBarStyler() {
  // Controls reached from here must find the styler gone through their
  // weak handles; tell them before anything is freed.
  Destroying();
  ReleaseControls();
}

void TCustomAdvToolBarStyler::Assign(const TPersistent* Source) {
  // Any other kind of source goes to the base class's Assign.
  auto* s = dynamic_cast<const TCustomAdvToolBarStyler*>(Source);
  if (!s) {
    TComponent::Assign(Source);
    return;
  }
  // The source's menu styler, when it has one, is copied into whichever menu styler this one uses
  // now, the assigned one or the internal one.
  if (s->AdvMenuStyler()) CurrentMenuStyler()->Assign(s->AdvMenuStyler());
  color_.Assign(&s->color_);
  dockColor_.Assign(&s->dockColor_);
  backGround_.Assign(&s->backGround_);
  dragGripImage_.Assign(&s->dragGripImage_);
  rightHandleImage_.Assign(&s->rightHandleImage_);
  values_.BackGroundTransparent = s->values_.BackGroundTransparent;
  values_.BackGroundDisplay = s->values_.BackGroundDisplay;
  font_.Assign(&s->font_);
  values_.DragGripStyle = s->values_.DragGripStyle;
  values_.FloatingWindowBorderColor = s->values_.FloatingWindowBorderColor;
  values_.FloatingWindowBorderWidth = s->values_.FloatingWindowBorderWidth;
  captionAppearance_.Assign(&s->captionAppearance_);
  buttonAppearance_.Assign(&s->buttonAppearance_);
}

void TCustomAdvToolBarStyler::AddControl(TComponent* Control) {
  // No check for duplicates: a control added twice has two entries, and each RemoveControl call
  // takes out one of them.
  assert(Control);
  controls_.emplace_back(Control);
  // Asks to be told when the control is freed, so that Notification can drop its entries.
  Control->FreeNotification(this);
}

void TCustomAdvToolBarStyler::RemoveControl(TComponent* Control) {
  // By identity: a control unregisters from its destructor, where it reads
  // as gone already.
  auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& h) { return h.RefersTo(Control); });
  if (it != controls_.end()) controls_.erase(it);
}

bool TCustomAdvToolBarStyler::IsRegistered(const TComponent* Control) const {
  return std::any_of(controls_.begin(), controls_.end(), [&](const auto& h) { return h == Control; });
}

void TCustomAdvToolBarStyler::NotifyControls(int Kind) {
  // A handler may free or unregister other controls, or free this styler:
  // walk a copy, and re-check the registry and the styler at each step.
  const auto alive = AliveToken();
  const auto snapshot = controls_;
  for (const auto& handle : snapshot) {
    TComponent* control = handle.Get();
    if (!control || !IsRegistered(control)) continue;
    if (auto* client = dynamic_cast<IToolBarStylerClient*>(control)) client->ToolBarStylerChanged(Kind);
    // A handler freed the styler: the copy is all that is left to touch, so the walk stops.
    if (!IsAlive(alive)) return;
  }
}

void TCustomAdvToolBarStyler::ReleaseControls() {
  // Clients hear ToolBarStylerReleased first, walked on a copy as in NotifyControls. Only after
  // that are the free notifications dropped and the list emptied.
  const auto snapshot = controls_;
  for (const auto& handle : snapshot) {
    TComponent* control = handle.Get();
    if (!control || !IsRegistered(control)) continue;
    if (auto* client = dynamic_cast<IToolBarStylerClient*>(control)) client->ToolBarStylerReleased(this);
  }
  for (const auto& handle : controls_)
    if (TComponent* control = handle.Get()) control->RemoveFreeNotification(this);
  controls_.clear();
}

void TCustomAdvToolBarStyler::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Drops every entry for the freed component, duplicates included, and any handle that already
  // reads empty.
  std::erase_if(controls_, [&](const auto& h) { return h == AComponent || !h; });
  // The freed component is compared with the kept identity, not the handle, which may already read
  // empty. Clearing the menu styler also sends tcMenuStyler to the controls.
  if (AComponent && AComponent == advMenuStylerId_) SetAdvMenuStyler(nullptr);
}

void TCustomAdvToolBarStyler::SetCaptionAppearance(const TCaptionAppearance& Value) {
  using C = TCaptionAppearanceValues;
  // The copy takes all of Value except the two hot caption values, which keep their current
  // settings through the bulk Assign. Those two are then set one by one from Value.
  TCaptionAppearance copy;
  copy.Assign(&Value);
  copy.Set(&C::CaptionColorHotTo, captionAppearance_.Values().CaptionColorHotTo);
  copy.Set(&C::CaptionTextColorHot, captionAppearance_.Values().CaptionTextColorHot);
  captionAppearance_.Assign(&copy);
  captionAppearance_.Set(&C::CaptionColorHotTo, Value.Values().CaptionColorHotTo);
  captionAppearance_.Set(&C::CaptionTextColorHot, Value.Values().CaptionTextColorHot);
}

void TCustomAdvToolBarStyler::SetBackGround(const TBitmap& Value) {
  backGround_.Assign(&Value);
  // Change kinds follow the setters: the background and Font report tcBackground, while the
  // right-hand image and the caption font report tcColors.
  NotifyControls(tcBackground);
}

void TCustomAdvToolBarStyler::SetRightHandleImage(const TBitmap& Value) {
  rightHandleImage_.Assign(&Value);
  NotifyControls(tcColors);
}

void TCustomAdvToolBarStyler::SetFont(const TFont& Value) {
  font_.Assign(&Value);
  NotifyControls(tcBackground);
}

void TCustomAdvToolBarStyler::SetCaptionFont(const TFont& Value) {
  captionFont_.Assign(&Value);
  NotifyControls(tcColors);
}

void TCustomAdvToolBarStyler::SetSystemFont(bool Value) {
  // Switching off keeps the current font names, and switching on sets both fonts to the system
  // font name. Neither way notifies the controls.
  systemFont_ = Value;
  if (!Value) return;
  font_.SetName(SystemFontName());
  captionFont_.SetName(SystemFontName());
}

void TCustomAdvToolBarStyler::ApplySystemFonts() {
  // Each appearance whose own SystemFont flag is set takes the system font name. The styler's two
  // fonts follow only its own systemFont_.
  const std::string name = SystemFontName();
  if (tabAppearance_.Values().SystemFont) tabAppearance_.Font().SetName(name);
  if (pagerCaption_.Values().SystemFont) pagerCaption_.Font().SetName(name);
  if (groupAppearance_.Values().SystemFont) groupAppearance_.Font().SetName(name);
  if (buttonAppearance_.Values().SystemFont) buttonAppearance_.CaptionFont().SetName(name);
  if (systemFont_) {
    font_.SetName(name);
    captionFont_.SetName(name);
  }
}

void TCustomAdvToolBarStyler::SetAdvMenuStyler(TCustomAdvMenuStyler* Value) {
  // The old menu styler stops reporting its freeing and the new one starts. The controls hear
  // tcMenuStyler even when the value is unchanged.
  if (TCustomAdvMenuStyler* old = advMenuStyler_.Get()) old->RemoveFreeNotification(this);
  advMenuStyler_ = Value;
  advMenuStylerId_ = Value;
  if (Value) Value->FreeNotification(this);
  NotifyControls(tcMenuStyler);
}

TCustomAdvMenuStyler* TCustomAdvToolBarStyler::CurrentMenuStyler() const {
  // Never null: the internal menu styler lives as long as the styler does.
  if (TCustomAdvMenuStyler* assigned = advMenuStyler_.Get()) return assigned;
  return internalMenuStyler_.get();
}
