#include "FacadeErrorTexts.h"

#include <QMap>

#include <mutex>

namespace qor {

namespace {

const char kPlatformSource[] = "the platform";
constexpr FacadeErrorText kPlatformTexts[] = {
    {kSessionExpiredCode, "Session ticket has expired"},
    {kSessionNotFoundCode, "Session not found"},
};

struct KnownText {
    const char* text;
    const char* source;
};

// The texts of the codes known so far, each with the source that gave it: the platform's own
// from the start, the areas add theirs before main, lookups come from any thread.
struct ErrorTextRegister {
    ErrorTextRegister()
    {
        for (const FacadeErrorText& text : kPlatformTexts)
            textOfCode.insert(text.code, {text.text, kPlatformSource});
    }

    std::mutex mutex;
    QMap<int, KnownText> textOfCode;
};

ErrorTextRegister& ErrorTexts()
{
    static ErrorTextRegister known;
    return known;
}

} // namespace

void AddFacadeErrorTexts(const char* source, std::span<const FacadeErrorText> texts)
{
    ErrorTextRegister& known = ErrorTexts();
    const std::lock_guard lock(known.mutex);
    QMap<int, const char*> added;
    for (const FacadeErrorText& text : texts) {
        const char* earlier = added.contains(text.code) ? source : nullptr;
        if (const auto found = known.textOfCode.constFind(text.code); found != known.textOfCode.cend())
            earlier = found->source;
        if (earlier)
            throw Exception(QStringLiteral("Server code %1 is given a text in %2 and in %3")
                                .arg(text.code)
                                .arg(QString::fromUtf8(earlier), QString::fromUtf8(source)));
        added.insert(text.code, text.text);
    }
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        known.textOfCode.insert(it.key(), {it.value(), source});
}

QList<FacadeErrorText> FacadeErrorTexts()
{
    ErrorTextRegister& known = ErrorTexts();
    const std::lock_guard lock(known.mutex);
    QList<FacadeErrorText> texts;
    for (auto it = known.textOfCode.cbegin(); it != known.textOfCode.cend(); ++it)
        texts.append({it.key(), it->text});
    return texts;
}

QString FacadeErrorMessage(int code)
{
    ErrorTextRegister& known = ErrorTexts();
    const std::lock_guard lock(known.mutex);
    if (const auto found = known.textOfCode.constFind(code); found != known.textOfCode.cend())
        return QString::fromUtf8(found->text);
    return QStringLiteral("Server error %1").arg(code);
}

} // namespace qor
