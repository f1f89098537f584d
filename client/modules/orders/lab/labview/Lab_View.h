#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"
#include "LabFacade.h"
#include "ZVToolFrame.h"

#include <QList>

class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;
class TViewResult;
class TZVLabData;

// The time series overview command for exactly these analyses: module 120, mcOverView, the
// parameter "FromLab" holding each trimmed name once, sorted, as "<a>" + name + "</a>" and a line
// break; empty when no name is left.
QString TimeSerieFromLabCommand(const QStringList& analyses);

// The lab view: one lab row's family, the order with every result linked to it or a lone
// result, in the tree "cxTLViews"; the order's preview or the focused result's view in the work
// area. Signs the shown version, opens the editors, adds a result to the order and opens the
// time series of a result's analyses.
class TfrmLabView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4004;

    explicit TfrmLabView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmLabView() override;

    void InitializeFrame() override;
    void Print() override;

    // Builds the tree for the current row's family and shows the node of that row.
    void BuildFamily();
    void Sign();
    // The editor of the focused node; simple: the quick result editor.
    void Edit(bool simple);
    void NewResult(bool simple);
    void ShowTimeSerie();
    // Links the focused result to the order the user picks, asking first when it has one.
    void LinkToOrder();
    // Ends the tracking of the order shown.
    void RemoveFromTracking();
    // Whether the order is tracked; false while an older version is shown.
    bool OrderTracked() const { return m_tracked; }

    QTreeWidget& Tree() const { return *m_tree; }
    // The focused node's row, whether it is the order, and the version it shows.
    int FocusedDataRowId() const;
    bool FocusedIsOrder() const;
    int FocusedVersion() const;
    TfrmDataRowPreViewRich& OrderPreview() const { return *m_orderPreview; }
    TfrmNotatInfo& Strip() const { return *m_strip; }
    // Shows the focused node in the version picked in the strip.
    void ShowVersion(int version);
    // The view of the focused result node; nullptr on the order node.
    TViewResult* FocusedResultView() const;
    QToolButton& Button(const QString& name) const;

    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The order's preview is laid out again in the new style.
    void DoStyleChanged(TModuleID moduleID) override;

private:
    // The slide panel "Order and results" holding the tree.
    QWidget* BuildTreePanel();
    FacadeSession Session() const;
    TZVLabData* LabModule() const;
    // The order of the family; 0 without one.
    int OrderOfFamily();
    QTreeWidgetItem* AddOrderNode(int orderId);
    // Reads and renders the order in that version (-1: the current one) into the node.
    void LoadOrder(QTreeWidgetItem& node, int orderId, int version);
    TViewResult* NewResultView(int resultId, int version);
    QTreeWidgetItem* AddResultNode(QTreeWidgetItem* parent, int resultId);
    void RenderOrder(DataSet& order, DataSet& items, DataSet& addInfo, DataSet& labAddress, DataSet& medication, DataSet& copyTo);
    void ShowFocusedNode();
    // The note tool-bar rule over the tagged buttons and the strip.
    void UpdateToolBar();
    void RunLabCommand(TModuleCommand kind, TViewState viewState, int dataRowId, bool results, bool simple, bool close);

    QTreeWidget* m_tree;
    TfrmDataRowPreViewRich* m_orderPreview;
    TfrmNotatInfo* m_strip;
    // The shown version of the order: Order, Items, AddInfo, LabAddress, Medication, CopyTo.
    LabFacade::OrderSet m_orderSet;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    QToolButton* m_btnEditSimple;
    QToolButton* m_btnNewResult;
    QToolButton* m_btnTimeSerie;
    QToolButton* m_btnLink;
    QToolButton* m_btnRemTrack;
    QList<TViewResult*> m_resultViews;
    int m_dataRowId = -1;
    bool m_timeSerieOpen = false;
    bool m_tracked = false;
    int m_newestOrderVersion = -1;
};

} // namespace qor
