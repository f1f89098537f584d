#pragma once

#include "PrescIntTemplate.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace qor {

namespace ModuleMessage {
class TXMLPrescription;
template <class ItemType>
class TXMLList;
using TXMLPrescriptionList = TXMLList<TXMLPrescription>;
} // namespace ModuleMessage

class DataSet;
class TZVCustomDropDownMonthCalendar;
class TZVFrameManageTemplateInt;

// The words a "when necessary" dosage ends with.
QString WhenNecessaryWords();
// The full dosage of a short dosage code in the form's words from the dosage codes, with the
// "when necessary" words when asked.
QString ExpandedDosage(const QString& formSingular, const QString& formPlural, DataSet& dosageCodes, const QString& shortDosage,
                       bool whenNecessary);

// What the edit frame hears from a line; an unset handler is skipped.
struct TPrescLineEvents {
    std::function<void()> onCostChanged;
    std::function<void()> onModified;
    std::function<void()> onExternalChanged;
    std::function<bool(const QString& atc)> onCheckWarnings;
    std::function<bool(const QString& atc)> onCheckAttentions;
    std::function<void()> onShowWarnings;
    std::function<void()> onShowAttentions;
    std::function<void(const QString& caption)> onNameChanged;
    std::function<void(int itemId)> onManageTemplate;
};

// An entry of the diagnosis list: "|date|code|name|" texts, kind 2 the prompt, 1 a heading, 0 a
// diagnosis, -1 a further code of the one before.
struct TPrescDiagnosisEntry {
    QString text;
    int kind = 0;
};

// The line modes.
enum class TPrescLineMode { New = 0, Edit = 1, Renew = 2 };

// "ZVPrescDrug": the page of one drug of an international prescription: the drug, its form,
// ATC codes and dosage (typed as a code and expanded), package and count, reimbursement,
// treatment period, iterations, diagnosis, comment and the external mark, with the template
// links. Filled by LoadNew or LoadFromRow, then AfterLoad; written into a prescription row by
// SaveToRow.
class TZVPrescDrug : public QWidget {
    Q_OBJECT

public:
    // adminLevel: the session's, for the template links.
    explicit TZVPrescDrug(int adminLevel, QWidget* parent = nullptr);
    ~TZVPrescDrug() override;

    void SetEvents(TPrescLineEvents events) { m_events = std::move(events); }
    void SetLineMode(TPrescLineMode mode) { m_lineMode = mode; }
    // The dosage codes (ShortDosage, MaskText) and forms (PrescFormID, Form, FormSingular,
    // FormPlural) of the edit frame; kept, not owned.
    void SetDosagePatterns(DataSet* patterns) { m_dosagePatterns = patterns; }
    void SetForms(DataSet* forms) { m_forms = forms; }
    void SetDefaultStartDate(const QDate& date) { m_defaultStartDate = date; }
    void SetSourceDataRowID(int dataRowId) { m_sourceDataRowId = dataRowId; }
    int SourceDataRowID() const { return m_sourceDataRowId; }
    void SetTemplate(IZVPrescTemplateInt prescTemplate) { m_template = std::move(prescTemplate); }
    void SetIsFreeLine(bool value) { m_isFreeLine = value; }
    bool IsFreeLine() const { return m_isFreeLine; }
    void SetLoaded(bool value) { m_loaded = value; }
    bool Loaded() const { return m_loaded; }
    void SetItemID(int itemId) { m_itemId = itemId; }
    int ItemID() const { return m_itemId; }
    void SetRegisterID(int prescRegId) { m_registerId = prescRegId; }
    // The iterations box's maximum and preset, and the diagnosis settings.
    void SetIterationLimits(int defaultIterations, int maxIterations, bool selTodayDiagnose, bool remindNoDiagnosis);
    // Replaces the diagnosis list and selects its prompt; with "SelTodayDiagnose" the only
    // diagnosis of dataDate fills the code and text.
    void FillDiagnoses(const QList<TPrescDiagnosisEntry>& entries, const QDate& dataDate);

