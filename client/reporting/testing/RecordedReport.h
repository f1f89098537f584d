#pragma once

#include "DataSet.h"
#include "DataSetField.h"
#include "ZVReportManager.h"

#include <QList>
#include <QMap>

namespace qor::test {

// A report as a module handed it to its runner: the report item, whether directly, the main
// dataset's name and rows (field texts by name).
struct TRecordedReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QList<QMap<QString, QString>> rows;
};

inline TRecordedReport RecordReport(TZVReportManager& report, bool directPrint)
{
    TRecordedReport recorded{report.ReportName, directPrint, report.MainDataSet().name, {}};
    if (DataSet* data = report.MainDataSet().data) {
        for (data->First(); !data->Eof(); data->Next()) {
            QMap<QString, QString> row;
            for (const Field* field : data->Fields())
                row.insert(field->FieldName(), field->AsString());
            recorded.rows << row;
        }
    }
    return recorded;
}

} // namespace qor::test
