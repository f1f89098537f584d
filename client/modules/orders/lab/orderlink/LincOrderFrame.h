#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVLabData;
class TZVPreViewSlide;
class TfrmDataRowPreViewRich;
class TZVParty;

// The "LabOrder" dataset of the order list printout: the journal-row fields, AddressName,
// Priority, Comment, ResultCount, ReferredById, ReplyToId, the names ReferredBy and ReplyTo,
// ReferralComment and RequestedSampleTime of every order in its order.
std::unique_ptr<DataSet> LabOrderListRows(DataSet& orders);

// The list of the party's lab orders: date, priority, laboratory, results, owner, signing state
// and comment, with the ids in hidden columns. Rows of another casebook type are not enabled.
// Commands act on the ticked rows from the top down, or on the focused row when none is ticked.
class TZVLincOrderFrame : public QWidget {
    Q_OBJECT

public:
    // Columns of the ids.
    static constexpr int kVersionColumn = 6;
    static constexpr int kDataRowIDColumn = 8;
    static constexpr int kJournalTypeIDColumn = 9;
    static constexpr int kOwnedByColumn = 10;
    static constexpr int kColumnCount = 11;

    explicit TZVLincOrderFrame(QWidget* owner = nullptr);

    void SetParty(TZVParty* party) { m_party = party; }
    void SetLabData(TZVLabData* labData) { m_labData = labData; }
    void SetupColumns();
    // False when the facade gave no recordset; the focused order stays focused.
    bool LoadOrders();
    void Reload();
    int GetSelectedDataRowID() const;
    int GetSelectedVersion() const;
    bool IsSelectedEnabled() const;
    void SignOrders();
    // Asks first; the server deletes each order whose row is handed back deleted.
    void DeleteOrders();
    // The order card of each ticked order (the first letting the user choose the printout, the
    // others on the same one), or the order list when none is ticked.
    void PrintOrders();
    // Every order of the party as the list printout "LabOrder_List1".
    void PrintOrderList();
    void SetCheckable(bool checkable) { m_checkable = checkable; }
    bool SortAscending = false;
    QTreeWidget& List() const { return *m_list; }
    // The focused order in the preview; cleared while the slide is minimized or none is focused.
    // Runs when the focus has rested on a row for kPreviewDelayMs.
    void ShowPreview();
    static constexpr int kPreviewDelayMs = 250;
    TZVPreViewSlide& PreviewSlide() const { return *m_slide; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    const QTimer& PreviewTimer() const { return m_previewTimer; }

    std::function<void()> OnOpen;
    std::function<void()> OnSelectionChange;
    std::function<void(int dataRowId)> OnOrderSigned;
    std::function<void(int dataRowId)> OnOrderDeleted;

private:
    QList<QTreeWidgetItem*> TickedRows() const;
    // The ticked rows from the top down, or the focused one.
    QList<QTreeWidgetItem*> ActedRows() const;
    FacadeDataSet Orders() const;
    void FillRow(QTreeWidgetItem& row, class DataSet& orders) const;

    QTreeWidget* m_list;
    TZVPreViewSlide* m_slide;
    TfrmDataRowPreViewRich* m_preview;
    QTimer m_previewTimer;
    TZVParty* m_party = nullptr;
    TZVLabData* m_labData = nullptr;
    bool m_checkable = true;
};

// "Link to order": the party's orders, one of which the user picks.
class TZVOrderLinc : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4011;

    explicit TZVOrderLinc(QWidget* owner = nullptr);

    void SetParty(TZVParty* party) { m_party = party; }
    void SetLabData(TZVLabData* labData) { m_labData = labData; }
    void Load();
    // The chosen order's DataRowID after OK; -1 when none.
    int ChosenOrderID() const { return m_chosenOrderId; }
    TZVLincOrderFrame& Frame() const { return *m_frame; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TZVLincOrderFrame* m_frame;
    TZVParty* m_party = nullptr;
    TZVLabData* m_labData = nullptr;
    int m_chosenOrderId = -1;
};

} // namespace qor
