#pragma once
// An RGBA8 image in memory, rows top to bottom, with PNG encoding and decoding.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/math.hpp"

namespace cc {

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }

  // Resizes to width x height; the content becomes the fill colour.
  void reset(int width, int height, Color fill = Color::clear());
  void fill(Color c);
  // Pixel access; out-of-range reads give transparent black, writes are ignored.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Raw bytes of pixel (x, y): r, g, b, a.
  const std::uint8_t* at(int x, int y) const { return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }
  void flipVertically();

  // PNG with alpha when withAlpha, else 24-bit RGB. Empty vector when the picture is empty.
  std::vector<std::uint8_t> encodePng(bool withAlpha = true) const;
  // Replaces the content with the decoded PNG (any size). On failure keeps the old content,
  // fills error (when given) and returns false.
  bool decodePng(const std::uint8_t* bytes, size_t size, std::string* error = nullptr);
  bool decodePng(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    return decodePng(bytes.data(), bytes.size(), error);
  }

  // Writes the file atomically (temporary file then rename).
  bool savePng(const std::string& path, std::string* error = nullptr, bool withAlpha = true) const;
  // The same for PNG bytes already encoded.
  static bool writePngFile(const std::vector<std::uint8_t>& png, const std::string& path, std::string* error = nullptr);
  bool loadPng(const std::string& path, std::string* error = nullptr);

  bool operator==(const Picture& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

std::uint8_t toByte(float v);

}  // namespace cc
