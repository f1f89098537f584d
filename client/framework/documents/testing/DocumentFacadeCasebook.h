#pragma once

#include "DataSet.h"
#include "DocumentFacade.h"
#include "DocumentServerTest.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"
#include "ServerTestData.h"
#include "ZVParty.h"

namespace qor::test {

// Anna at Norrby in the "Primary care" casebook of patient 4711, on the document facade in
// process, with the frame data's session (the frame set facade answers its users and units);
// AddDocument stores documents there as the editor would.
class DocumentFacadeCasebookTest : public DocumentServerTest {
protected:
    QList<Migration> Migrations() const override
    {
        return DocumentServerTest::Migrations() + PatientMigrations() + FrameSetMigrations() + ReportMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        DocumentServerTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    // An attachment row: a text unless another AttachmentType letter is given.
    struct Text {
        QString name;
        QByteArray content;
        QString extension = QStringLiteral("txt");
        QString type = QStringLiteral("T");
    };

    void SetUp() override
    {
        DocumentServerTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        rows.SetAccess(m_unit, m_journalType, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        m_userId = anna;
        m_userDataId = rows.AddUserData(anna, "Anna Berg");
        m_frameData.ticket = OpenSession(anna, m_unit, kNoAdminLevel, m_userDataId);
        m_frameData.unitId = m_unit;
        m_frameData.serverName = kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        LogIn(0);
        m_party.Patient().SetID(kPatientId);
        m_party.SetJournalTypeID(m_journalType);
    }

    FacadeSession Session() const { return {kEmbeddedServerName, m_frameData.ticket, m_unit}; }

    // Starts Anna's session in the frame data with the admin level (0 none, 2 system administrator).
    void LogIn(int adminLevel)
    {
        LoginResult login;
        login.Ticket = m_frameData.ticket;
        login.UserID = m_userId;
        login.UserDataID = m_userDataId;
        login.UnitID = m_unit;
        login.LoginName = QStringLiteral("anna");
        login.AdminLevel = adminLevel;
        m_session.StartSession(kEmbeddedServerName, login);
    }

    // A new document with its attachments, owned by the session's user unless ownedBy names
    // a user data id; its DataRowID.
    int AddDocument(const QString& name, const QList<Text>& texts, int parent = 0, int ownedBy = 0)
    {
        using namespace DocumentFacade::Fields;
        auto [document, attachments, address, person] = FacadeProxy::Call(Session(), DocumentFacade::GetNewDocument);
        document->Append();
        document->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatientId);
        document->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalType);
        document->FieldByName(kDocName).SetAsString(name);
        document->FieldByName(kDirection).SetAsString(QStringLiteral("O"));
        document->FieldByName(kValidated).SetAsString(QStringLiteral("U"));
        if (parent > 0)
            document->FieldByName(kParentDataRowId).SetAsInteger(parent);
        if (ownedBy > 0)
            document->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(ownedBy);
        document->Post();
        for (const Text& text : texts) {
            attachments->Append();
            attachments->FieldByName(kAttachmentName).SetAsString(text.name);
            attachments->FieldByName(kAttachmentType).SetAsString(text.type);
            attachments->FieldByName(kAttachment).SetAsBytes(text.content);
            attachments->FieldByName(kExtension).SetAsString(text.extension);
            attachments->Post();
        }
        return FacadeProxy::Call(Session(), DocumentFacade::SaveDocument, *document, *attachments, *address, *person);
    }

    static constexpr int kPatientId = 4711;
    int m_unit = 0;
    int m_journalType = 0;
    int m_userId = 0;
    int m_userDataId = 0;
    void TearDown() override
    {
        m_session.EndSession();
        DocumentServerTest::TearDown();
    }

    FakeFrameDataServices m_frameData;
    TZVFrameData m_session;
    TZVParty m_party;
};

} // namespace qor::test
