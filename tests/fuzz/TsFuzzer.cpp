#include "Fuzz.h"

#include "translation/TsFile.h"

void Fuzz(std::string_view bytes)
{
    TeskLib::ParseTsFile(TextOf(bytes), L"de-DE", L"module");
}
