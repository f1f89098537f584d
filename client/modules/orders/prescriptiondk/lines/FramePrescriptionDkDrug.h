/*
 * Declares the drug line as an extension of the common line base, with overrides for the line's
 * loading, checking, saving, pricing and printing. Data enters through LoadFromDrug or
 * LoadStoredDrugLine, which both take the drug itself, and leaves either through
 * SaveToPrescriptionRow, into one data set, or through SaveToFormRows, into separate drug and
 * package sets. The public fields and widgets are shared state that outside code can reach
 * directly.
 */
#pragma once

#include "DkLineControls.h"
#include "DkLineRows.h"
#include "DrugDbDenmark.h"
#include "FramePrescriptionDkBase.h"

// Forward declarations are enough because the class holds these widgets by pointer; code that
// calls into them must include the Qt headers itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// The line of a drug of the drug database: dosage and indication from the drug's patterns,
// treatment period, continuous or temporary, comment and, on the prescription form, packages
// with quantities and prices, dispenses with their interval, dose dispensing, substitution and
// benefit.
class TZVPrescriptionDkDrug : public TZVPrescriptionDkBase {
    Q_OBJECT

public:
    // Columns of the package tree.
    enum PackageColumn : int { ColQuantity, ColSize, ColDescription, ColPrice, ColPriceDDD, ColArticleNo, ColSpare };

    explicit TZVPrescriptionDkDrug(QWidget* parent = nullptr);
    ~TZVPrescriptionDkDrug() override;

    // Starts at -1, which is no valid QList index, so test it before using it as one.
    int SelectedArticleIndex = -1;
    QList<vex::Article> Articles;
    QString FormTextWide;
    QList<vex::DosagePattern> DosagePatterns;
    QList<vex::IndicationPattern> IndicationPatterns;
    bool SubstitutionAllowed = false;
    bool DosDispensable = false;
    bool BenefitClause = false;

    void LoadFromDrug(const vex::Drug& drug) override;
    // The drug and package rows are references and must exist, while prescriptions is a pointer.
    void LoadStoredDrugLine(const vex::Drug& drug, DataSet& drugs, DataSet& packages, DataSet* prescriptions) override;
    void Initialize() override;
    bool Validate() override;
    void SaveToPrescriptionRow(DataSet& prescription) override;
    void SaveToFormRows(DataSet& drugs, DataSet& packages) override;
    qint64 GetTotalPrice() override;
    void CheckInteractions(const QString& drugId) override;
    void AppendPrintRows(DataSet& printRows) override;
    void ShowBreastFeeding() override;
    void ShowPregnancy() override;
    void ShowWarning() override;
    void ShowAttention() override;
    bool IsDoseDispensed() const override;

    QList<TDkPackageChoice> PackageChoices() const;

    // The widget pointers have no initializer here, so construction must set them before anything
    // reads them.
    QLabel* Label7;
    QLabel* ImagePrescriptionRequired;
    QToolButton* sbWarning;
    QToolButton* sbAttention;
    QLabel* imgPregnant;
    QLabel* imgBreastFeed;
    QLabel* imgTraffic;
    QLabel* imgInter;
    QComboBox* cmbDosage;
    QComboBox* cmbIndication;
    QLabel* lblConsumed;
    QLabel* lblConsumedDate;
    QGroupBox* GroupBoxForm;
    QTreeWidget* TreeListArticle;
    QCheckBox* cbPrescForm;
    TDkLineControls Common;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void ConnectRules();
    void SetFromDrug(const vex::Drug& drug);
    void FillPatterns();
    void LoadPackages();
    void TakeStoredQuantities(DataSet& packages);
    bool ShowsPackageStatus() const;
    void UpdatePackageStatus();
    // The parameters match QTreeWidget::itemChanged, a signal Qt also emits when code changes a
    // cell.
    void PackageEdited(QTreeWidgetItem* item, int column);
    void DosdispenseClicked();
    void ExternalClicked();
    void SetPrescriptionForm(bool checked);
    void HideTreatmentControls();
    void WriteDrugFields(DataSet& row) const;
    int Substitute() const;
    bool Benefit() const;
    QString FormDosageCode() const;

    bool m_fillingPackages = false;
};

} // namespace qor
