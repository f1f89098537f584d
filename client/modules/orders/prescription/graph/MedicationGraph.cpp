/*
 * Turns a patient's medication rows into bars, months and pixel places for a time line, without
 * drawing anything. Build walks the rows twice: first to collect the names and the period, then,
 * once the axis is laid, to make one bar per row with its kind, end and hint. The place methods
 * then turn days into pixels for a zoom, all counting from the axis start with the same margin of
 * four days. They rely on the dates left by the last Build, so HasAxis tells whether there is a
 * period to measure.
 */
#include "MedicationGraph.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "PrescSVFacade.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

// TMedicationGraph is no QObject and has no tr() of its own, so the translation context is named
// here. The captions in the rules are plain text and are translated when a hint is made.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmPrescriptionGraphView", text);
}

// A null field becomes an invalid date, which the callers test with isValid().
QDate DateOf(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QDate() : value.AsDateTime().date();
}

QString DateText(const QDate& date)
{
    return DateToShortStr(date);
}

// The start of a row: its StartDate, else its DataDate.
QDate StartOf(const DataSet& row)
{
    const QDate start = DateOf(row, kStartDate);
    return start.isValid() ? start : DateOf(row, kDataDate);
}

bool IsExpired(TGraphBarKind kind)
{
    return kind == TGraphBarKind::ExpiredContinuous || kind == TGraphBarKind::ExpiredTemporary ||
           kind == TGraphBarKind::ExpiredWhenNecessary;
}

} // namespace

QString TMedicationGraph::StrengthText(const DataSet& row) const
{
    const QString strength = row.FieldByName(kStrength).AsString();
    // A Strength that is filled in is returned as stored, untrimmed. With a blank one, a
    // StrengthNum of 0.5 and the unit mg give "0.5 mg", with the decimal sign of the locale.
    if (!strength.trimmed().isEmpty() || !m_rules.strengthFromNumber)
        return strength;
    return QLocale().toString(row.FieldByName(kStrengthNum).AsFloat(), 'g', QLocale::FloatingPointShortest) + u' ' +
           row.FieldByName(kStrengthUnit).AsString();
}

// "<name>, <form>, <strength>\n<dosage>, From <start> <how it ends>".
QString TMedicationGraph::HintOf(const DataSet& row, TGraphBarKind kind) const
{
    // Reads StartDate alone, without the fallback of StartOf. A row that has only a DataDate
    // therefore gets a bar from that date, while its hint says "not stated".
    const QDate start = DateOf(row, kStartDate);
    QString text = row.FieldByName(kName).AsString() + QStringLiteral(", ") + row.FieldByName(kForm).AsString() +
                   QStringLiteral(", ") + StrengthText(row) + u'\n' + row.FieldByName(m_rules.dosageField).AsString() +
                   QStringLiteral(", ") + Tr(m_rules.fromCaption) + u' ' +
                   (start.isValid() ? DateText(start) : Tr("not stated")) + u' ';
    const auto dated = [&row](const char* caption, const QString& field) {
        return Tr(caption) + u' ' + DateText(DateOf(row, field));
    };
    // The order follows AddBar: a cancellation goes before a changed dose, and both go before the
    // planned end, so the hint names the date at which an expired bar stops.
    if (IsExpired(kind) && !row.FieldByName(kCanceledDate).IsNull())
        return text + dated("discontinued", kCanceledDate);
    if (IsExpired(kind) && !row.FieldByName(kDoseChangedDate).IsNull())
        return text + dated("dosage changed", kDoseChangedDate);
    if (!row.FieldByName(kEndDate).IsNull())
        return text + dated("to", kEndDate);
    return text;
}

// The setting numbers do not follow the enum values: CurrentWhenNecessary is 4 in the enum but
// uses setting 2. Casting the enum instead of asking here would mix up the colours.
int GraphColorSetting(TGraphBarKind kind)
{
    switch (kind) {
    case TGraphBarKind::CurrentContinuous:
        return 1;
    case TGraphBarKind::CurrentWhenNecessary:
        return 2;
    case TGraphBarKind::CurrentTemporary:
        return 3;
    case TGraphBarKind::ExpiredContinuous:
        return 4;
    case TGraphBarKind::ExpiredWhenNecessary:
        return 5;
    case TGraphBarKind::ExpiredTemporary:
        return 6;
    }
    return 1;
}

void TMedicationGraph::Build(DataSet& medications, const QDate& today)
{
    m_today = today;
    m_bars.clear();
    m_months.clear();
    // Names met for the first time are added in alphabetical order. On a later Build new names go
    // below the known ones, so existing rows keep their places.
    medications.SetSort(QStringLiteral("Name ASC"));
    // Starting from today keeps today on the axis even when all medications begin later.
    QDate first = today;
    QDate latestEnd;
    bool runsToToday = false;
    for (medications.First(); !medications.Eof(); medications.Next()) {
        first = qMin(first, StartOf(medications));
        const QDate end = DateOf(medications, kEndDate);
        // One row that is open or ends today or later is enough. If this stays false, every row
        // has an end date, so latestEnd is valid where it is used below.
        runsToToday = runsToToday || !end.isValid() || end >= today;
        if (end.isValid() && (!latestEnd.isValid() || end > latestEnd))
            latestEnd = end;
        const QString name = medications.FieldByName(kName).AsString();
        if (!m_names.contains(name))
            m_names << name;
    }
    // The bars and months are already cleared, so HasAxis() is now false. The axis dates are left
    // as they were and must not be used.
    if (medications.IsEmpty())
        return;
    // With 31 open days and a medication still running on 10 March, the chart's open end is 10
    // April.
    const QDate openEnd = (runsToToday ? today : latestEnd).addDays(m_rules.openEndDays);
    BuildAxis(first, openEnd);
    // A second pass is needed because the open end, at which bars are cut, depends on all the
    // rows.
    for (medications.First(); !medications.Eof(); medications.Next())
        AddBar(medications, openEnd);
}

