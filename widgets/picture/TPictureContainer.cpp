/*
 * Keeps named pictures in insertion order. Add first erases any entry of the same name, which
 * destroys that picture and leaves earlier pointers to it dangling.
 */
#include "TPictureContainer.h"

#include <algorithm>

#include "TGDIPPicture.h"

TPictureContainer::TPictureContainer(TComponent* AOwner) : TComponent(AOwner) {}

TPictureContainer::~TPictureContainer() { Destroying(); }

TGDIPPicture* TPictureContainer::Add(const std::string& Name) {
  std::erase_if(items_, [&](const auto& Item) { return Item.first == Name; });
  items_.emplace_back(Name, std::make_unique<TGDIPPicture>());
  return items_.back().second.get();
}

TGDIPPicture* TPictureContainer::FindPicture(std::string_view Name) const {
  for (const auto& [name, picture] : items_)
    if (name == Name) {
      picture->MeasuredSize();
      return picture.get();
    }
  return nullptr;
}
