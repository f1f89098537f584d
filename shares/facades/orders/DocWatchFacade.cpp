/*
 * Defines the recordsets of the document follow-up and status lists with their counts, and works
 * out which action a document still waits for. Both lists start from one shared block of fields
 * and append their own. StatusKindOf is a pure function of a document's direction and its flags,
 * which the status list carries as fields.
 */
#include "DocWatchFacade.h"

#include "FieldDefBuilders.h"

namespace qor::DocWatchFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

constexpr int kCodeSize = 1;
constexpr int kDocNameSize = 50;
constexpr int kNameSize = 200;
constexpr int kCodeNumberSize = 40;
constexpr int kCodeNumberTypeSize = 10;

// The fields both lists share, before the follow-up list's Type.
QList<FieldDef> CommonListFields()
{
    // These 19 fields open both lists, so an insertion here shifts everything after it in each.
    // Comment, for example, is field 21 of the follow-up list, after Type, but field 20 of the
    // status list.
    return {Integer(kDataRowID),
            Integer(kVersion),
            Integer(kJournalTypeID),
            Integer(kPatientId),
            Integer(kOwnedby),
            Integer(kSignedby),
            Integer(kFirstSignedVersion),
            Integer(kUserId),
            Flag(kDraft),
            Moment(kDataDate),
            Moment(kDoneBefore),
            Moment(kWatchFrom),
            Moment(kBirthDate),
            Text(kDocName, kDocNameSize),
            Text(kAddressName, kNameSize),
            Text(kPersonName, kNameSize),
            Text(kPatientName, kNameSize),
            Text(kCodeNumber, kCodeNumberSize),
            Text(kCodeNumberType, kCodeNumberTypeSize)};
}

} // namespace

// Returns one kind even when several steps are open, so the order of the tests sets the priority:
// evaluate, then confirm, then answer. An incoming document with tbValidated, validated "U",
// tbConfirmed and not confirmed gives ToEvaluate, and gives ToConfirm once validated is no longer
// "U". A step counts only if its tb flag is set.
TStatusKind StatusKindOf(const QString& direction, bool tbValidated, const QString& validated, bool tbConfirmed, bool confirmed,
                         bool tbAnswered, bool answered)
{
    if (direction == kIncoming) {
        if (tbValidated && validated == QLatin1StringView("U"))
            return TStatusKind::ToEvaluate;
        if (tbConfirmed && !confirmed)
            return TStatusKind::ToConfirm;
        if (tbAnswered && !answered)
            return TStatusKind::ToAnswer;
    } else if (direction == kOutgoing) {
        // Outgoing documents ignore the validation arguments.
        if (tbConfirmed && !confirmed)
            return TStatusKind::Unconfirmed;
        if (tbAnswered && !answered)
            return TStatusKind::Unanswered;
    }
    // Reached when nothing is open, and also for a direction that is neither incoming nor
    // outgoing, whatever its flags say.
    return TStatusKind::None;
}

QList<FieldDef> WatchListFields()
{
    return CommonListFields() << Text(kType, kCodeSize) << Memo(kComment) << Text(kDirection, kCodeSize);
}

QList<FieldDef> StatusListFields()
{
    return CommonListFields() << Memo(kComment) << Text(kDirection, kCodeSize) << Integer(kOwnedbyUserId) << Flag(kConfirmed)
                              << Flag(kTBConfirmed) << Flag(kTBValidated) << Flag(kTBAnswered) << Text(kValidated, kCodeSize)
                              << Text(kVPrio, kCodeSize);
}

QList<FieldDef> WatchCountFields()
{
    return {Text(kDirection, kCodeSize), Integer(kWatchFromCount), Integer(kDoneBeforeCount)};
}

QList<FieldDef> SignCountFields()
{
    return {Text(kDirection, kCodeSize), Integer(kSignCount)};
}

QList<FieldDef> StatusCountFields()
{
    return {Integer(kRowType), Integer(kAllCount), Integer(kMyCount)};
}

QList<FieldDef> TrackerFields()
{
    return {Integer(kUserId), Text(kName, kNameSize), Flag(kActive)};
}

} // namespace qor::DocWatchFacade
