#pragma once

#include "EconomyNodes.h"

namespace qor {

// "Codesystem" of an application: one row per linked code system; New links code systems with their
// usage letters, a row's properties edit its letters, delete unlinks it without a question.
class TEcCodeSysRootItem : public TEcScopeItem {
public:
    explicit TEcCodeSysRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

private:
    void EditLetters(int termId);
};

// "Patient code systems" of an application: one row per code system with its alert flag; New adds
// code systems, a row's properties edit the flag, delete removes it without a question.
class TEcPatCodeSysRootItem : public TEcScopeItem {
public:
    explicit TEcPatCodeSysRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

private:
    void EditAlert(int patientCodeSysId);
    void Remove(int patientCodeSysId);
};

// "Main items" of an economy unit: the application's active items whose external filter value is
// the unit's, with "Inactive items" for the others; nothing while the unit has no filter value. New
// makes an item of the application's main item type with the unit's filter value and its one-item
// article.
class TEcItemByEcUnitFilterRootItem : public TEcScopeItem {
public:
    explicit TEcItemByEcUnitFilterRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

protected:
    TEcItemByEcUnitFilterRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool ListsActive() const { return true; }
    // The economy unit's filter value, as stored.
    QString FilterValue() const;
    const TEcModuleItem& Module() const;
    void EditItem(int ecItemId);
};

// "Inactive items" below "Main items": the unit's inactive items.
class TInactiveEcItemByEcUnitFilterRootItem : public TEcItemByEcUnitFilterRootItem {
public:
    explicit TInactiveEcItemByEcUnitFilterRootItem(TScopeItems& collection);

private:
    bool ListsActive() const override { return false; }
};

} // namespace qor
