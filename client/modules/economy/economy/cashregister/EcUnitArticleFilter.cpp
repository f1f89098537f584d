/*
 * Finds the values an article takes from its item of the module's item type, and tests articles
 * against the filter of an economy unit. ModuleItemTypeID supplies the type for
 * ModuleItemValuesOf, whose values WriteTo stores in a row; Accepts can later compare such a row
 * with the filter made by OfUnit.
 */
#include "EcUnitArticleFilter.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "EcClientFacade.h"
#include "EconomyUtilityTypes.h"
#include "FacadeProxy.h"

namespace qor {

using namespace EcClientFacade::Fields;

int ModuleItemTypeID(const FacadeSession& session, int ecModuleId)
{
    const FacadeDataSet module = FacadeProxy::Call(session, EcClientFacade::GetEcModuleCommonSettings, ecModuleId);
    module->First();
    return module->IsEmpty() ? 0 : module->FieldByName(kEcItemTypeID).AsInteger();
}

TModuleItemValues ModuleItemValuesOf(DataSet& articleItems, int ecArticleId, int moduleItemTypeId)
{
    if (moduleItemTypeId <= 0 ||
        !articleItems.Locate(QStringList{kEcArticleID, kEcItemTypeID}, QVariantList{ecArticleId, moduleItemTypeId}))
        return {};
    return {articleItems.FieldByName(kExtFilterValue).Value(), articleItems.FieldByName(kCompLevel).Value(),
            articleItems.FieldByName(kAckumulate).Value(), articleItems.FieldByName(kNetCompensation).Value()};
}

void TModuleItemValues::WriteTo(DataSet& row) const
{
    row.FieldByName(kExtFilterValue).SetValue(ExtFilterValue);
    row.FieldByName(kCompLevel).SetValue(CompLevel);
    row.FieldByName(kAckumulate).SetValue(Ackumulate);
    row.FieldByName(kNetCompensation).SetValue(NetCompensation);
}

TUnitArticleFilter TUnitArticleFilter::OfUnit(const TEcUnitComboListObejct& unit)
{
    TUnitArticleFilter filter;
    // Trimming only decides whether the value is blank; the value is kept with its spaces, and
    // Accepts compares it exactly.
    if (!unit.ExtFilterValue.trimmed().isEmpty())
        filter.ExtFilterValue = unit.ExtFilterValue;
    // A negative level becomes 0, which means no filter on the level.
    filter.CompLevel = qMax(unit.CurrentReimbLevel, 0);
    return filter;
}

// Both conditions must hold when both are set. With level 2, an article of level 2 passes, while
// level 3 or null fails.
bool TUnitArticleFilter::Accepts(const Record& article) const
{
    if (!ExtFilterValue.isEmpty()) {
        const FieldValue value = article[kExtFilterValue];
        if (value.IsNull() || value.AsString() != ExtFilterValue)
            return false;
    }
    if (CompLevel > 0) {
        const FieldValue level = article[kCompLevel];
        if (level.IsNull() || level.AsInteger() != CompLevel)
            return false;
    }
    return true;
}

} // namespace qor
