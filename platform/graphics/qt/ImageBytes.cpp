// Pictures read from their bytes by the reader their signature names.
#include "ImageBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstring>

namespace {
// Larger images are refused before decoding: at most this many pixels per
// side and in all (64M pixels are 256 MiB at 32 bits per pixel).
constexpr int kMaxSide = 32768;
constexpr qint64 kMaxPixels = qint64{1} << 26;

// Cursors are read as icons, as icon files and cursor files share a layout.
using namespace std::string_view_literals;
constexpr TImageSignature kSignatures[] = {
    {"BM"sv, 0xAB, "bmp"},
    {"\xFF\xD8\xFF"sv, 0xAE, "jpeg"},
    {"\x89PNG\r\n\x1A\n"sv, 0xAF, "png"},
    {"GIF87a"sv, 0xB0, "gif"},
    {"GIF89a"sv, 0xB0, "gif"},
    {"II*\0"sv, 0xB1, "tiff"},
    {"MM\0*"sv, 0xB1, "tiff"},
    {"\0\0\1\0"sv, 0xB5, "ico"},
    {"\0\0\2\0"sv, 0xB5, "ico"},
};

bool Acceptable(QSize Size) {
  return Size.width() > 0 && Size.height() > 0 && Size.width() <= kMaxSide && Size.height() <= kMaxSide &&
         qint64{Size.width()} * Size.height() <= kMaxPixels;
}

// The signature the bytes start with, or null.
const TImageSignature* IdentifyImage(std::span<const uint8_t> Bytes) {
  for (const TImageSignature& s : kSignatures)
    if (Bytes.size() >= s.magic.size() && std::memcmp(Bytes.data(), s.magic.data(), s.magic.size()) == 0)
      return &s;
  return nullptr;
}

}  // namespace

QImage ReadImage(std::span<const uint8_t> Bytes, const TImageSignature** Kind) {
  const TImageSignature* kind = IdentifyImage(Bytes);
  if (Kind) *Kind = kind;
  if (Bytes.empty()) return {};
  // Qt reads the caller's bytes in place; the reader never writes them.
  QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(Bytes.data()),
                                           static_cast<qsizetype>(Bytes.size()));
  QBuffer buffer(&raw);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer, kind ? QByteArray(kind->readerFormat) : QByteArray());
  // A known signature is decoded by its own reader only.
  reader.setAutoDetectImageFormat(kind == nullptr);
  QSize claimed = reader.size();
  if (claimed.isValid() && !Acceptable(claimed)) return {};
  QImage image = reader.read();
  if (image.isNull() || !Acceptable(image.size())) return {};
  return image;
}
