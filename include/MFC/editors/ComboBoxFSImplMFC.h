#pragma once

#include "MFC/editors/ComboBoxFSMFC.h"
#include "core/ItemDataStore.h"

namespace TeskLib {

class ComboBoxFS::impl : public WidgetImpl<ComboBoxFSMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void UpdateColors() override;

    void FillWithSystemFolders();
    /// Returns the control's answer to being given the record; CB_ERR on failure.
    int AddItem(const FSData& data);
    /// Returns the index; CB_ERR on failure.
    int InsertItem(int index, const FSData& data);
    /// Null when there is no such item, and for one that was added by a message.
    const FSData* GetItemRecord(int index) const;
    void SetCurSel(int index);

    ItemDataStore records;

private:
    /// Returns the control's answer, and takes the item out again when that is CB_ERR.
    int AttachRecord(int index, const FSData& data);
    void AddPath(const std::wstring& path, int indent);
    void AddComputer();
    void AddDrives();
};

}  // namespace TeskLib
