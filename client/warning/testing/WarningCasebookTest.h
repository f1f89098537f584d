#pragma once

#include "AdminTermFacadeOperations.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TermSchema.h"
#include "TestPartyContainer.h"
#include "WarningServer.h"
#include "Warning_Data.h"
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
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.serverName = kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(kPatient);
        m_party.SetJournalTypeID(m_primary);
        m_party.CareLiable().SetID(m_annaUserId);
        m_party.CareLiable().SetDataID(m_annaDataId);
        LoginResult login;
        login.Ticket = m_anna;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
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
        m_session.EndSession();
        WarningWorld::TearDown();
    }

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<TZVWarningData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TWarningReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
