#pragma once

#include <QString>
#include <QVariant>

namespace qor {

class DataSet;
class Record;
struct FacadeSession;
struct TEcUnitComboListObejct;

// The module's own item type (of its module row), 0 for none.
int ModuleItemTypeID(const FacadeSession& session, int ecModuleId);

// What an article takes from its item of the module's own item type: the filter value and the
// reimbursement level the economy units filter on, and how its claim counts. Null where the
// article has no such item.
struct TModuleItemValues {
    QVariant ExtFilterValue;
    QVariant CompLevel;
    QVariant Ackumulate;
    QVariant NetCompensation;

    // Into the fields of those names of the row being edited.
    void WriteTo(DataSet& row) const;
};

// The values of the article's item row (fields of GetEcArticleItemPrices) of that item type.
TModuleItemValues ModuleItemValuesOf(DataSet& articleItems, int ecArticleId, int moduleItemTypeId);

// The articles an economy unit offers: with a filter value (not blank) those whose ExtFilterValue
// is that value, with a reimbursement level above 0 those whose CompLevel is that level; an
// article without the value asked for is not offered. No filter without either.
struct TUnitArticleFilter {
    QString ExtFilterValue;
    int CompLevel = 0;

    static TUnitArticleFilter OfUnit(const TEcUnitComboListObejct& unit);
    // A row of fields ExtFilterValue and CompLevel.
    bool Accepts(const Record& article) const;
};

} // namespace qor
