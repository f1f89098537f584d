#pragma once

#include "ZVMiniFrame.h"

#include <QList>

namespace qor {
class TZVEconomyDkData;
class TZVMiniColorGrid;
} // namespace qor

namespace qor::economydk {

// A mini panel of the Danish economy over a grid of up to as many rows as fit; a data row changed,
// added or deleted fills it again, and activating it opens the My work bill list.
class TEconomyDkMini : public TZVMiniFrame {
    Q_OBJECT

public:
    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    TZVMiniColorGrid& Grid() const { return *grdData; }

protected:
    TEconomyDkMini(TZVEconomyDkData& module, const QString& caption, QWidget* owner);

    virtual void Fill() = 0;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
    // The caption, an empty grid of one row more than fits and the columns of those widths.
    void StartFill(const QString& caption, const QList<int>& columnWidths);
    // One row more; whether it still fits.
    bool NextRow();
    int RowCounter() const { return m_rowCounter; }
    void ResetRowCounter() { m_rowCounter = 0; }
    TZVEconomyDkData& Module() const { return m_module; }

private:
    TZVEconomyDkData& m_module;
    TZVMiniColorGrid* grdData;
    int m_visibleRows = 0;
    int m_rowCounter = 0;
};

} // namespace qor::economydk