void TMedicationGraph::BuildAxis(const QDate& first, const QDate& openEnd)
{
    m_axisStart = QDate(first.year(), first.month(), 1);
    m_axisEnd = m_rules.wholeMonths ? QDate(openEnd.year(), openEnd.month(), openEnd.daysInMonth()) : openEnd;
    // For a first start on 15 November 2023 and an open end on 10 April 2024, whole months give 12
    // + 4 - 11 + 1 = 6. The other way counts 161 days from 1 November, about 5.3 mean months, and
    // also rounds up to 6.
    const int count = m_rules.wholeMonths ? (openEnd.year() - first.year()) * 12 + openEnd.month() - first.month() + 1
                                          : int(std::ceil(MeanMonths(double(m_axisStart.daysTo(openEnd)))));
    // The same four days of margin as in BarLeft, so a bar starting on the first of a month begins
    // on that month's line.
    int x = 4;
    for (int index = 0; index < count; ++index) {
        const QDate month = m_axisStart.addMonths(index);
        const int days = month.daysInMonth();
        const bool yearHeading = month.month() == 1 || month.month() == 7;
        m_months.append({month, days, x, yearHeading});
        x += days;
    }
}

void TMedicationGraph::AddBar(const DataSet& row, const QDate& openEnd)
{
    TGraphBar bar;
    // Build has already added every name, so indexOf finds the row.
    bar.row = int(m_names.indexOf(row.FieldByName(kName).AsString()));
    bar.start = StartOf(row);
    const QDate end = DateOf(row, kEndDate);
    const QDate canceled = DateOf(row, kCanceledDate);
    const QDate doseChanged = DateOf(row, kDoseChangedDate);
    const bool whenNecessary = !m_rules.whenNecessaryField.isEmpty() && row.FieldByName(m_rules.whenNecessaryField).AsBoolean();
    const bool runsToday = !end.isValid() || end > m_today || (m_rules.currentOnItsEndDate && end == m_today);
    // A cancellation or a changed dose ends the row whatever its EndDate says.
    const bool current = !canceled.isValid() && !doseChanged.isValid() && runsToday;
    if (current) {
        // "When necessary" goes before the end date: such a row keeps that kind whether or not it
        // has an end.
        bar.kind = whenNecessary    ? TGraphBarKind::CurrentWhenNecessary
                   : !end.isValid() ? TGraphBarKind::CurrentContinuous
                                    : TGraphBarKind::CurrentTemporary;
        // An end on 1 June with an open end on 10 April is cut to 10 April and gets the arrow. A
        // row without an end does too.
        bar.end = end.isValid() ? qMin(end, openEnd) : openEnd;
        bar.arrow = !end.isValid() || end > openEnd;
    } else {
        bar.kind = whenNecessary    ? TGraphBarKind::ExpiredWhenNecessary
                   : !end.isValid() ? TGraphBarKind::ExpiredContinuous
                                    : TGraphBarKind::ExpiredTemporary;
        bar.end = canceled.isValid()               ? canceled
                  : doseChanged.isValid()          ? doseChanged
                  : end.isValid() && end < openEnd ? end
                                                   : openEnd;
    }
    bar.hint = HintOf(row, bar.kind);
    m_bars.append(bar);
}

int TMedicationGraph::ChartWidth(int zoom) const
{
    // An axis from 1 November 2023 to 30 April 2024 spans 181 days. At zoom 2 that gives 2 * 185 +
    // 4 = 374 pixels, just enough for the last month line at 372.
    return zoom * (int(m_axisStart.daysTo(m_axisEnd)) + 4) + 4;
}

int TMedicationGraph::ChartHeight() const
{
    // Three names give 18 * 2 + 8 + 17 = 61 pixels. Without names the height is that of one row,
    // 25.
    return RowTop(qMax(0, int(m_names.size()) - 1)) + 17;
}

int TMedicationGraph::BarLeft(const TGraphBar& bar, int zoom) const
{
    return zoom * (int(m_axisStart.daysTo(bar.start)) + 4);
}

int TMedicationGraph::BarWidth(const TGraphBar& bar, int zoom) const
{
    // The extra three pixels keep a bar visible when it starts and ends on the same day.
    return zoom * int(bar.start.daysTo(bar.end)) + 3;
}

int TMedicationGraph::TodayX(int zoom) const
{
    // Five days instead of the margin of four, so the line stands at the right edge of today's
    // column.
    return zoom * (int(m_axisStart.daysTo(m_today)) + 5);
}

} // namespace qor
