#include "MFC/views/ViewSupport.h"

namespace TeskLib {

bool FollowSkin(SkinManager& part, const SkinManager& whole)
{
    const SkinMode mode = whole.GetSkinMode();
    if (&part.GetParentSkinManager() == &whole && part.GetSkinMode() == mode)
        return false;
    // A custom skin cannot be loaded; its colours come through the entries' fallbacks.
    part.InitSkinManager(&whole, mode == SkinMode::Custom ? SkinMode::Default : mode);
    part.MarkSkinMode(mode);
    return true;
}

bool CreateInPlaceEditor(BaseGUIObject& editor, BaseImplMFC& view)
{
    BaseImplMFC& editorImpl = *BaseImplMFC::Of(&editor);
    editorImpl.madeByHost = false;
    if (!editor.Create(view.Handle()))
        return false;
    FollowSkin(editorImpl.GetSkinManager(), view.GetSkinManager());
    editorImpl.UpdateColors();
    editorImpl.SetParentObject(view.Owner());
    return true;
}

}  // namespace TeskLib
