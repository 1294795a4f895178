// The entries of the application menu's bottom band.
#pragma once

#include "TButtonCollectionItem.h"
#include "TPreviewCollection.h"

class TButtonCollection : public TPreviewCollection<TButtonCollectionItem> {
 public:
  using TPreviewCollection::TPreviewCollection;
};
