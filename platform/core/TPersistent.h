// Objects that can copy their settings from another object of a kind
// they know (Assign), or let the source copy itself into them (AssignTo).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TObject.h"

class TPersistent : public TObject {
 public:
  // Copies Source into this object; an unknown source is asked to assign
  // itself, and raises EConvertError when it cannot.
  virtual void Assign(const TPersistent* Source);
  virtual std::string ClassName() const { return "TPersistent"; }
  // The object a class publishes under Name (such as "OfficeHint"), for
  // code that finds cooperating objects by property name rather than by
  // type; nullptr when it publishes none by that name.
  virtual TPersistent* PublishedObject([[maybe_unused]] std::string_view Name) const { return nullptr; }
  // The same for a string property (such as "ShortCutHint"): its value,
  // or empty when the class publishes no string by that name.
  virtual std::string PublishedString([[maybe_unused]] std::string_view Name) const { return {}; }
  // The same for a Boolean property (such as "Transparent"): its value, or
  // none when the class publishes no Boolean by that name.
  virtual std::optional<bool> PublishedBool([[maybe_unused]] std::string_view Name) const { return std::nullopt; }

 protected:
  virtual void AssignTo(TPersistent* Dest) const;
};
