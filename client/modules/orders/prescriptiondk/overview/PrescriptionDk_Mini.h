#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class DataSet;
class TZVMiniStringGrid;

// The casebook's mini panel of the Danish prescriptions: "1" the current prescriptions, "2" the
// drugs of the prescription forms, newest first, as many as fit and one more for "more...".
class TfrmPrescriptionDkMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static inline const QString kCurrentVariant = QStringLiteral("1");
    static inline const QString kFormsVariant = QStringLiteral("2");

    explicit TfrmPrescriptionDkMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    // Prescription rows changed, added or deleted: refill, drop the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();
    void FillCurrent();
    void FillForms();
    // Adds the line; false once the lines are one more than those that fit.
    bool AddLine(const QString& date, const QString& text);

    TZVMiniStringGrid* m_grid;
    int m_visibleRows = 0;
    int m_lines = 0;
};

} // namespace qor
