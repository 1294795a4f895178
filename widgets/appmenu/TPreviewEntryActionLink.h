// The link between a menu entry and its action: a change of the action's
// caption, enabled state, image index or visibility reaches the entry
// only while the entry still shows the action's value.
#pragma once

#include "ui/TActionLink.h"

class TPreviewMenuEntry;

class TPreviewEntryActionLink : public TBasicActionLink {
 public:
  explicit TPreviewEntryActionLink(TPreviewMenuEntry* Client) : client_(Client) {}
  TPreviewMenuEntry* Client() const { return client_; }

  bool IsCaptionLinked() const;
  bool IsEnabledLinked() const;
  bool IsImageIndexLinked() const;
  bool IsVisibleLinked() const;

  void SetCaption(const std::string& Value) override;
  void SetEnabled(bool Value) override;
  void SetImageIndex(int Value) override;
  void SetVisible(bool Value) override;

 private:
  TPreviewMenuEntry* client_;
};
