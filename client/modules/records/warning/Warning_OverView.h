#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// The casebook's warnings in two groups, "Current" (open) and "Discontinued" (closed), newest
// first, with a preview of the selected one; New, Edit, View, Sign, Discontinue..., Delete, print,
// copy, paste and the pop-up. A warning of another journal type is listed disabled. The frame
// closes itself when the first load gets no answer.
class TfrmWarningOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 3001;
    enum Column {
        colText,
        colAtcCode,
        colDate,
        colInit,
        colSign,
        colVersion,
        colDiscontinued,
        colComment,
        colDataRowID,
        colCancelDataRowID,
        colRecNo,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmWarningOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_list; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    bool CanCopy(bool& decided) override;
    bool CanPaste(bool& decided) override;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    int PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows) override;

    // Whether the facade answered. Facade errors pass out.
    bool Load();
    // Asks, then deletes the checked warnings (else the selected one); 1043 after the store for
    // each and for its discontinuation.
    void btnDeleteClick();
    void btnSignClick();
    void btnCancelWarningClick();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void BuildControls();
    void AddGroup(DataSet& rows, const QString& caption, bool current, bool expanded);
    void AddLine(TZVTreeListRow& group, DataSet& rows);
    void Reload();
    void UpdateButtons();
    void ShowPreview();
    bool OpenSelected(TModuleCommand command, TViewState viewState);
    const TZVTreeListRow* SelectedLine() const;
    QList<const TZVTreeListRow*> CheckedLines() const;
    // The checked lines, else the selected one.
    QList<const TZVTreeListRow*> ActedOnLines() const;
    void PostDeleted(const TZVTreeListRow& line);

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnDelete;
    QToolButton* m_btnCancelWarning;
    QToolButton* m_btnPopUp;
};

} // namespace qor
