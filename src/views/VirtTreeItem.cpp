#include <TeskLib/VirtTreeItem.h>

namespace TeskLib {

VirtTreeItem::VirtTreeItem(VirtTreeItem*) {}

void VirtTreeItem::SetText(const std::wstring& text)
{
    text_ = text;
}

std::wstring VirtTreeItem::GetText() const
{
    return text_;
}

void VirtTreeItem::SetData(any data)
{
    data_ = std::move(data);
}

any VirtTreeItem::GetData() const
{
    return data_;
}

}  // namespace TeskLib
