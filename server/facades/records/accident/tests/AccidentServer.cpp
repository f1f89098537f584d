/*
 * Runs an embedded server with the accident tables and operations, and prepares a world in which
 * tests can save accidents. SetUp fills accident_terms, TermId turns a term's name into its id,
 * and FillAccident uses those ids to write an accident row and its body parts. AddAccident takes
 * the whole path through the facade: it fetches new recordsets, fills them and saves them.
 */
#include "AccidentServer.h"

#include "AccidentRows.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoWriter.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

using namespace AccidentFacade;

QList<Migration> AccidentServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + AccidentEngine().TableMigrations() +
           AccidentMigrations();
}

void AccidentServer::RegisterFacades(Dispatcher& dispatcher) const
{
    AccidentEngine().Register(dispatcher);
    RegisterAccidentFacade(dispatcher);
}

void AccidentWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only marks the test and returns here, so this method has to leave
    // as well before it uses the database.
    if (IsSkipped())
        return;
    DemoWriter writer(Db());
    const std::pair<AccidentTermList, QStringList> lists[] = {
        {AccidentTermList::Event, {"Fall", "Cut"}},
        {AccidentTermList::BodyPart, {"Head", "Left arm", "Right leg"}},
        {AccidentTermList::Circumstance, {"At work"}},
        {AccidentTermList::Site, {"Home"}},
    };
    // The sort order is the position within one list and starts again at 0 for the next: "Head"
    // gets 0, "Left arm" 1, "Right leg" 2, and then "At work" 0.
    for (const auto& [list, names] : lists)
        for (int i = 0; i < names.size(); ++i)
            SqlQuery(Db(),
                     QStringLiteral("INSERT INTO accident_terms (list_kind, term_id, sort_order) VALUES (:list, :term, :sort)"))
                .Bind(QStringLiteral("list"), QString(QChar::fromLatin1(char(list))))
                .Bind(QStringLiteral("term"), writer.EnsureTerm(names[i]))
                .Bind(QStringLiteral("sort"), i)
                .Exec();
}

int AccidentWorld::TermId(const QString& name)
{
    return SqlQuery(Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"))
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

void AccidentWorld::FillAccident(DataSet& row, DataSet& bodyParts, const AccidentSpec& spec)
{
    using namespace Fields;
    // The patient, journal type, owner and DataDate are set only on a new row. Filling an existing
    // row with another date changes the date of the accident but leaves DataDate as it was.
    if (row.IsEmpty()) {
        row.Append();
        row.FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
        row.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        row.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_annaDataId);
        row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(spec.dateOfAccident);
    } else {
        row.First();
        row.Edit();
    }
    row.FieldByName(kDateOfAccident).SetAsDateTime(spec.dateOfAccident);
    // The id and the text are set or cleared together, so an edited row can't keep the text of its
    // earlier term beside a new id.
    const auto setTerm = [&](const QString& idField, const QString& textField, const QString& name) {
        if (name.isEmpty()) {
            row.FieldByName(idField).Clear();
            row.FieldByName(textField).Clear();
            return;
        }
        row.FieldByName(idField).SetAsInteger(TermId(name));
        row.FieldByName(textField).SetAsString(name);
    };
    setTerm(kEvent, kEventText, spec.event);
    setTerm(kSiteOfAccident, kSiteOfAccidentText, spec.site);
    setTerm(kCircumstance, kCircumstanceText, spec.circumstance);
    row.FieldByName(kComment).SetAsString(spec.comment);
    row.Post();
    // Body parts are only appended, and those already in the recordset stay: filling it with
    // "Head" twice gives two rows.
    for (const QString& part : spec.bodyParts) {
        bodyParts.Append();
        bodyParts.FieldByName(BodyPartFields::kBodyPart).SetAsInteger(TermId(part));
        bodyParts.FieldByName(BodyPartFields::kBodyPartText).SetAsString(part);
        bodyParts.Post();
    }
}

int AccidentWorld::AddAccident(const AccidentSpec& spec)
{
    auto [row, parts] = FacadeProxy::Call(Anna(), GetNewAccident);
    FillAccident(*row, *parts, spec);
    return FacadeProxy::Call(Anna(), SaveAccident, *row, *parts);
}

} // namespace qor::test
