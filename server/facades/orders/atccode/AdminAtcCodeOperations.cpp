/*
 * Reads and stores the register of ATC codes for administrators. Reading runs one query into a
 * data set. Saving takes the changed rows of such a set and works in two passes, first removing
 * the stored codes that the rows had and then inserting the new ones, with each code and
 * description checked on the way. The registration at the end ties both to their operations and to
 * the rights they ask for.
 */
#include "AdminAtcCodeOperations.h"

#include "ATCCodeFacade.h"
#include "AdminATCCodeFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminATCCodeFacade;
using namespace ATCCodeFacade::Fields;

std::unique_ptr<DataSet> AtcCodes(CallContext& context)
{
    // The column aliases have to match the names in AtcCodeFields.
    SqlQuery query(context.Db(), QStringLiteral("SELECT atc_code AS AtcCode, description AS Description FROM atc_codes "
                                                "ORDER BY atc_code"));
    return ExecToDataSet(query, ATCCodeFacade::AtcCodeFields());
}

// The code of a row as stored: trimmed, 1343 when empty, a protocol error when too long.
QString StoredCode(const QVariant& value)
{
    const QString code = value.toString().trimmed();
    if (code.isEmpty())
        throw FacadeError(facade::kAtcCodeMissingCode);
    // Measured after trimming, so blanks around a code do not count against the limit.
    if (code.size() > ATCCodeFacade::kAtcCodeSize)
        throw FacadeProtocolError(QStringLiteral("UpdateATCCodes: ATC code longer than %1").arg(ATCCodeFacade::kAtcCodeSize));
    return code;
}

QString StoredDescription(const QVariant& value)
{
    // Unlike the code, the description is kept as given: not trimmed, and allowed to be empty.
    const QString description = value.toString();
    if (description.size() > ATCCodeFacade::kDescriptionSize)
        throw FacadeProtocolError(
            QStringLiteral("UpdateATCCodes: description longer than %1").arg(ATCCodeFacade::kDescriptionSize));
    return description;
}

bool CodeTaken(Database& database, const QString& code)
{
    SqlQuery taken(database, QStringLiteral("SELECT 1 FROM atc_codes WHERE atc_code = :code"));
    // A query without a row gives an invalid value, so a valid one means that the code exists.
    return taken.Bind(QStringLiteral("code"), code).ExecScalar().isValid();
}

// The code is the key: deleted and renamed codes go first, so that a code may move to another row.
void StoreAtcCodes(CallContext& context, const DataSet& atcCodes)
{
    // Checked before the indexes below are taken, so a set without these columns is refused before
    // anything is deleted.
    if (!atcCodes.FindField(kAtcCode) || !atcCodes.FindField(kDescription))
        throw FacadeProtocolError(QStringLiteral("UpdateATCCodes: the rows have no AtcCode or Description"));
    const int codeField = atcCodes.FieldByName(kAtcCode).Index();
    const int descriptionField = atcCodes.FieldByName(kDescription).Index();
    const QList<DeltaRow> rows = atcCodes.DeltaRows();
    for (const DeltaRow& row : rows) {
        // A new row has no stored code to remove.
        if (row.status == RowStatus::New)
            continue;
        // Deletes by the original code, since the row may hold a new one by now. If one row goes
        // from A to B and another from B to A, both old codes are gone before the first insert and
        // neither is found taken. A row with just a new description is also deleted and inserted
        // again.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM atc_codes WHERE atc_code = :code"))
            .Bind(QStringLiteral("code"), row.originals.value(codeField).toString())
            .Exec();
    }
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            continue;
        const QString code = StoredCode(row.values.value(codeField));
        // The old codes of this delta are already gone, so a hit is either a code of a row outside
        // it or one inserted earlier in this loop, such as the same code on two new rows.
        if (CodeTaken(context.Db(), code))
            throw FacadeError(facade::kAtcCodeTakenCode);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO atc_codes (atc_code, description) VALUES (:code, :description)"))
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("description"), StoredDescription(row.values.value(descriptionField)))
            .Exec();
    }
}

} // namespace

void RegisterAdminAtcCodeFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetATCCodes, FacadeCaller::Administrator, AtcCodes);
    // Saving asks for a higher right than reading; the lambda hands the data set on by reference.
    dispatcher.Register(facade::UpdateATCCodes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { StoreAtcCodes(context, *rows); });
}

} // namespace qor
