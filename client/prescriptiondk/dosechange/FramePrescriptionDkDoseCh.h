#pragma once

#include "DrugDbDenmark.h"
#include "PrescriptionDk_EDIT.h"
#include "ZVNoteEditFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace qor {

class DataSet;
class TOptionalDateEdit;
class TZVPrescriptionDkData;

// "Change dosage": a new prescription row with the drug of the current row named by the
// command's DataRowID (view state vsNew), a new dosage from the drug's patterns or typed, the
// treatment period and the comment; saved as the old row's successor, which the server marks
// dose-changed. Only a dosage that differs from the old one, letter case aside, can be saved.
class TfrmPrescriptionDkDoseCh : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 27009;

    explicit TfrmPrescriptionDkDoseCh(QWidget* owner = nullptr, TDkDrugSourceConnector connectSource = ConnectDanishDrugSource,
                                      TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkDoseCh() override;

    void InitializeFrame() override;
    // False when no row was loaded; facade errors pass and leave the edits.
    bool Save() override;
    void Print() override {}

    // "&Save" (sign false) and "Si&gn": saves, and closes when saved.
    void SaveAndClose(bool sign);

private:
    TZVPrescriptionDkData& Module() const;
    void LoadOldRow(int oldDataRowId);
    void FillControls();
    void FillDosagePatterns();
    void DosageChanged();

    TDkDrugSourceConnector m_connect;
    std::unique_ptr<DataSet> m_row;
    vex::ArrayOfDosagePattern m_patterns;
    int m_oldDataRowId = -1;
    QString m_loadedDosage;
    bool m_signOnSave = false;

    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QLabel* m_lblName;
    QComboBox* m_cmbDosage;
    TOptionalDateEdit* m_calendarFrom;
    TOptionalDateEdit* m_calendarTo;
    QPlainTextEdit* m_memComment;
};

} // namespace qor
