/*
 * Defines the columns of the recordsets that the watch operations hand out, one function per kind
 * of recordset. Each call builds a new list and no state is kept. Column names come from three
 * vocabularies: this co-class's own Fields, those of PrescSVFacade through the alias presc, and
 * those of AidProvFacade for articles.
 */
#include "PrescSVWatchFacade.h"

#include "AidProvFacade.h"
#include "FieldDefBuilders.h"
#include "PrescSVFacade.h"

namespace qor::PrescSVWatchFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;
namespace presc = PrescSVFacade::Fields;

// One limit for patient, pharmacy and article texts alike, so a change here reaches three of the
// lists below.
constexpr int kNameSize = 200;
constexpr int kCodeNumberSize = 40;
constexpr int kCodeNumberTypeSize = 10;
constexpr int kPhoneSize = 50;

} // namespace

QList<FieldDef> WatchFields()
{
    return {Text(kName, kNameSize),
            Text(kCodeNumber, kCodeNumberSize),
            Text(kCodeNumberType, kCodeNumberTypeSize),
            Moment(kBirthDate),
            Integer(presc::kPatientID),
            Integer(presc::kDataRowID),
            Integer(presc::kVersion),
            Integer(presc::kFirstSignedVersion),
            Integer(presc::kSignedBy),
            Integer(presc::kJournalTypeID),
            Integer(kModuleID),
            Memo(presc::kComment),
            Text(kPharmacyName, kNameSize),
            Text(kPharmacyPhone, kPhoneSize)};
}

QList<FieldDef> PharmacyCountFields()
{
    return {Text(kName, kNameSize), Integer(kCount)};
}

QList<FieldDef> LineHeaderFields()
{
    return {Moment(presc::kDataDate), Integer(presc::kOwnedBy), Integer(presc::kVersion), Integer(presc::kDataRowID),
            Integer(presc::kJournalTypeID)};
}

QList<FieldDef> WatchDrugFields()
{
    // Both name and size are PrescSVFacade's here; an unqualified kNameSize would pick the local
    // 200 instead.
    return {Text(presc::kName, PrescSVFacade::kNameSize),
            Text(presc::kForm, PrescSVFacade::kFormSize),
            Text(presc::kStrength, PrescSVFacade::kStrengthSize),
            {presc::kStrengthNum, FieldType::Float},
            Text(presc::kStrengthUnit, PrescSVFacade::kStrengthUnitSize),
            Text(presc::kShortDosage, PrescSVFacade::kShortDosageSize)};
}

QList<FieldDef> WatchArticleFields()
{
    // kSize names a text column of the article, it is not a length; that column's own limit is
    // kNameSize, 200.
    return {Text(kName, kNameSize), Text(AidProvFacade::Fields::kCharacteristic, kNameSize),
            Text(AidProvFacade::Fields::kSize, kNameSize)};
}

} // namespace qor::PrescSVWatchFacade
