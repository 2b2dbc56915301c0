#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

class ChildDialog;

/// Shows one of several pages, which all cover its area; "QStackedWidget" in a .ui file. It asks a layout for the size
/// of its largest page. A dialog starts it at page 0.
class TESKLIB_API StackedDialog : public BaseGUIObject {
public:
    class impl;

    StackedDialog();
    ~StackedDialog() override;

    /// Shows the page and hides the others. The current index, and one out of range, do nothing. Throws
    /// OrlaneUIException, and keeps the index, when a page has no window.
    virtual void SetCurrentIndex(int index);

    /// -1 before the first switch.
    virtual int GetCurrentIndex();

    /// Null for an index out of range, and for a page that is another kind of widget or has been destroyed.
    virtual ChildDialog* GetPage(int index);

    /// Appends a page, which may be null. It is not owned, and its parent and visibility stay as they are.
    void AddChildDialog(ChildDialog* page);

    /// Does nothing and returns 0: pages can only be appended.
    int InsertChildDialog(int index, Platform::CWnd* page);

    /// Enable on the page, if there is one.
    void EnablePage(int index, bool enable, bool remember = true);
};

}  // namespace TeskLib
