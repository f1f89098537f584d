/*
 * Turns what was entered in a result's head, together with its groups, into a saved result set.
 * HeadEntryOf builds the entry from the displayed texts, WriteResultHead puts it into the result
 * row, and SaveResultSet replaces the group and line rows and calls the facade. The head has to be
 * written before the set is saved, since SaveResultSet sends the result row as it finds it.
 */
#include "ResultSaving.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "LabSetRows.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace LabFacade::Fields;

// An empty value becomes null rather than empty text.
void SetOrClear(DataSet& row, const QString& field, const QString& value)
{
    if (value.isEmpty())
        row.FieldByName(field).Clear();
    else
        row.FieldByName(field).SetAsString(value);
}

void SetGiven(DataSet& row, const QString& field, const std::optional<QString>& value)
{
    if (value)
        row.FieldByName(field).SetAsString(*value);
}

} // namespace

// Status and priority arrive as the names shown in the lists and are turned into codes here. The
// optional parts stay absent, so the row's referrer, anamnesis, observer's comment and strip data
// are kept unless the caller adds them.
TResultHeadEntry HeadEntryOf(const QString& comment, const QString& statusText, const QString& priorityText, const QString& lid)
{
    TResultHeadEntry entry;
    entry.comment = comment;
    entry.statusCode = CoExamCodes::GetReplyStatusCodes()->GetValue(statusText);
    entry.priorityCode = CoExamCodes::GetPriorityCodes()->GetValue(priorityText);
    entry.lid = lid;
    return entry;
}

void WriteResultHead(DataSet& result, const TResultSaveTarget& target, const TZVParty& party, int unitId,
                     const TResultHeadEntry& entry, bool sign)
{
    if (target.isNew) {
        AppendNewRow(result, party, unitId);
        // Order ids count from 0, and -1 stands for a result that answers no order; an edited
        // result's link is left alone.
        if (target.orderId >= 0)
            result.FieldByName(kOrderDataRowID).SetAsInteger(target.orderId);
    } else {
        result.First();
        result.Edit();
    }
    // The signer is set anew on every save, so saving without signing clears an earlier one.
    if (sign)
        result.FieldByName(QStringLiteral("SignedBy")).SetAsInteger(party.CareLiable().DataID());
    else
        result.FieldByName(QStringLiteral("SignedBy")).Clear();
    if (entry.referredBy)
        result.FieldByName(kReferredBy).SetAsInteger(*entry.referredBy);
    if (entry.stripChange)
        WriteStripChange(result, *entry.stripChange);
    SetGiven(result, kAnamnesis, entry.anamnesis);
    SetGiven(result, kObserversComment, entry.observersComment);
    result.FieldByName(kComment).SetAsString(entry.comment);
    SetOrClear(result, kStatus, entry.statusCode.trimmed());
    result.FieldByName(kPriority).SetAsString(entry.priorityCode.trimmed());
    // A LID of " 123 " is stored as "123", and one of blanks as null.
    SetOrClear(result, kLID, entry.lid.trimmed());
    result.Post();
    // A new version even when only the lines changed.
    result.MarkModified();
}

int SaveResultSet(const FacadeSession& session, LabFacade::ResultSet& set, const TResultGroups& groups,
                  const TResultSaveTarget& target, DataSet& labs, int addressId)
{
    auto& [result, groupRows, lineRows, labAddress, medication, copyTo] = set;
    // Both recordsets are emptied because WriteGroups adds rows without looking for existing ones;
    // lines removed in the editor disappear the same way.
    EmptyRows(*groupRows);
    EmptyRows(*lineRows);
    WriteGroups(groups, *groupRows, *lineRows, target.isNew ? QVariant() : QVariant(target.dataRowId),
                target.isNew ? QVariant() : QVariant(target.version));
    // The address is looked up in labs for a new result; a stored one goes back with its own.
    if (target.isNew)
        CopyLabAddress(labs, addressId, *labAddress);
    return FacadeProxy::Call(session, LabFacade::SaveResult, *result, *groupRows, *lineRows, *labAddress, *medication, *copyTo);
}

} // namespace qor
