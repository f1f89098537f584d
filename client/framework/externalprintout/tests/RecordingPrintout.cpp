// A printout library for the tests: writes the eight texts it is called with, one a line ("<null>"
// for a null pointer), into the file the environment variable QOR_RECORDED_PRINTOUT names, and
// returns 1, or the number QOR_RECORDED_PRINTOUT_RESULT holds. Built a second time with
// QOR_EXPORT_NAME Start: a library without the "Run" export.

#include "ExternalPrintoutAbi.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef QOR_EXPORT_NAME
#define QOR_EXPORT_NAME Run
#endif

namespace {

std::string Utf8(const char16_t* text)
{
    if (!text)
        return "<null>";
    std::string bytes;
    for (; *text; ++text) // the tests pass ASCII only
        bytes += static_cast<char>(*text);
    return bytes;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t QOR_EXPORT_NAME(const char16_t* pupilIds, const char16_t* ticket,
                                                                               const char16_t* server, const char16_t* casebook,
                                                                               const char16_t* unit, const char16_t* title,
                                                                               const char16_t* sections, const char16_t* comment)
{
    const char* fileName = std::getenv("QOR_RECORDED_PRINTOUT");
    if (!fileName)
        return 0;
    std::FILE* file = std::fopen(fileName, "w");
    if (!file)
        return 0;
    for (const char16_t* text : {pupilIds, ticket, server, casebook, unit, title, sections, comment})
        std::fprintf(file, "%s\n", Utf8(text).c_str());
    std::fclose(file);
    const char* result = std::getenv("QOR_RECORDED_PRINTOUT_RESULT");
    return result ? std::atoi(result) : 1;
}
