#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

// The logs the access-log view shows: the six of a casebook and the unit's printouts ("My work").
enum class TAccessLogKind {
    Access,
    Printouts,
    Exported,
    Imported,
    Consent,
    UnitAccess,
    UnitPrintouts,
};

// How a column shows its field's value.
enum class TAccessLogText {
    Plain,
    AccessType,  // "C" Consent, "E" Emergency, anything else nothing
    PrivateFlag, // true "Private", anything else nothing
};

struct TAccessLogColumn {
    QString field;
    QString title;
    int width = 0;
    TAccessLogText text = TAccessLogText::Plain;
};

// One kind's frame caption, its columns in order and the field its records are sorted by,
// newest first.
struct TAccessLogLayout {
    QString caption;
    QList<TAccessLogColumn> columns;
    QString sortField;
};

TAccessLogLayout AccessLogLayout(TAccessLogKind kind);

// The cell text of a value under the column's text handler; a null value shows nothing.
QString AccessLogCellText(TAccessLogText text, const QVariant& value);

} // namespace qor
