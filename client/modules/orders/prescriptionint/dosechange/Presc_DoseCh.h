#pragma once

#include "DoseChangeFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace qor {

class DataSet;
class TOptionalDateEdit;
class TZVPrescData;

// "Change dosage" of the international edition: a new prescription row with the drug of the
// running line named by the command's DataRowID (view state vsNew), its short dosage expanded
// into the dosage text in the drug form's words, the "when necessary" mark, the start and period
// and the comment; saved as the line's successor, which the server marks dose-changed.
class TfrmPrescDoseCh : public TZVDoseChangeFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 16007;

    explicit TfrmPrescDoseCh(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescDoseCh() override;

protected:
    // Fills the dosage text from the edited short dosage.
    void ShortDosageLeft() override;
    QWidget* LoadLine(int oldDataRowId) override;
    bool HasRow() const override { return m_row != nullptr; }
    void StoreDoseChange(bool sign) override;

private:
    TZVPrescData& Module() const;
    void FindFormWords();
    void FillControls();
    void WhenNecessaryToggled(bool checked);
    void PeriodChanged(int count);
    void MarkModifiedUnlessLoading();

    std::unique_ptr<DataSet> m_row;
    std::unique_ptr<DataSet> m_dosageCodes;
    QString m_formSingular;
    QString m_formPlural;
    bool m_formFound = false;
    bool m_loading = false;

    QLabel* m_lblName;
    QLineEdit* m_edtDosage;
    QPlainTextEdit* m_memDosage;
    QCheckBox* m_cbNecessary;
    TOptionalDateEdit* m_calendarFrom;
    QSpinBox* m_spinEditPeriod;
    QComboBox* m_cmbPeriod;
    QPlainTextEdit* m_memComment;
};

// Installs the module's dose-change frame maker.
bool RegisterPrescDoseChangeFrames();

} // namespace qor
