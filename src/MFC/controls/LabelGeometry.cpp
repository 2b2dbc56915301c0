#include "MFC/controls/LabelImplMFC.h"

#include "core/Dpi.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr std::wstring_view kSampleText = L"abcdefghijklmnoprstuvwxyz";
constexpr int kPreferredLineLength = 80;
constexpr int kRoomWithoutLimit = 2000;
constexpr int kLargestWidth = 16777215;

/// What the window's frame, such as the lines of "QFrame::Box", takes of its size.
CSize FrameOf(const CWnd& window)
{
    CRect frame;
    ::AdjustWindowRectEx(&frame, window.GetStyle(), FALSE, window.GetExStyle());
    return frame.Size();
}

}  // namespace

Size Label::impl::IdealSize()
{
    sizeHint_ = SizeForWidth(-1);
    return *sizeHint_;
}

Size Label::impl::MinimumIdealSize()
{
    if (!minimumHint_) {
        Size minimum = IdealSize();
        // Without word wrap, the width makes no difference to the text.
        if (isTextLabel_ && wordWrap_ && !Window().GetPictureSize())
            minimum = {LongestWordWidth(), std::min(minimum.height, SizeForWidth(Scaled(kLargestWidth)).height)};
        minimumHint_ = minimum;
    }
    return *minimumHint_;
}

int Label::impl::HeightForWidth(int width)
{
    return isTextLabel_ ? SizeForWidth(width).height : BaseImplMFC::HeightForWidth(width);
}

void Label::impl::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    CheckedWindow();
    Window().FitPicture({width, height});
    if (!vCenter || !Window().ShowsText() || (Window().GetStyle() & WS_BORDER) != 0 || Window().GetText().empty()) {
        BaseImplMFC::MoveWindow(x, y, width, height, repaint);
    } else {
        const CClientDC dc(&Window());
        const SelectObjectGuard font(dc, CurrentFont());
        const int textHeight = MeasureCaption(dc, width).cy;
        const CRect place(CPoint(x, y + std::max(height - textHeight, 0) / 2), CSize(width, textHeight));
        ForgetGeometry();
        if (place != Window().GetRectInParent()) {
            Window().SetWindowPos(nullptr, place.left, place.top, width, textHeight,
                                  SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        }
    }
    LayoutText();
}

void Label::impl::RefreshGeometry()
{
    minimumHint_.reset();
    if (isTextLabel_) {
        SizePolicy policy = GetSizePolicy();
        policy.SetHeightForWidth(wordWrap_);
        SetSizePolicy(policy);
    }
    UpdateGeometry();
}

Size Label::impl::SizeForWidth(int width)
{
    const Size minimum = MinimumSize();
    if (const auto picture = Window().GetPictureSize())
        return minimum.GetInflated(*picture);
    if (minimum.width > 0)
        width = std::max(width, minimum.width);

    // The text is drawn in the client area, inside the frame.
    const CSize frame = FrameOf(Window());
    if (width >= 0)
        width = std::max<int>(width - frame.cx, 0);
    const auto framed = [&](CSize text) { return minimum.GetInflated({text.cx + frame.cx, text.cy + frame.cy}); };

    const CClientDC dc(&Window());
    const SelectObjectGuard font(dc, Window().GetFont());
    if (isTextLabel_ && (width >= 0 || !wordWrap_))
        return framed(MeasureCaption(dc, width < 0 ? kRoomWithoutLimit : width));

    CSize character = dc.GetTextExtent(kSampleText);
    character.cx /= static_cast<int>(kSampleText.size());
    return framed(isTextLabel_ ? PreferredWrappedSize(dc, character) : character);
}

/// As the control lays a text out, a line narrower than a word breaks the word. Without DT_EDITCONTROL a word that does
/// not fit keeps a line of its own instead, so the widest line is the longest word.
int Label::impl::LongestWordWidth()
{
    const CClientDC dc(&Window());
    const SelectObjectGuard font(dc, Window().GetFont());
    const int text =
        dc.CalcTextRect(Window().GetText(), {0, 0, 1, kRoomWithoutLimit}, DT_WORDBREAK | PrefixFormat()).Width();
    return std::max<int>(text + FrameOf(Window()).cx, MinimumSize().width);
}

CSize Label::impl::MeasureCaption(const CDC& dc, int width) const
{
    const UINT format = DT_EDITCONTROL | PrefixFormat() | (wordWrap_ ? DT_WORDBREAK : 0);
    return dc.CalcTextRect(Window().GetText(), {0, 0, std::max(width, 1), kRoomWithoutLimit}, format).Size();
}

/// A short text is given a narrower column, so that it makes a block and not a strip.
CSize Label::impl::PreferredWrappedSize(const CDC& dc, CSize character)
{
    const int width = std::min<int>(MaximumSize().width, kPreferredLineLength * character.cx);
    CSize size = MeasureCaption(dc, width);
    if (size.cy < 4 * character.cy && size.cx > width / 2)
        size = MeasureCaption(dc, width / 2);
    if (size.cy < 2 * character.cy && size.cx > width / 4)
        size = MeasureCaption(dc, width / 4);
    return size;
}

}  // namespace TeskLib
