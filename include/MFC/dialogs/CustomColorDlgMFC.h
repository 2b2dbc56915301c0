#pragma once

#include "MFC/Platform.h"
#include "dialogs/ColorGrid.h"

#include <TeskLib/CustomColorDlg.h>
#include <TeskLib/platform/Dialog.h>

#include <optional>

namespace TeskLib {

/// The window of the colour pop-up. It has no controls and paints its cells itself. It holds the mouse capture, which
/// is how a click elsewhere reaches it. Must be held by a shared pointer.
class CustomColorDlgMFC final : public CDialog {
public:
    CustomColorDlgMFC(HWND parent, COLORREF color, const CRect& anchor, CustomColorDlg::Parameters parameters);

    ColorDlgReturnVal RunModal();

    /// With 255 minus the alpha in the top byte.
    COLORREF Color() const { return color_; }
    bool TransparentPicked() const { return transparentPicked_; }

    bool DestroyWindow() override;
    bool PreTranslateMessage(MSG& message) override;

private:
    /// In device pixels.
    struct Metrics {
        explicit Metrics(double scale);

        int margin;   ///< Around all cells.
        int outline;  ///< Of a swatch.
        int swatch;   ///< The side of a swatch, with its outline.
        int gap;      ///< Between two swatches.
        int cell;     ///< The side of a cell of the grid, and the height of a strip.
        int fontHeight;
    };

    bool OnInitDialog() override;
    void OnOK() override;
    void OnPaint() override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;

    void MakeFont();
    CSize WindowSize() const;
    CRect GetCellRect(int cell) const;
    CRect GetSwatchRect(int cell) const;
    COLORREF GetCellColor(int cell) const;
    std::optional<int> CellAt(CPoint point) const;
    bool IsOutside(CPoint point) const;
    int TopCell() const;

    void Select(int cell);
    void Pick(COLORREF color, bool transparent);
    void AskForAnotherColor();
    void ReleaseMouse();

    void PaintCell(CDC& dc, int cell) const;
    void PaintLabel(CDC& dc, int cell) const;
    void PaintSwatch(CDC& dc, int cell) const;

    const HWND parent_;
    const CRect anchor_;
    const CustomColorDlg::Parameters parameters_;
    const Metrics metrics_;
    COLORREF color_;
    bool transparentPicked_ = false;
    int selected_ = ColorGrid::kMoreColorsCell;
    CFont font_;
};

}  // namespace TeskLib
