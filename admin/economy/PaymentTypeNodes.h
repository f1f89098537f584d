#pragma once

#include "EconomyNodes.h"

namespace qor {

// "Payment items" of an application: "Inactive" first, then the active payment items as rows;
// a row's dialog as properties, its delete after a question or its inactivation when in use.
class TEcPaymentTypeRootItem : public TEcScopeItem {
public:
    explicit TEcPaymentTypeRootItem(TScopeItems& collection);
    void Populate() override;
    // The payment item dialog on a new payment item, then a refresh.
    void NewItem() override;

protected:
    TEcPaymentTypeRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool Lists(bool active) const { return active; }
};

// "Inactive": the inactive payment items; no menu.
class TEcInactivePaymentTypeRootItem : public TEcPaymentTypeRootItem {
public:
    explicit TEcInactivePaymentTypeRootItem(TScopeItems& collection);

private:
    bool Lists(bool active) const override { return !active; }
};

} // namespace qor
