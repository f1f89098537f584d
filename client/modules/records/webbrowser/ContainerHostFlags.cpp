/*
 * Reads the host flags by searching the text for each flag, so their order does not matter. A
 * flag's value runs up to the next "-" and cannot contain one itself.
 */
#include "ContainerHostFlags.h"

#include <optional>

namespace qor {

namespace {

constexpr int kDefaultTimeOutSeconds = 15;

// The text after flag up to the next "-"; nothing when the flag is absent.
std::optional<QString> FlagValue(const QString& flags, const QString& flag)
{
    const qsizetype at = flags.indexOf(flag);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + flag.size();
    return flags.mid(start, flags.indexOf(u'-', start) - start);
}

} // namespace

TContainerParamRec ParseHostFlags(const QString& hostFlags)
{
    TContainerParamRec rec;
    if (hostFlags.isEmpty())
        return rec;
    // The added "-" ends a value at the end of the text. "-B-H2Editor-W30" hides the tool bar,
    // waits for the title "Editor" and gives 30 seconds.
    const QString flags = hostFlags + u'-';
    rec.hideToolBar = flags.contains(QStringLiteral("-B"));
    if (const std::optional<QString> title = FlagValue(flags, QStringLiteral("-H2"))) {
        rec.startMode = TContainerStartMode::TitledWindow;
        // "-H2" wins when "-H3" is given too.
        rec.windowTitle = *title;
    } else if (flags.contains(QStringLiteral("-H3"))) {
        rec.startMode = TContainerStartMode::SecondWindow;
    }
    bool isNumber = false;
    const int seconds = FlagValue(flags, QStringLiteral("-W")).value_or(QString()).toInt(&isNumber);
    rec.timeOutSeconds = isNumber ? seconds : kDefaultTimeOutSeconds;
    rec.useHook = !flags.contains(QStringLiteral("-NCH"));
    return rec;
}

} // namespace qor
