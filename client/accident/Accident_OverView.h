#pragma once

#include "ZVSlideFrame.h"

class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVAccidentData;
class TZVTreeList;
class TfrmDataRowPreViewRich;

// The patient's accidents in the party's casebook type by date of accident, oldest first unless
// "Date descending" is chosen, with a preview of the selected one; New, Edit, View, Sign and
// Delete of the checked accidents or the selected one, and printing. Rows of another casebook
// type are disabled.
class TfrmAccidentOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 21001;
    enum TColumn {
        colDateOfAccident, colEvent, colBodyPart, colInit, colSign, colVersion, colComment, colDate, colDataRowID,
        colJournalTypeID, colOwnedBy, kColumnCount
    };

    explicit TfrmAccidentOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmAccidentOverView() override;

    TZVTreeList& TreeList() const { return *m_list; }

    // Facade errors pass.
    void InitializeFrame() override;
    void RefreshData() override;
    // Checked rows: a card each, the print dialog for the first only, stopping at a cancelled one;
    // none checked: the list of every accident.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVAccidentData& Module() const;
    void BuildToolBar();
    QWidget* BuildSortOrder();
    void SetupColumns();
    void LoadList();
    void AddAccident(const DataSet& data);
    // The list again when the frame is idle, the preview following the selection.
    void Refresh();
    void UpdatePreview();
    void UpdateToolBar();
    void Run(TModuleCommand command, TViewState viewState, int dataRowId);
    void SignRows();
    // After the user confirmed: each accident deleted by its own save, 1043 for each.
    void DeleteRows();

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnDelete;
    QRadioButton* m_btnDateDesc;
    QRadioButton* m_btnDateAsc;
};

} // namespace qor
