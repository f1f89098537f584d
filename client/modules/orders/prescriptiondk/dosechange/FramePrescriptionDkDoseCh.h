#pragma once

#include "DrugDbDenmark.h"
#include "PrescriptionDk_EDIT.h"
#include "DoseChangeFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace qor {

class DataSet;
class TOptionalDateEdit;
class TZVPrescriptionDkData;

// "Change dosage": a new prescription row with the drug of the current row named by the
// command's DataRowID (view state vsNew), a new dosage from the drug's patterns or typed, the
// treatment period and the comment; saved as the old row's successor, which the server marks
// dose-changed. Only a dosage that differs from the old one, letter case aside, can be saved.
class TfrmPrescriptionDkDoseCh : public TZVDoseChangeFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 27009;

    explicit TfrmPrescriptionDkDoseCh(QWidget* owner = nullptr, TDkDrugSourceConnector connectSource = ConnectDanishDrugSource,
                                      TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkDoseCh() override;

protected:
    QWidget* LoadLine(int oldDataRowId) override;
    bool HasRow() const override { return m_row != nullptr; }
    void StoreDoseChange(bool sign) override;

private:
    TZVPrescriptionDkData& Module() const;
    void FillControls();
    void FillDosagePatterns();
    void DosageChanged();

    TDkDrugSourceConnector m_connect;
    std::unique_ptr<DataSet> m_row;
    vex::ArrayOfDosagePattern m_patterns;
    QString m_loadedDosage;

    QLabel* m_lblName;
    QComboBox* m_cmbDosage;
    TOptionalDateEdit* m_calendarFrom;
    TOptionalDateEdit* m_calendarTo;
    QPlainTextEdit* m_memComment;
};

} // namespace qor
