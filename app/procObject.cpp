/*
 * Builds a record from a snapshot entry and keeps the count of live records.
 */
#include "procObject.h"

procObject::procObject(const TProcessEntry32& AEntry) : Entry{} {
  SetEntry(AEntry);
  ++live_;
}

procObject::~procObject() { --live_; }
