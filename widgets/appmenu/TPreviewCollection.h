// An ordered list of menu entries that it owns, made for one menu.
#pragma once

#include <cassert>
#include <memory>
#include <vector>

class TAdvPreviewMenu;

template <class T>
class TPreviewCollection {
 public:
  explicit TPreviewCollection(TAdvPreviewMenu* Menu) : menu_(Menu) {}
  virtual ~TPreviewCollection() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  T* Items(int Index) const {
    assert(Index >= 0 && Index < Count());
    return items_[Index].get();
  }
  // nullptr for an index outside the list.
  T* Find(int Index) const { return Index >= 0 && Index < Count() ? items_[Index].get() : nullptr; }
  T* Add() {
    items_.push_back(std::make_unique<T>(menu_));
    return items_.back().get();
  }
  void Delete(int Index) {
    if (Index >= 0 && Index < Count()) items_.erase(items_.begin() + Index);
  }
  void Clear() { items_.clear(); }
  int IndexOf(const T* Item) const {
    for (int i = 0; i < Count(); ++i)
      if (items_[i].get() == Item) return i;
    return -1;
  }
  // How many entries are visible.
  int VisibleCount() const {
    int n = 0;
    for (const auto& i : items_) n += i->Visible() ? 1 : 0;
    return n;
  }
  TAdvPreviewMenu* Menu() const { return menu_; }

 private:
  TAdvPreviewMenu* menu_;
  std::vector<std::unique_ptr<T>> items_;
};
