/*
 * Provides the server and the world for the heredity tests. The database gets only the core, row
 * head and heredity tables, and the engine's operations are the only ones added to the dispatcher
 * here. Rows are saved through those operations in Anna's session, so they pass the same path as a
 * client's.
 */
#include "HeredityServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "Heredities.h"
#include "HeredityFacade.h"

namespace qor::test {

using namespace HeredityFacade;
using namespace HeredityFacade::Fields;

QList<Migration> HeredityServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + HeredityEngine().TableMigrations();
}

void HeredityServer::RegisterFacades(Dispatcher& dispatcher) const
{
    HeredityEngine().Register(dispatcher);
}

int HeredityWorld::AddHeredity(const Heredity& heredity)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    // Zero falls back to the primary casebook; the patient is always kPatient.
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(heredity.journalTypeId ? heredity.journalTypeId : m_primary);
    if (heredity.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(heredity.dataDate);
    rs->FieldByName(kHeredity).SetAsInteger(heredity.termId);
    rs->FieldByName(kHeredityText).SetAsString(heredity.term);
    rs->FieldByName(kMother).SetAsBoolean(heredity.mother);
    rs->FieldByName(kFather).SetAsBoolean(heredity.father);
    rs->FieldByName(kSibling).SetAsBoolean(heredity.sibling);
    // The flag follows from the text, so a test sets only the relative's name and the two can't
    // disagree. Without a name the text field stays unset.
    rs->FieldByName(kOtherRelative).SetAsBoolean(!heredity.otherRelative.isEmpty());
    if (!heredity.otherRelative.isEmpty())
        rs->FieldByName(kOtherRelativeText).SetAsString(heredity.otherRelative);
    rs->FieldByName(kOtherRisk).SetAsBoolean(heredity.risk);
    if (!heredity.comment.isEmpty())
        rs->FieldByName(kComment).SetAsString(heredity.comment);
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    // Moves to the saved row before its id is read.
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
