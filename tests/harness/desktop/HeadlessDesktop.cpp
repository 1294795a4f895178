/*
 * Builds a headless host, virtual clocks and an application, with message boxes recorded instead
 * of shown. Input helpers turn a control's client points into screen points for the host, and
 * Pixel reads back what the control's top-level window last painted.
 */
#include "HeadlessDesktop.h"

#include "graphics/TBitmap.h"
#include "ui/TWinControl.h"

HeadlessDesktop::HeadlessDesktop(double DevicePixelRatio) {
  host_.SetDevicePixelRatio(DevicePixelRatio);
  app_ = std::make_unique<TApplication>(host_, clock_);
  clock_.Set(1000);
  wallClock_.Set({});
  app_->SetWallClock(&wallClock_);
  app_->SetTitle("Test");
  // Each message box is recorded and answered IDOK, so the code under test goes on as if the user
  // had confirmed.
  app_->MessageBoxHook = [this](const std::string& text, const std::string& caption, int flags) {
    messages_.push_back({text, caption, flags});
    return IDOK;
  };
}

// The application goes first, while the host, clocks and recorded messages it may still reach are
// alive.
HeadlessDesktop::~HeadlessDesktop() { app_.reset(); }

TPoint HeadlessDesktop::ScreenPoint(const TControl* Control, TPoint Client) { return Control->ClientToScreen(Client); }

void HeadlessDesktop::MoveTo(const TControl* Control, TPoint Client) { host_.MoveMouse(ScreenPoint(Control, Client)); }

void HeadlessDesktop::Press(TMouseButton Button) { host_.PressMouse(Button); }

void HeadlessDesktop::Release(TMouseButton Button) { host_.ReleaseMouse(Button); }

void HeadlessDesktop::Click(const TControl* Control, TPoint Client) {
  MoveTo(Control, Client);
  Press();
  Release();
}

void HeadlessDesktop::Click(const TControl* Control) {
  Click(Control, {Control->Width() / 2, Control->Height() / 2});
}

void HeadlessDesktop::Key(uint16_t VirtualKey, std::u32string Text) {
  host_.PressKey(VirtualKey, std::move(Text));
  host_.ReleaseKey(VirtualKey);
}

void HeadlessDesktop::Type(char32_t Ch) {
  // Lowercase letters use their uppercase key code, so 'q' sends 'Q'. Any other character is sent
  // as its own code, cut to 16 bits.
  uint16_t vk = Ch >= 'a' && Ch <= 'z' ? static_cast<uint16_t>(Ch - 'a' + 'A') : static_cast<uint16_t>(Ch);
  Key(vk, std::u32string(1, Ch));
}

TColor HeadlessDesktop::Pixel(const TControl* Control, int X, int Y) {
  Paint();
  const TControl* top = Control;
  // Climbs to the first top-level windowed control, or to the root if none is top-level.
  while (top->Parent() && !(dynamic_cast<const TWinControl*>(top) && static_cast<const TWinControl*>(top)->IsTopLevel()))
    top = top->Parent();
  auto* window = dynamic_cast<const TWinControl*>(top);
  TBitmap* buffer = window ? app_->Windows().BackBuffer(window) : nullptr;
  // The result is -1 when there is no back buffer or the point lies outside it.
  if (!buffer) return -1;
  TPoint p = Control->ClientToScreen({X, Y}) - window->ClientOrigin();
  if (p.X < 0 || p.Y < 0 || p.X >= buffer->Width() || p.Y >= buffer->Height()) return -1;
  return buffer->Canvas()->Pixel(p.X, p.Y);
}
