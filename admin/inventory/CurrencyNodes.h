#pragma once

#include "InventoryUnitNodes.h"

namespace qor {

// "Currency exchange rate": the rate of each currency in effect today; "New rate" and "Edit rate".
class TZVCurrencyRootItem : public TZVScopeItem {
public:
    explicit TZVCurrencyRootItem(TScopeItems& collection);
    ~TZVCurrencyRootItem() override;

    void Populate() override;
    // After OK every currency gets a new rate record with the date and rate shown.
    void NewRates();
    // After OK the rates shown are stored: changed ones updated, missing ones added.
    void EditRates();
    QAction* NewRateAction() const { return m_module->Action; }
    QAction* EditRateAction() const { return m_editRate; }

private:
    std::unique_ptr<TZVInventoryCommand> m_module;
    QAction* m_editRate;
};

} // namespace qor
