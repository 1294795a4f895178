/*
 * Installs one Office hint per form. The constructor rejects an owner that is not a form or that
 * holds more than one such component, switches the application's hint window class, and chains its
 * handler after the earlier OnShowHint; the destructor puts the earlier handler back. For each
 * hint, ShowHintHandler fills currentHint_ from the control's published OfficeHint information or
 * from the plain text. It also records the control under a serial that HintHidden checks before
 * forgetting it. Style codes pick the hint colours from a fixed table.
 */
#include "TAdvOfficeHint.h"

#include <iterator>

#include "TAdvHintInfo.h"
#include "TAdvOfficeHintWindow.h"
#include "core/Exceptions.h"
#include "core/TStringList.h"
#include "draw/SystemFontName.h"
#include "graphics/TFont.h"
#include "picture/TGDIPPicture.h"
#include "ui/TApplication.h"
#include "ui/TControl.h"
#include "ui/TCustomForm.h"
#include "ui/THintInfo.h"

namespace {

struct THintScheme {
  TColor Color, ColorTo, HelpLineColor;
};

// Indexed by style code; code 8 has no scheme.
constexpr THintScheme kSchemes[] = {
    {0xFCE1CB, 0xE0A57D, 0x962D00},  // Office 2003 blue
    {0xECE2E1, 0xB39698, 0x947C7C},  // Office 2003 silver
    {0xCFF0EA, 0x8CC0B1, 0x588060},  // Office 2003 olive
    {0xFFFFFF, 0xC9D1D5, 0x8C8D8E},  // Office 2003 classic
    {0xFFFFFF, 0xEFD9CA, 0xFFC69A},  // Office 2007 Luna
    {0xF2F1F0, 0xC9C2BD, 0xC9C2BD},  // Office 2007 Obsidian
    {0xFFFFFF, clBtnFace, 0x808080},  // Windows XP
    {0xF5F9FA, 0xA8C0C0, 0x7E9898},  // Whidbey
};

}  // namespace

TAdvOfficeHint::TAdvOfficeHint(TComponent* AOwner)
    : TComponent(AOwner),
      currentHint_(std::make_unique<TAdvHintInfo>()),
      font_(std::make_unique<TFont>()),
      helpPicture_(std::make_unique<TGDIPPicture>()) {
  if (!dynamic_cast<TCustomForm*>(AOwner)) throw EPlatformError("Control parent must be a form!");
  int count = 0;
  // One TAdvOfficeHint among the owner's components passes; two or more throw.
  for (int i = 0; i < AOwner->ComponentCount(); ++i)
    if (dynamic_cast<TAdvOfficeHint*>(AOwner->Components(i))) ++count;
  if (count > 1) throw EPlatformError("Only one instance of TAdvOfficeHint allowed on form");

  font_->SetName(SystemFontName());
  font_->SetSize(8);
  // At design time nothing is installed, so installed_ stays false and the destructor leaves
  // OnShowHint alone.
  if (Application && !ComponentState().Contains(csDesigning)) {
    Application->SetHintWindowClass(HintWindowClassOf<TAdvOfficeHintWindow>);
    chained_ = Application->OnShowHint;
    // The earlier handler runs first, so this handler sees what it put in HintStr and CanShow and
    // may overwrite it.
    Application->OnShowHint = [this](std::string& HintStr, bool& CanShow, THintInfo& HintInfo) {
      if (chained_) chained_(HintStr, CanShow, HintInfo);
      ShowHintHandler(HintStr, CanShow, HintInfo);
    };
    installed_ = true;
    // The next hint's window is made in the new class.
    Application->SetShowHint(false);
    Application->SetShowHint(true);
  }
}

TAdvOfficeHint::~TAdvOfficeHint() {
  // Puts back the handler saved at construction, replacing whatever OnShowHint holds at that
  // point.
  if (installed_ && Application) Application->OnShowHint = chained_;
}

