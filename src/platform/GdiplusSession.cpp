#include "MFC/platform/GdiplusSession.h"

namespace TeskLib::Platform {

namespace {

/// Set once the library is being unloaded; its static objects are then destroyed under the loader lock.
bool unloading = false;

}  // namespace

GdiplusSession::GdiplusSession()
{
    const Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;

    // A session that ends with the library is left running, so the code of its background thread must stay mapped.
    HMODULE pinned = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"gdiplus.dll", &pinned);
}

GdiplusSession::~GdiplusSession()
{
    // Shutting down waits for the background thread, which cannot end while the loader lock is held.
    if (started_ && !unloading)
        Gdiplus::GdiplusShutdown(token_);
}

}  // namespace TeskLib::Platform

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_DETACH)
        TeskLib::Platform::unloading = true;
    return TRUE;
}
