/*
 * Keeps the image as one tightly packed byte vector, four bytes a pixel, and converts to and from
 * float colours through toByte and division by 255. PNG work goes through stb: savePng encodes to
 * memory and hands the bytes to writePngFile, while loadPng reads the whole file and hands it to
 * decodePng. These file functions report failure by returning false and, if given a string,
 * filling it with the reason.
 */
#include "engine/render/picture.hpp"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <filesystem>

#include <stb_image.h>
#include <stb_image_write.h>

namespace cc {

std::uint8_t toByte(float v) {
  // Adding 0.5 rounds to nearest before the cast cuts the fraction: 0.5 becomes 127.5, then 128.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Picture::Picture(int width, int height, Color fillColor) { reset(width, height, fillColor); }

void Picture::reset(int width, int height, Color fillColor) {
  // Negative sizes become 0, which leaves an empty picture with no pixels.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // The cast comes first so the product is computed in size_t, not int.
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  fill(fillColor);
}

void Picture::fill(Color c) {
  const std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

Color Picture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const std::uint8_t* p = at(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = toByte(c.r); p[1] = toByte(c.g); p[2] = toByte(c.b); p[3] = toByte(c.a);
}

void Picture::flipVertically() {
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> tmp(row);
  // With an odd height the middle row stays put: for 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* a = pixels_.data() + y * row;
    std::uint8_t* b = pixels_.data() + (height_ - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

namespace {
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* p = static_cast<std::uint8_t*>(data);
  // Appending lets the encoder deliver its output in any number of pieces.
  out->insert(out->end(), p, p + size);
}
void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}
}  // namespace

std::vector<std::uint8_t> Picture::encodePng(bool withAlpha) const {
  std::vector<std::uint8_t> out;
  if (empty()) return out;
  if (withAlpha) {
    stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4);
  } else {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
    // Copies r, g and b and skips the alpha byte, so a row is width * 3 bytes in the call below.
    for (size_t i = 0, j = 0; i < pixels_.size(); i += 4, j += 3) std::memcpy(&rgb[j], &pixels_[i], 3);
    stbi_write_png_to_func(appendBytes, &out, width_, height_, 3, rgb.data(), width_ * 3);
  }
  return out;
}

bool Picture::decodePng(const std::uint8_t* bytes, size_t size, std::string* error) {
  if (!bytes || size == 0) { setError(error, "empty PNG data"); return false; }
  // stb takes the length as an int.
  if (size > static_cast<size_t>(INT32_MAX)) { setError(error, "PNG data too large"); return false; }
  int w = 0, h = 0, n = 0;
  // The final 4 makes stb convert any channel count to RGBA, so the copy below can take w * h * 4
  // bytes.
  stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
  if (!data) {
    setError(error, std::string("not a readable PNG: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return false;
  }
  // The members change only from here on, after decoding has worked.
  width_ = w;
  height_ = h;
  pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

bool Picture::savePng(const std::string& path, std::string* error, bool withAlpha) const {
  if (empty()) { setError(error, "cannot save an empty picture to " + path); return false; }
  std::vector<std::uint8_t> png = encodePng(withAlpha);
  if (png.empty()) { setError(error, "PNG encoding failed for " + path); return false; }
  return writePngFile(png, path, error);
}

bool Picture::writePngFile(const std::vector<std::uint8_t>& png, const std::string& path, std::string* error) {
  const std::string tmp = path + ".tmp";
  std::error_code ec;
  bool written = false;
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so a write that fails late still shows in the stream state read
    // next.
    f.close();
    written = static_cast<bool>(f);
  }
  // Renaming only a fully written file means a failed write leaves an existing picture at path
  // untouched.
  if (written) std::filesystem::rename(tmp, path, ec);
  if (!written || ec) {
    std::filesystem::remove(tmp, ec);
    setError(error, "cannot write " + path);
    return false;
  }
  return true;
}

bool Picture::loadPng(const std::string& path, std::string* error) {
  // A folder opens as a stream on Linux and throws on the first read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) { setError(error, "cannot open " + path + " (no such file)"); return false; }
  std::ifstream f(path, std::ios::binary);
  if (!f) { setError(error, "cannot open " + path); return false; }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::string why;
  if (!decodePng(bytes, &why)) { setError(error, path + ": " + why); return false; }
  return true;
}

}  // namespace cc