void TAdvOfficeHint::ApplyStyleCode(int Code) {
  // Only the low seven bits select an entry. Code 9 shares entry 5, and any other index of 8 or
  // more leaves the colours unchanged; for example 0x84 masks to 4 and takes the fifth entry.
  const int code = Code & 0x7F;
  const int index = code == 9 ? 5 : code;
  if (index >= static_cast<int>(std::size(kSchemes))) return;
  HintColor = kSchemes[index].Color;
  HintColorTo = kSchemes[index].ColorTo;
  HintHelpLineColor = kSchemes[index].HelpLineColor;
}

void TAdvOfficeHint::SetFont(const TFont* Value) { font_->Assign(Value); }

void TAdvOfficeHint::SetHintHelpPicture(const TGDIPPicture* Value) { helpPicture_->Assign(Value); }

// Turning it off keeps whatever name font_ already has.
void TAdvOfficeHint::SetSystemFont(bool Value) {
  systemFont_ = Value;
  if (Value) font_->SetName(SystemFontName());
}

// Returns a new copy on every call; when systemFont_ is set, the system face is applied to the
// copy.
std::unique_ptr<TFont> TAdvOfficeHint::HintFont() const {
  auto f = std::make_unique<TFont>();
  f->Assign(font_.get());
  if (systemFont_) f->SetName(SystemFontName());
  return f;
}

bool TAdvOfficeHint::OfficeLayout() const {
  TControl* control = HintControl();
  if (!control) return false;
  // True when the control publishes OfficeHint and the last handler call found real information in
  // it, or when useOfficeHint_ was left on by an earlier hint.
  return (control->PublishedObject("OfficeHint") && officeHintFound_) || useOfficeHint_;
}

void TAdvOfficeHint::ShowHintHandler(std::string& HintStr, bool& CanShow, THintInfo& HintInfo) {
  TControl* control = HintInfo.HintControl;
  // The serial advances on every hint, even one without a control, so a HintHidden for an older
  // hint cannot clear the newer control.
  ++hintSerial_;
  hintControl_ = control;
  officeHintFound_ = false;
  if (!control) return;
  TAdvHintInfo& current = *currentHint_;
  if (TPersistent* published = control->PublishedObject("OfficeHint")) {
    if (auto* info = dynamic_cast<TAdvHintInfo*>(published)) {
      useOfficeHint_ = true;
      officeHintFound_ = true;
      current.Assign(info);
      // The plain hint text also lets the hint show, even when the information itself has no text.
      CanShow = !info->Title.empty() || !info->NotesText().empty() || !HintStr.empty() || !info->WideTitle.empty() ||
                !info->WideNotes.empty();
      if (current.IsEmpty()) {
        // Nothing of its own: the plain hint text in the plain layout.
        current.Notes()->SetText(HintStr);
        current.Title.clear();
        current.SetPicture(nullptr);
        officeHintFound_ = false;
        useOfficeHint_ = false;
      }
      // The window draws from the information; the text only has to be there.
      if (CanShow && officeHintFound_) HintStr = "*";
    }
  } else {
    // A control without published information gets the plain layout: title, help and picture are
    // cleared and the hint text becomes the notes. WideNotes is left as it was.
    current.Title.clear();
    current.WideTitle.clear();
    current.Notes()->SetText(HintStr);
    current.ShowHelp = false;
    current.SetPicture(nullptr);
    useOfficeHint_ = false;
  }
  // Runs for every hint that has a control, after currentHint_ has been filled, and passes it
  // together with useOfficeHint_.
  if (OnBeforeShowHint) OnBeforeShowHint(this, control, currentHint_.get(), useOfficeHint_);
}

void TAdvOfficeHint::HintHidden(int Serial) {
  // Forgets the control only when the serial matches the most recent hint.
  if (Serial == hintSerial_) hintControl_.Reset();
}

// Returns the first TAdvOfficeHint owned by the main form, or null when there is no application,
// no main form or no such component.
TAdvOfficeHint* TAdvOfficeHint::OfMainForm() {
  TCustomForm* form = Application ? Application->MainForm() : nullptr;
  if (!form) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* hint = dynamic_cast<TAdvOfficeHint*>(form->Components(i))) return hint;
  return nullptr;
}
