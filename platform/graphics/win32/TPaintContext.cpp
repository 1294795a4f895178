/*
 * Paints into a bitmap's surface through a device context shifted by an offset and clipped to a
 * region.
 */
#include "graphics/TPaintContext.h"

#include "graphics/TBitmap.h"
#include "GdiBridge.h"

TPaintContext::TPaintContext(TBitmap& Target, TPoint Offset, const TRegion& Clip)
    : dc_(std::make_unique<TDeviceContext>(&Target.Data().surface, Offset)) {
  dc_->SetClip(&Clip);
}

TPaintContext::~TPaintContext() = default;
