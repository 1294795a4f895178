/*
 * Paints the key tip window itself: the inherited border style is removed, and Paint draws the
 * whole client area.
 */
#include "TShortCutHintWindow.h"

#include "draw/OfficeGradients.h"
#include "graphics/TCanvas.h"

TShortCutHintWindow::TShortCutHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

void TShortCutHintWindow::CreateParams(TCreateParams& Params) const {
  THintWindow::CreateParams(Params);
  // The grey rounded outline drawn in Paint takes the border's place.
  Params.Style &= ~WS_BORDER;
}

void TShortCutHintWindow::WndProc(TMessage& M) {
  // Erasing is skipped, because Paint covers every pixel with the gradient and avoids a flash.
  if (M.Msg == WM_ERASEBKGND) {
    M.Result = 1;
    return;
  }
  THintWindow::WndProc(M);
}

void TShortCutHintWindow::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  DrawStepGradient(*c, clWhite, clSilver, 32, r, false);
  c->Brush()->SetStyle(bsClear);
  // The window's own font stays in the canvas; later sizes measure with it.
  c->Font()->Assign(Font());
  TRect t = r;
  c->DrawText(Text(), t, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  c->Pen()->SetColor(clGray);
  c->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 3, 3);
}