    // A new line: from the register item (the current record; nullptr for a free line) and the
    // template when one is set.
    void LoadNew(const DataSet* registerItem);
    // A stored row to edit or renew; a renewal takes what the register item (nullptr when
    // none) holds now.
    void LoadFromRow(const DataSet& row, const DataSet* registerItem);
    // The warning and attention marks; the focus to the name for a free line, else the dosage code.
    void AfterLoad();
    // False, with its message, for a line without name, or without diagnosis code when the user
    // aborts at the reminder.
    bool Validate();
    // Writes the line into the current record of the prescription rows, which is posted; with a
    // module message list also one "Prescription" item of what the row now holds.
    void SaveToRow(DataSet& row, ModuleMessage::TXMLPrescriptionList* messageItems = nullptr) const;
    // Appends the line to the "Prescription" data set of the drug printout and posts it.
    void AddToPrintData(DataSet& printData) const;
    // One package's cost times the count, a count of 0 counted as 1.
    double GetCost() const;
    // The line as a drug template, in the place of the template it came from.
    IZVPrescTemplateInt FillTemplate() const;

    QString Caption() const { return m_drugName + u' ' + m_strength; }
    bool IsExternal() const;
    // The warning and attention marks asked again.
    void RefreshWarnings();
    void RefreshAttentions();
    bool Warning() const { return m_warning; }
    bool Attention() const { return m_attention; }

protected:
    void showEvent(QShowEvent* event) override;
    // Entering the code box forgets an earlier typed code; a typed blank never reaches the ATC box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(int adminLevel);
    void ConnectControls();
    void FillFormList();
    void SelectForm(const QString& formSingular);
    void ShowDrug();
    void TakeForm();
    void ExpandDosage();
    void ChooseDiagnosis(int index);
    void StartPeriod(const QDate& start, int days);
    void FillPeriodUnits(int count);
    void CalculateDdd();
    void NotifyModified() const;
    void FocusFirst();
    int PeriodUnitOf() const;
    QString FormBoxText() const;
    void AddMessageItem(const DataSet& row, ModuleMessage::TXMLPrescriptionList& items) const;

    TPrescLineEvents m_events;
    TPrescLineMode m_lineMode = TPrescLineMode::New;
    DataSet* m_dosagePatterns = nullptr;
    DataSet* m_forms = nullptr;
    QDate m_defaultStartDate;
    int m_sourceDataRowId = 0;
    IZVPrescTemplateInt m_template;
    bool m_isFreeLine = false;
    bool m_loaded = false;
    bool m_dosageTyped = false;
    bool m_remindNoDiagnosis = true;
    bool m_selTodayDiagnose = true;
    int m_itemId = 0;
    int m_registerId = 0;
    QString m_drugName;
    QString m_strength;
    QString m_atc;
    QString m_shortForm;
    QString m_formSingular;
    QString m_formPlural;
    QString m_package;
    int m_packageSize = 0;
    QString m_packageId;
    QString m_drugId;
    double m_ddd = 0;
    double m_cost = 0;
    bool m_warning = false;
    bool m_attention = false;
    QList<TPrescDiagnosisEntry> m_diagnoses;

    QLineEdit* m_edtName;
    QLineEdit* m_edtStrength;
    QComboBox* m_cbForm;
    QLineEdit* m_edtATCcode;
    QLineEdit* m_edtDosage;
    QPlainTextEdit* m_memDosage;
    QCheckBox* m_cbNecessary;
    QCheckBox* m_checkSubstitute;
    QCheckBox* m_checkExternal;
    QToolButton* m_sbWarning;
    QToolButton* m_sbAttention;
    QLineEdit* m_edtPackage;
    QSpinBox* m_spinEditPackageNum;
    QLabel* m_lblDiffPackage;
    QComboBox* m_comboReimbursment;
    TZVCustomDropDownMonthCalendar* m_calendarFrom;
    QSpinBox* m_spinEditPeriod;
    QComboBox* m_cmbPeriod;
    QPushButton* m_btnDDDcalc;
    QSpinBox* m_spinIterations;
    QComboBox* m_comboDiagnosis;
    QLineEdit* m_editDiagnosisCode;
    QLineEdit* m_editDiagnosisText;
    QPlainTextEdit* m_memComment;
    TZVFrameManageTemplateInt* m_templateLinks;
};

// The empty "Prescription" data set of the drug printout "Presc_Drug".
std::unique_ptr<DataSet> NewDrugPrintData();

} // namespace qor
