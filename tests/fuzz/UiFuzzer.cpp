#include "Fuzz.h"

#include "core/Xml.h"
#include "loader/UiLoader.h"
#include "translation/UiText.h"

#include <stdexcept>

using namespace TeskLib;

void Fuzz(std::string_view bytes)
{
    const std::wstring text = TextOf(bytes);
    TSTranslationUnit::MessagesByLine messages;
    for (int line = 1; line < 40; line += 3)
        messages[line] = {L"OK", L"Gut"};
    TranslateUiText(text, messages);

    // These are how the loader says that a file is bad.
    try {
        UILoader().Parse(text);
    } catch (const XmlError&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::length_error&) {
    }
}
