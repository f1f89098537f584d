#pragma once

#include "AttachmentParts.h"
#include "DocumentEditorHost.h"
#include "ZVToolFrame.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QIODevice;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TDocFrame;
class TDocHeader;
struct TAttachmentContent;
class TZVSlidePanel;
class TfrmNotatInfo;

// The frame in which a document of the casebook is written or changed (commands mcNew and
// mcEdit of the document module): the header and the attachments, one part per node of the
// attachment tree cxTLDoc (the header at its root), the focused one shown in the work area.
// It keeps the document's four recordsets, and creates, loads, saves and signs documents.
// Of the attachment kinds it makes the text; stored attachments of other kinds stay in the
// document untouched.
class TfrmDocumentEdit : public TZVToolFrame, public IDocumentEditorHost {
    Q_OBJECT

public:
    // The receiver picked from the address register; none when the user cancelled.
    struct TChosenReceiver {
        int addressId = -1;
        int personId = -1;
    };
    // Picks a receiver among the addresses given (empty: any); the address list by default.
    using TReceiverChooser = std::function<std::optional<TChosenReceiver>(const QList<int>& addressFilter)>;

    // The columns of the attachment tree: the name, the node kind, the stored attachment's
    // DocAttachmentId, whether the user renamed the node, the ink text of a stored image.
    enum TTreeColumn { cxTLDocName, cxTLDocType, cxTLDocAId, cxTLDocNameChanged, cxTLDocInk };
    static constexpr int kSaveTag = 7;
    static constexpr int kSignTag = 4;

    explicit TfrmDocumentEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDocumentEdit() override;

    // IDocumentEditorHost
    TViewState DocumentViewState() const override { return ViewState(); }
    int ReceiverAddressID() const override { return m_receiverAddressId; }
    void TakeReceiverAddress(int addressId) override;
    int ReceiverPersonID() const override { return m_receiverPersonId; }
    void SetReceiverPersonID(int personId) override { m_receiverPersonId = personId; }
    bool IsSendChecked() const override;
    double ImageScale() const override { return m_scanResolution; }
    void SetImageScale(double scale) override { m_scanResolution = scale; }
    QString ImageFolder() const override { return m_imageDir; }
    void SetImageFolder(const QString& folder) override { m_imageDir = folder; }
    void RequestReceiver() override { ChooseReceiver(); }
    void OpenLink(const QString& url, const QString& caption) override;

    // TZVFrame
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    bool MarkModified() override;
    void ClearModified() override;
    // Another care provider to work for changes what may be saved and signed.
    void DoWorkForChanged(const TZVParty* party) override;
    void Print() override;
    bool Save() override;
    void ToggleSlide() override;
    // Escape with the focused image's crop waiting only drops the crop.
    void HandleEscape(bool& handled) override;
    // Every new-document request is this editor's while it holds a new document.
    bool IsSameCommand(const QString& paramCommand) const override;

    // What a request opens (the parameter text of the command): "AId", "PId", "DId",
    // "TemplateId", "XMLData", "DisChooseBox", "DName".
    void ApplyCommand(const QString& text);

    // Creating and loading.
    // A document from the template (0: blank); nothing for an unknown template.
    void NewDocument(int templateId);
    void ChooseTemplate(int pickerParentId, const QString& parentName);
    // -1 does nothing; editing false loads the source of a new copy.
    void LoadDocument(int dataRowId, bool editing);
    // The part of a stored row (its AttachmentType letter) made by the kind registered for it;
    // nullptr when no kind makes one.
    TDocFrame* AddStoredAttachment(const QString& letter, const TAttachmentSource& source);
    // A blank part of a chooser kind (TAttachmentPickerKind; a form names its DocFormId), with
    // the content of stream when one is given; nullptr when no kind makes one.
    TDocFrame* AddNewAttachment(int pickerKind, QIODevice* stream = nullptr, int docFormId = 0);
    // "&New attachment...": a part of the kind chosen in "Select type of attachment".
    void AddAttachment();
    // "Multiple, from files": one part per chosen non-empty file, by its suffix.
    void AddFilesAsAttachments();
    // "New &template...": asks when the document changed, then starts again from the chooser.
    void NewTemplate();
    // "&Delete" on the focused node: an attachment, or the whole document.
    void DeleteFocused();

    // The receiver and sending.
    void SetReceiverChooser(TReceiverChooser chooser) { m_receiverChooser = std::move(chooser); }
    void ChooseReceiver();
    // -1: none. Nothing changes when a part refuses the receiver.
    void SetReceiver(int addressId);
    void UpdateReceiverLabels();
    void UpdateCaption();
    void UpdateSendState();
    // Whether the row waits on the "To send" list; "S&end" is then ticked when it can be.
    bool CheckToSendList(int dataRowId);
    void SendDocument(int dataRowId);

    // Saving and signing.
    // True when a part stops the save (its message shown, its node focused).
    bool CheckAttachmentsBeforeSave();
    void SaveClicked();
    void SignClicked();
    void SignDocument();

