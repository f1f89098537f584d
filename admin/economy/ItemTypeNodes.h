#pragma once

#include "EconomyNodes.h"

namespace qor {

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

// One item type: its dialog as properties; delete after a question, or inactivate when it is in
// use.
class TEcItemTypeItem : public TZVScopeItem {
public:
    TEcItemTypeItem(TScopeItems& collection, int ecItemTypeId, const QString& name);
    int EcItemTypeID() const { return m_ecItemTypeId; }
    // The item rows join once the items exist.
    void Populate() override {}
    // For the application's main item type of a SWEPRIVATE application: the caption
    // Name (Main) and the columns "Ext code", "Level", "Ack" and the filter caption.
    void AddMainItemColumns(const TEcModuleItem& module);

private:
    void EditProperties();

    int m_ecItemTypeId;
};

} // namespace qor
