#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "MailFacade.h"

namespace qor::test {

// The values of the field, row by row.
QStringList ColumnOf(DataSet& rows, const QString& field);

// The mail facade on a fresh database; rows of the table "demo_note_rows" belong to module 110.
class MailServer : public EmbeddedFacadeTest {
protected:
    static constexpr int kLinkedModuleId = 110;

    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby reads and writes "Primary care", Söderby only "School health". Anna (at Norrby) and Bo
// (at Söderby) write to each other; Märta is a patient.
class MailWorld : public CasebookWorld<MailServer> {
protected:
    MailWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.school = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct Message {
        QString subject = QStringLiteral("Lunch");
        QString importance = QStringLiteral("N");
        QList<int> receivers = {};
        int patientId = 0; // none
        bool returnReceipt = false;
        // Casebook links (journal type, data row or 0).
        QList<std::pair<int, int>> links = {};
        int mailId = 0; // a stored message the rows carry
    };
    // The three recordsets of the message as the editor fills them.
    MailFacade::MailRecordsets Rows(const FacadeSession& session, const Message& message);
    // Sends through the facade; the sent message's id.
    int Send(const FacadeSession& session, const Message& message);
    int SaveDraft(const FacadeSession& session, const Message& message);
    int AddFolder(const FacadeSession& session, const QString& name);
    // The id of the copy in the user's inbox of the message with the subject.
    int InboxCopy(int userId, const QString& subject);
    // A data row head of the journal type in the unit.
    int AddDataRow(int journalTypeId, int unitId, bool isPrivate = false);

    int m_marta = 0;
};

} // namespace qor::test
