/*
 * Sets up the embedded server for attention tests and the helpers that save and discontinue
 * signals through the facade. The free functions work in whichever session they are given, while
 * the AttentionWorld methods use Anna's and, for new signals, a fixed patient and journal type. A
 * discontinuation needs the signal's id and current version, so the helpers read the version from
 * a row the server has returned.
 */
#include "AttentionServer.h"

#include "AttentionFacade.h"
#include "AttentionFacadeOperations.h"
#include "AttentionEngines.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "TermSchema.h"

namespace qor::test {

using namespace AttentionFacade;

QList<Migration> AttentionTables()
{
    // The engine brings the signals' table and AttentionMigrations the discontinuations';
    // discontinuing a signal writes to both.
    return AttentionEngine().TableMigrations() + AttentionMigrations();
}

void RegisterAttentions(Dispatcher& dispatcher)
{
    // The engine offers the row operations, such as SaveRecordset, and the second call adds
    // discontinuing and counting. SaveDiscontinuedAttention needs both.
    AttentionEngine().Register(dispatcher);
    RegisterAttentionFacade(dispatcher);
}

QList<Migration> AttentionServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + AttentionTables();
}

void AttentionServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterAttentions(dispatcher);
}

std::unique_ptr<DataSet> SaveNewAttention(const FacadeSession& session, const NewAttention& attention)
{
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(session, kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(attention.patientId);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(attention.journalTypeId);
    // The default dataDate is invalid, and DataDate then stays as the new recordset has it.
    if (attention.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(attention.dataDate);
    rs->FieldByName(Fields::kCategory).SetAsString(attention.category);
    rs->FieldByName(Fields::kText).SetAsString(attention.text);
    rs->FieldByName(Fields::kATCCode).SetAsString(attention.atcCode);
    rs->FieldByName(Fields::kComment).SetAsString(attention.comment);
    rs->Post();
    // The id and version are to be read from the recordset that comes back, not from the one sent.
    // It is placed on its first row so that callers can read fields at once.
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(session, kRows.SaveRecordset, *rs);
    saved->First();
    return saved;
}

void SaveDiscontinuedAttention(const FacadeSession& session, int careProviderUserId, const NewAttention& attention)
{
    const std::unique_ptr<DataSet> saved = SaveNewAttention(session, attention);
    FacadeProxy::Call(session, DiscontinueAttention, saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                      saved->FieldByName(QStringLiteral("Version")).AsInteger(), careProviderUserId, QDateTime::currentDateTime(),
                      QString());
}

std::unique_ptr<DataSet> AttentionWorld::AddAttention(const Attention& attention)
{
    return SaveNewAttention(Anna(), {.patientId = kPatient,
                                     .journalTypeId = m_primary,
                                     .category = attention.category,
                                     .text = attention.text,
                                     .atcCode = attention.atcCode,
                                     .comment = attention.comment,
                                     .dataDate = attention.dataDate});
}

int AttentionWorld::AddAttentionId(const Attention& attention)
{
    // The temporary recordset lives until the end of this statement, so the id is read before it
    // is freed.
    return AddAttention(attention)->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

void AttentionWorld::DiscontinueAttention(int dataRowId, const QString& comment, const QDateTime& when)
{
    // Fetches the row for its newest version: a signal saved three times is at version 3, and
    // passing 1 would be refused as a concurrency violation.
    const std::unique_ptr<DataSet> row = FacadeProxy::Call(Anna(), kRows.GetDataRow, dataRowId);
    row->First();
    // The namespace is needed here because this method has the same name as the facade operation
    // and hides it.
    FacadeProxy::Call(Anna(), AttentionFacade::DiscontinueAttention, dataRowId,
                      row->FieldByName(QStringLiteral("Version")).AsInteger(), m_annaUserId,
                      when.isValid() ? when : QDateTime::currentDateTime(), comment);
}

} // namespace qor::test
