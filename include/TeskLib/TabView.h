#pragma once

#include <TeskLib/BaseGUIObject.h>

#include <string>

namespace TeskLib {

/// Pages under a row of tabs; "QTabWidget" in a .ui file, which also gives it its pages. The user switches with a
/// click, Ctrl+Tab or Ctrl+Shift+Tab. Its ideal and minimum sizes are those of its largest page, with the tabs and the
/// frame.
class TESKLIB_API TabView : public BaseGUIObject {
public:
    class impl;

    Signal<int> currentChanged;  ///< Emitted with the index at every switch, the dialog's first one included.

    TabView();
    ~TabView() override;

    /// Selects the tab and shows its page, also when it is the current one. An index out of range does nothing. Throws
    /// OrlaneUIException while the pages have no windows.
    virtual void SetCurrentIndex(int index);

    /// -1 when no tab is selected.
    int GetCurrentIndex() const;
    int GetItemCount() const;

    /// As in other captions, '&' marks the next letter as the mnemonic, underlined while the keyboard cues are shown,
    /// and "&&" shows one '&'.
    /// Throws std::out_of_range for an index without a page.
    virtual void SetTabText(int index, const std::wstring& text);

    /// At most 255 characters; empty for a tab that does not exist, and before the window does.
    virtual std::wstring GetTabText(int index);

    /// Enable on the page, if there is one. Its tab can still be selected.
    virtual void EnablePage(int index, bool enable, bool remember = true);

    /// Both wrap around at the end of the row.
    void ActivateNextTab();
    void ActivatePreviousTab();
};

}  // namespace TeskLib
