#pragma once

#include "EDkTypedDataSets.h"
#include "ZVToolFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace qor {
class TZVEconomyDkData;
}

namespace qor::economydk {

class TEconomyDk;
class TZVEditLink;
class TZVValidatingDelegate;

// One article of the Danish price list with its codes: a new local article (vsNew) or a stored
// one (vsEdit). The article's class (ArticleClassOf) decides what may change; a save checks the
// input, stores the article (unless class 4) and its codes as a whole and posts the article
// change notice.
class TfrmEconomyDkEditArticle : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kEditHelpContext = 125002;
    static constexpr int kNewHelpContext = 125003;
    static constexpr int kCodeLength = 6;
    static constexpr int kTextLength = 31;

    TfrmEconomyDkEditArticle(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkEditArticle() override;

    // The key of the article to edit; for a new one the speciality to preselect.
    void SetArticleNr(int articleNr) { m_articleNr = articleNr; }
    void SetInconvenienceCode(const QString& code) { m_inconvenienceCode = code; }
    void SetSpecialityType(const QString& type) { m_specialityType = type; }
    void SetSpecialityNr(const QString& nr) { m_specialityNr = nr; }

    // TZVFrame
    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void DoWorkForChanged(const TZVParty*) override { UpdateSaveButton(); }

    int ArticleClass() const { return m_articleClass; }
    bool DataChanged() const { return m_dataChanged; }
    // The first failing check shown and its control focused; false then.
    bool ValidateArticle();
    // The code cell as typed: refused with the reason shown, else a trailing empty row is kept.
    bool CodeCellValidate(int row, QString& value);
    // The user asked to delete the row; the last row is emptied instead of removed.
    bool DeleteCodeRow(int row);

    QLineEdit& ArticleNrEdit() const { return *edArticleNr; }
    QComboBox& InconvenienceCombo() const { return *cbxInconvenienceCode; }
    QComboBox& SpecialityCombo() const { return *cbxSpeciality; }
    QComboBox& ArticleGroupCombo() const { return *cbxArticleGroup; }
    QCheckBox& MainArticleBox() const { return *cbMainArticle; }
    QCheckBox& LocalBox() const { return *cbLocal; }
    QLineEdit& ReimbursementBaseEdit() const { return *cedReimbursementBase; }
    QLineEdit& ReimbursementFactorEdit() const { return *cedReimbursementFactor; }
    QLineEdit& PatientFeeEdit() const { return *cedPatientFee; }
    QLineEdit& TaxPercentageEdit() const { return *cedTaxPercentage; }
    QTableWidget& CodeGrid() const { return *sgArticleCodes; }
    QToolButton& SaveButton() const { return *btnSave; }

protected:
    // Delete in the code grid (no cell being edited) deletes the current row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEconomyDk& GetEconomyDk() const;
    void BuildControls();
    void BuildCodeGrid(QWidget& parent);
    void ApplyCommand(const QString& commandText);
    void LoadArticle();
    void ShowArticle();
    void NewArticle();
    void ResetCodeGrid();
    void AddCodeRow(const QString& code, const QString& text);
    void UpdateControls();
    void MarkChanged();
    void UpdateSaveButton();
    void SetInitialFocus() override;
    void AmountFieldLeft(QLineEdit& amount, QLineEdit& percent);
    void WriteArticle();
    void EnsureTrailingRow();
    QString CodeAt(int row) const;
    QString TextAt(int row) const;
    QStringList Codes() const;
    bool Refuse(const QString& message, QWidget* focus);

    TZVEconomyDkData& m_module;
    QToolButton* btnAvbryt;
    QToolButton* btnSave;
    QLineEdit* edArticleNr;
    QComboBox* cbxInconvenienceCode;
    QComboBox* cbxSpeciality;
    QComboBox* cbxArticleGroup;
    QCheckBox* cbMainArticle;
    QCheckBox* cbLocal;
    QLineEdit* cedReimbursementBase;
    QLineEdit* cedReimbursementFactor;
    QLineEdit* cedPatientFee;
    QLineEdit* cedTaxPercentage;
    QTableWidget* sgArticleCodes;
    TZVValidatingDelegate* m_codeDelegate;
    std::unique_ptr<TZVEditLink> m_codeEditLink;

    std::unique_ptr<TArticleSet> m_articles;
    std::unique_ptr<TArticleCodeSet> m_articleCodes;
    int m_articleNr = 0;
    QString m_inconvenienceCode;
    QString m_specialityType;
    QString m_specialityNr;
    int m_articleClass = 4;
    bool m_dataChanged = false;
    bool m_loading = false;
};

} // namespace qor::economydk
