#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QLabel;
class QObject;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace qor {

class DataSet;
class TDispenseControls;
class TOptionalDateEdit;

// The controls both drug lines have: the treatment period, continuous or temporary, the
// comment, "External prescription" and, on the prescription form, the dispensing, dose
// dispensing, substitution and benefit; with what they read from and write to the rows.
class TDkLineControls {
public:
    QLabel* Label4 = nullptr;
    TOptionalDateEdit* CalendarFrom = nullptr;
    TOptionalDateEdit* CalendarTo = nullptr;
    QRadioButton* rbnContinuous = nullptr;
    QRadioButton* rbnTemporary = nullptr;
    QPlainTextEdit* memComment = nullptr;
    TDispenseControls* Dispensing = nullptr;
    QCheckBox* cbxDosdispense = nullptr;
    QCheckBox* cbxExchange = nullptr;
    QCheckBox* cbxBenefit = nullptr;
    QCheckBox* cbExternal = nullptr;

    // The period and status rows.
    void AddTreatmentRows(QWidget* parent, QFormLayout& layout);
    // The comment, whose keys go through the session's auto-correction.
    void AddCommentRow(QWidget* parent, QFormLayout& layout);
    void AddFormRows(QWidget* parent, QFormLayout& layout);
    void AddExternalBox(QWidget* parent, QBoxLayout& layout);
    // Every change of these controls but dose dispensing and "External prescription".
    void ConnectModified(QObject* context, const std::function<void()>& modified);

    // The treatment period and "External prescription".
    void HideTreatment();
    // PrescStatus of the current prescription row: 0 continuous, 1 temporary, others nothing.
    void LoadPrescStatus(DataSet* prescriptions);
    // The dates (an empty end leaves the box) and ExternalPrescription of a prescription row.
    void LoadTreatment(DataSet& prescription);
    // Iteration, interval, period letter, Substitute, Benefit and Dosdispense of a form drug.
    void LoadFormChoices(DataSet& drugs);
    void WriteTreatment(DataSet& prescription) const;

    // The form drug's own fields of a line: SortOrder, PrescDataRowID when above 0, the
    // dispensing (one without interval when single), Substitute, Benefit, FormRenew.
    struct TFormChoices {
        int sortOrder = 0;
        int prescDataRowId = 0;
        bool singleDispense = false;
        int substitute = 0;
        bool benefit = false;
        bool renew = false;
    };
    void WriteFormChoices(DataSet& drugs, const TFormChoices& choices) const;
    // Iteration, IterationInterval with its unit word, Substitute, Benefit and PrescriptionType 0
    // of the print row being edited.
    void WritePrintChoices(DataSet& printRow, int substitute, bool benefit) const;
};

} // namespace qor
