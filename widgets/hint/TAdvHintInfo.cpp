/*
 * Holds an Office hint's title, notes, picture, help flag and wide texts. The notes list and the
 * picture are owned objects, set through their own Assign, and IsEmpty tells whether any text is
 * present.
 */
#include "TAdvHintInfo.h"

#include "core/TStringList.h"
#include "core/Utf16.h"
#include "picture/TGDIPPicture.h"

TAdvHintInfo::TAdvHintInfo() : notes_(std::make_unique<TStringList>()), picture_(std::make_unique<TGDIPPicture>()) {}

TAdvHintInfo::~TAdvHintInfo() = default;

void TAdvHintInfo::Assign(const TPersistent* Source) {
  const auto* other = dynamic_cast<const TAdvHintInfo*>(Source);
  if (!other) {
    TPersistent::Assign(Source);
    return;
  }
  // Assigning an object to itself does nothing.
  if (other == this) return;
  Title = other->Title;
  ShowHelp = other->ShowHelp;
  WideTitle = other->WideTitle;
  WideNotes = other->WideNotes;
  SetNotes(other->Notes());
  SetPicture(other->Picture());
}

void TAdvHintInfo::SetNotes(const TStringList* Value) { notes_->Assign(Value); }

void TAdvHintInfo::SetPicture(const TGDIPPicture* Value) { picture_->Assign(Value); }

std::string TAdvHintInfo::NotesText() const { return notes_->Text(); }

// The wide fields are converted to UTF-8 on every call.
std::string TAdvHintInfo::WideTitleText() const { return Utf8Of(WideTitle); }

std::string TAdvHintInfo::WideNotesText() const { return Utf8Of(WideNotes); }

// Only the texts count: a hint with just a picture or just ShowHelp is still empty.
bool TAdvHintInfo::IsEmpty() const {
  return Title.empty() && NotesText().empty() && WideTitle.empty() && WideNotes.empty();
}
