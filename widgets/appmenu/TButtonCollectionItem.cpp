/*
 * Gives each bottom-band entry a font of its own, which SetFont assigns into instead of replacing.
 */
#include "TButtonCollectionItem.h"

#include "graphics/TFont.h"

TButtonCollectionItem::TButtonCollectionItem(TAdvPreviewMenu* Menu)
    : TPreviewMenuEntry(Menu), font_(std::make_unique<TFont>()) {}

TButtonCollectionItem::~TButtonCollectionItem() = default;

void TButtonCollectionItem::SetFont(const TFont* Value) { font_->Assign(Value); }
