#include "CommunicationVocabulary.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <array>

namespace qor {

namespace {

// Known kinds; the importable ones first.
const QStringList kKnownTypes = {
    QStringLiteral("QorLabResult"),
    QStringLiteral("QorDocument"),
    QStringLiteral("QorRadiologyResult"),
    QStringLiteral("QorGeneralReferral"),
    QStringLiteral("QorGeneralReferralAnswer"),
    QStringLiteral("QorAddress"),
    QStringLiteral("QorCasebook"),
    QStringLiteral("QorReceipt"),
    QStringLiteral("QorWebPlanner"),
    QStringLiteral("QorAuthentTicket"),
};
constexpr qsizetype kImportableCount = 7;

struct LogCode {
    const char* code;
    const char* text;
};

constexpr std::array kLogCodes = {
    LogCode{"PASE", QT_TRANSLATE_NOOP("Communication", "Patient selected: ")},
    LogCode{"CLSE", QT_TRANSLATE_NOOP("Communication", "Care provider selected: ")},
    LogCode{"CBSE", QT_TRANSLATE_NOOP("Communication", "Casebook selected: ")},
    LogCode{"DRID", QT_TRANSLATE_NOOP("Communication", "Datarow created:")},
    LogCode{"Comm", QT_TRANSLATE_NOOP("Communication", "Comment:")},
    LogCode{"Read", QT_TRANSLATE_NOOP("Communication", "Read")},
    LogCode{"Stat", QT_TRANSLATE_NOOP("Communication", "Status changed:")},
    LogCode{"PERR", QT_TRANSLATE_NOOP("Communication", "Auto process error:")},
    LogCode{"AUTO", QT_TRANSLATE_NOOP("Communication", "Auto processed:")},
    LogCode{"CLDR", QT_TRANSLATE_NOOP("Communication", "Care provider from datarow:")},
    LogCode{"XERR", QT_TRANSLATE_NOOP("Communication", "Invalide XML:")},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("Communication", text);
}

QString CodeText(const QString& code)
{
    for (const LogCode& entry : kLogCodes)
        if (code == QLatin1String(entry.code))
            return Translated(entry.text);
    return u'[' + code + QStringLiteral("]:");
}

} // namespace

bool IsKnownMessageType(const QString& type)
{
    return kKnownTypes.contains(type);
}

bool IsImportableMessageType(const QString& type)
{
    const qsizetype index = kKnownTypes.indexOf(type);
    return index >= 0 && index < kImportableCount;
}

QString MessageStatusText(const QString& status)
{
    if (status == QLatin1String("U"))
        return QObject::tr("Unprocessed");
    if (status == QLatin1String("P"))
        return QObject::tr("Imported");
    if (status == QLatin1String("R"))
        return QObject::tr("Rejected");
    return QString();
}

QString LogStatusWord(QChar status)
{
    switch (status.unicode()) {
    case u'P':
        return QObject::tr("Processed");
    case u'U':
        return QObject::tr("Unprocessed");
    case u'R':
        return QObject::tr("Rejected");
    default:
        return QString();
    }
}

QString LogCodeText(const QString& code, const QString& comment)
{
    QString text = comment;
    for (const auto& [prefix, label] : {std::pair{"New value: ", QT_TR_NOOP("New:")}, {"Old value: ", QT_TR_NOOP("Old:")}})
        for (const QChar status : {u'P', u'U', u'R'})
            text.replace(QLatin1String(prefix) + status, QObject::tr(label) + u' ' + LogStatusWord(status) + u',');
    if (text.endsWith(u','))
        text.chop(1);
    text.replace(u'\r', u' ');
    text.remove(u'\n');
    return CodeText(code) + u' ' + text;
}

QString DeliveryStateText(const TDeliveryFacts& facts)
{
    if (facts.canceled)
        return QObject::tr("Canceled");
    if (!facts.acknowledged)
        return QObject::tr("Not sent");
    if (!facts.receiptCame && facts.receiptWanted)
        return QObject::tr("Waiting for receipt");
    if (facts.receiptError)
        return QObject::tr("Error");
    return QObject::tr("Sent");
}

} // namespace qor
