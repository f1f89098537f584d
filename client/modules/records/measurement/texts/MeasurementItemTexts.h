#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qor {

class DataSet;

// What the measurement view, overview and mini write of a measurement's items: the chosen values
// of choice items, the value with its unit, the item's time and the terms handed to the time
// series.
namespace MeasurementItemTexts {

// The overview's value: TermValue, or for a choice item its chosen values (ChoiceValuesText),
// then a blank and the unit when the unit is more than blanks; empty when no value is chosen.
QString OverviewValue(const DataSet& item, DataSet& values);
// The mini's: TermValue, a blank and the unit as it stands when not empty; a choice item's chosen
// values without unit.
QString MiniValue(const DataSet& item, DataSet& values);
// "*" before the TermName of a deviating item.
QString MarkedTermName(const DataSet& item);
// The colour a deviating item is written in: the workspace's highlight text colour (red without
// a session).
QColor DeviationColor();
// The item's time of day is shown unless it is 00:00 in whole minutes.
bool ShowsTime(const QDateTime& itemDate);
// The short time when ShowsTime, else empty.
QString ShortTimeOf(const QDateTime& itemDate);

// The "FromMeas" parameter of the time series: each term id once, trimmed, as "<i>" + id +
// "</i>", in text order, each followed by CR LF; empty ids are left out.
QString FromMeasTerms(const QStringList& termIds);
// The command opening the time series overview on those terms; empty when there is none.
QString TimeSerieCommand(const QStringList& termIds);

} // namespace MeasurementItemTexts

} // namespace qor
