// A font family by name. A name the system has no face for gives a
// family whose Status is FontFamilyNotFound (callers then fall back to
// "Arial", and where that is missing too to the system's message font).
// On Linux "Arial" is found wherever Liberation Sans is installed, which
// draws it (TGraphicsRuntime).
#pragma once

#include <string>

#include "GdiPlusTypes.h"

class GpFontFamily {
 public:
  explicit GpFontFamily(const std::string& Name);
  static GpFontFamily GenericSansSerif() { return GpFontFamily("Arial"); }

  GpStatus Status() const { return status_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  GpStatus status_;
};
