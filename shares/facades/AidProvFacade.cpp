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

} // namespace

DataRowModule AidProvisionModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("aid_provisions"),
            .fields = {Text(kTag, kTagSize), Memo(kComment),
                       Text(kDeliveryLocation, PrescSVFacade::kDeliveryLocationSize), Integer(kAddressID),
                       Integer(kFee), Flag(kSIL), Text(kDeliveryType, kLetterSize)},
            .moduleId = kAidProvisionModuleID};
}

QList<FieldDef> AidArticleFields()
{
    return {Integer(kDataRowID),      Integer(kVersion),        Integer(kSortOrder),
            Text(kArticleNo, kArticleNoSize), Text(kName, kTextSize), Text(kCharacteristic, kTextSize),
            Text(kSize, kTextSize),   Memo(kDD),                Flag(kBenefit),
            Integer(kQuantity),       Integer(kDispenses),      Integer(kInterval),
            Text(kIntervalPeriod, kLetterSize), Flag(kSubstitute), Moment(kDispenseBefore),
            Moment(kValidPeriod)};
}

} // namespace qor::AidProvFacade
