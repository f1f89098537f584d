/*
 * Reads and stores the codes that an owner, such as a unit, has in the code systems of its kind,
 * and answers look-ups on terms. The TOwnerKind passed in supplies the scope, the name of the key
 * field and the check of the owner, so the same functions serve different kinds of owners. Save
 * takes the changed rows one by one: what a row held before is removed and what it holds now is
 * stored, with the owner checked on both sides. Register ties a co-class's operations to these
 * functions.
 */
#include "OwnerCodes.h"

#include "AdminOperations.h"
#include "AdminUnitFacade.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "SqlQuery.h"

namespace qor::OwnerCodes {

namespace {

using namespace AdminUnitFacade;
using namespace AdminUnitFacade::Fields;
using namespace FieldDefBuilders;

// Used both for the field definition sent to clients and for the check in StoreCode, so the two
// stay equal.
constexpr int kCodeSize = 50;

QVariantHash Key(const char* name, const QVariant& value)
{
    return {{QString::fromLatin1(name), value}};
}

// The owner's code of the term as one delta row has or had it.
struct TOwnerCode {
    // Kept as variants, so the row's values go into the statements as they are.
    QVariant ownerId;
    QVariant termId;
    QVariant code;
};

// Finding no row is no error, which lets StoreCode call this for a code that is not stored yet.
void RemoveCode(CallContext& context, const TOwnerKind& kind, const TOwnerCode& code)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM report_code_values WHERE scope = :scope AND owner_id = :owner "
                                          "AND term_id = :term"))
        .Bind(QStringLiteral("scope"), kind.scope)
        .Bind(QStringLiteral("owner"), code.ownerId)
        .Bind(QStringLiteral("term"), code.termId)
        .Exec();
}

void StoreCode(CallContext& context, const TOwnerKind& kind, const TOwnerCode& code)
{
    // The term must be registered for this scope: a term that takes codes for another kind of
    // owner is refused like an unknown one.
    RequireRow(context, QStringLiteral("SELECT 1 FROM report_code_terms WHERE scope = :scope AND term_id = :term"),
               {{QStringLiteral("scope"), kind.scope}, {QStringLiteral("term"), code.termId}}, kCodeTermUnknownCode);
    if (code.code.toString().size() > kCodeSize)
        throw FacadeError(kTextTooLongCode);
    // Removing first makes this an insert or a replacement as needed, so an owner keeps one code
    // for a term and the last row stored wins.
    RemoveCode(context, kind, code);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) "
                                          "VALUES (:scope, :owner, :term, :code)"))
        .Bind(QStringLiteral("scope"), kind.scope)
        .Bind(QStringLiteral("owner"), code.ownerId)
        .Bind(QStringLiteral("term"), code.termId)
        .Bind(QStringLiteral("code"), code.code.toString())
        .Exec();
}

} // namespace

FacadeDataSet Codes(CallContext& context, const TOwnerKind& kind, int ownerId)
{
    // The key column is named after the kind's field, for instance UnitID for units. Names cannot
    // be bound, so it is inserted into the text; it comes from the TOwnerKind and not from the
    // request.
    return SelectRows(context,
                      QStringLiteral("SELECT owner_id AS %1, term_id AS TermID, code AS Code FROM report_code_values "
                                     "WHERE scope = :scope AND owner_id = :owner ORDER BY term_id")
                          .arg(kind.ownerField),
                      {Integer(kind.ownerField), Integer(kTermID), Text(kCode, kCodeSize)},
                      {{QStringLiteral("scope"), kind.scope}, {QStringLiteral("owner"), ownerId}});
}

// Joins the scope's list of terms with the terms themselves, so the result holds just the code
// systems this kind of owner uses.
FacadeDataSet Terms(CallContext& context, const TOwnerKind& kind)
{
    return SelectRows(context,
                      QStringLiteral("SELECT c.term_id AS TermID, t.term_name AS TermName, "
                                     "NULLIF(t.description, '') AS Description FROM report_code_terms c "
                                     "JOIN terms t ON t.term_id = c.term_id WHERE c.scope = :scope ORDER BY c.term_id"),
                      {Integer(kTermID), Text(kTermName, 50), Text(kDescription, 200)}, Key("scope", kind.scope));
}

