#pragma once

#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetClientWorld.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "ZVReportManager.h"

#include <QMap>

#include <memory>

namespace qor::test {

// A report a module ran: its name, whether directly, and its datasets' rows by dataset name, each
// row its fields' texts by field name.
struct TPrintedReport {
    using Rows = QList<QMap<QString, QString>>;
    QString name;
    bool directPrint = false;
    QString mainName;
    Rows mainRows;
    QMap<QString, Rows> extraRows; // the related dataset too
};

inline TPrintedReport::Rows RowsOf(DataSet& data)
{
    TPrintedReport::Rows rows;
    for (data.First(); !data.Eof(); data.Next()) {
        QMap<QString, QString> row;
        for (const Field* field : data.Fields())
            row.insert(field->FieldName(), field->AsString());
        rows << row;
    }
    return rows;
}

// What the report manager was given to print.
inline TPrintedReport RecordedReport(const TZVReportManager& report, bool directPrint)
{
    TPrintedReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}, {}};
    if (report.MainDataSet().data)
        printed.mainRows = RowsOf(*report.MainDataSet().data);
    if (const TZVReportManager::NamedDataSet& related = report.RelatedDataSet(); related.data)
        printed.extraRows.insert(related.name, RowsOf(*related.data));
    for (const TZVReportManager::NamedDataSet& extra : report.XDatasets())
        printed.extraRows.insert(extra.name, RowsOf(*extra.data));
    return printed;
}

// A module's server world (a CasebookWorld) with Anna at Norrby in a "Primary care" casebook on
// the client side (ModuleCasebookTest), the reports the module printed (when the module takes a
// report runner) answered with m_printAnswer. The world adds the patients, the frame set and the
// term facade.
template <typename World, typename Module>
class TCasebookClientTest : public TModuleCasebookTest<TFrameSetClientWorld<World>, Module> {
protected:
    QList<Migration> ClientTables() const override { return PatientMigrations(); }

    // The patient of the casebook.
    virtual int CasebookPatientID() const = 0;

    void SetUp() override
    {
        World::SetUp();
        if (this->IsSkipped())
            return;
        this->OpenCasebook(CasebookPatientID(), this->m_primary);
        if constexpr (requires(Module & module) { module.SetReportRunner({}); })
            this->m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
                m_printed << RecordedReport(report, directPrint);
                return m_printAnswer;
            });
    }

    QList<TPrintedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
