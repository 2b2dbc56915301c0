#pragma once

#include "MFC/controls/LabelMFC.h"
#include "controls/LabelText.h"

#include <TeskLib/HyperLinkElement.h>

#include <memory>
#include <optional>
#include <span>

namespace TeskLib {

/// The colour behind what a label or a link paints by itself: the label's background when that was set, else the
/// background of the widget's dialog, else the widget's own entry. label may be null.
COLORREF BackgroundBehindText(BaseImplMFC& widget, BaseImplMFC* label, Palette ownEntry);

class Label::impl : public WidgetImpl<LabelMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    void ApplyUiSettings(const UiSettings& settings) override;
    void UpdateColors() override;
    bool TakesDialogFocus() const override { return ShowsLink(); }

    void SetText(const std::wstring& text, bool mnemonics);
    void SetWordWrap(bool wrap);
    void TruncateTextToEllipses(bool truncate);
    void SetLineSpacing(int percent);
    void SetTextAlign(TextAlign align);
    void SetBorder();
    TextAlign GetTextAlign() const { return textAlign_; }
    void SetFont(const FontData& font);
    FontData GetFont() const;
    void SetColor(Palette entry, int color);
    void SetToolTip(const std::wstring& text);
    const std::wstring& GetToolTip() const { return toolTipText_; }
    void LoadPicture(std::span<const unsigned char> file, ImageTypes type, ScalePicture mode, int iconSize);

    bool vCenter = true;

    // LabelGeometry.cpp

    Size IdealSize() override;
    Size MinimumIdealSize() override;
    int HeightForWidth(int width) override;
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;

    // LabelPainting.cpp

    /// Whether the static control cannot show the text as it should be.
    bool NeedsOwnPainter() const;
    void DrawLabelText(const std::wstring& text);
    void PaintCaption(CDC& dc);

    // LabelLink.cpp

    void SetTextWithLink(const LinkedText& text, const std::wstring& url);
    /// Null until a link has been embedded.
    HyperLinkElement* Link() const { return link_.get(); }
    bool ShowsLink() const { return link_ && !linkedText_.link.empty(); }
    /// Lays the link over its part of the text.
    void LayoutText();

private:
    void OnSizeLimitsChanged() override { minimumHint_.reset(); }

    void SetWindowCaption(const std::wstring& text, bool mnemonics);
    void ApplyAlignment();
    TextAlign StyleAlignment() const;
    HFONT CurrentFont() const;
    UINT PrefixFormat() const;

    void RefreshGeometry();
    Size SizeForWidth(int width);
    int LongestWordWidth();
    CSize MeasureCaption(const CDC& dc, int width) const;
    CSize PreferredWrappedSize(const CDC& dc, CSize character);

    bool LooksLikeStatic() const;
    void Paint(CDC& dc, const std::wstring& text, bool likeStatic);
    void DrawElidedCaption(CDC& dc) const;
    void DrawLines(CDC& dc, const std::vector<std::wstring_view>& lines) const;
    CFont PainterFont(bool likeStatic) const;
    UINT PainterFormat(const CDC& dc) const;
    TextRoom RoomOn(const CDC& dc) const;
    int LineLeft(int lineWidth) const;
    int LineStep(int lineHeight) const;

    bool CreateLink();
    void ShowLink(bool show);
    void DropLinkText();
    int LinkLeft(const LinkPlace& place) const;

    TextAlign textAlign_ = TextAlign::Left;
    bool isTextLabel_ = false;
    bool wordWrap_ = false;
    bool ellipsis_ = false;
    std::optional<int> lineSpacing_;
    std::optional<Size> sizeHint_;
    std::optional<Size> minimumHint_;
    std::wstring toolTipText_;
    CFont font_;
    LinkedText linkedText_;
    CFont linkFont_;
    std::unique_ptr<HyperLinkElement> link_;
};

}  // namespace TeskLib
