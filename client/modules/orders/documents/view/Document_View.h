#pragma once

#include "AttachmentParts.h"
#include "FacadeSession.h"
#include "ReportRunner.h"
#include "ZVToolFrame.h"

#include <QBrush>
#include <QHash>
#include <memory>
#include <vector>

class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TfrmNotatInfo;

// "View document": the requested document with its family (the document it is linked to and
// every document linked to that one), each with its text attachments, in the tree cxTLDoc; the
// focused node's part fills the work area: a document's preview or an attachment. Signs, edits
// and follows up the focused document and starts answers and other linked documents.
class TfrmDocumentView : public TZVToolFrame {
    Q_OBJECT

public:
    // Node kinds (column cxTLDocType).
    enum TNodeKind {
        nkDocument = 0,
        nkImageOrFile = 1,
        nkForm = 3,
        nkText = 4,
        nkRadiologyOrder = 6,
        nkRadiologyResult = 7,
        nkReferral = 8,
        nkReferralAnswer = 9,
    };
    // Columns of cxTLDoc.
    enum TColumn { colImage, colName, colType, colAttachmentID, colDataRowID, colDataSetIndex, colDocType, kColumnCount };

    explicit TfrmDocumentView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDocumentView() override;

    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void ToggleSlide() override;
    void Print() override;

    QTreeWidget* Tree() const { return m_tree; }
    TfrmNotatInfo* Strip() const { return m_strip; }
    // The part shown in the work area.
    QWidget* ShownPart() const { return m_shownPart; }
    // Tests record the printouts instead of printing them.
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

protected:
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    struct TLoadedDocument {
        std::unique_ptr<DataSet> document, attachments, address, person, watch;
        // The print record "DocumentInfo" of the document.
        std::unique_ptr<DataSet> info;
    };

    FacadeSession Session() const;
    int RootID() const { return m_parentId > 0 ? m_parentId : m_requestedId; }
    void LoadCommand();
    void LoadFamily();
    void LoadDocumentNode(QTreeWidgetItem& node, int dataRowId, int version);
    // The part of the attachment row made by the kind registered for it; nothing without one.
    void AddAttachmentPart(QTreeWidgetItem& node, DataSet& attachment, int dataSetIndex, DataSet& documentInfo);
    void ShowFocusedPart(bool focus);
    void LayOutBackPanel(const QWidget& part, const QColor& background, bool fills);
    bool FocusNode(int column, int value);
    QTreeWidgetItem* FocusedDocumentNode() const;
    // The strip's version when it shows the focused document, else the loaded one's.
    int FocusedVersion() const;
    void ReloadFocusedDocument();
    void ClearNode(QTreeWidgetItem& node);
    void UpdateToolBar();
    void FillNewMenu();

    void SignFocusedDocument();
    void EditFocusedDocument();
    void TrackFocusedDocument();
    void NewTypedDocument(int docTypeId);
    void NewLinkedDocument();

    QTreeWidget* m_tree;
    TfrmNotatInfo* m_strip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    QToolButton* m_btnWatch;
    QToolButton* m_btnNewDoc;
    QMenu* m_popupNew;
    QWidget* m_shownPart = nullptr;
    QBrush m_workAreaBrush; // the work area's own, for parts without a colour of their own
    QHash<QTreeWidgetItem*, QWidget*> m_parts;
    std::vector<TLoadedDocument> m_documents;
    int m_requestedId = -1;
    int m_attachmentId = 0;
    int m_parentId = 0;
    bool m_deleted = false;
    bool m_reloading = false;
    bool m_newPending = false;
    bool m_viewSlide = true;
    bool m_focusFirstAttachment = false;
    TInkSettings m_inkSettings;
    bool m_newStarts = true;
    QString m_replyData;
    TReportRunner m_reportRunner;
};

} // namespace qor
