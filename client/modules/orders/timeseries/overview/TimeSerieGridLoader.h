#pragma once

#include "FacadeSession.h"
#include "TimeSerieGridData.h"

#include <QDate>

namespace qor {

class DataSet;

// The template ids of the ad-hoc rows of "FromLab" and "FromMeas".
inline constexpr int kAdHocLabGroupId = -200;
inline constexpr int kAdHocMeasurementGroupId = -300;

// What the grid shows: the patient's casebook, the date window and the ad-hoc texts
// ("<a>Hb</a>..." analyses, "<i>12</i>..." measurement term ids).
struct TTimeSerieQuery {
    int patientId = 0;
    int journalTypeId = 0;
    QDate from; // null: every date
    QDate to;
    QString fromLab;
    QString fromMeas;
};

// A checked template of the check list: its id and the caption of its header row.
struct TCheckedTemplate {
    int groupId = 0;
    QString caption;
};

// Reads the values of the checked templates through the time series facade and builds the grid's
// records in check-list order: per template with rows its header, then each row with its values.
// A server template's row without values is left out; ad-hoc and "All Analyses" rows stay.
// XmlError for an ad-hoc text that is not well-formed; facade errors pass.
TTimeSerieGridData LoadTimeSerieGrid(const FacadeSession& session, const TTimeSerieQuery& query,
                                     const QList<TCheckedTemplate>& checked, DataSet& rowSources);

} // namespace qor
