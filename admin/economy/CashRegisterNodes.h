#pragma once

#include "EconomyNodes.h"

namespace qor {

// "Cashregister" of an application: one node per cash register.
class TEcCashRegisterRootItem : public TEcScopeItem {
public:
    explicit TEcCashRegisterRootItem(TScopeItems& collection);
    void Populate() override;
    // The cash register dialog on a new register, then a refresh.
    void NewItem() override;
};

// One cash register: its dialog as properties, delete after a question.
class TEcCashRegisterItem : public TZVScopeItem {
public:
    TEcCashRegisterItem(TScopeItems& collection, int ecCashRegId, const QString& name);
    int EcCashRegID() const { return m_ecCashRegId; }
    void Populate() override;

private:
    void EditProperties();
    // True when the register was deleted; in use and other failures are shown.
    bool DeleteRegister();
    // Whether the server still holds the cash register.
    bool Stored() const;

    int m_ecCashRegId;
};

// The economy units of an application, captioned with its word for a cash register unit:
// "Inactive" first, then the active ones.
class TEcUnitRootItem : public TEcScopeItem {
public:
    explicit TEcUnitRootItem(TScopeItems& collection);
    void Populate() override;
    // The unit dialog on a new unit, then a refresh.
    void NewItem() override;

protected:
    TEcUnitRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool Lists(bool active) const { return active; }
};

// "Inactive": the inactive economy units, with the rows' own dialog and delete; no menu.
class TInactiveEcUnitRootItem : public TEcUnitRootItem {
public:
    explicit TInactiveEcUnitRootItem(TScopeItems& collection);

private:
    bool Lists(bool active) const override { return !active; }
};

// One economy unit: its dialog as properties; delete after a question, or inactivate when it is
// in use.
class TEcUnitItem : public TZVScopeItem {
public:
    TEcUnitItem(TScopeItems& collection, int ecUnitId, const QString& name, const QString& extFilterValue);
    int EcUnitID() const { return m_ecUnitId; }
    const QString& ExtFilterValue() const { return m_extFilterValue; }
    void Populate() override;

private:
    void EditProperties();
    bool DeleteUnit();

    int m_ecUnitId;
    QString m_extFilterValue;
};

// The economy units of a cash register; "New" links active units of the application.
class TEcUnitByCashRegRootItem : public TEcScopeItem {
public:
    explicit TEcUnitByCashRegRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

private:
    int CashRegisterID() const;
};

// One unit of a cash register; delete unlinks it without a question.
class TEcUnitByCashRegItem : public TZVScopeItem {
public:
    TEcUnitByCashRegItem(TScopeItems& collection, int ecUnitId, const QString& name);
    int EcUnitID() const { return m_ecUnitId; }
    void Populate() override;

private:
    bool Unlink();

    int m_ecUnitId;
};

} // namespace qor
