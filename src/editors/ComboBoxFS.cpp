#include <TeskLib/ComboBoxFS.h>

#include "MFC/editors/ComboBoxFSImplMFC.h"

namespace TeskLib {

ComboBoxFS::ComboBoxFS() : BaseGUIObject(GuiType::ComboBoxFS, MakeImpl<impl>()) {}

ComboBoxFS::~ComboBoxFS()
{
    ReleaseImpl();
}

void ComboBoxFS::InitComboBoxFS()
{
    Impl<impl>()->FillWithSystemFolders();
}

int ComboBoxFS::AddSearchFolderItem(const std::wstring&, ItemType type, int indent, std::wstring path,
                                    std::wstring displayName)
{
    return Impl<impl>()->AddItem({type, static_cast<std::uint8_t>(indent), std::move(path), std::move(displayName)});
}

int ComboBoxFS::AddSearchFolderItem(const std::wstring&, const FSData& data)
{
    return Impl<impl>()->AddItem(data);
}

int ComboBoxFS::InsertSearchFolderItem(int index, const std::wstring&, const FSData& data)
{
    return Impl<impl>()->InsertItem(index, data);
}

int ComboBoxFS::Count()
{
    return Impl<impl>()->Window().GetCount();
}

bool ComboBoxFS::GetCurSearchFolderItem(FSData& data)
{
    return GetSearchFolderItem(data, Impl<impl>()->Window().GetCurSel());
}

bool ComboBoxFS::GetSearchFolderItem(FSData& data, int index)
{
    const FSData* record = Impl<impl>()->GetItemRecord(index);
    if (record)
        data = *record;
    return record != nullptr;
}

void ComboBoxFS::SetCurSel(int index)
{
    Impl<impl>()->SetCurSel(index);
}

void ComboBoxFS::UpdateCustomColors()
{
    Impl()->UpdateColors();
}

void ComboBoxFS::AutoUpdateComboboxViewWidth() {}

}  // namespace TeskLib
