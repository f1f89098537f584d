#pragma once

#include "FrameSetFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "SickList_Data.h"
#include "SickListWorld.h"
#include "ZVReportManager.h"

#include <QMap>

namespace qor::test {

// A report the sick-leave module ran: its name, whether directly, its main dataset's name and
// rows, each row its fields' texts by field name.
struct TSickListPrintedReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QList<QMap<QString, QString>> mainRows;
};

// The sick-leave server itself with Anna at Norrby in Märta's "Primary care" casebook on the
// client side: the session's frame data, the casebook party, the module on it, the commands it
// ran and scripted dialogs.
class SickListCasebookTest : public TModuleCasebookTest<SickListWorld, TZVSickListData> {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SickListWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(m_marta, m_primary);
    }

    // Reports the module runs from now on are recorded in m_printed instead of printed.
    void RecordReports()
    {
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TSickListPrintedReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}};
            if (DataSet* data = report.MainDataSet().data) {
                for (data->First(); !data->Eof(); data->Next()) {
                    QMap<QString, QString> row;
                    for (const Field* field : data->Fields())
                        row.insert(field->FieldName(), field->AsString());
                    printed.mainRows << row;
                }
            }
            m_printed << printed;
            return true;
        });
    }

    QList<TSickListPrintedReport> m_printed;
};

} // namespace qor::test
