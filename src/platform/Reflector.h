#pragma once

#include <TeskLib/platform/Wnd.h>

#include <optional>
#include <unordered_map>

namespace TeskLib::Platform {

/// Hands what a control tells its parent back to the control's own object.
class Reflector {
public:
    /// The message's result when the child that it is from or about has answered it. Colour requests are not offered.
    static std::optional<LRESULT> Offer(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);

    /// The brush that the control wants, or null.
    static HBRUSH AskColor(CDC& dc, HWND control, UINT kind);

    /// The CTLCOLOR_ kind of a WM_CTLCOLOR* message.
    static std::optional<UINT> ColorKind(UINT message);

    /// While it lives, measuring requests with the object's control id go to that object, whoever else has that id.
    class Newborn {
    public:
        explicit Newborn(CWnd& object);
        Newborn(const Newborn&) = delete;
        Newborn& operator=(const Newborn&) = delete;
        ~Newborn();

    private:
        WeakLink<CWnd> previous_;
    };
};

/// Makes a window that has no object reflect like one that has, for as long as any of these names it.
class ForeignParent {
public:
    explicit ForeignParent(HWND window);
    ForeignParent(ForeignParent&& other) noexcept;
    ForeignParent& operator=(ForeignParent&&) = delete;
    ~ForeignParent();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

    /// Defined here, so that it outlasts any static object that holds a ForeignParent when the process ends.
    static inline std::unordered_map<HWND, int> uses_;

    HWND window_;
};

}  // namespace TeskLib::Platform
