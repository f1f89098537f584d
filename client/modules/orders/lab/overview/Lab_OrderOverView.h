#pragma once

#include "ZVSlideFrame.h"

class QToolButton;

namespace qor {

class TZVLincOrderFrame;
class TZVSortOrderGroup;

// "Lab orders": the party's lab orders in the embedded order list, with new, edit, view, sign,
// delete and a new result for the focused order, the sort choice and the data-row links.
class TfrmLabOrderOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4001;

    explicit TfrmLabOrderOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmLabOrderOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    // The ticked orders' cards, or the order list with none ticked.
    void Print() override;
    // Minimises or opens the list's preview.
    void TogglePreview() override;
    // "PreView" holds whether the list's preview is minimised.
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    void NewOrder();
    void EditOrder();
    void ViewOrder();
    void NewResult(bool simple);
    // Turns the sort choice; the list follows when that changes it.
    void SetSortAscending(bool ascending);

    TZVLincOrderFrame& Orders() const { return *m_orders; }
    QToolButton& Button(const QString& name) const;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    QWidget* BuildOptions();
    // Once: the list gets the party and the lab module and its events.
    void AttachList();
    void UpdateToolBar();
    void RefreshIfIdle();
    // The focused order in the list's preview, busy meanwhile.
    void ShowPreview();
    void RunLabCommand(TModuleCommand kind, TViewState viewState, int dataRowId,
                       const QList<std::pair<QString, QString>>& params);

    TZVLincOrderFrame* m_orders;
    TZVSortOrderGroup* m_sortOrder = nullptr;
    bool m_attached = false;
};

} // namespace qor
