/*
 * Builds the database and dispatcher that medical advice tests run against, and stores test
 * records mostly through the same facade calls a client uses. The helpers that save work in Anna's
 * session for one fixed patient: they fetch an empty recordset from the server, fill it, send it
 * back and read the new id from the answer. Terms are the exception and go straight into their
 * tables by SQL. Ids from AddListTerm feed AddAdvice, which looks up each entry's text with
 * TermName, so the term tables must exist before either is used.
 */
#include "MedicalAdviceServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HealthIssueFacade.h"
#include "HealthIssueEngines.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdviceRows.h"
#include "SqlQuery.h"

namespace qor::test {

using namespace MedicalAdviceFacade;
using namespace MedicalAdviceFacade::Fields;

namespace {

// Appends one posted row for each id, in list order, with the text that name returns for it. An
// empty list leaves entries untouched; ids 7 and 9 give two rows.
void AddEntries(DataSet& entries, const QString& termField, const QString& textField, const QList<int>& termIds,
                const std::function<QString(int)>& name)
{
    for (int termId : termIds) {
        entries.Append();
        entries.FieldByName(termField).SetAsInteger(termId);
        entries.FieldByName(textField).SetAsString(name(termId));
        entries.Post();
    }
}

} // namespace

QList<Migration> MedicalAdviceServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + MedicalAdviceEngine().TableMigrations() +
           HealthIssueEngine().TableMigrations();
}

void MedicalAdviceServer::RegisterFacades(Dispatcher& dispatcher) const
{
    MedicalAdviceEngine().Register(dispatcher);
    RegisterMedicalAdviceFacade(dispatcher);
    HealthIssueEngine().Register(dispatcher);
}

int MedicalAdviceWorld::AddListTerm(int termList, const QString& name)
{
    const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                           .Bind(QStringLiteral("name"), name)
                           .ExecScalar()
                           .toInt();
    // The one bound :term value fills both term_id and sort_order, so term 12 sorts at 12. As long
    // as ids grow, a new term lands after the earlier ones.
    SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :term)"))
        .Bind(QStringLiteral("list"), termList)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
    return termId;
}

QString MedicalAdviceWorld::TermName(int termId)
{
    return SqlQuery(Db(), QStringLiteral("SELECT term_name FROM terms WHERE term_id = :term"))
        .Bind(QStringLiteral("term"), termId)
        .ExecScalar()
        .toString();
}

int MedicalAdviceWorld::AddAdvice(const Advice& advice)
{
    auto [row, givenTo, givenBy] = FacadeProxy::Call(Anna(), GetNewMedicalAdvice);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(advice.journalTypeId ? advice.journalTypeId : m_primary);
    // Without a valid date the field is not set at all, so DataDate stays as the server's new
    // recordset had it.
    if (advice.dataDate.isValid())
        row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(advice.dataDate);
    // Written even when it is the default 0, so an advice without a health issue sends 0 and not
    // null.
    row->FieldByName(kHealthIssuesDataRowId).SetAsInteger(advice.healthIssue);
    if (!advice.comment.isEmpty())
        row->FieldByName(kComment).SetAsString(advice.comment);
    row->Post();
    const auto name = [this](int termId) { return TermName(termId); };
    AddEntries(*givenTo, kGivenTo, kGivenToText, advice.givenTo, name);
    AddEntries(*givenBy, kGivenBy, kGivenByText, advice.givenBy, name);
    // The advice row and both entry lists go in one call, since the entries have no advice id of
    // their own to be saved with later.
    const FacadeDataSet saved = FacadeProxy::Call(Anna(), SaveMedicalAdvice, *row, *givenTo, *givenBy);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test

namespace qor::test {

// Makes the same round trip as AddAdvice, but with the general row operations and a single
// recordset. The id it returns can be passed on as Advice::healthIssue.
int MedicalAdviceWorld::AddHealthIssue(const QString& name, int journalTypeId)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId ? journalTypeId : m_primary);
    rs->FieldByName(HealthIssueFacade::Fields::kName).SetAsString(name);
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.SaveRecordset, *rs);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
