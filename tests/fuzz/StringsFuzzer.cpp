#include "Fuzz.h"

#include "translation/StringsFile.h"

void Fuzz(std::string_view bytes)
{
    TeskLib::ParseStringsFile(TextOf(bytes), L"de-DE", L"en-US");
}
