#pragma once

#include "EcModuleSettingsXML.h"
#include "FacadeSession.h"
#include "ReportRunner.h"
#include "SessionListChoices.h"
#include "SessionListColumns.h"
#include "SessionListData.h"
#include "ShowTransaction.h"

#include <QDate>
#include <QFrame>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace qor {

class TZVParty;
class TZVTreeList;
struct TListTable;

// A transaction or article row of the list as shown: its cells, its transaction and, in the
// transaction view, its article lines' cells (the detail level under it).
struct TListedRow {
    int trMainId = 0;
    QStringList cells;
    QList<QStringList> lines;
};

// The list of registered transactions an economy frame embeds: the transactions with their
// article lines below them, or one row per article line; the options panel chooses the columns,
// is kept for the user and is moved by the owner into its slide panel. A transaction opens in
// the receipt dialog; the shown list prints or goes to an Excel or text file.
class TFrameSessionList final : public QFrame {
    Q_OBJECT

public:
    enum class TMode { Period = 1, Session = 2, Articles = 3 };

    TFrameSessionList(int ecModuleId, const FacadeSession& ecClient, QWidget* parent, TZVParty* party);
    ~TFrameSessionList() override;

    // The hooks of the receipt dialog; an unset refund or cancel hook hides its button there.
    std::function<bool(const TTrMain& receipt)> OnRefund;
    std::function<bool(const TTrMain& receipt)> OnCancel;
    std::function<void(int trArticleClaimId)> OnViewClaim;
    // The articles a load shows, by EcArticleID; empty shows all.
    QList<int>& ArticleFilter() { return m_data.ArticleFilter; }
    // How a transaction is opened (ShowTransaction unless set) and a report printed.
    using TransactionOpener = std::function<void(int trMainId, const QString& cashRegName, const TReceiptHooks& hooks)>;
    void SetTransactionOpener(TransactionOpener opener) { m_openTransaction = std::move(opener); }
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    struct TLoadRequest {
        int trSessionId = 0;
        int ecCashRegId = 0;
        QString cashRegisterName;
        QString listName;
        QString applicationName;
        int reportDefId = 0;
        QList<int> trArticleIds;
        int addressId = 0;
        int invoiceNumber = 0;
        QDateTime fromDate;
        QDateTime toDate;
        TMode mode = TMode::Session;
        QString cashRegisters;
        QString cashRegUnits;
        QString responsibleCareProviders;
        QString cashiers;
        QString states;
    };
    // Fetches the transactions and lines (of the period, of the cash session or holding the
    // article lines, of those only the lines asked for) and shows the
    // current view; the session, cash register and its name of the first load head every print.
    // Facade errors reach the caller; the list keeps what it showed.
    void LoadTransactions(const TLoadRequest& request);
    // Prints or exports the shown view after "Select print out".
    void PrintTransactionList();

    void SetEcModuleSettings(IXMLEcModuleCommonSettings settings);
    void ApplyPaymentColumns();
    void ApplyArticleColumns();
    // "Enable grouping" shows the group-by box, "Enable filter" the filter box; switched off, the
    // grouping or the filter is removed.
    void ApplyListOptions();
    void ShowTransactionView();
    void SaveColumnChoices();
    void LoadColumnChoices();
    // "Update": the options applied and the view shown, the choices kept.
    void Update();

    QWidget* PanelListSetting() const { return m_panel; }
    QCheckBox* Box(const QString& savedName) const { return m_boxes.value(savedName); }
    QComboBox& GroupColumn() const { return *m_groupColumn; }
    QComboBox& FilterColumn() const { return *m_filterColumn; }
    QLineEdit& FilterText() const { return *m_filterText; }
    TZVTreeList& TransactionGrid() const { return *m_transactionGrid; }
    TZVTreeList& ArticleGrid() const { return *m_articleGrid; }
    bool ShowsArticles() const { return m_showsArticles; }
    QString ListTypeText() const;
    const TListedPeriod& Period() const { return m_data.Period(); }
    TSessionListData& Data() { return m_data; }
    // Opens the transaction of the focused row of the shown grid; nothing without one.
    void OpenCurrentTransaction();
    // The shown grid's visible columns and rows.
    TListTable ShownTable() const;

private:
    QWidget* BuildPanel();
    void BuildGrids();
    void FillTransactionGrid();
    void FillArticleGrid();
    QWidget* BuildListOptionBars();
    // The shown grid's visible columns offered for grouping and filtering.
    void FillColumnChoices();
    // The listed rows into the shown grid, grouped and filtered as chosen; the last row focused.
    void PutListedRows();
    // A transaction's lines into its detail list, which opens the transaction as its row does.
    void PutLines(TZVTreeList& detail, int trMainId, const QList<QStringList>& lines);
    void ApplyColumns(TZVTreeList& grid, const QList<TSessionListColumn>& managed,
                      QList<TSessionListColumn> TSessionListBox::*columns);
    void EnableArticleBoxes(bool articleView);
    void OpenTransaction(int trMainId);
    std::unique_ptr<DataSet> HeaderInformation();
    std::unique_ptr<DataSet> CompanyInvoiceInformation();
    QString UnitCaption() const;

    int m_ecModuleId;
    FacadeSession m_ecClient;
    TZVParty* m_party;
    IXMLEcModuleCommonSettings m_settings;
    TSessionListData m_data;
    TSessionListChoices m_choices;
    TLoadRequest m_header;
    int m_headerSessionId = 0;
    int m_headerCashRegId = 0;
    QString m_headerCashRegName;
    bool m_loaded = false;
    bool m_showsArticles = false;
    TransactionOpener m_openTransaction;
    TReportRunner m_reportRunner;

    QLabel* m_listType;
    TZVTreeList* m_transactionGrid = nullptr;
    TZVTreeList* m_articleGrid = nullptr;
    QWidget* m_panel = nullptr;
    QHash<QString, QCheckBox*> m_boxes;
    QList<TListedRow> m_transactionRows;
    QList<TListedRow> m_articleRows;
    bool m_grouping = false;
    bool m_filtering = false;
    QWidget* m_groupBox = nullptr;
    QComboBox* m_groupColumn = nullptr;
    QWidget* m_filterBox = nullptr;
    QComboBox* m_filterColumn = nullptr;
    QLineEdit* m_filterText = nullptr;
};

// The list placed into parent (added to its layout when it has one) and freed with it, its column
// choices restored and applied and its unit captions from the settings; no data loaded.
TFrameSessionList* CreateSessionList(int ecModuleId, const FacadeSession& ecClient, QWidget* parent, TZVParty* party,
                                     IXMLEcModuleCommonSettings settings);

} // namespace qor
