/*
 * Turns an item's fields into the texts and colour its views show, and term ids into the command
 * that opens the time series. The item is read at its data set's current record, so the caller
 * must position it first. The values data set is consulted only when the item has no TermValue of
 * its own.
 */
#include "MeasurementItemTexts.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "MeasurementFacade.h"
#include "Measurement_Data.h"
#include "ModuleIds.h"
#include "OpenModuleCommand.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"

#include <QLocale>

#include <set>

namespace qor::MeasurementItemTexts {

namespace {

using namespace MeasurementFacade::Fields;

QString ValueOf(const DataSet& item, DataSet& values)
{
    const QString value = item.FieldByName(kTermValue).AsString();
    return value.isEmpty() ? ChoiceValuesText(item, values) : value;
}

} // namespace

QString OverviewValue(const DataSet& item, DataSet& values)
{
    const QString value = ValueOf(item, values);
    const QString unit = item.FieldByName(kUnit).AsString();
    // The condition covers both tests, so an empty value never gets a unit. The unit is only
    // trimmed for the test and is appended as it stands.
    return value.isEmpty() || unit.trimmed().isEmpty() ? value : value + u' ' + unit;
}

QString MiniValue(const DataSet& item, DataSet& values)
{
    const QString value = item.FieldByName(kTermValue).AsString();
    if (value.isEmpty())
        return ChoiceValuesText(item, values);
    // Unlike in OverviewValue, a unit of one blank counts: "72" becomes "72" and two blanks.
    const QString unit = item.FieldByName(kUnit).AsString();
    return unit.isEmpty() ? value : value + u' ' + unit;
}

QString MarkedTermName(const DataSet& item)
{
    const QString name = item.FieldByName(kTermName).AsString();
    return item.FieldByName(kDeviation).AsBoolean() ? u'*' + name : name;
}

QColor DeviationColor()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor() : QColor(Qt::red);
}

bool ShowsTime(const QDateTime& itemDate)
{
    const QTime time = itemDate.time();
    // Seconds are ignored: 00:00:30 counts as no time, 00:01 is shown.
    return time.hour() != 0 || time.minute() != 0;
}

QString ShortTimeOf(const QDateTime& itemDate)
{
    return ShowsTime(itemDate) ? TimeToShortStr(itemDate.time()) : QString();
}

QString FromMeasTerms(const QStringList& termIds)
{
    // The set both sorts and drops duplicates. Entries are compared as text with their tags, so 10
    // comes before 9.
    std::set<QString> sorted;
    for (const QString& id : termIds)
        if (!id.trimmed().isEmpty())
            sorted.insert(QStringLiteral("<i>") + id.trimmed() + QStringLiteral("</i>"));
    QString text;
    for (const QString& line : sorted)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString TimeSerieCommand(const QStringList& termIds)
{
    const QString terms = FromMeasTerms(termIds);
    if (terms.isEmpty())
        return {};
    // ModuleCommandText escapes the line breaks within the terms, writing each CR LF as ¤13¤10.
    return ModuleCommandText(TModuleID::miTimeSerie, TModuleCommand::mcOverView, TViewState::vsNone, -1,
                             {{QStringLiteral("FromMeas"), terms}});
}

} // namespace qor::MeasurementItemTexts
