#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class DataSet;
class TZVMiniStringGrid;

// The prescription mini panel of a casebook: "1" the patient's current medications, "2" the
// latest drug lines of the patient's prescriptions; date and text per row. Activating it opens
// the overview.
class TfrmPrescriptionMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static inline const QString kCurrentVariant = QStringLiteral("1");
    static inline const QString kFormsVariant = QStringLiteral("2");

    explicit TfrmPrescriptionMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;
    QString GetNewCaption() const override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    // Prescription rows changed, added or deleted: refill, drop the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();
    void FillCurrentDrugs();
    void FillPrescriptionLines();
    // Adds the row; false once the rows exceed those that fit.
    bool AddRow(int row, const QString& date, const QString& text);

    TZVMiniStringGrid* m_grid;
    int m_visibleRows = 0;
};

} // namespace qor
