// Platform-internal: pictures decoded from their bytes by Qt's readers.
// The format is told by the bytes' signature, so that a known one goes
// straight to its own reader (asked to guess, Qt loads picture plug-ins
// to ask each whether it reads the bytes), and the size a header claims
// is checked before any pixel is allocated.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <string_view>

struct TImageSignature {
  std::string_view magic;
  uint8_t formatId;          // GDI+'s number of the format
  const char* readerFormat;  // Qt's name of the format
};

// The picture as its reader gives it; a null image when the bytes are no
// picture Qt reads, or one larger than 32768 pixels a side or 64M in all.
// Bytes of no known signature are read by whichever reader recognises
// them. Kind, when given, receives the signature found (or null).
QImage ReadImage(std::span<const uint8_t> Bytes, const TImageSignature** Kind = nullptr);
