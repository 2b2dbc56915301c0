#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/DateTimeCtrl.h"

#include <TeskLib/DateEdit.h>

namespace TeskLib {

/// The picker takes no colours from anybody, so in a skin, or with a picture, this paints the whole field itself.
class DateEditMFC : public WidgetWindow<CDateTimeCtrl, DateEdit::impl> {
public:
    using WidgetWindow::WidgetWindow;

    void LoadPicture(const unsigned char* data, int size, ImageTypes type);

private:
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    void OnPaint() override;
    void OnNcPaint() override;

    bool PaintsNatively() const;
    void DrawFrame();

    UniqueIcon pictureIcon_;
};

}  // namespace TeskLib
