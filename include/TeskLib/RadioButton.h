#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Enums.h>
#include <TeskLib/GroupInfo.h>

#include <memory>
#include <string>

namespace TeskLib {

/// One of a group of choices that exclude each other ("QRadioButton"). A .ui file groups the buttons that have the
/// same "buttonGroup" attribute, or else the same parent.
class TESKLIB_API RadioButton : public BaseGUIObject {
public:
    class impl;

    Signal<> clicked;         ///< Emitted when the user checks this button, even if it was checked already.
    Signal<> checkedChanged;  ///< Emitted after clicked, when the user's previous choice was another button.

    RadioButton();
    ~RadioButton() override;

    /// The caption lives in the window: setting it does nothing before Create.
    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// The record that the buttons of a group share. A dialog sets it for those of its .ui file.
    void SetGroupInfo(std::shared_ptr<GroupInfo> group);
    std::shared_ptr<GroupInfo> GetGroupInfo();

    /// Checks this button and clears the rest of its group; false on the checked button leaves none checked, and Tab
    /// then reaches the group at its first button. Emits nothing, and does nothing without a group.
    virtual void SetCheck(bool check);
    virtual bool Checked();

    /// Shows the encoded picture in place of the caption; data that cannot be decoded brings the caption back.
    /// iconSize picks the image of an icon file. The button keeps its present height. Needs Create first.
    virtual void LoadPicture(const unsigned char* data, int size, ImageTypes type,
                             ScalePicture scale = ScalePicture::ByScaleFactor, int iconSize = 0);

    /// As above, from a file whose extension gives its type. A file that cannot be opened changes nothing.
    virtual void LoadPicture(const std::wstring& path, ScalePicture scale = ScalePicture::ByScaleFactor,
                             int iconSize = 0);
};

}  // namespace TeskLib
