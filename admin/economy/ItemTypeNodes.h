#pragma once

#include "EconomyNodes.h"

#include <QStringList>

namespace qor {

class DataSet;

// "Itemtypes and items" of an application: the lists of inactive and of sub item types, then the
// active item types of Type 0 or less; the application's main item type of a SWEPRIVATE
// application is marked "(Main)" and shows the main item columns.
class TEcItemTypeRootItem : public TEcScopeItem {
public:
    explicit TEcItemTypeRootItem(TScopeItems& collection);
    void Populate() override;
    // The item type dialog on a new item type, then a refresh.
    void NewItem() override;

protected:
    // withNewMenu: "New item type" on the context menu.
    TEcItemTypeRootItem(TScopeItems& collection, const QString& caption, bool withNewMenu);

private:
    // Whether the list shows an item type of that activity and Type (a null Type is 0).
    virtual bool Lists(bool active, int type) const;
    // The top list holds the other two and marks the main item type.
    virtual bool IsTopList() const { return true; }
};

// "Sub item types": the active item types of Type above 0.
class TSubEcItemTypeRootItem : public TEcItemTypeRootItem {
public:
    explicit TSubEcItemTypeRootItem(TScopeItems& collection);

private:
    bool Lists(bool active, int type) const override;
    bool IsTopList() const override { return false; }
};

// "Inactive item types": the inactive item types of any Type; no menu.
class TInactiveEcItemTypeRootItem : public TEcItemTypeRootItem {
public:
    explicit TInactiveEcItemTypeRootItem(TScopeItems& collection);

private:
    bool Lists(bool active, int type) const override;
    bool IsTopList() const override { return false; }
};

// One item type: its active items as rows; its dialog as properties; delete after a question, or
// inactivate when it is in use. "New item" creates an item of the type.
class TEcItemTypeItem : public TEcScopeItem {
public:
    TEcItemTypeItem(TScopeItems& collection, int ecItemTypeId, const QString& name);
    int EcItemTypeID() const { return m_ecItemTypeId; }
    void Populate() override;
    // The item dialog on a new item of the type, then a refresh.
    void NewItem() override;
    // For the application's main item type of a SWEPRIVATE application: the caption
    // Name (Main), the menu "New main item" and the columns "Ext code", "Level", "Ack" and the
    // filter caption.
    void AddMainItemColumns(const TEcModuleItem& module);

private:
    void EditProperties();

    int m_ecItemTypeId;
};

// "Inactive items": the application's inactive items as rows, by id.
class TInactiveEcItemRootItem : public TZVScopeItem {
public:
    explicit TInactiveEcItemRootItem(TScopeItems& collection);
    void Populate() override;
};

// The texts of an item row: order (or, without the order column, the id) first, then id, name,
// fee and reimbursement, and for the main item type its ext code, level, Ack and filter value.
QStringList EcItemRowTexts(DataSet& items, bool withOrder, bool mainType);

// The item dialog on a row's item and the delete-or-inactivate of its item, for the list.
void BindEcItemRowHandlers(TZVScopeItem& list);

} // namespace qor
