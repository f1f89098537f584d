#pragma once

#include "TimeSerieFacade.h"

namespace qor {

class CallContext;

// The values of a patient's time series, from every casebook type the caller's unit may read;
// private rows only for their own unit: the lines of the lab results (dated by their sample), the
// growth rows' measures and the casebook notes' keyword values. Templates take no measurements,
// so that set of the series comes back empty in its layout.
namespace TimeSerieValues {

// 550 for a template list that is not ",id,id,"; 15 unless the caller's unit may read the casebook type.
TimeSerieFacade::SeriesValues Series(CallContext& context, int patientId, int journalTypeId, const QString& groupIds,
                                     const QDate& from, const QDate& to);
// Every lab value of the patient, or those of the analyses named; 551 for an analysis list that
// is not a run of <a> elements.
FacadeDataSet Lab(CallContext& context, int patientId, int journalTypeId, const QDate& from, const QDate& to,
                  const QString& analyses);
// The measured values of the terms in the patient's measurements, each with its term id as
// RowId; 551 for a term list that is not a run of <i> elements holding numbers.
FacadeDataSet Measurements(CallContext& context, int patientId, int journalTypeId, const QDate& from, const QDate& to,
                           const QString& terms);

// The ids of ",12,-100,"; nullopt when the text is not of that form.
std::optional<QList<int>> ParseGroupIds(const QString& text);
// The texts of the elements of a run such as "<a>Hb</a><a>CRP</a>"; nullopt when it is not one
// (another element name, nested elements, text between the elements).
std::optional<QStringList> ParseElementRun(const QString& text, const QString& elementName);

} // namespace TimeSerieValues

} // namespace qor
