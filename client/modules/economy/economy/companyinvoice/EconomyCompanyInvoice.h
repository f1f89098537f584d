#pragma once

#include "EcModuleSettingsXML.h"
#include "EconomyItems.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QAction;
class QCheckBox;
class QMenu;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TTrMain;
class TZVOpenModuleCommand;
class TZVTreeList;
class TZVTreeListRow;

// "Company invoice": one company's pending invoice articles, its invoices with their lines and,
// on request, the pending articles removed from its list, for one economy module.
class TfrmEconomyCompanyInvoice final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colNo,
        colStatus,
        colDate,
        colInit,
        colAmount,
        colArticleNo,
        colArticle,
        colPatient,
        colTax,
        colTrArticleID,
        colType,
        colTrMainID,
        colPatientID,
        colCodeNumber,
        colReimbursement,
        colFeeFloat,
        colCompFloat,
        colTaxFloat,
        colDeletedBy,
        colGroup,
        colCount
    };

    TfrmEconomyCompanyInvoice(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                              TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEconomyCompanyInvoice() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    QMenu* GetModuleMenu(QMenu* popup) override;

    TThisEcSession& Session() const { return *m_session; }
    TZVTreeList& List() const { return *m_list; }
    QCheckBox& ShowDeletedBox() const { return *m_showDeleted; }
    QRadioButton& AscendingButton() const { return *m_ascending; }
    QToolButton& DeleteButton() const { return *m_deleteButton; }
    QToolButton& ViewButton() const { return *m_viewButton; }
    QToolButton& ReportButton() const { return *m_reportButton; }
    QToolButton& NewInvoiceButton() const { return *m_newInvoiceButton; }
    QToolButton& PrintArticleButton() const { return *m_printArticleButton; }
    int PendingCount() const { return m_pendingCount; }
    int DeletedCount() const { return m_deletedCount; }

    // The address book's company for the session; whether the session has one.
    bool SelectCompany();
    void LoadCompanyInvoices();
    void FillInvoiceTree();
    // Collapses the pending group, expands the invoices and focuses the invoice's row.
    void FocusInvoice(int trMainId);
    void UpdateInvoiceButtons();
    // Ticks every pending article, or unticks them all when all are ticked.
    void SelectAllPending();
    // Removes the ticked pending articles, or the focused one, after the user's Yes.
    void DeleteArticles();
    // Opens the report of the focused invoice; false without one.
    bool ViewInvoiceReport();
    void OpenInvoiceReport(int trMainId, const QString& number);
    // Shows the focused invoice, which can be cancelled or refunded there; false without one.
    bool ViewPayment();
    // The invoice paid back at the session's cash register, chosen first when there is none.
    bool RefundInvoicePayment(const TTrMain& receipt);
    // "New invoice": the ticked pending articles (or the focused one) registered as one invoice
    // of the company at a cash register through the payment dialog; false when nothing was stored.
    bool NewInvoice();
    // "Print article": the focused pending article printed alone; false without one.
    bool PrintArticle();

    // The status text of an invoice row from its refund and cancellation links.
    static QString InvoiceStatusText(const DataSet& invoice);

    // The company chooser; the address book in the frame, replaced by tests.
    std::function<std::optional<std::pair<int, QString>>()> ChooseCompany;

protected:
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

private:
    bool Open();
    QWidget* BuildOptions();
    void UpdateInvoiceCaption();
    void AddPendingRows(DataSet& articles, bool removed);
    void AddInvoiceRows(DataSet& invoices);
    TZVTreeListRow* FocusedRow() const;
    QList<TZVTreeListRow*> PendingRows() const;
    // The ticked open pending rows, else the focused one when it is such a row.
    QList<TZVTreeListRow*> RowsToInvoice() const;
    // The cash register and the item types a new invoice needs; false, the frame closed, without.
    bool PrepareRegistration();

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    int m_focusTrMainId = 0;
    int m_pendingCount = 0;
    int m_deletedCount = 0;
    std::unique_ptr<DataSet> m_invoices;
    IXMLEcModuleCommonSettings m_settings;
    TIntegerMatrixArray m_itemTypes;
    std::unique_ptr<DataSet> m_itemTypeRows;
    TZVTreeList* m_list;
    QMenu* m_viewPopup;
    QMenu* m_deletePopup;
    QToolButton* m_deleteButton = nullptr;
    QToolButton* m_viewButton = nullptr;
    QToolButton* m_reportButton = nullptr;
    QToolButton* m_newInvoiceButton = nullptr;
    QToolButton* m_printArticleButton = nullptr;
    QCheckBox* m_showDeleted = nullptr;
    QRadioButton* m_descending = nullptr;
    QRadioButton* m_ascending = nullptr;
};

bool RegisterEconomyCompanyInvoice();

} // namespace qor
