// A plug-in that brings the library into a process, and takes it out again when it is unloaded itself.

#include <TeskLib/TeskLib.h>

/// Uses what the library keeps for the whole process: configuration, factory, logger, translator, GDI+, window
/// classes, hooks and queued calls. True when all of it worked, and started afresh.
extern "C" __declspec(dllexport) bool UseLibrary(const wchar_t* uiPath, HWND host, void (*settle)())
{
    using namespace TeskLib;

    const bool fresh = TeskLibLogger::GetInstance().GetLogCount() == 0 && GetEditRadius() == 0;
    TeskLibLogger::GetInstance().LogInfo(L"loaded");
    SetEditRadius(3);
    SetCurrentLanguage(L"de-DE", false);

    Dialog dialog(uiPath, host);
    dialog.DoModeless();
    ContextMenu menu;
    const bool menuMade = menu.Create(host);

    const auto bar = dialog.GetElementByName(L"bar");
    bool delivered = false;
    Signal<> signal;
    signal.connect(bar.get(), [&] { delivered = true; });
    signal.emit();
    const bool tipShown = bar && bar->ShowBalloonTipEx(L"Text", BalloonTipIconType::None, false, true);
    settle();
    return fresh && menuMade && delivered && tipShown;
}