// The owner is not a parameter of the call but stands in each row, so one delta may touch several
// owners, and the reach is tested row by row.
void Save(CallContext& context, const TOwnerKind& kind, const DataSet& delta)
{
    if (delta.DeltaRows().isEmpty()) {
        // No owner's codes change.
        context.NoteRightsChecked();
        return;
    }
    // The positions hold for the original and the current values of a row alike, so they are
    // looked up once.
    const int ownerField = delta.FieldByName(kind.ownerField).Index();
    const int termField = delta.FieldByName(kTermID).Index();
    const int codeField = delta.FieldByName(kCode).Index();
    // Checking inside this helper means that no code can be removed or stored before its owner has
    // passed.
    const auto codeOf = [&](const QList<QVariant>& values) {
        TOwnerCode code{values.at(ownerField), values.at(termField), values.at(codeField)};
        kind.requireOwner(context, code.ownerId.toInt());
        return code;
    };
    // A new row is only stored and a deleted one only removed; a changed row does both. If a row
    // moves from term 7 to term 9, the code of 7 is deleted using the originals and the code of 9
    // is inserted. Testing the originals too keeps a caller from taking a code away from an owner
    // outside his reach.
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status != RowStatus::New)
            RemoveCode(context, kind, codeOf(row.originals));
        if (row.status != RowStatus::Deleted)
            StoreCode(context, kind, codeOf(row.values));
    }
}

// A term's values are terms themselves, so the value's id is looked up as a term_id.
FacadeDataSet TermValue(CallContext& context, int valueId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT term_name AS TermName, NULLIF(description, '') AS Description FROM terms "
                                     "WHERE term_id = :term"),
                      {Text(kTermName, 200), Memo(kDescription)}, Key("term", valueId));
}

FacadeDataSet TermValues(CallContext& context, int termId)
{
    // Values with the same sort_order follow by id, which keeps their order stable.
    return SelectRows(context,
                      QStringLiteral("SELECT value_term_id AS ValueID FROM term_values WHERE term_id = :term "
                                     "ORDER BY sort_order, value_term_id"),
                      {Integer(kValueID)}, Key("term", termId));
}

FacadeDataSet TermKey(CallContext& context, int termId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT reg_exp AS RegExp, unit AS Unit, input_type AS InputType FROM terms "
                                     "WHERE term_id = :term"),
                      {Memo(kRegExp), Text(kUnit, 40), Text(kInputType, 40)}, Key("term", termId));
}

void Register(Dispatcher& dispatcher, const TOwnerKind& kind, const TOperations& operations)
{
    // The handlers outlive this call, so they keep their own copy of the kind.
    dispatcher.Register(operations.codes, FacadeCaller::Administrator,
                        [kind](CallContext& context, int ownerId) { return Codes(context, kind, ownerId); });
    dispatcher.Register(operations.terms, FacadeCaller::Administrator,
                        [kind](CallContext& context) { return Terms(context, kind); });
    // The level lets unit administrators in; which owners they may change is settled in Save by
    // requireOwner.
    dispatcher.Register(operations.save, FacadeCaller::UnitAdministrator,
                        [kind](CallContext& context, const FacadeDataSet& delta) { Save(context, kind, *delta); });
    // These look-ups depend on the term alone, so they are registered without a kind.
    dispatcher.Register(operations.termValue, FacadeCaller::Administrator, TermValue);
    dispatcher.Register(operations.termValues, FacadeCaller::Administrator, TermValues);
    dispatcher.Register(operations.termKey, FacadeCaller::Administrator, TermKey);
}

} // namespace qor::OwnerCodes
