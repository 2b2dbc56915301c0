#pragma once

#include <TeskLib/platform/Wnd.h>

#include <string>

namespace TeskLib::Platform {

// A bar's own style, which is kept apart from the style of its window.
constexpr DWORD CBRS_TOOLTIPS = 0x10;
constexpr DWORD CBRS_BORDER_LEFT = 0x100;
constexpr DWORD CBRS_BORDER_TOP = 0x200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x800;
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;

/// The tool bar of the common controls. It neither places nor sizes itself, and its buttons are addressed by position.
/// Its tooltips ask the bar for their texts, with TTN_GETDISPINFOW and the button's command id.
class CToolBar : public CWnd {
public:
    static constexpr int kNoImage = I_IMAGENONE;

    /// style holds the window's and the control's (TBSTYLE_) bits, barStyle the CBRS_ ones.
    bool Create(HWND parent, DWORD style, DWORD barStyle);

    DWORD GetBarStyle() const { return barStyle_; }
    void SetBarStyle(DWORD barStyle);

    /// The size of the window that shows every button in one row.
    CSize CalcFixedLayout() const;

    /// Lines the visible bars among the children of parent up along the sides of its client area.
    static void RepositionBars(HWND parent);

    /// The bar only borrows the lists.
    void SetImageLists(HIMAGELIST normal, HIMAGELIST disabled);

    bool AddButton(int id, int image, const std::wstring& text);
    bool DeleteButton(int index) { return Send(TB_DELETEBUTTON, index) != 0; }
    int GetButtonCount() const { return static_cast<int>(Send(TB_BUTTONCOUNT)); }

    void SetButtonInfo(int index, int id, int image);
    void SetButtonWidth(int index, int width);
    void SetButtonText(int index, const std::wstring& text);
    std::wstring GetButtonText(int index) const;
    int GetItemID(int index) const { return GetButton(index).idCommand; }
    int GetButtonImage(int index) const { return GetButton(index).iBitmap; }
    CRect GetItemRect(int index) const;

    bool EnableButton(int index, bool enable) { return Send(TB_ENABLEBUTTON, GetItemID(index), enable) != 0; }
    bool IsButtonEnabled(int index) const { return (GetButton(index).fsState & TBSTATE_ENABLED) != 0; }

    /// Negative when there is no such button.
    int HitTest(POINT point) const { return static_cast<int>(Send(TB_HITTEST, 0, &point)); }
    int GetHotItem() const { return static_cast<int>(Send(TB_GETHOTITEM)); }
    void SetHotItem(int index) { Send(TB_SETHOTITEM, index); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnNcPaint() override;

    /// Paints the frame of a window whose client area is clipped away. sides are BF_ values.
    virtual void DrawBorders(CDC& dc, const CRect& window, UINT sides);

private:
    /// All zero when there is no such button.
    TBBUTTON GetButton(int index) const;
    void ChangeButton(int index, TBBUTTONINFOW change);
    CRect InsideBorders(CRect window) const;
    void Dock(CRect& room);

    DWORD barStyle_ = 0;
};

}  // namespace TeskLib::Platform
