/*
 * Builds the field definitions that describe the recordsets of the aid and provision operations:
 * the form row, its articles, the article registers and the set lists. Each function returns a new
 * list from constants, so there is no shared state and no order of calls. The names come from this
 * facade, from PrescSVFacade and from the few declared below, while the sizes are mostly local.
 * The field order follows the lists documented in the header, so a change belongs in both places.
 */
#include "AidProvFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AidProvFacade {

namespace {

using namespace Fields;
using namespace PrescSVFacade::Fields;
using namespace FieldDefBuilders;

constexpr int kLetterSize = 1;
constexpr int kTagSize = 38;
constexpr int kArticleNoSize = 20;
constexpr int kTextSize = 200;
// These names are set up during static initialization, so AidListFields must not be called from
// another source file's static initializer, where they could still be empty.
const QString kUseTime = QStringLiteral("UseTime");
const QString kPrivate = QStringLiteral("Private");
const QString kSignedDate = QStringLiteral("SignedDate");
constexpr int kGroupCodeSize = 7;
constexpr int kStrengthTextSize = 50;
constexpr int kRegisterTextSize = 100;
// Register texts are narrower than the form's article texts: 10 against 20 characters for an
// article number, 100 against 200 for a name. A register article therefore fits into an article
// row, but not always the other way round.
constexpr int kRegisterArticleNoSize = 10;

FieldDef Price()
{
    return {kPrice, FieldType::Currency};
}

} // namespace

// The form's own fields and the three in addedFields are kept apart. DeliveryLocation takes its
// size from PrescSVFacade, so a change of width there also changes this form.
DataRowModule AidProvisionModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("aid_provisions"),
            .fields = {Text(kTag, kTagSize), Memo(kComment), Text(kDeliveryLocation, PrescSVFacade::kDeliveryLocationSize),
                       Integer(kAddressID), Integer(kFee), Flag(kSIL), Text(kDeliveryType, kLetterSize)},
            .addedFields = {{Text(kRegType, kLetterSize), Integer(kAidProvRegID), Flag(kDone)}},
            .moduleId = kAidProvisionModuleID};
}

QList<FieldDef> AidArticleFields()
{
    return {Integer(kDataRowID),
            Integer(kVersion),
            Integer(kSortOrder),
            Text(kArticleNo, kArticleNoSize),
            Text(kName, kTextSize),
            Text(kCharacteristic, kTextSize),
            Text(kSize, kTextSize),
            Memo(kDD),
            Flag(kBenefit),
            Integer(kQuantity),
            Integer(kDispenses),
            Integer(kInterval),
            Text(kIntervalPeriod, kLetterSize),
            Flag(kSubstitute),
            Moment(kDispenseBefore),
            Moment(kValidPeriod)};
}

// Extends AidArticleFields instead of repeating it: the 16 article fields come first and these
// four take places 17 to 20. A field added to the shorter list thus appears here too and moves
// these four along.
QList<FieldDef> AidItemFields()
{
    return AidArticleFields() + QList<FieldDef>{Text(kGroupCode, kGroupCodeSize), Memo(kComment),
                                                Text(kStrengthText, kStrengthTextSize), Text(kQuantityText, kStrengthTextSize)};
}

QList<FieldDef> RegisterArticleFields()
{
    return {Text(kName, kRegisterTextSize),
            Text(kSize, kRegisterTextSize),
            Text(kCharacteristic, kRegisterTextSize),
            Text(kManufacturer, kRegisterTextSize),
            Price(),
            Text(kArticleNo, kRegisterArticleNoSize),
            Text(kDescription, kRegisterTextSize),
            Text(kGroupCode, kGroupCodeSize)};
}

QList<FieldDef> RegisterFields()
{
    return {Integer(kAidProvRegID), Text(kName, kRegisterTextSize), Flag(kActive), Text(kRegType, kLetterSize)};
}

QList<FieldDef> AidListFields()
{
    return {Integer(kDataRowID),
            Integer(kVersion),
            Integer(kJournalTypeID),
            Integer(kOwnedBy),
            Moment(kDataDate),
            Text(kName, kTextSize),
            Text(kCharacteristic, kTextSize),
            Text(kSize, kTextSize),
            Memo(kComment),
            Text(kRegType, kLetterSize),
            Integer(kSortOrder),
            Integer(kAidProvRegID),
            Flag(kSIL),
            Integer(kSignedBy),
            Integer(kFirstSignedVersion),
            Text(kArticleNo, kArticleNoSize),
            Text(kGroupCode, kGroupCodeSize),
            Integer(kQuantity),
            Integer(kInterval),
            Text(kIntervalPeriod, kLetterSize),
            Integer(kUnitID),
            Flag(kUseTime),
            Flag(kPrivate),
            Moment(kSignedDate),
            Flag(kDraft)};
}

// All six fields also occur in AidListFields with the same types and sizes, so keep the two in
// step.
QList<FieldDef> AidLatestFields()
{
    return {Integer(kDataRowID),    Moment(kDataDate),           Text(kName, kTextSize),
            Text(kSize, kTextSize), Text(kRegType, kLetterSize), Integer(kSortOrder)};
}

} // namespace qor::AidProvFacade
