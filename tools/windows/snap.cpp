// Photographs the window of a running program from the screen into a 24-bit BMP file:
//   zub-snap.exe "WINDOW TITLE" OUT.bmp
//   zub-snap.exe --close "WINDOW TITLE"     asks the window to close
// Waits up to ten seconds for the window to show, then half a second for it to be drawn.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: zub-snap TITLE OUT.bmp | zub-snap --close TITLE\n", stderr);
    return 2;
  }
  if (std::wcscmp(argv[1], L"--close") == 0) {
    HWND window = FindWindowW(nullptr, argv[2]);
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    return window != nullptr ? 0 : 1;
  }
  HWND window = nullptr;
  for (int i = 0; i < 200 && window == nullptr; ++i) {
    window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr || !IsWindowVisible(window)) {
      window = nullptr;
      Sleep(50);
    }
  }
  if (window == nullptr) {
    std::fputs("zub-snap: no such window\n", stderr);
    return 1;
  }
  SetForegroundWindow(window);
  Sleep(500);
  RECT r;
  GetWindowRect(window, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  const int stride = (width * 3 + 3) & ~3;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height);
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
            DIB_RGB_COLORS);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(argv[2], L"wb");
  if (out == nullptr) return 1;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  std::fclose(out);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return 0;
}
