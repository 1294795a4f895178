// The borderless Office form as the controls along its edges see it:
// before Vista its rounded shape leaves the corners to them, which they
// finish in the colour of its outline. Declared here so those controls
// reach the form without knowing its class.
#pragma once

#include "graphics/TColor.h"

class IOfficeFormFrame {
 public:
  virtual ~IOfficeFormFrame() = default;
  // The outline's colour: the pager's caption text colour (black for
  // white), else grey.
  virtual TColor OutlineColor() const = 0;
};
