#pragma once

#include <TeskLib/Any.h>
#include <TeskLib/Export.h>

#include <string>

namespace TeskLib {

/// A text and a value, which the virtual-item operations of TreeView take. No tree shows or keeps one.
class TESKLIB_API VirtTreeItem {
public:
    /// The parent is not remembered.
    explicit VirtTreeItem(VirtTreeItem* parent);

    void SetText(const std::wstring& text);
    std::wstring GetText() const;
    void SetData(any data);
    /// A copy; empty when there is none.
    any GetData() const;

private:
    std::wstring text_;
    any data_;
};

}  // namespace TeskLib
