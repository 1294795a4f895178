// The sub items of one item, or the menu's own list.
#pragma once

#include "TAdvPreviewSubMenuItem.h"
#include "TPreviewCollection.h"

class TAdvPreviewSubMenuItems : public TPreviewCollection<TAdvPreviewSubMenuItem> {
 public:
  using TPreviewCollection::TPreviewCollection;
};
