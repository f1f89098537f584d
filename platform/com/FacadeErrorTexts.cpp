#include "FacadeErrorTexts.h"

#include <QMap>

#include <iterator>
#include <mutex>

namespace qor {

const FacadeErrorText kFacadeErrorTexts[] = {
    {kSessionExpiredCode, "Session ticket has expired"},
    {kSessionNotFoundCode, "Session not found"},
};
const int kFacadeErrorTextCount = int(std::size(kFacadeErrorTexts));

namespace {

// The texts of the codes known so far: the platform's own from the start, the areas add theirs
// before main, lookups come from any thread.
struct ErrorTextRegister {
    ErrorTextRegister()
    {
        for (const FacadeErrorText& text : std::span(kFacadeErrorTexts, kFacadeErrorTextCount))
            textOfCode.insert(text.code, text.text);
    }

    std::mutex mutex;
    QMap<int, const char*> textOfCode;
};

ErrorTextRegister& ErrorTexts()
{
    static ErrorTextRegister known;
    return known;
}

} // namespace

void AddFacadeErrorTexts(std::span<const FacadeErrorText> texts)
{
    ErrorTextRegister& known = ErrorTexts();
    const std::lock_guard lock(known.mutex);
    for (const FacadeErrorText& text : texts) {
        if (known.textOfCode.contains(text.code))
            throw Exception(QStringLiteral("Server code %1 is given a text twice").arg(text.code));
    }
    for (const FacadeErrorText& text : texts)
        known.textOfCode.insert(text.code, text.text);
}

QList<FacadeErrorText> FacadeErrorTexts()
{
    ErrorTextRegister& known = ErrorTexts();
    const std::lock_guard lock(known.mutex);
    QList<FacadeErrorText> texts;
    for (auto it = known.textOfCode.cbegin(); it != known.textOfCode.cend(); ++it)
        texts.append({it.key(), it.value()});
    return texts;
}

QString FacadeErrorMessage(int code)
{
    ErrorTextRegister& known = ErrorTexts();
    const std::lock_guard lock(known.mutex);
    if (const char* text = known.textOfCode.value(code))
        return QString::fromUtf8(text);
    return QStringLiteral("Server error %1").arg(code);
}

} // namespace qor
