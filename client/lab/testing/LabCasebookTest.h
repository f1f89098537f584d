#pragma once

#include "AddressFacadeOperations.h"
#include "CasebookClientTest.h"
#include "AdminTermFacadeOperations.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FakeScanner.h"
#include "Lab_Data.h"
#include "LabWorld.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "frmNotatInfo.h"
#include "ZVReportManager.h"

#include <QCheckBox>
#include <QMap>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

namespace qor::test {

// The lab server itself with Anna at Norrby in Märta's "Primary care" casebook on the client
// side: the session's frame data, the casebook party, the lab module on it, the commands it ran
// and scripted dialogs.
class LabCasebookTest : public LabWorld {
protected:
    QList<Migration> Migrations() const override { return LabWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        LabWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        LabWorld::SetUp();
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
        StartSession();
        m_module = std::make_unique<TZVLabData>(nullptr);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    // Anna's session; it reads her unit when it starts.
    void StartSession()
    {
        LoginResult login;
        login.Ticket = m_anna;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        LabWorld::TearDown();
    }

    // Gives the frame's note strip that date and time as the user would, through its picker.
    static void ChangeStripDate(QWidget& frame, const QDateTime& date)
    {
        auto* strip = frame.findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
        strip->findChild<QToolButton*>(QStringLiteral("btnDate"))->click();
        strip->findChild<TZVDropDownMonthCalendar*>(QStringLiteral("edtDate"))->SetDate(date.date());
        strip->findChild<QCheckBox*>(QStringLiteral("cbUseTime"))->setChecked(true);
        strip->findChild<QTimeEdit*>(QStringLiteral("edtTime"))->setTime(date.time());
        strip->findChild<QPushButton*>(QStringLiteral("btnPickerOK"))->click();
    }

    // Reports the module runs from now on are recorded in m_printed instead of printed.
    void RecordReports()
    {
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordedReport(report, directPrint);
            return true;
        });
    }

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<TZVLabData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TPrintedReport> m_printed;
    // The result editor's image page asks for scanners; none of the machine's is probed.
    FakeScanner m_scanner;
};

} // namespace qor::test
