/*
 * Sets up the optometry server for tests and stores examinations for them through the engine's own
 * operations. A field that the test leaves out is not touched, so the tests can tell a missing
 * value from a zero or a false.
 */
#include "OptometryServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "Optometries.h"
#include "OptometryFacade.h"

namespace qor::test {

using namespace OptometryFacade;
using namespace OptometryFacade::Fields;

QList<Migration> OptometryServer::Migrations() const
{
    // The optometry table comes last, after the core and the shared data-row head tables.
    return CoreMigrations() + DataRowHeadMigrations() + OptometryEngine().TableMigrations();
}

void OptometryServer::RegisterFacades(Dispatcher& dispatcher) const
{
    OptometryEngine().Register(dispatcher);
}

int OptometryWorld::AddOptometry(const Optometry& optometry)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    // Tests whether a value is given, not what it is: a given false for the colour finding or a
    // given 0 is still written.
    const auto set = [&rs](const QString& field, const auto& value) {
        if (value)
            rs->FieldByName(field).SetValue(*value);
    };
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    // A casebook type of 0 stands for the primary care one.
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(optometry.journalTypeId ? optometry.journalTypeId : m_primary);
    if (optometry.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(optometry.dataDate);
    set(kMethod, optometry.method);
    // Empty texts are skipped, so a test cannot use this helper to store an empty method text or
    // comment on purpose.
    if (!optometry.methodText.isEmpty())
        rs->FieldByName(kMethodText).SetAsString(optometry.methodText);
    set(kWithoutGlassRight, optometry.withoutRight);
    set(kWithoutGlassLeft, optometry.withoutLeft);
    set(kWithGlassRight, optometry.withRight);
    set(kWithGlassLeft, optometry.withLeft);
    set(kBinokulart, optometry.binocular);
    set(kColorDefect, optometry.colorDefect);
    if (!optometry.comment.isEmpty())
        rs->FieldByName(kComment).SetAsString(optometry.comment);
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    // The id comes from the data set returned by the save; the one sent is not read again.
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
