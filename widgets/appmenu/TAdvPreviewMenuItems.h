// The items of the application menu's left column.
#pragma once

#include "TAdvPreviewMenuItem.h"
#include "TPreviewCollection.h"

class TAdvPreviewMenuItems : public TPreviewCollection<TAdvPreviewMenuItem> {
 public:
  using TPreviewCollection::TPreviewCollection;
};
