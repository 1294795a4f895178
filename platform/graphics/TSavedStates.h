// The saved states of a device context, kept as the window system keeps
// them for SaveDC and RestoreDC: Save returns the level of the state it
// saved (1 for the first); Restore with such a level takes that state back
// and forgets it and every later one, and a negative level counts back
// from the latest (-1 is the latest). Both backends' contexts use it.
#pragma once

#include <vector>

template <class T>
class TSavedStates {
 public:
  int Save(const T& State) {
    states_.push_back(State);
    return Count();
  }
  // False, and State untouched, for a level that names no saved state.
  bool Restore(int Level, T& State) {
    if (Level < 0) Level += Count() + 1;
    if (Level < 1 || Level > Count()) return false;
    State = states_[static_cast<size_t>(Level - 1)];
    states_.resize(static_cast<size_t>(Level - 1));
    return true;
  }
  int Count() const { return static_cast<int>(states_.size()); }

 private:
  std::vector<T> states_;
};
