/*
 * Holds the fixed layouts of the access logs and turns field values into cell text.
 * AccessLogLayout gives, for a kind, the caption, the columns and the sort field; the frame builds
 * its grid from that and then passes each value with its column's text handler to
 * AccessLogCellText. Nothing here keeps state, so captions and titles are translated anew at every
 * call.
 */
#include "AccessLogKinds.h"
#include "DateUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace qor {

namespace {

// The context is named by hand because these are free functions without a QObject's tr(); the
// overview frame looks up its button captions under the same name.
QString Tr(const char* text)
{
    return QCoreApplication::translate("JournalAccessLog", text);
}

TAccessLogColumn Column(const char* field, const char* title, int width, TAccessLogText text = TAccessLogText::Plain)
{
    return {QString::fromLatin1(field), Tr(title), width, text};
}

} // namespace

// The sort field of a layout is also its first column, so the newest-first order can be read from
// the left edge of the grid.
TAccessLogLayout AccessLogLayout(TAccessLogKind kind)
{
    using enum TAccessLogText;
    switch (kind) {
    case TAccessLogKind::Access:
        return {Tr("Logs"),
                {Column("AccessDateTime", "Opened", 120), Column("CloseDateTime", "Closed", 120), Column("UserName", "User", 190),
                 Column("UnitName", "Unit", 190)},
                QStringLiteral("AccessDateTime")};
    case TAccessLogKind::Printouts:
        return {Tr("Printouts"),
                {Column("Created", "Date", 120), Column("ReportName", "ReportName", 90),
                 Column("ReportDefName", "ReportDefName", 120), Column("UserName", "User", 140), Column("UnitName", "Unit", 140)},
                QStringLiteral("Created")};
    case TAccessLogKind::Exported:
        return {Tr("Sent casebooks"),
                {Column("Exported", "Date", 120), Column("UnitName", "Sent from", 150), Column("ExportedByName", "Sent by", 150),
                 Column("ExportedTo", "Sent to", 120), Column("Comment", "Comment", 150)},
                QStringLiteral("Exported")};
    case TAccessLogKind::Imported:
        return {Tr("Recieved casebooks"),
                {Column("Imported", "Date", 120), Column("UnitName", "Received on", 150),
                 Column("ImportedByName", "Recieved by", 150), Column("ImportedFrom", "Recieved from", 220)},
                QStringLiteral("Imported")};
    case TAccessLogKind::Consent:
        return {Tr("Consent log"),
                {Column("Created", "Date", 120), Column("CreatedByName", "User", 120),
                 Column("PrivateAccessType", "Reason", 70, AccessType), Column("Description", "Description", 275)},
                QStringLiteral("Created")};
    case TAccessLogKind::UnitAccess:
        return {Tr("Unit access log"),
                {Column("Created", "Date", 120), Column("CreatedByName", "User", 120), Column("UnitName", "Unit", 120),
                 Column("Private", "Private", 50, PrivateFlag), Column("PrivateAccessType", "Reason", 70, AccessType),
                 Column("Description", "Description", 265)},
                QStringLiteral("Created")};
    // The unit's printouts are not limited to one patient, so this layout adds a Patient column
    // that the casebook's printouts do without.
    case TAccessLogKind::UnitPrintouts:
        return {Tr("Printouts"),
                {Column("Created", "Date", 120), Column("ReportName", "ReportName", 80),
                 Column("ReportDefName", "ReportDefName", 95), Column("PatientName", "Patient", 120),
                 Column("UserName", "User", 95), Column("UnitName", "Unit", 95)},
                QStringLiteral("Created")};
    }
    return {};
}

QString AccessLogCellText(TAccessLogText text, const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (text) {
    case TAccessLogText::AccessType:
        // The codes are compared with case: "C" gives Consent, while "c" falls through to the
        // empty text.
        if (value.toString() == QLatin1String("C"))
            return Tr("Consent");
        if (value.toString() == QLatin1String("E"))
            return Tr("Emergency");
        return {};
    case TAccessLogText::PrivateFlag:
        return value.toBool() ? Tr("Private") : QString();
    case TAccessLogText::Plain:
        break;
    }
    // Dates are recognised by the value's type and not by the column, so Plain serves both dates
    // and names.
    if (value.metaType().id() == QMetaType::QDateTime)
        return DateTimeToShortStr(value.toDateTime());
    return value.toString();
}

} // namespace qor
