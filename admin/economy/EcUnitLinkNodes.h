#pragma once

#include "EconomyNodes.h"
#include "FacadeOp.h"
#include "ZVAddItems.h"

#include <functional>

namespace qor {

// A row of an economy list: the record's id; its image is the row image unless told.
class TEcResultItem : public TZVResultItem {
public:
    TEcResultItem(TResultItems& collection, int itemId, int image);
    int ItemID() const { return m_itemId; }

private:
    int m_itemId;
};

// One kind of the members of an economy unit: how they are listed, picked, linked and unlinked.
struct TEcUnitLinkKind {
    QString text;
    int image;
    int rowImage;
    QString keyField;
    FacadeOp<FacadeDataSet(int)> linked;
    FacadeOp<void(int, int)> add;
    FacadeOp<void(int, int)> remove;
    // Under a unit of a cash register a row's properties only show this.
    QString editElsewhere;
    // The members to add: on entry the linked ones, on OK the chosen ones.
    std::function<bool(const TZVScopeItem& node, TNamedIds& members)> pick;
    // The member's code dialog: 1 saved, 0 nothing to enter for a new member, -1 cancelled.
    int (*editCodes)(int memberId, const QString& memberName, const QString& ticket, const QString& serverName, bool isNew,
                     int ecModuleId);
};

// The members of an economy unit as rows; "New" and the members' codes only under the unit
// itself, not under a unit of a cash register. A new member is linked unless its code dialog is
// cancelled. Delete unlinks a row without a question.
class TEcUnitLinkRootItem : public TEcScopeItem {
public:
    TEcUnitLinkRootItem(TScopeItems& collection, const TEcUnitLinkKind& kind);
    void Populate() override;
    // The picker; each chosen member linked in its order, then a refresh.
    void NewItem() override;

private:
    // The unit of the node above; 0 when it is none.
    int EcUnitID() const;
    void Unlink(TResultItem& row);
    void EditCodes(TResultItem& row);

    const TEcUnitLinkKind& m_kind;
};

// "Responsible care provider" and "Tied Qor units".
const TEcUnitLinkKind& EcUnitOwnersKind();
const TEcUnitLinkKind& EcUnitQorUnitsKind();

} // namespace qor
