#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/DateTimeCtrl.h"

#include <TeskLib/DateEdit.h>

#include <optional>

namespace TeskLib {

/// The picker takes no colours from anybody, so in a skin, or with a picture, this paints the whole field itself.
class DateEditMFC : public WidgetWindow<CDateTimeCtrl, DateEdit::impl> {
public:
    using WidgetWindow::WidgetWindow;

    /// Between the field's edge and its text.
    static constexpr int kTextMargin = 2;

    void LoadPicture(const unsigned char* data, int size, ImageTypes type);

private:
    void PreSubclassWindow() override { spinner_ = nullptr; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    void OnPaint() override;
    void OnNcPaint() override;
    void OnKillFocus(HWND next) override;

    /// Whether the window is the drop-down calendar, or lies in it.
    bool IsInCalendar(HWND window) const;
    /// Looks where the focus has gone once the calendar has closed.
    void OnCalendarClosed();
    /// An edit of a view's cell ends when the focus leaves its editor.
    void TellViewOfFocusLoss();
    /// Tells the field when the calendar loses the focus.
    static LRESULT CALLBACK CalendarProc(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR field);

    bool PaintsNatively() const;
    /// Where the skinned field shows its picture or drop-down arrow: a square at the end, as tall as the field.
    static CRect ButtonSquare(const CRect& client);
    void DrawFrame();
    /// The field that the control marks for the keys, told by how many columns of its picture show some of its text
    /// before the field and up to its end, in reading order, and by the rows of the mark.
    struct MarkedField {
        int inkBefore = 0;
        int inkThrough = 0;
        int top = 0;
        int bottom = 0;
    };
    std::optional<MarkedField> LayOutFields(const CDC& target, const CRect& client);
    CRect PartInText(CDC& dc, const MarkedField& marked, const std::wstring& text, const CRect& textArea) const;
    void DrawEditedPart(CDC& dc, const CRect& part, const std::wstring& text, const CRect& textArea) const;
    void FollowSkinInSpinner();
    void PaintSpinner(HWND spinner) const;
    static LRESULT CALLBACK SpinnerProc(HWND spinner, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR field);

    UniqueIcon pictureIcon_;
    HWND spinner_ = nullptr;  ///< The up-down window that paints in the skin.
};

}  // namespace TeskLib
