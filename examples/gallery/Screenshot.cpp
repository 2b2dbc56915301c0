#include "Screenshot.h"

#include <TeskLib/platform/Image.h>

#include <gdiplus.h>

#include <stdexcept>

namespace Gallery {

using namespace TeskLib::Platform;

namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

void HandleWaitingMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

CImage Capture(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    CImage image;
    image.Create(rect.Width(), rect.Height(), 24);

    const CWindowDC source(window);
    const DWORD layout = SetLayout(source, 0);  // A mirrored window is wanted as the user sees it.
    BitBlt(CMemoryDC(image), 0, 0, rect.Width(), rect.Height(), source, 0, 0, SRCCOPY);
    SetLayout(source, layout);
    return image;
}

}  // namespace

void SaveScreenshot(HWND window, const std::filesystem::path& file)
{
    SetForegroundWindow(window);
    SetCursorPos(0, 0);  // Where it hovers over nothing.
    HandleWaitingMessages();
    const CImage image = Capture(window);
    // The library has started GDI+ for the process.
    if (Gdiplus::Bitmap(image, nullptr).Save(file.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Gallery
