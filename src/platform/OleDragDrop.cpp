/*
 * Uses OLE drag and drop for its pointer tracking alone, without passing data. DoDragDrop runs the
 * modal drag loop with a source that offers no format, and the target side ignores the data object
 * and hands only positions to OnDragOver and OnDrop. OLE holds an Adapter with a weak link to the
 * COleDropTarget, so calls that arrive after its end return an error.
 */
#include "MFC/platform/OleDragDrop.h"

#include "platform/PreTranslator.h"

#include <TeskLib/platform/Barrier.h>

namespace TeskLib::Platform {

namespace {

class EmptyDragSource : public ComObject<IDataObject, IDropSource> {
public:
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) override
    {
        // Cancelling comes first, so Escape wins even if the left button is released at the same
        // moment. Otherwise the drag lasts as long as the left button is down.
        if (escapePressed || (keys & MK_RBUTTON))
            return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** formats) override
    {
        // COM callers expect an output pointer to be null after a failure.
        if (formats)
            *formats = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};

}  // namespace

/// What OLE holds, perhaps for longer than the target lives.
class COleDropTarget::Adapter : public ComObject<IDropTarget> {
public:
    explicit Adapter(COleDropTarget& target) : target_(&target) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD keys, POINTL point, DWORD* effect) override
    {
        // Entering counts as the first move, so a target needs no handler of its own for it.
        return DragOver(keys, point, effect);
    }

    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL point, DWORD* effect) override
    {
        *effect = DROPEFFECT_NONE;
        // The effect was set to none beforehand, so the drop is refused if the target cannot
        // answer.
        return Ask([&] { *effect = target_->OnDragOver(InClient(point)); });
    }

    HRESULT STDMETHODCALLTYPE DragLeave() override
    {
        return Ask([&] { target_->OnDragLeave(); });
    }

    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD keys, POINTL point, DWORD* effect) override
    {
        // The target is asked again at the final point, and its answer decides between OnDrop and
        // OnDragLeave. The result can be ignored because a failure leaves the effect at none. An
        // answer of scrolling alone also becomes none and ends as a leave.
        DragOver(keys, point, effect);
        *effect &= ~DROPEFFECT_SCROLL;
        return *effect == DROPEFFECT_NONE ? DragLeave() : Ask([&] { target_->OnDrop(InClient(point)); });
    }

private:
    template <typename Question>
    HRESULT Ask(Question question) const
    {
        // The link is tested before it is followed, and a revoked target has no window, so both
        // cases end here without a call.
        return target_ && target_->window_ && Barrier(question) ? S_OK : E_UNEXPECTED;
    }

    CPoint InClient(POINTL screenPoint) const
    {
        CPoint point(screenPoint.x, screenPoint.y);
        ::ScreenToClient(target_->window_, &point);
        return point;
    }

    WeakLink<COleDropTarget> target_;
};

bool COleDropTarget::Register(HWND window)
{
    // OLE allows one target for a window, so registering the same window again would fail without
    // this.
    Revoke();
    if (SUCCEEDED(::RegisterDragDrop(window, MakeComObject<Adapter>(*this))))
        window_ = window;
    return window_ != nullptr;
}

void COleDropTarget::Revoke()
{
    // The window is cleared before OLE is called, so a callback during the call already finds the
    // target revoked.
    if (window_)
        ::RevokeDragDrop(std::exchange(window_, nullptr));
}

void DoDragDrop(DWORD allowedEffects)
{
    const PreTranslator::Pause pause;
    const auto source = MakeComObject<EmptyDragSource>();
    DWORD effect = DROPEFFECT_NONE;
    ::DoDragDrop(source.Get(), source.Get(), allowedEffects, &effect);
}

}  // namespace TeskLib::Platform
