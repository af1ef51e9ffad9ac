#include "engine/services/images/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <tinyexr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/services/images/Texture2D.h"

namespace engine {

namespace {

std::uint8_t ToByte(float v) {
  if (!(v > 0.f)) return 0;  // NaN included
  return static_cast<std::uint8_t>(std::lround(std::min(v, 1.f) * 255.f));
}

// Files hold rows from the top; textures from the bottom.
std::vector<std::uint8_t> TopDownRgba8(const Texture2D& t) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(t.width()) * t.height() * 4);
  std::size_t i = 0;
  for (int y = t.height() - 1; y >= 0; --y)
    for (int x = 0; x < t.width(); ++x) {
      Color c = t.GetPixel(x, y);
      out[i++] = ToByte(c.r);
      out[i++] = ToByte(c.g);
      out[i++] = ToByte(c.b);
      out[i++] = ToByte(c.a);
    }
  return out;
}

void Collect(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

std::vector<std::uint8_t> EncodeExr(const Texture2D& t) {
  const int w = t.width(), h = t.height();
  const std::size_t n = static_cast<std::size_t>(w) * h;
  // Channels in the order readers expect: A, B, G, R.
  std::vector<float> channels[4];
  for (auto& c : channels) c.resize(n);
  std::size_t i = 0;
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x, ++i) {
      Color c = t.GetPixel(x, y);
      channels[0][i] = c.a;
      channels[1][i] = c.b;
      channels[2][i] = c.g;
      channels[3][i] = c.r;
    }
  float* planes[4] = {channels[0].data(), channels[1].data(), channels[2].data(), channels[3].data()};

  EXRHeader header;
  InitEXRHeader(&header);
  EXRImage image;
  InitEXRImage(&image);
  image.num_channels = 4;
  image.images = reinterpret_cast<unsigned char**>(planes);
  image.width = w;
  image.height = h;

  EXRChannelInfo info[4];
  std::memset(info, 0, sizeof info);
  const char* names[4] = {"A", "B", "G", "R"};
  for (int c = 0; c < 4; ++c) std::strncpy(info[c].name, names[c], 255);
  int pixelTypes[4] = {TINYEXR_PIXELTYPE_FLOAT, TINYEXR_PIXELTYPE_FLOAT, TINYEXR_PIXELTYPE_FLOAT,
                       TINYEXR_PIXELTYPE_FLOAT};
  header.num_channels = 4;
  header.channels = info;
  header.pixel_types = pixelTypes;
  header.requested_pixel_types = pixelTypes;
  header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;

  unsigned char* memory = nullptr;
  const char* err = nullptr;
  std::size_t size = SaveEXRImageToMemory(&image, &header, &memory, &err);
  if (err) FreeEXRErrorMessage(err);
  std::vector<std::uint8_t> out;
  if (size > 0 && memory) out.assign(memory, memory + size);
  std::free(memory);
  return out;
}

bool DecodeExr(const std::vector<std::uint8_t>& bytes, Texture2D& t) {
  float* rgba = nullptr;
  int w = 0, h = 0;
  const char* err = nullptr;
  int rc = LoadEXRFromMemory(&rgba, &w, &h, bytes.data(), bytes.size(), &err);
  if (err) FreeEXRErrorMessage(err);
  if (rc != TINYEXR_SUCCESS || !rgba || w <= 0 || h <= 0) {
    std::free(rgba);
    return false;
  }
  t.Resize(w, h);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      const float* p = rgba + (static_cast<std::size_t>(row) * w + x) * 4;
      t.SetPixel(x, h - 1 - row, Color(p[0], p[1], p[2], p[3]));
    }
  std::free(rgba);
  return true;
}

}  // namespace

std::vector<std::uint8_t> ImageCodec::Encode(const Texture2D& t, ImageFormat format, int jpgQuality) {
  std::vector<std::uint8_t> out;
  if (t.width() <= 0 || t.height() <= 0) return out;
  if (format == ImageFormat::EXR) return EncodeExr(t);
  std::vector<std::uint8_t> rgba = TopDownRgba8(t);
  const int w = t.width(), h = t.height();
  int ok = 0;
  switch (format) {
    case ImageFormat::PNG: ok = stbi_write_png_to_func(Collect, &out, w, h, 4, rgba.data(), w * 4); break;
    case ImageFormat::JPG: ok = stbi_write_jpg_to_func(Collect, &out, w, h, 4, rgba.data(), jpgQuality); break;
    case ImageFormat::TGA: ok = stbi_write_tga_to_func(Collect, &out, w, h, 4, rgba.data()); break;
    case ImageFormat::EXR: break;
  }
  if (!ok) out.clear();
  return out;
}

bool ImageCodec::Decode(const std::vector<std::uint8_t>& bytes, Texture2D& t) {
  if (bytes.empty()) return false;
  static const std::uint8_t kExrMagic[4] = {0x76, 0x2f, 0x31, 0x01};
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), kExrMagic, 4) == 0) return DecodeExr(bytes, t);
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) return false;
  t.Resize(w, h);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = data + (static_cast<std::size_t>(row) * w + x) * 4;
      t.SetPixel(x, h - 1 - row, Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f));
    }
  stbi_image_free(data);
  return true;
}

}  // namespace engine
