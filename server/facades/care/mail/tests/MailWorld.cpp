/*
 * Supports the mail tests with a running mail facade and short helpers that build, send and look
 * up messages. Rows fills the client-side recordsets, and Send and SaveDraft pass them through the
 * facade proxy, so a test takes the same path as a client. InboxCopy and AddDataRow go straight to
 * the database instead, to look behind the facade or to prepare casebook rows. SetUp has to run
 * first, because AddDataRow uses the patient it creates.
 */
#include "MailWorld.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "MailStore.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

using namespace MailFacade::Fields;

QList<Migration> MailServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + MailMigrations();
}

void MailServer::RegisterFacades(Dispatcher& dispatcher) const
{
    // AddDataRow stores this same table name, so its rows resolve to module 110; another table
    // name gives 0.
    RegisterMailFacade(dispatcher,
                       [](const QString& table) { return table == QLatin1StringView("demo_note_rows") ? kLinkedModuleId : 0; });
}

void MailWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp leaves just that function, so it has to be asked for here before
    // the database is used.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta"),
                                    .codeNumber = QStringLiteral("194803122383"),
                                    .codeNumberType = QStringLiteral("P"),
                                    .birthDate = QDate(1948, 3, 12)});
}

MailFacade::MailRecordsets MailWorld::Rows(const FacadeSession& session, const Message& message)
{
    auto [mail, attachments, receivers] = FacadeProxy::Call(session, MailFacade::NewMail);
    mail->Append();
    // With mailId 0 the field stays unset, and the rows describe a message not stored before.
    if (message.mailId)
        mail->FieldByName(kMailID).SetValue(message.mailId);
    mail->FieldByName(kSubject).SetAsString(message.subject);
    mail->FieldByName(kBody).SetAsString(QStringLiteral("text of ") + message.subject);
    mail->FieldByName(kImportance).SetAsString(message.importance);
    mail->FieldByName(kReturnReceipt).SetAsBoolean(message.returnReceipt);
    mail->FieldByName(kNotified).SetAsBoolean(false);
    // The text does not depend on the session, so a stored message that shows it took its sender
    // from these rows.
    mail->FieldByName(kSenderAsText).SetAsString(QStringLiteral("someone else"));
    if (message.patientId)
        mail->FieldByName(kPatientID).SetValue(message.patientId);
    mail->Post();
    for (int receiver : message.receivers) {
        receivers->Append();
        receivers->FieldByName(kReceiver).SetValue(receiver);
        receivers->Post();
    }
    for (const auto& [journalTypeId, dataRowId] : message.links) {
        attachments->Append();
        attachments->FieldByName(kJournalTypeID).SetValue(journalTypeId);
        // A link such as {3, 0} names the journal type alone and leaves the data row field unset.
        if (dataRowId)
            attachments->FieldByName(kDataRowID).SetValue(dataRowId);
        attachments->Post();
    }
    // The recordsets are move-only, and names from a structured binding are not moved implicitly
    // on return.
    return {std::move(mail), std::move(attachments), std::move(receivers)};
}

int MailWorld::Send(const FacadeSession& session, const Message& message)
{
    auto [mail, attachments, receivers] = Rows(session, message);
    return FacadeProxy::Call(session, MailFacade::SendMail, *mail, *attachments, *receivers);
}

int MailWorld::SaveDraft(const FacadeSession& session, const Message& message)
{
    auto [mail, attachments, receivers] = Rows(session, message);
    return FacadeProxy::Call(session, MailFacade::SaveDraft, *mail, *attachments, *receivers);
}

int MailWorld::AddFolder(const FacadeSession& session, const QString& name)
{
    FacadeDataSet folder = FacadeProxy::Call(session, MailFacade::NewFolder);
    folder->Append();
    folder->FieldByName(kFolderName).SetAsString(name);
    folder->Post();
    return FacadeProxy::Call(session, MailFacade::SaveFolder, *folder);
}

int MailWorld::InboxCopy(int userId, const QString& subject)
{
    // MAX over no rows is NULL, which toInt turns into 0, so 0 means that no copy was found. Among
    // several with the same subject the highest id wins.
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(mail_id) FROM mail_messages WHERE owner = :owner AND subject = :subject "
                                         "AND location IN ('I', 'F')"))
        .Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("subject"), subject)
        .ExecScalar()
        .toInt();
}

int MailWorld::AddDataRow(int journalTypeId, int unitId, bool isPrivate)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO data_rows (module_table, newest_version, patient_id, journal_type_id, "
                                  "unit_id, is_private, deleted) VALUES ('demo_note_rows', 1, :patient, :type, :unit, "
                                  ":private, FALSE)"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("private"), isPrivate)
        .Exec();
    // Gives the row just inserted as long as ids grow and nothing else inserts in between.
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM data_rows")).ExecScalar().toInt();
}

QStringList ColumnOf(DataSet& rows, const QString& field)
{
    QStringList values;
    // Rewinds first, so the cursor's earlier position does not matter; afterwards it stands past
    // the last row.
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

} // namespace qor::test
