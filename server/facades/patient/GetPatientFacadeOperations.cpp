#include "GetPatientFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SharedLookups.h"
#include "SqlQuery.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("GetPatient");

QCborArray GetJournalTypes(CallContext& context, const QCborArray& args)
{
    const int unitId = ArgInt(args, 0);
    RequireUnitMember(context, unitId);
    return UnitJournalTypesResult(context.Db(), unitId);
}

QCborArray FindByCodeNumber(CallContext& context, const QCborArray& args)
{
    const QString codeNumber = ArgString(args, 0).trimmed();
    SqlQuery query(context.Db(), QStringLiteral("SELECT patient_id AS PatientID, name AS Name FROM patients "
                                                "WHERE code_number = :code AND code_number <> '' ORDER BY patient_id"));
    query.Bind(QStringLiteral("code"), codeNumber);
    return RowsResult(query, {IntegerField("PatientID"), TextField("Name", 200)});
}

QCborArray GetCodeNumberTypes(CallContext& context, const QCborArray&)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, search_only AS SearchOnly, definition AS Definition "
                                                "FROM code_number_types ORDER BY name"));
    return RowsResult(query, {TextField("Name", 10), BooleanField("SearchOnly"), MemoField("Definition")});
}

} // namespace

void RegisterGetPatientFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(kCoClass, QStringLiteral("GetJournalTypes"), GetJournalTypes);
    dispatcher.Register(kCoClass, QStringLiteral("FindByCodeNumber"), FindByCodeNumber);
    dispatcher.Register(kCoClass, QStringLiteral("GetCodeNumberTypes"), GetCodeNumberTypes);
}

} // namespace qor
