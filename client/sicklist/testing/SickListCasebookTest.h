#pragma once

#include "CasebookPartySession.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "SickList_Data.h"
#include "SickListWorld.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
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
class SickListCasebookTest : public SickListWorld {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SickListWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        SickListWorld::SetUp();
        if (IsSkipped())
            return;
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_module = std::make_unique<TZVSickListData>(nullptr);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        m_module.reset();
        m_casebook.End();
        SickListWorld::TearDown();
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

    CasebookPartySession m_casebook;
    FakeFrameDataServices& m_frameData = m_casebook.frameData;
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    std::unique_ptr<TZVSickListData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TSickListPrintedReport> m_printed;
};

} // namespace qor::test
