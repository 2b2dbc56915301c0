/*
 * Gives an edit window autocompletion from a list of strings, through the shell's autocompletion
 * object. Each attachment hands that object an enumerator with its own copy of the suggestions, so
 * the shell never reads the list held here. The wanted state is kept apart from the object, so
 * that it carries over from one window to the next and can be set while nothing is attached.
 */
#include "MFC/editors/AutoCompleteSource.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Module.h>

#include <shldisp.h>
#include <shlguid.h>
#include <shlwapi.h>

#include <algorithm>

namespace TeskLib {

namespace {

/// The shell reads this on a thread of its own, so the strings are shared and never changed.
class StringEnumerator : public ComObject<IEnumString> {
public:
    using Strings = std::shared_ptr<const std::vector<std::wstring>>;

    StringEnumerator(Strings strings, size_t next) : strings_(std::move(strings)), next_(next) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG wanted, LPOLESTR* strings, ULONG* fetched) override
    {
        if (!strings)
            return E_POINTER;
        ULONG count = 0;
        // A string that cannot be copied ends the loop before next_ moves, so the position counts
        // only what the caller has received. With 5 strings, next_ at 3 and 4 wanted, two are
        // copied and the answer is S_FALSE.
        while (count < wanted && next_ < strings_->size() &&
               SUCCEEDED(SHStrDupW((*strings_)[next_].c_str(), &strings[count]))) {
            ++count;
            ++next_;
        }
        if (fetched)
            *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        // next_ never passes the size, so the difference cannot wrap round.
        const size_t skipped = std::min<size_t>(count, strings_->size() - next_);
        next_ += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Reset() override
    {
        next_ = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(IEnumString** clone) override
    {
        if (!clone)
            return E_POINTER;
        *clone = nullptr;
        return Barrier(E_OUTOFMEMORY, [&] {
            *clone = MakeComObject<StringEnumerator>(strings_, next_).Detach();
            return S_OK;
        });
    }

private:
    const Strings strings_;
    size_t next_;
};

}  // namespace

AutoCompleteSource::AutoCompleteSource(HWND edit, std::vector<std::wstring> suggestions)
    : suggestions_(std::move(suggestions))
{
    AttachTo(edit);
}

AutoCompleteSource::~AutoCompleteSource()
{
    Detach();
}

void AutoCompleteSource::AttachTo(HWND edit)
{
    // Otherwise the former window would go on suggesting.
    Detach();
    const ActivationScope commonControls6;
    const auto strings =
        MakeComObject<StringEnumerator>(std::make_shared<const std::vector<std::wstring>>(suggestions_), 0);
    // After a failure completer_ is empty, and Enable then only records the wish for the next
    // attachment.
    if (FAILED(completer_.CoCreateInstance(CLSID_AutoComplete)) ||
        FAILED(completer_->Init(edit, strings, nullptr, nullptr))) {
        completer_.Release();
        return;
    }
    if (const auto options = completer_.As<IAutoComplete2>())
        options->SetOptions(ACO_AUTOSUGGEST);
    completer_->Enable(enabled_);
}

void AutoCompleteSource::Enable(bool enable)
{
    enabled_ = enable;
    if (completer_)
        completer_->Enable(enable);
}

void AutoCompleteSource::Detach()
{
    // The shell's object stays on its window until that is destroyed; all that can be done is to silence it.
    if (completer_)
        completer_->Enable(FALSE);
    completer_.Release();
}

}  // namespace TeskLib
