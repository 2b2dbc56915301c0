#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Enums.h>
#include <TeskLib/RGBColor.h>

#include <functional>
#include <string>

namespace TeskLib {

/// A row of command buttons along the top of a dialog. The host constructs it, calls Create with the dialog's window
/// and then adds the items, at any time. The dialog's layout keeps room for the bar; Create, adding or removing an
/// item, showing or hiding the bar and destroying it each ask for a pass, which runs when the thread next handles its
/// messages. Items are addressed by their position, which counts from 0 and closes up when an item is removed.
class TESKLIB_API ToolBar : public BaseGUIObject {
public:
    class impl;

    /// How an item's picture is sized.
    enum class ScaleFlag {
        Unscaled = 0,  ///< As it is.
        Scaled = 1,    ///< Multiplied by the screen's scale factor.
    };

    /// Bits of the bar's style. It starts as AlignTop | BorderTop | ToolTips.
    enum class StyleFlag : unsigned {
        None = 0,
        ToolTips = 0x10,  ///< Show the items' tooltips.
        BorderLeft = 0x100,
        BorderTop = 0x200,
        BorderRight = 0x400,
        BorderBottom = 0x800,
        AlignLeft = 0x1000,  ///< The alignments choose the side that the bar takes in a parent without a layout.
        AlignTop = 0x2000,
        AlignRight = 0x4000,
        AlignBottom = 0x8000,
    };

    friend constexpr StyleFlag operator|(StyleFlag a, StyleFlag b)
    {
        return static_cast<StyleFlag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
    }

    ToolBar();
    ~ToolBar() override;

    /// Appends an item and returns its position. callback runs on a click, and on Enter or Space while the item is
    /// hot; an exception that it throws is dropped and written to the log. The first picture fixes the size of them
    /// all; iconSize picks the image of an icon file. Returns -1 before Create, for an empty callback, and without both
    /// picture and text.
    virtual int AddItem(const unsigned char* data, int size, ImageTypes type, const std::wstring& text,
                        const std::function<void()>& callback, ScaleFlag scale = ScaleFlag::Scaled, int iconSize = 0);

    /// As above, from a file whose extension gives its type. A file that cannot be opened gives no picture.
    virtual int AddItem(const std::wstring& iconPath, const std::wstring& text, const std::function<void()>& callback,
                        ScaleFlag scale = ScaleFlag::Scaled, int iconSize = 0);

    /// Replaces the picture of an item that has one. A picture that cannot be read changes nothing.
    virtual void SetIcon(int index, const unsigned char* data, int size, ImageTypes type,
                         ScaleFlag scale = ScaleFlag::Scaled, int iconSize = 0);
    virtual void SetIcon(int index, const std::wstring& path, ScaleFlag scale = ScaleFlag::Scaled, int iconSize = 0);

    /// Returns false when there is no such item. An item's own callback may remove it.
    virtual bool RemoveItem(int index);

    /// Returns false when there is no such item.
    virtual bool EnableItem(int index, bool enable);
    virtual bool IsEnabledItem(int index);
    virtual int Count();

    /// width is multiplied by the screen's scale factor.
    virtual void SetItemWidth(int index, int width);
    virtual void SetItemText(int index, const std::wstring& text);
    virtual std::wstring GetItemText(int index);

    /// The item's place in the bar, in pixels; empty when there is no such item.
    virtual Rect GetItemRect(int index);

    /// The first 79 characters of a tooltip are shown.
    void SetItemToolTip(int index, const std::wstring& text);
    std::wstring GetItemToolTip(int index);

    /// The bar's colour in the light skin. It lasts until the skin changes.
    void SetBackgroundColor(RGBColor colour);
    RGBColor GetBackgroundColor();

    /// Clears the bits of remove, then sets those of add.
    void SetStyle(StyleFlag remove, StyleFlag add);
};

}  // namespace TeskLib