    // The attachment tree and what it shows.
    void ShowFocusedAttachment(bool refresh);
    // pnlBack holds a part that does not fill the work area at the part's own size, but a part
    // that expands sideways takes the area's width; never below the part's minimum.
    void SizeBackPanelFor(TDocFrame& frame);
    static bool FollowsAreaWidth(TDocFrame& frame);
    // memImageProps shows the focused part's information, hidden when it has none.
    void ShowImageInfo();
    // "Edit forms design": the printouts' forms with the document's "DocumentInfo".
    void EditFormsDesign();
    // Root for 0, the last node for -1, else the node of that DocAttachmentId; whether one matched.
    bool FocusAttachment(int attachmentId);
    QString NextAttachmentName();
    void UpdateDocumentInfo(TDocHeader& header);
    TDocHeader* Header() const;
    QTreeWidget& Tree() const { return *m_cxTLDoc; }
    TDocFrame* FrameOf(const QTreeWidgetItem* node) const;
    int AttachmentCount() const { return m_attachmentCount; }
    int DataRowID() const { return m_dataRowId; }
    int ParentDataRowID() const { return m_parentDataRowId; }
    bool DocumentChanged() const { return m_documentChanged; }
    DataSet& DocumentInfo() const { return *m_documentInfo; }
    const QString& YourRef() const { return m_yourRef; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildSidePanel();
    void UpdateToolBar();
    void ApplyTemplate(DataSet& docType);
    TDocHeader* CreateHeader();
    QTreeWidgetItem* AddRoot(TDocHeader* header, const QString& name);
    QTreeWidgetItem* AddNode(TDocFrame* frame, const QString& name, TAttachmentNodeKind kind, int attachmentId);
    TDocFrame* AddAttachmentPart(const TAttachmentPartKind* kind, const TAttachmentSource& source);
    TAttachmentNodeKind NodeKind(const QTreeWidgetItem& node) const;
    TAttachmentPartContext PartContext();
    // The image size limits of the system setting "Document"; 3145728 and none without it.
    void GetSizeLimits(qint64& warningSize, qint64& maxSize);
    void SetHeaderSendable(bool value);
    void RemoveNode(QTreeWidgetItem* node);
    void ClearTree();
    bool LoadHeadings(TDocHeader& header);
    void SelectHeadline(TDocHeader& header, int headingId, bool fromTemplate);
    void ApplyXMLData(TDocHeader& header);
    QString BuildConfirmationText(TDocHeader& header) const;
    void LoadAttachments(bool editing);
    // True for an active form of the report administration; else tells the user.
    bool FormIsActive(int docFormId);
    void AttachmentLayoutChanged();
    void UndoDocumentDelete();
    void AttachmentNameChanged(const QString& name);
    void AttachmentModified();
    void WatchChanged();
    void BindFrameEvents(TDocFrame& frame);
    void UpdateNewAttachmentButton();
    void DeleteDocument();
    void ShowAttachmentError(const QString& text);
    void SetSendChecked(bool checked);
    void cbSendClick();
    void cbDraftClick();

    // Saving (the rows written from the header and the parts).
    bool SaveNewDocument();
    bool SaveExistingDocument();
    bool CheckHeaderBeforeSave(TDocHeader& header);
    void WriteDocumentRow(TDocHeader& header, bool isNew);
    void WriteReceiverRows(TDocHeader& header, bool isNew);
    bool HasAddressText(const TDocHeader& header) const;
    // False, with the message, for an empty content.
    bool WriteNewAttachment(QTreeWidgetItem& node, TDocFrame& frame, int sortOrder);
    void WriteAttachmentFields(QTreeWidgetItem& node, TDocFrame& frame, const TAttachmentContent& content);
    void WriteChangedAttachment(QTreeWidgetItem& node, TDocFrame& frame);
    void WriteChangedImage(QTreeWidgetItem& node, TDocFrame& frame);
    void WriteChangedForm(QTreeWidgetItem& node, TDocFrame& frame);
    bool LocateAttachmentRow(int attachmentId);
    int LastSortOrder();
    void MarkParent(TDocHeader& header);

    TfrmNotatInfo* m_frmNotatInfo;
    TZVSlidePanel* m_slidePanel;
    QTreeWidget* m_cxTLDoc;
    QLineEdit* m_edtAttaName;
    QPlainTextEdit* m_memImageProps;
    QLabel* m_lblAddrTitle;
    QLabel* m_lblPersonName;
    QLabel* m_lblAddressName;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QToolButton* m_btnNewAtta;
    QToolButton* m_btnNewTemplate;
    QToolButton* m_btnDelAtta;
    QToolButton* m_btnAddress;
    QToolButton* m_btnFormDesign;
    QCheckBox* m_cbSend;
    QCheckBox* m_cbDraft;

    std::unique_ptr<DataSet> m_documentSet;
    std::unique_ptr<DataSet> m_attachmentSet;
    std::unique_ptr<DataSet> m_addressSet;
    std::unique_ptr<DataSet> m_personSet;
    std::unique_ptr<DataSet> m_documentInfo;
    QHash<int, QString> m_headingList; // every headline as "[TermName]", by term id

    int m_parentDataRowId = 0;
    int m_dataRowId = -1;
    int m_focusAttachmentId = 0;
    bool m_signRequested = false;
    int m_version = 0;
    int m_attachmentCount = 0;
    bool m_documentChanged = false;
    bool m_watchChanged = false;
    int m_sentState = 0;
    QString m_xmlData;
    int m_receiverAddressId = -1;
    int m_receiverPersonId = -1;
    QString m_yourRef;
    int m_pickerParentId = 0;
    QString m_parentName;
    bool m_noChooser = false;
    bool m_noElectronicAddress = true;
    bool m_autoSendPending = true;
    QColor m_workspaceColor;
    // The editor loads a stored document as the source of a new copy.
    bool m_loadingCopy = false;
    // Stored attachments of kinds without a registered part, carried into a new copy as they are.
    std::unique_ptr<DataSet> m_carriedAttachments;

    TReceiverChooser m_receiverChooser;

    // Settings.
    int m_docGroupId = 0;
    bool m_attachmentPanelDocked = true;
    QString m_imageDir;
    bool m_startWithChooser = true;
    bool m_sendByDefault = false;
    QString m_multiFileDir;
    double m_scanResolution = 150;
    TInkSettings m_inkSettings;
};

} // namespace qor
