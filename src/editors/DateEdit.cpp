#include <TeskLib/DateEdit.h>

#include "MFC/core/ImageFile.h"
#include "MFC/editors/DateEditImplMFC.h"

namespace TeskLib {

DateEdit::DateEdit() : BaseGUIObject(GuiType::DateEdit, MakeImpl<impl>()) {}

DateEdit::~DateEdit()
{
    ReleaseImpl();
}

bool DateEdit::SetDateTime(const ZqDateTime& value)
{
    return Impl<impl>()->SetDateTime(value);
}

bool DateEdit::SetDateTime(const std::wstring& text)
{
    return Impl<impl>()->SetDateTime(text);
}

ZqDateTime DateEdit::GetDateTime() const
{
    return Impl<impl>()->GetDateTime();
}

std::wstring DateEdit::GetDateTimeString() const
{
    return Impl<impl>()->GetDateTimeString();
}

void DateEdit::SetMode(DateEditMode mode)
{
    Impl<impl>()->SetMode(mode);
}

DateEdit::DateEditMode DateEdit::GetMode()
{
    return Impl<impl>()->GetMode();
}

void DateEdit::LoadPicture(const unsigned char* data, int size, ImageTypes type)
{
    Impl<impl>()->Window().LoadPicture(data, size, type);
}

void DateEdit::LoadPicture(const std::wstring& path)
{
    if (const auto file = ImageFile::Read(path))
        LoadPicture(file->Data(), file->Size(), file->type);
}

CWnd* DateEdit::GetWndPtr()
{
    return GetPlatformWindow();
}

}  // namespace TeskLib
