#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/ZqDateTime.h>

namespace TeskLib {

/// A field for a date, a time or both, with a drop-down calendar; "QDateEdit" in a .ui file.
/// Dates are written in the user's short date pattern, times as "H:mm". It starts at the present moment. Disabled, its
/// text and arrow take the dimmed colour of disabled text in every skin. The field keeps the focus while its calendar
/// opens and closes, in a dialog or a host's own window, and the calendar closes when the focus goes elsewhere.
class TESKLIB_API DateEdit : public BaseGUIObject {
public:
    class impl;

    enum class DateEditMode { Time = 0, Date = 1, DateTime = 2 };

    Signal<ZqDateTime> dateTimeChanged;  ///< Emitted when the user changes the value.

    DateEdit();
    ~DateEdit() override;

    /// False, and no change, for a value that the control refuses, and without the window.
    bool SetDateTime(const ZqDateTime& value);
    /// Reads a numeric date in the order of the user's pattern, with a four-digit year, or a two-digit one where the
    /// pattern has it; in the mode DateTime a blank and a time follow it. False for any other text, and always in the
    /// mode Time.
    bool SetDateTime(const std::wstring& text);

    /// The first moment of 1900 without the window.
    ZqDateTime GetDateTime() const;
    /// What the mode shows of the value; empty without the window.
    std::wstring GetDateTimeString() const;

    /// Date at first. Entering or leaving Time replaces the window and resets the value to the present moment.
    /// In a mirrored dialog, a field that shows a time is not mirrored.
    virtual void SetMode(DateEditMode mode);
    virtual DateEditMode GetMode();

    /// Shows a picture in place of the drop-down button, from the next paint on. Data that cannot be decoded removes
    /// the picture; a file that cannot be read changes nothing.
    virtual void LoadPicture(const unsigned char* data, int size, ImageTypes type);
    virtual void LoadPicture(const std::wstring& path);

    /// The same as GetPlatformWindow.
    Platform::CWnd* GetWndPtr();
};

}  // namespace TeskLib
