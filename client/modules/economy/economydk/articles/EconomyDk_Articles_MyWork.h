#pragma once

#include "EDkOverviewFrame.h"
#include "EDkTexts.h"
#include "ReportRunner.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace qor {
class TZVTreeListRow;
} // namespace qor

namespace qor::economydk {

class TArticleSet;

// The price list's articles of one speciality, narrowed by an article code pattern, with the
// focused article's codes in the preview. New, Edit and View open the article editor and view;
// Delete removes the checked (else the focused) local articles, Print prints them or the list.
class TfrmEconomyDkMyWorkArticles : public TfrmEconomyDkOverview {
    Q_OBJECT

public:
    enum TColumn {
        colArticleNr,
        colInconvenienceCode,
        colSpecialityType,
        colSpecialityNr,
        colArticleGroup,
        colMainArticle,
        colLocal,
        colReimbursementBase,
        colReimbursementFactor,
        colPatientFee,
        colTaxPercentage,
        colFill,
        kColumnCount
    };
    static constexpr int kHelpContext = 125001;

    explicit TfrmEconomyDkMyWorkArticles(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkMyWorkArticles() override;

    QString GetSettingsPrefix() const override { return QStringLiteral("MyWorkArticles"); }
    void InitializeFrame() override;
    void Print() override;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    void SelectDefaultSpeciality();
    void RefillSpecialities();
    void UpdateButtons() override;
    void NewArticle();
    void EditArticle();
    void ViewArticle();
    void DeleteArticles();
    // The article change notices of the module refresh the list.
    void ReceiveArticleNotice(int senderModuleId, const QString& text);

    struct TRowCounts {
        int total = 0;
        int checked = 0;
        int nonLocal = 0;
        int local = 0;
    };
    // The checked rows, else the focused one, by their "Local" column.
    TRowCounts CountRows() const;

    QComboBox& SpecialityCombo() const { return *cbxSpeciality; }
    QLineEdit& ArticleCodeEdit() const { return *edArticleCode; }

protected:
    void FillList() override;
    void ShowPreview() override;
    void OpenFocused() override { ViewArticle(); }
    void DoModuleNotify(int value) override;
    void DoDataRowChanged(TModuleID, int) override { RefreshList(); }
    void DoDataRowSigned(TModuleID, int) override { RefreshList(); }
    void DoDataRowAdded(TModuleID, int) override { RefreshList(); }

private:
    void SetupColumns();
    std::unique_ptr<TArticleSet> SelectedArticles();
    void RunCommand(TModuleCommand kind, TViewState viewState);
    void DeleteCheckedArticles();

    TReportRunner m_reportRunner;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnView = nullptr;
    QToolButton* btnDelete = nullptr;
    QComboBox* cbxSpeciality = nullptr;
    QLineEdit* edArticleCode = nullptr;
};

// The key of the row's four key columns.
ArticleKey ArticleKeyOfRow(const TZVTreeListRow& row);

} // namespace qor::economydk
