#pragma once

#include <functional>

#include "DocumentListTree.h"
#include "FacadeSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QCheckBox;
class QMenu;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVDropDownMonthCalendar;
class TZVTreeList;
class TZVTreeListRow;

// "Documents": every document of the casebook's patient and type, per care unit and, "By
// headline", per headline, with their linked documents and (on expanding) attachments, a
// preview of the selected one and the tool bar that creates, edits, views, copies, signs,
// deletes, follows up and re-heads documents. The view, sort order, direction filter and date
// range sit on the slide panel.
class TfrmDocumentOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    // "&Multi view..." hands the checked documents' DataRowIDs, in display order, to the opener;
    // the module that links the multi view sets it. Without one the button is hidden.
    using TMultiViewOpener = std::function<void(TZVParty& party, const QStringList& dataRowIds, QWidget* owner)>;
    void SetMultiViewOpener(TMultiViewOpener opener);

    static constexpr int kColumnCount = 16;
    // Fixed columns; the name, follow-up and date columns move with the view.
    enum TColumn {
        colAddress = 3,
        colInit = 4,
        colSign = 5,
        colVersion = 6,
        colDataRowID = 7,
        colJournalTypeID = 8,
        colOwnedBy = 9,
        colComment = 10,
        colAttachmentID = 11,
        colSortOrder = 12,
        colParentID = 13,
        colLinked = 14,
        colType = 15
    };

    explicit TfrmDocumentOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDocumentOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    // The list printout "Document_List1" of the casebook's documents with their attachments.
    void Print() override;
    void TogglePreview() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TZVTreeList* List() const { return m_list; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    int NameColumn() const;
    int DateColumn() const;
    TDocumentViewMode ViewMode() const;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    // "&Multi view...": the checked documents' check marks are cleared as they go to the opener.
    void OpenMultiView();
    QWidget* BuildOptions();
    void SetUpColumns();
    FacadeSession Session() const;
    void ReloadList();
    // "&Link...": the links dialog for the selected document, the list reloaded afterwards.
    void LinkDocuments();
    void LoadDocuments();
    void AddDocumentRow(TZVTreeListRow* under, const TDocumentListNode& node);
    void AddAttachmentRows(TZVTreeListRow& row, DataSet& attachments);
    void ExpandOnDemand(TZVTreeListRow& row);
    void UpdateButtons();
    void UpdatePreview();
    void FillNewMenu();
    // "By date": the documents linked to this one, or the one it is linked to, for the preview.
    void AddLinkedDocuments(struct TDocumentPreviewData& data, int dataRowId, int parentId) const;
    // A document's date and name.
    QString DocumentLine(int dataRowId) const;
    QString Cell(const TZVTreeListRow* row, int column) const;
    TZVTreeListRow* Selected() const;
    QList<TZVTreeListRow*> CheckedDocuments() const;
    void Run(TModuleCommand command, TViewState viewState, int dataRowId, const QList<std::pair<QString, QString>>& params);

    void NewDocument();
    void NewCopy();
    void EditDocument();
    void ViewDocument();
    void SignDocuments();
    void DeleteDocuments();
    void ChangeHeadline(int termId);
    void Track();
    void Reply(int docTypeId);
    void NewLinkedDocument();

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QList<TDocumentListEntry> m_entries;
    int m_shownId = -1;
    bool m_newStarts = true;
    int m_nodesToExpand = 0;
    TDocumentListFilter m_filter;
    QRadioButton* m_rbByHeadline;
    QRadioButton* m_rbByDate;
    QRadioButton* m_rbNoHeadline;
    QRadioButton* m_rbDescending;
    QRadioButton* m_rbAscending;
    QCheckBox* m_chkHideOutgoing;
    QCheckBox* m_chkHideIncoming;
    QCheckBox* m_chkHideNoDirection;
    TZVDropDownMonthCalendar* m_ddcalFrom;
    TZVDropDownMonthCalendar* m_ddcalTo;
    QToolButton* m_btnNew;
    QToolButton* m_btnNewOther;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnWatch;
    QToolButton* m_btnNewFrom;
    QToolButton* m_btnChHeading;
    QToolButton* m_btnLincDoc;
    QToolButton* m_btnMultiView = nullptr;
    // The tool bar's entry of the button, which shows or hides it.
    TMultiViewOpener m_multiViewOpener;
    QToolButton* m_btnDelete;
    QMenu* m_popupNew;
    QMenu* m_popHeading;
    QAction* m_linkedDocument = nullptr;
};

} // namespace qor
