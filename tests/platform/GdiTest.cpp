/*
 * Holds the platform wrappers to what Windows itself reports about GDI handles, drawing, bitmaps
 * and COM. The GDI tests ask the system whether a handle still exists or compare finished pixels,
 * and the image test takes a picture through BMP bytes and back. The COM tests watch the thread's
 * apartment and the reference count of something held inside a COM object.
 */
#include <TeskLib/platform/ComPtr.h>
#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Image.h>

#include <gtest/gtest.h>

#include <thread>

namespace TeskLib::Platform {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

bool Exists(HGDIOBJ object)
{
    return ::GetObjectType(object) != 0;
}

TEST(HandlesTest, AHandleEndsWithItsLastOwner)
{
    CBrush first(kRed);
    const HBRUSH red = first;
    {
        CBrush second(kBlue);
        const HBRUSH blue = second;
        // The move must delete the blue brush that second held, and leave first with nothing to
        // delete at its own end.
        second = std::move(first);
        EXPECT_FALSE(Exists(blue));
        // Resetting to the handle already held must keep it alive instead of deleting it.
        second.Reset(red);
        EXPECT_TRUE(Exists(red));
    }
    EXPECT_FALSE(Exists(red));
}

TEST(GdiTest, ABufferedContextDrawsWhatItsTargetWould)
{
    const auto paint = [](DWORD layout, bool buffered) {
        CImage canvas;
        canvas.Create(90, 40, 24);
        {
            CMemoryDC target(canvas);
            target.SetLayout(layout);
            // The blue reaches x = 30 and the buffer begins at x = 7, so the buffer has to
            // reproduce a background painted before it existed.
            target.FillSolidRect({0, 0, 30, 40}, kBlue);
            target.SetTextColor(kRed);
            std::optional<CBufferedDC> buffer;
            CDC dc(buffered ? buffer.emplace(target, CRect(7, 3, 70, 35)).GetSafeHdc() : target.GetSafeHdc());
            dc.FillSolidRect({7, 3, 12, 9}, kRed);
            dc.DrawLine({69, 3}, {69, 35}, kRed);
            dc.DrawTextW(L"Fab", CRect(14, 10, 60, 35), DT_LEFT);
        }
        return Pixels::Of(canvas).values;
    };
    // Without a visible difference between the layouts, the right-to-left comparison below would
    // prove nothing.
    EXPECT_NE(paint(0, false), paint(LAYOUT_RTL, false));
    EXPECT_TRUE(paint(0, true) == paint(0, false));
    EXPECT_TRUE(paint(LAYOUT_RTL, true) == paint(LAYOUT_RTL, false));
}

TEST(ImageTest, SurvivesSavingAndLoading)
{
    CImage image;
    ASSERT_TRUE(image.Create(3, 2, 24));
    SetPixel(CMemoryDC(image), 2, 0, kRed);
    std::vector<unsigned char> file = image.SaveAsBmp();

    CImage loaded;
    ASSERT_TRUE(loaded.Load(file));
    EXPECT_EQ(CSize(loaded.GetWidth(), loaded.GetHeight()), CSize(3, 2));
    EXPECT_EQ(loaded.GetPixel(2, 0), kRed);
    EXPECT_EQ(loaded.GetPixel(2, 1), 0u);

    // Twenty bytes end inside the headers, and a failed load must also drop the picture loaded
    // before.
    file.resize(20);
    EXPECT_FALSE(loaded.Load(file));
    EXPECT_TRUE(loaded.IsNull());
}

TEST(ComTest, AScopeLeavesTheThreadAsItFoundIt)
{
    const auto apartment = [] {
        APTTYPE type{};
        APTTYPEQUALIFIER qualifier{};
        // APTTYPE_CURRENT stands for a thread without COM, for which CoGetApartmentType fails.
        return SUCCEEDED(::CoGetApartmentType(&type, &qualifier)) ? type : APTTYPE_CURRENT;
    };
    std::thread([&] {
        {
            const ComScope scope;
            EXPECT_NE(apartment(), APTTYPE_CURRENT);
        }
        EXPECT_EQ(apartment(), APTTYPE_CURRENT);

        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        {
            const ComScope scope;
        }
        EXPECT_EQ(apartment(), APTTYPE_MTA);
        ::CoUninitialize();
    }).join();
}

TEST(ComTest, AnObjectAnswersForItsInterfacesAndEndsWithItsLastReference)
{
    struct Source : ComObject<IDropSource, IPersist> {
        explicit Source(std::shared_ptr<int> held) : held(std::move(held)) {}
        HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
        std::shared_ptr<int> held;
    };
    const auto witness = std::make_shared<int>();
    auto source = MakeComObject<Source>(witness);
    CComPtr<IPersist> persist = source.As<IPersist>();
    ASSERT_TRUE(persist);
    EXPECT_EQ(persist->GetClassID(nullptr), E_NOTIMPL);
    EXPECT_EQ(persist.As<IUnknown>().Get(), source.As<IUnknown>().Get());
    EXPECT_FALSE(source.As<IStream>());

    source.Release();
    // Two owners are left, witness and the held copy: persist alone keeps the object alive.
    EXPECT_EQ(witness.use_count(), 2);
    persist.Release();
    EXPECT_EQ(witness.use_count(), 1);
}

}  // namespace
}  // namespace TeskLib::Platform
