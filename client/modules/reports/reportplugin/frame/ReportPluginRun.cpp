/*
 * Checks and splits the small text formats that the report frame gets from plug-in libraries and
 * commands; the functions keep no state.
 */
#include "ReportPluginRun.h"

namespace qor {

bool ParamsComplete(const QString& text)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return std::none_of(lines.begin(), lines.end(), [](const QString& line) {
        // "To=" has its sign at index 2 of 3 characters and fails, as does a line without a sign.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        return equals < 0 || equals == line.size() - 1;
    });
}

int HiddenButtonsOf(const QString& buttonState)
{
    const QString state = buttonState.toLower();
    int hidden = 0;
    if (state.contains(QLatin1String("runhide")))
        hidden = kHideRun;
    if (state.contains(QLatin1String("layouthide")))
        hidden = kHideLayout;
    if (state.contains(QLatin1String("hideall")))
        hidden = kHideRun | kHideLayout;
    return hidden;
}

QStringList RecordSetNames(const QString& list)
{
    return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace qor
