// Named pictures kept together for whoever shows pictures by name (the
// status bar's markup): a component, so that what uses it learns when it
// is freed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TComponent.h"

class TGDIPPicture;

class TPictureContainer : public TComponent {
 public:
  explicit TPictureContainer(TComponent* AOwner);
  ~TPictureContainer() override;
  std::string ClassName() const override { return "TPictureContainer"; }

  int Count() const { return static_cast<int>(items_.size()); }
  // A new empty picture under Name, in place of one of that name.
  TGDIPPicture* Add(const std::string& Name);
  // The picture of that name (names compare exactly), measured; nullptr
  // for none.
  TGDIPPicture* FindPicture(std::string_view Name) const;

 private:
  std::vector<std::pair<std::string, std::unique_ptr<TGDIPPicture>>> items_;
};
