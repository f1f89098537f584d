// A version 3 library for the loader's tests that fails where a library can: no form, a GUID
// that is none, form information without "GUID", errors raised while its parameters and its
// record's name are read, and an empty extra record file.

#include "ReportPluginAbi.h"

#include <QFile>

#include <stdexcept>

#define QOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

QorBool Answer(const char16_t* text, char16_t* buffer, std::int32_t* size)
{
    const std::u16string value(text);
    if (std::int32_t(value.size()) + 1 > *size) {
        *size = std::int32_t(value.size()) + 1;
        return 0;
    }
    std::copy(value.c_str(), value.c_str() + value.size() + 1, buffer);
    return 1;
}

} // namespace

QOR_EXPORT void Version(std::int32_t* major, std::int32_t* minor)
{
    *major = 3;
    *minor = 0;
}

QOR_EXPORT QWidget* GetWinHandle_3(QWidget*, QWidget*, std::int32_t)
{
    return nullptr;
}

QOR_EXPORT QorBool GetGUID_3(std::int32_t, char16_t* buffer, std::int32_t* size)
{
    return Answer(u"not a GUID", buffer, size);
}

QOR_EXPORT QorBool GetFormInfo_3(std::int32_t, char16_t* buffer, std::int32_t* size)
{
    return Answer(u"Name=Faulty", buffer, size);
}

QOR_EXPORT QorBool GetParamList_3(std::int32_t, const char16_t*, char16_t*, std::int32_t*)
{
    throw std::runtime_error("no parameters");
}

QOR_EXPORT QorBool GetRecord_3(std::int32_t, char16_t*, std::int32_t*)
{
    throw std::runtime_error("no record");
}

QOR_EXPORT QorBool GetXRecord_3(std::int32_t, const char16_t*, const char16_t*)
{
    return 1;
}
