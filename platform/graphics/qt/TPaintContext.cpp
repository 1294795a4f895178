/*
 * Gives a bitmap's surface a device context at Offset, clipped to Clip.
 */
#include "graphics/TPaintContext.h"

#include "QtBridge.h"
#include "graphics/TBitmap.h"

TPaintContext::TPaintContext(TBitmap& Target, TPoint Offset, const TRegion& Clip)
    : dc_(std::make_unique<TDeviceContext>(&Target.Data().surface, Offset)) {
  dc_->SetClip(&Clip);
}

TPaintContext::~TPaintContext() = default;
