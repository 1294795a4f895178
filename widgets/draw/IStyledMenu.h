// A menu that paints with a menu styler it is handed (a styled pop-up
// menu): the controls that use a toolbar styler give it their styler's
// menu styler. Declared here so they reach the menu without knowing its
// class.
#pragma once

class TCustomAdvMenuStyler;

class IStyledMenu {
 public:
  virtual ~IStyledMenu() = default;
  virtual void SetMenuStyler(TCustomAdvMenuStyler* Styler) = 0;
};
