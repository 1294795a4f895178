/*
 * Makes a borderless, hidden, double-buffered form in Tahoma. CreateParams adds the stay-on-top
 * style and the drop shadow class style. On activation it gives itself a rounded region. On
 * deactivation with AutoHide, it hides and starts a HideInterval timer that hides once more. Key
 * presses go to the panel when the panel lacks the focus. Every hiding passes through DoHide to
 * the menu's WindowHidden.
 */
#include "TPreviewMenuWindow.h"

#include "TAdvCustomPreviewMenuPanel.h"
#include "TAdvPreviewMenu.h"
#include "graphics/TRegion.h"
#include "ui/TApplication.h"

TPreviewMenuWindow::TPreviewMenuWindow(TComponent* AOwner) : TCustomForm(AOwner) {
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  Font()->SetName("Tahoma");
  DoubleBuffered = true;
  SetVisible(false);
}

TPreviewMenuWindow::~TPreviewMenuWindow() {
  Destroying();
  StopHideTimer();
}

void TPreviewMenuWindow::CreateParams(TCreateParams& Params) const {
  TCustomForm::CreateParams(Params);
  Params.ExStyle |= WS_EX_TOPMOST;
  Params.WindowClassStyle |= CS_DROPSHADOW;
}

void TPreviewMenuWindow::StopHideTimer() {
  if (hideTimer_ && Application) Application->StopTimer(hideTimer_);
  hideTimer_ = 0;
}

void TPreviewMenuWindow::WndProc(TMessage& M) {
  switch (M.Msg) {
    // This answer keeps arrows, Tab and characters coming to the window rather than to dialog
    // navigation.
    case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; return;
    case WM_ACTIVATE:
      if (M.WParam) {
        // A rounded window; the owner keeps its active caption through the
        // desktop's transient-parent rule, so nothing is sent to it.
        TRegion region = TRegion::RoundRect({0, 0, Width(), Height()}, 4, 4);
        SetWindowRgn(&region);
      } else if (AutoHide && Visible()) {
        Hide();
        // Any earlier timer is stopped first, so hideTimer_ holds at most one timer.
        StopHideTimer();
        if (Application)
          hideTimer_ = Application->StartTimer(HideInterval, [this] {
            StopHideTimer();
            Hide();
          }, AliveToken());
      }
      break;
    case WM_KEYDOWN:
      // The window's own keys are the panel's.
      if (TAdvCustomPreviewMenuPanel* panel = panel_.Get(); panel && !panel->Focused()) {
        panel->Perform(M.Msg, M.WParam, M.LParam);
        return;
      }
      break;
    default: break;
  }
  TCustomForm::WndProc(M);
}

void TPreviewMenuWindow::DoHide() {
  TCustomForm::DoHide();
  if (TAdvPreviewMenu* menu = menu_.Get()) menu->WindowHidden();
}
