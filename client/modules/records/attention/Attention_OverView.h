#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QToolButton;

namespace qor {

class DataSet;
class TAttentionType;
class TZVAttentionData;
class TfrmDataRowPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// The casebook's attention signals under "Current" (open) and "Discontinued" (closed), each
// divided by kind in the order offered for the patient's sex, newest first, with a preview of the
// selected one; New, Edit, View, Sign, Discontinue..., Delete and print. A signal of another
// journal type is listed disabled. The frame closes itself when the first load gets no answer.
class TfrmAttentionOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 9001;

    enum Column {
        colDate,
        colText,
        colInit,
        colSign,
        colVersion,
        colDiscontinued,
        colComment,
        colDataRowID,
        colCancelDataRowID,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmAttentionOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_list; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    // Facade errors pass out.
    bool LoadList();
    // Asks, then deletes the checked signals (else the selected one); 1043 after the store for
    // each and for its discontinuation.
    void btnDeleteClick();
    void SignRows();
    void btnCancelAttentionClick();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVAttentionData& Module() const;
    void SetupColumns();
    void AddGroup(DataSet& rows, const TAttentionType& kinds, const QString& caption, bool current);
    void AddLine(TZVTreeListRow& group, const DataSet& rows);
    void Refresh();
    void UpdateToolBar();
    void UpdatePreview();
    void Run(TModuleCommand command, TViewState viewState, int dataRowID = -1);
    bool OpenView();
    int SelectedRowID() const;
    int SelectedCancelRowID() const;
    void PostDeleted(int dataRowID, int cancelRowID);

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnCancelAttention;
};

} // namespace qor
