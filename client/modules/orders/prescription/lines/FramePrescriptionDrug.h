#pragma once

#include "FramePrescriptionBase.h"
#include "LineRows.h"
#include "PackageRows.h"
#include "SilRecords.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

namespace qor {

class TDispenseControls;
class TLineChecks;
class TOptionalDateEdit;

// The line of an ordinary drug of the drug database: dosage, treatment period, external
// prescription and, on the prescription form, packages with quantity and benefit, dispensing,
// start package, not interchangeable, dispense-before and valid-to dates.
class TZVPrescriptionDrug : public TZVPrescriptionBase {
    Q_OBJECT

public:
    // Columns of the package table.
    enum PackageColumn : int { ColNumber, ColBenefit, ColSize, ColDesc, ColRecommended, ColShowPackageNote, PackageColumnCount };

    explicit TZVPrescriptionDrug(QWidget* parent = nullptr);
    ~TZVPrescriptionDrug() override;

    void InitNewLine(const sil::Drug* drug) override;
    void LoadDrugLine(const sil::Drug& drug, DataSet& drugs, DataSet& articles) override;
    void ActivateLine() override;
    bool Validate() override;
    void WriteMedication(DataSet& medication) override;
    void WriteFormLine(DataSet& drugs, DataSet& articles) override;
    qint64 GetCost() override;
    void UpdateInteractionState(const QString& drugId) override;
    void AddToPrintData(DataSet& printData) override;
    void UpdateBreastfeedingInfo() override;
    void UpdatePregnancyInfo() override;
    void WarningsChanged() override;
    void AttentionsChanged() override;
    IZVPrescTemplate FillTemplate() override;

    // The box is clicked even when it already has that state.
    void SetPrescriptionForm(bool checked);
    void WriteDrugFields(DataSet& row);
    void AddArticleRow(const sil::DrugArticle& article);
    // The dispense controls are enabled once a package is chosen (new lines and copies only).
    void SetRecepieStatus();
    void ActivateRecepie(bool enabled);
    // With "Calculate treatment period using DDD" checked, the period ends when the chosen
    // packages' defined daily doses run out.
    void ApplyDddRule();

    QList<TPackageRow> PackageRows() const;
    int FocusedPackageRow() const { return m_focusedPackageRow; }

    QLabel* Label7;
    QLineEdit* edtDosage;
    QLabel* ImagePrescriptionRequired;
    QToolButton* sbInter;
    QToolButton* sbPregnant;
    QToolButton* sbBreastFeed;
    QToolButton* sbWarning;
    QToolButton* sbAttention;
    QLabel* Label4;
    TOptionalDateEdit* CalendarFrom;
    TOptionalDateEdit* CalendarTo;
    QPlainTextEdit* memDosage;
    QCheckBox* cbExternal;
    QCheckBox* cbNecessary;
    QGroupBox* GroupBoxForm;
    QTableWidget* TreeListArticle;
    QCheckBox* cbCalculatePeriod;
    TDispenseControls* Dispensing;
    QCheckBox* cbStartPackage;
    QCheckBox* cbExchange;
    QLabel* lblDispense;
    TOptionalDateEdit* CalendarDispense;
    QLabel* lblValidTo;
    TOptionalDateEdit* CalendarValidTo;
    QCheckBox* cbPrescForm;
    QPlainTextEdit* memComment;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The marks the drug information's first text head gives the drug.
    virtual void ShowFassMarks(const sil::FassTextHead& head);
    // Whether a saved line in its state gets the drug marks when loaded.
    virtual bool MarksLoadedLine() const { return LineState >= lsCopyOfFormLine; }
    // Packages and treatment period, checked on every line.
    void CheckPackagesAndPeriod(TLineChecks& checks);
    // Valid-to, dispenses, dispense-before and the dispense interval of a form line.
    void CheckFormDates(TLineChecks& checks);
    QDate PrescriptionDay() const { return PrescriptionDate.date(); }
    TFormLineChoices FormLineChoices() const;

    // The row of the drug's marks and class buttons.
    QHBoxLayout* m_marksLayout = nullptr;

private:
    void BuildForm();
    void ConnectRules();
    void MarkDrugFromFassHead();
    void SetDrugIdentity(const sil::Drug& drug);
    void ShowCaption();
    void LoadArticles(bool in1);
    void ApplyTemplate(TZVPrescTemplate& prescTemplate);
    void HideMedicationControls();
    void ExpandShortDosage();
    void WhenNecessaryClicked();
    void ExternalClicked();
    void PrescriptionFormClicked();
    void PackageEdited();

    int m_focusedPackageRow = -1;
    bool m_shortDosageEdited = false;
    bool m_fillingPackages = false;
    std::optional<sil::DrugForm> m_drugForm;
    QList<sil::DrugArticle> m_articles;
};

} // namespace qor
