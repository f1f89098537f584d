#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TermSchema.h"
#include "TestPartyContainer.h"
#include "Warning_Data.h"
#include "WarningServer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

namespace qor::test {

// A report the warning module ran: its name, whether directly, and the texts of its main
// dataset's Text field.
struct TWarningReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QStringList texts;
};

// The warning server itself with Anna at Norrby in the "Primary care" casebook of patient 4711
// on the client side: the session's frame data, the casebook party, the warning module on it,
// the commands it ran and scripted dialogs.
class WarningCasebookTest : public WarningWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return WarningWorld::Migrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        WarningWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        WarningWorld::SetUp();
        if (IsSkipped())
            return;
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, kPatient, m_primary});
        m_module = std::make_unique<TZVWarningData>(nullptr);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TWarningReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}};
            if (DataSet* rows = report.MainDataSet().data)
                for (rows->First(); !rows->Eof(); rows->Next())
                    printed.texts << rows->FieldByName(QStringLiteral("Text")).AsString();
            m_printed << printed;
            return m_printAnswer;
        });
    }

    void TearDown() override
    {
        m_module.reset();
        m_casebook.End();
        WarningWorld::TearDown();
    }

    CasebookPartySession m_casebook;
    FakeFrameDataServices& m_frameData = m_casebook.frameData;
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    std::unique_ptr<TZVWarningData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TWarningReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
