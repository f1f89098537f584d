#pragma once

#include "CasebookWorld.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "SickListFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QMap>

#include <memory>

namespace qor::test {

// The certificate rows on the data-row engine, with stand-ins for the receiver addresses and the
// sent messages that a test sets.
class SickListServer : public EmbeddedFacadeTest {
protected:
    struct StandIns {
        QStringList receivers;          // names of the addresses taking certificates
        QMap<int, QList<int>> sent;     // versions sent, by DataRowID
    };

    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() +
               m_engine.TableMigrations() + ReportMigrations() + ClassAdminMigrations() + FrameSetMigrations();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        m_engine.Register(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
        const std::shared_ptr<StandIns> standIns = m_standIns;
        dispatcher.Register(SickListFacade::GetReceiverAddresses, [standIns](CallContext&, const QString&) {
            auto rows = std::make_unique<DataSet>();
            for (const FieldDef& def : SickListFacade::ReceiverAddressFields())
                rows->AddFieldDef(def);
            for (int i = 0; i < standIns->receivers.size(); ++i) {
                rows->Append();
                rows->FieldByName(SickListFacade::Fields::kAddressID).SetAsInteger(i + 1);
                rows->FieldByName(SickListFacade::Fields::kName).SetAsString(standIns->receivers[i]);
                rows->Post();
            }
            return rows;
        });
        dispatcher.Register(SickListFacade::GetSentMessages, [standIns](CallContext&, int dataRowId) {
            auto rows = std::make_unique<DataSet>();
            for (const FieldDef& def : SickListFacade::SentMessageFields())
                rows->AddFieldDef(def);
            for (int version : standIns->sent.value(dataRowId)) {
                rows->Append();
                rows->FieldByName(SickListFacade::Fields::kVersion).SetAsInteger(version);
                rows->Post();
            }
            return rows;
        });
    }

    DataRowEngine m_engine{SickListFacade::SickListModule()};
    std::shared_ptr<StandIns> m_standIns = std::make_shared<StandIns>();
};

// Anna at Norrby in Märta's "Primary care" casebook, with the report demo layouts, on the client side: the session's frame data,
// the casebook party and scripted dialogs.
class SickListCasebookTest : public CasebookWorld<SickListServer> {
protected:
    SickListCasebookTest() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override
    {
        CasebookWorld::SetUp();
        if (IsSkipped())
            return;
        m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
        AddReportDemoData(Db());
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.unitName = QStringLiteral("Norrby");
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.caseBookNames.insert(m_primary, QStringLiteral("Primary care"));
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(m_marta);
        m_party.SetJournalTypeID(m_primary);
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
        m_party.SetWorkingDateConfirmed(true);
        m_party.CareLiable().SetID(m_annaUserId);
        m_party.CareLiable().SetDataID(m_annaDataId);
        m_party.CareLiable().SetName(QStringLiteral("Anna Berg"));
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
        m_session.EndSession();
        CasebookWorld::TearDown();
    }

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }

    // A stored certificate of Märta's with the fields given, as the server keeps it.
    int StoreCertificate(const QMap<QString, QVariant>& values)
    {
        FacadeDataSet row = FacadeProxy::Call(Anna(), SickListFacade::kDataRowOperations.NewRecordset);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
        row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        row->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_norrby);
        for (auto value = values.begin(); value != values.end(); ++value)
            row->FieldByName(value.key()).SetValue(value.value());
        row->Post();
        FacadeDataSet saved = FacadeProxy::Call(Anna(), SickListFacade::kDataRowOperations.SaveRecordset, *row);
        saved->First();
        return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }

    // Every certificate of Märta's casebook, newest version each.
    FacadeDataSet Certificates() const
    {
        return FacadeProxy::Call(Anna(), SickListFacade::kDataRowOperations.GetDataRows, m_marta, m_primary);
    }

    int m_marta = 0;
    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
