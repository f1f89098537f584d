#pragma once

#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "SickListWorld.h"
#include "SickList_Data.h"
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
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.serverName = kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(m_marta);
        m_party.SetJournalTypeID(m_primary);
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
        LoginResult login;
        login.Ticket = m_anna;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_module = std::make_unique<TZVSickListData>(nullptr);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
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

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<TZVSickListData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TSickListPrintedReport> m_printed;
};

} // namespace qor::test
