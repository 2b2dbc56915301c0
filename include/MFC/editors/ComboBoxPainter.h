#pragma once

#include "MFC/editors/ComboBoxImplMFC.h"
#include "core/Opaque.h"

namespace TeskLib {

/// Paints a ComboBox in the colours of its palette.
class ComboBoxPainter {
public:
    ComboBoxPainter(ComboBox::impl& impl, HDC dc);

    /// The whole of the inner combo box, on a context of that window.
    void PaintClosedBox();
    void PaintListItem(int index, const CRect& rect, bool selected);

private:
    using Record = ComboBoxInternalItemData;
    using State = Record::State;

    void PaintFrame(const CRect& whole, const CRect& button);
    void PaintArrow(const CRect& button);
    void PaintField(CRect field);
    void PaintSeparator(int index, const Record& record, CRect rect);
    /// Returns what is left of rect for the text.
    CRect PaintPicture(int index, CRect rect, int indent);
    void PaintImage(int image, int left, const CRect& row);
    /// In the font of the record, which may be null.
    void PaintText(const Record* record, const std::wstring& text, const CRect& rect, Palette color);

    Palette FillColor() const;
    Palette FrameColor() const;
    /// Without the alpha, which GDI would take for a palette index.
    COLORREF Solid(Palette entry) const { return Opaque(impl_.Color(entry)); }
    bool IsSet(Palette entry) const { return impl_.GetSkinManager()[entry].IsChanged(); }
    bool InSkin(SkinMode mode) const { return impl_.GetSkinManager().GetSkinMode() == mode; }

    ComboBox::impl& impl_;
    ComboBoxMFC& box_;
    CDC dc_;
    SaveDCGuard saved_;
    HFONT font_;
    bool focused_;
};

}  // namespace TeskLib
