#pragma once

#include "ZVStoredPosForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;

// "Add diagnosis / Confim claim": a diagnosis of a set is chosen for one of a patient's claims
// (Articledate, EcArticleCode, ArticleName, EcContractName, EcModuleName, Confirmed), which may be
// confirmed with it. The caller fills the diagnoses and the claims, shows it and, after OK, reads
// the chosen diagnosis, the claims' current row and "&Confirm claim".
class TFormClaimDiagnoseAndConfirm final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113042;

    explicit TFormClaimDiagnoseAndConfirm(QWidget* owner = nullptr);
    ~TFormClaimDiagnoseAndConfirm() override;

    // A diagnosis line: its code, a blank and its name.
    void AddDiagnosis(const QString& line);
    // The claims shown; their current row follows the focused grid row.
    void SetClaims(std::unique_ptr<DataSet> claims);
    DataSet& Claims() const { return *m_claims; }

    QComboBox* Diagnoses = nullptr;
    QTreeWidget* GridClaims = nullptr;
    QCheckBox* CheckBoxConfirmed = nullptr;
    QPushButton* ButtonOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusClaims();
    void ClaimChanged();
    // Every column as wide as its texts, the grid wide enough for all of them.
    void FitClaimColumns();

    std::unique_ptr<DataSet> m_claims;
};

} // namespace qor
