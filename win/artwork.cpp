/*
 * Loads each picture's PNG from the program's resources through WIC, decodes it to premultiplied
 * 32-bit BGRA and draws it with per-pixel alpha. ArtworkSize takes the natural size from the
 * step-1 resource, decoded once per name and cached. DrawArtwork asks DrawnAt for a DIB section at
 * the requested scale. DrawnAt decodes the step-2 resource above 100 %, resizes it with the Fant
 * scaler when its size differs from ArtworkSize, and keeps the result for the life of the process.
 * Factory initializes COM on the calling thread and makes the WIC factory on first use.
 */
#include "win/artwork.h"

#include <wincodec.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "win/text.h"

namespace zub::win {
namespace {

// A picture rendered at one scale: the DIB section holding its premultiplied pixels, or null when
// the picture could not be had, and its size in pixels.
struct Drawn {
  HBITMAP bitmap = nullptr;
  SIZE size{0, 0};
};

// The lambda runs once, on the first call. If CoCreateInstance fails, the null it returns is kept,
// and Decode then treats every picture as missing.
IWICImagingFactory* Factory() {
  static IWICImagingFactory* factory = [] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* made = nullptr;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     reinterpret_cast<void**>(&made));
    return made;
  }();
  return factory;
}

// The PNG of a picture at a step, decoded.
IWICBitmapSource* Decode(std::string_view name, int step) {
  IWICImagingFactory* factory = Factory();
  if (factory == nullptr) return nullptr;
  std::wstring resource = ArtworkResourceName(name, step);
  // A null module means the executable itself. A name with no artwork, or a step not compiled in,
  // finds nothing and yields null.
  HRSRC found = FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(nullptr, found);
  auto* bytes = static_cast<BYTE*>(LockResource(loaded));
  DWORD length = SizeofResource(nullptr, found);
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  IWICBitmapSource* result = nullptr;
  // The chain stops at the first failing call and leaves result null. Every interface made up to
  // that point is released below either way. The converter produces premultiplied BGRA, the layout
  // GdiAlphaBlend with AC_SRC_ALPHA expects.
  if (SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(bytes, length)) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnLoad,
                                                 &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                      nullptr, 0, WICBitmapPaletteTypeCustom))) {
    // Decoded whole now: the stream's memory is the resource's, but the chain is let go here.
    IWICBitmap* copy = nullptr;
    // WICBitmapCacheOnLoad copies the pixels into the new bitmap here, so it no longer needs the
    // chain behind it. The caller owns the returned source and must Release it.
    if (SUCCEEDED(factory->CreateBitmapFromSource(converter, WICBitmapCacheOnLoad, &copy))) {
      result = copy;
    }
  }
  if (converter != nullptr) converter->Release();
  if (frame != nullptr) frame->Release();
  if (decoder != nullptr) decoder->Release();
  if (stream != nullptr) stream->Release();
  return result;
}

// A missing picture caches {0, 0} as well, so it is looked for only once. std::less<> lets find
// take the string_view without building a string.
SIZE NaturalSize(std::string_view name) {
  static std::map<std::string, SIZE, std::less<>> sizes;
  if (auto it = sizes.find(name); it != sizes.end()) return it->second;
  SIZE size{0, 0};
  if (IWICBitmapSource* source = Decode(name, 1)) {
    UINT w = 0, h = 0;
    source->GetSize(&w, &h);
    size = SIZE{static_cast<LONG>(w), static_cast<LONG>(h)};
    source->Release();
  }
  sizes.emplace(std::string(name), size);
  return size;
}

// Keyed by name and the exact scale value. The entry is inserted before decoding, so a failure is
// cached with a null bitmap and never retried. The returned reference stays valid because std::map
// does not move its elements.
const Drawn& DrawnAt(std::string_view name, double scale) {
  static std::map<std::pair<std::string, double>, Drawn> drawn;
  auto key = std::make_pair(std::string(name), scale);
  if (auto it = drawn.find(key); it != drawn.end()) return it->second;
  Drawn& d = drawn[key];
  d.size = ArtworkSize(name, scale);
  if (d.size.cx <= 0 || d.size.cy <= 0) return d;
  // Any scale above 1.0 decodes the 200 % PNG. At 1.5, a picture 40 pixels wide at 100 % decodes
  // at 80 and is scaled down to 60; at 2.5 the same 80 is scaled up to 100.
  IWICBitmapSource* source = Decode(name, scale > 1.0 ? 2 : 1);
  if (source == nullptr) return d;
  IWICBitmapScaler* scaler = nullptr;
  IWICBitmapSource* sized = source;
  UINT w = 0, h = 0;
  source->GetSize(&w, &h);
  if ((w != static_cast<UINT>(d.size.cx) || h != static_cast<UINT>(d.size.cy)) &&
      SUCCEEDED(Factory()->CreateBitmapScaler(&scaler)) &&
      SUCCEEDED(scaler->Initialize(source, static_cast<UINT>(d.size.cx),
                                   static_cast<UINT>(d.size.cy), WICBitmapInterpolationModeFant))) {
    sized = scaler;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = d.size.cx;
  // A negative height makes the DIB top-down, so WIC's first row lands at the top.
  info.bmiHeader.biHeight = -d.size.cy;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  d.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (d.bitmap != nullptr) {
    // Rows of 32-bit pixels are always a multiple of four bytes, so width × 4 needs no padding.
    const UINT stride = static_cast<UINT>(d.size.cx) * 4;
    sized->CopyPixels(nullptr, stride, stride * static_cast<UINT>(d.size.cy),
                      static_cast<BYTE*>(bits));
  }
  if (scaler != nullptr) scaler->Release();
  source->Release();
  return d;
}

}  // namespace

// Upper-cases each byte and turns '-' into '_'; "night-sky" at step 2 gives "ART_NIGHT_SKY_2". The
// cast to unsigned char keeps toupper defined for bytes above 127.
std::wstring ArtworkResourceName(std::string_view name, int step) {
  std::wstring resource = L"ART_";
  for (char ch : name) {
    resource +=
        ch == '-' ? L'_' : static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(ch)));
  }
  return resource + L"_" + std::to_wstring(step);
}

// lround rounds halves away from zero: a 101-pixel width at 1.5 is 151.5, giving 152. A missing
// picture stays {0, 0} at any scale.
SIZE ArtworkSize(std::string_view name, double scale) {
  SIZE natural = NaturalSize(name);
  return SIZE{static_cast<LONG>(std::lround(natural.cx * scale)),
              static_cast<LONG>(std::lround(natural.cy * scale))};
}

// An empty name returns false without touching the caches. The cached bitmap is selected into a
// temporary memory DC only for the blend. It stays owned by the cache and is never deleted here.
bool DrawArtwork(HDC dc, std::string_view name, double scale, int x, int y) {
  if (name.empty()) return false;
  const Drawn& d = DrawnAt(name, scale);
  if (d.bitmap == nullptr) return false;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, d.bitmap);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, x, y, d.size.cx, d.size.cy, memory, 0, 0, d.size.cx, d.size.cy, blend);
  SelectObject(memory, old);
  DeleteDC(memory);
  return true;
}

}  // namespace zub::win
