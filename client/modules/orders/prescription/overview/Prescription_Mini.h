#pragma once

#include "MedicationMini.h"

namespace qor {

class DataSet;

// The prescription mini panel of a casebook: "1" the patient's current medications, "2" the
// latest drug lines of the patient's prescriptions; date and text per row. Activating it opens
// the overview.
class TfrmPrescriptionMini : public TfrmMedicationMini {
    Q_OBJECT

public:
    static inline const QString kCurrentVariant = QStringLiteral("1");
    static inline const QString kFormsVariant = QStringLiteral("2");

    explicit TfrmPrescriptionMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

private:
    void Fill() override;
    void FillCurrentDrugs();
    void FillPrescriptionLines();
    // Adds the row; false once the rows exceed those that fit.
    bool AddRow(int row, const QString& date, const QString& text);

    int m_visibleRows = 0;
};

} // namespace qor
