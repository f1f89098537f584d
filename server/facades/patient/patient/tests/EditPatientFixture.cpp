/*
 * Sets up a unit, a user and an open session for the EditPatient tests and wraps the facade calls
 * they repeat. Patients are created and read through the proxy with the session's ticket, while
 * list terms go straight into the tables. The free functions at the end edit and read any DataSet.
 */
#include "EditPatientFixture.h"

#include "DataSet.h"
#include "ReportSchema.h"

namespace qor::test {

QList<Migration> EditPatientTest::Migrations() const
{
    return LookupFacadeTest::Migrations() + ReportMigrations();
}

void EditPatientTest::SetUp()
{
    LookupFacadeTest::SetUp();
    // Without this check a test skipped by the base class would go on to write rows.
    if (IsSkipped())
        return;
    CoreRows rows = Rows();
    m_unit = rows.AddUnit("Lægehuset Østerby");
    m_user = rows.AddUser({"mads", "pw"});
    rows.AddUserData(m_user, "Mads Kjærgaard");
    rows.AddMembership(m_user, m_unit);
    // Comes last because the session needs the ids of both user and unit.
    m_ticket = OpenSession(m_user, m_unit);
}

std::unique_ptr<DataSet> EditPatientTest::NewPatient(const QString& name, const QString& codeNumber,
                                                     const QString& codeNumberType)
{
    // Asking for id 0 brings a dataset with the server's own fields, to which the new row is added
    // locally.
    std::unique_ptr<DataSet> row = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientData, 0);
    // Birth date and sex are the same for every patient made here, so tests can tell patients
    // apart only by name and code number. The empty QTime gives midnight.
    AppendRow(*row, {{"Name", name},
                     {"CodeNumber", codeNumber},
                     {"CodeNumberType", codeNumberType},
                     {"BirthDate", QDateTime(QDate(1972, 3, 5), QTime())},
                     {"Sex", "M"}});
    return row;
}

int EditPatientTest::SavedPatient(const QString& name, const QString& codeNumber, const QString& codeNumberType)
{
    const std::unique_ptr<DataSet> row = NewPatient(name, codeNumber, codeNumberType);
    return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
}

std::unique_ptr<DataSet> EditPatientTest::PatientRow(int patientId)
{
    return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientData, patientId);
}

QStringList EditPatientTest::CodeNumberHistory(int patientId)
{
    const std::unique_ptr<DataSet> history = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetCodeNumberHistory,
                                                               patientId);
    return TextsOf(*history, "CodeNumber");
}

int EditPatientTest::AddListTerm(int listId, const QString& name)
{
    const int termId = Exec("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id", {{"name", name}}).toInt();
    // The counter is shared by all lists of a test: a first term gets 1, and a term added next to
    // another list gets 2.
    Exec("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :position)",
         {{"list", listId}, {"term", termId}, {"position", ++m_listPosition}});
    return termId;
}

// Edit() must come before the values are set, and Post() ends the change; the edit stays in the
// dataset until a test sends it.
void Change(DataSet& rows, const QList<std::pair<QString, QVariant>>& values)
{
    rows.Edit();
    for (const auto& [field, value] : values)
        rows.FieldByName(field).SetValue(value);
    rows.Post();
}

void AppendRow(DataSet& rows, const QList<std::pair<QString, QVariant>>& values)
{
    rows.Append();
    for (const auto& [field, value] : values)
        rows.FieldByName(field).SetValue(value);
    rows.Post();
}

// Starts from the first row wherever the cursor stood and leaves it past the last, so a caller
// must move it before reading a current record again.
QStringList TextsOf(DataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows.First(); !rows.Eof(); rows.Next())
        texts.append(rows.FieldByName(field).AsString());
    return texts;
}

} // namespace qor::test
