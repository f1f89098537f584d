/*
 * Shows a document together with the documents linked to it, and displays the selected tree node
 * as a preview or an attachment. InitializeFrame starts the chain LoadCommand, LoadFamily,
 * LoadDocumentNode and AddAttachmentPart, which builds the tree; ShowFocusedPart then shows the
 * widget of the current node. A node finds its widget through m_parts and its data through the
 * index in its colDataSetIndex text, so tree, m_parts and m_documents have to change together.
 * m_reloading silences the tree's selection signal meanwhile. The tool bar actions take their
 * document from the current node or from the strip, which ShowFocusedPart loads.
 */
#include "Document_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DocWatch.h"
#include "DocumentDataItems.h"
#include "DocumentFacade.h"
#include "DocumentPreview.h"
#include "PartySession.h"
#include "FacadeProxy.h"
#include "DocumentCommands.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "AttachmentParts.h"
#include "DocumentInfo.h"
#include "DocumentSettings.h"
#include "JournalRowFields.h"
#include "ZVReportManager.h"
#include "frDocText.h"
#include "frViewheader.h"
#include "frmDocWatch.h"
#include "frmNotatInfo.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// A floor, not a fixed height: a preview 180 high gets a header of 250, one 600 high keeps its
// 600.
constexpr int kHeaderMinHeight = 250;
constexpr int kHeaderWidth = 430;

// Ties a button to its entry in the computed tool bar state. Edit and Tracking share tagEdit, so
// UpdateToolBar has to narrow Tracking further by itself.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagSign = 4 };

// The view's node kind of a part: images and PDF files share one, so do both forms.
int ViewNodeKind(TAttachmentNodeKind kind)
{
    switch (kind) {
    case TAttachmentNodeKind::Image:
    case TAttachmentNodeKind::Pdf:
        return TfrmDocumentView::nkImageOrFile;
    case TAttachmentNodeKind::Form:
    case TAttachmentNodeKind::StoredForm:
        return TfrmDocumentView::nkForm;
    // The number passes through unchanged, so for these kinds TAttachmentNodeKind and TNodeKind
    // have to agree on their values.
    default:
        return int(kind);
    }
}

// Gives 0 for a null node and for text that is no number. The callers read 0 as "none": a document
// node holds 0 as its attachment ID, an attachment node 0 as its data row ID.
int IntAt(const QTreeWidgetItem* node, int column)
{
    return node ? node->text(column).toInt() : 0;
}

} // namespace

// Builds and connects the controls but loads no document; party and parameters are first read in
// InitializeFrame.
TfrmDocumentView::TfrmDocumentView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_tree(new QTreeWidget(this)), m_strip(new TfrmNotatInfo(this)), m_popupNew(new QMenu(this))
{
    SetCaption(tr("View document"));
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnWatch = AddTextToolButton(toolBar, QStringLiteral("btnWatch"), tr("&Tracking..."));
    m_btnNewDoc = AddTextToolButton(toolBar, QStringLiteral("btnNewDoc"), tr("New"));
    m_popupNew->setObjectName(QStringLiteral("PopupNew"));
    m_btnNewDoc->setMenu(m_popupNew);
    m_btnNewDoc->setPopupMode(QToolButton::InstantPopup);

    m_strip->setObjectName(QStringLiteral("frmNotatInfo1"));
    WorkColumn().insertWidget(0, m_strip);
    // ShowFocusedPart and LayOutBackPanel size the part and its panel by hand; a resizable scroll
    // area would stretch the panel to the viewport.
    WorkSpace()->setWidgetResizable(false);
    m_tree->setObjectName(QStringLiteral("cxTLDoc"));
    m_tree->setColumnCount(kColumnCount);
    m_tree->setHeaderHidden(true);
    // The hidden columns serve as the node's data record, kept as text; colName is the one column
    // the user sees.
    for (int hidden : {colImage, colType, colAttachmentID, colDataRowID, colDataSetIndex, colDocType})
        m_tree->setColumnHidden(hidden, true);
    m_tree->setTreePosition(colName); // the first column is hidden: the attachments indent below their document
    auto* slide = new TZVSlidePanel(this);
    // InitializeFrame, ToggleSlide and SaveUserSettings find the panel again by this name.
    slide->setObjectName(QStringLiteral("ZVSlidePanel1"));
    auto* slideLayout = new QVBoxLayout(slide->Client());
    auto* treeCaption = new QLabel(tr("Linked documents and attachments:"), slide->Client());
    treeCaption->setWordWrap(true); // the caption is wider than the panel
    slideLayout->addWidget(treeCaption);
    slideLayout->addWidget(m_tree);
    BodyLayout().addWidget(slide);
    new QVBoxLayout(BackPanel());

    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignFocusedDocument(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { EditFocusedDocument(); });
    connect(m_btnWatch, &QToolButton::clicked, this, [this] { ReportingFailures([this] { TrackFocusedDocument(); }); });
    // Clearing and refilling the tree also moves its current item, at a time when nodes and parts
    // do not match yet; those signals are dropped. A selection by the user shows the part but
    // leaves the keyboard focus in the tree.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_reloading)
            ReportingFailures([this] { ShowFocusedPart(false); });
    });
    // Choosing another version reloads just the focused document, not the whole family.
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { ReloadFocusedDocument(); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmDocumentView::~TfrmDocumentView() = default;

FacadeSession TfrmDocumentView::Session() const
{
    return PartySession(Party());
}

void TfrmDocumentView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // Has to be taken before the first part is shown, because LayOutBackPanel overwrites this
    // brush with a part's own colour and later needs the original to restore it.
    m_workAreaBrush = WorkSpace()->viewport()->palette().brush(QPalette::Window);
    m_strip->SetParty(Party());
    if (auto* slide = findChild<TZVSlidePanel*>(QStringLiteral("ZVSlidePanel1")))
        slide->SetPanelState(m_viewSlide ? TPanelState::spFixed : TPanelState::spSlide);
    LoadCommand();
    FillNewMenu();
}

// Reads which document and attachment are wanted and finds the document's parent before loading. A
// missing or unreadable "AId" becomes 0, which LoadFamily takes as no attachment asked for.
void TfrmDocumentView::LoadCommand()
{
    TZVModuleParamCommand params(Params());
    m_requestedId = params.DataRowID();
    m_attachmentId = params.ParamList().GetParam(QStringLiteral("AId")).trimmed().toInt();
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit,
                                                                             m_requestedId);
    // An empty result counts as not deleted. For a deleted document no parent is looked up, and
    // LoadFamily shows it without linked documents.
    m_deleted = !document->IsEmpty() && document->FieldByName(QStringLiteral("Deleted")).AsBoolean();
    if (!m_deleted)
        m_parentId = FacadeProxy::Call(Session(), DocumentFacade::GetParentDocumentID, m_requestedId);
    m_strip->SetEditMode(false);
    LoadFamily();
    UpdateToolBar();
}

// Throws away all nodes, parts and data and builds them anew, root document first. If document 12
// is linked to 10 and was requested, RootID is 10: node 10 comes first, then the documents linked
// to 10, 12 among them, and the focus goes to 12.
void TfrmDocumentView::LoadFamily()
{
    m_reloading = true;
    // The parts are children of the back panel, not of the tree, so clearing the tree would not
    // free them. They go before m_documents because attachment parts were given a pointer to the
    // print record stored there.
    for (QWidget* part : std::as_const(m_parts))
        delete part;
    m_parts.clear();
    m_shownPart = nullptr;
    m_documents.clear();
    m_tree->clear();
    auto* root = new QTreeWidgetItem(m_tree);
    LoadDocumentNode(*root, RootID(), -1);
    if (!m_deleted) {
        auto linked = FacadeProxy::Call(Session(), DocumentFacade::GetLinkedDocuments, RootID());
        // The item joins the tree before it is filled, since LoadDocumentNode asks for its
        // position there. Here -1 stands for the current version.
        for (linked->First(); !linked->Eof(); linked->Next())
            LoadDocumentNode(*new QTreeWidgetItem(m_tree), linked->FieldByName(kDataRowId).AsInteger(), -1);
    }
    m_reloading = false;
    if (m_attachmentId < 1) {
        FocusNode(colDataRowID, m_requestedId);
        QTreeWidgetItem* focused = m_tree->currentItem();
        if (m_focusFirstAttachment && focused && focused->childCount() > 0)
            m_tree->setCurrentItem(focused->child(0));
    } else {
        // An attachment asked for by the command takes precedence over the setting that focuses
        // the first attachment.
        FocusNode(colAttachmentID, m_attachmentId);
    }
    // FocusNode works with the tree's signals blocked, so the part has to be shown explicitly,
    // this time with the keyboard focus.
    ShowFocusedPart(true);
}

// Fills one top-level node: fetches the data, makes the hidden preview header and the attachment
// nodes, and appends the data to m_documents. A version of -1 loads the current document; another
// number loads that version unless the strip says it is the latest.
void TfrmDocumentView::LoadDocumentNode(QTreeWidgetItem& node, int dataRowId, int version)
{
    const TZVFrameBusyScope busy(*this);
    TLoadedDocument loaded;
    const bool current = version == -1 || m_strip->IsLatestVersion();
    if (current) {
        std::tie(loaded.document, loaded.attachments, loaded.address, loaded.person,
                 loaded.watch) = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit, dataRowId);
    } else {
        // A stored version comes without follow-up data, so loaded.watch stays null here and the
        // preview gets a null pointer for it.
        std::tie(loaded.document, loaded.attachments, loaded.address,
                 loaded.person) = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentVersion, dataRowId, version);
    }
    // The slot this document takes when it is appended at the end: with two documents loaded, the
    // next gets 2. After a reload the node points to a new slot and the old entry stays, which
    // keeps the indexes of all other nodes valid.
    const int index = int(m_documents.size());
    node.setText(colType, QString::number(nkDocument));
    node.setText(colName, loaded.document->FieldByName(kDocName).AsString());
    node.setText(colDocType, loaded.document->FieldByName(kType).AsString());
    node.setText(colDataRowID, QString::number(dataRowId));
    node.setText(colAttachmentID, QStringLiteral("0"));
    node.setText(colDataSetIndex, QString::number(index));

    auto* header = new TfrViewheader(BackPanel());
    header->hide();
    // Holds plain pointers into loaded, so it must not outlive this call.
    TDocumentPreviewData data{loaded.document.get(), loaded.attachments.get(), loaded.address.get(), loaded.person.get(),
                              current ? loaded.watch.get() : nullptr};
    if (!loaded.document->IsEmpty())
        CompleteDocumentPreviewData(data, Session());
    TDocumentPreviewOptions options;
    // The attachments are left out of the preview because they get nodes of their own below the
    // document.
    options.attachments = false;
    ShowDocumentPreview(header->Preview(), data, tr("Document view"), options);
    header->resize(kHeaderWidth, std::max(header->Preview().height(), kHeaderMinHeight));
    m_parts.insert(&node, header);

    // The fields are defined even when the document is empty, so that Print can still look them up
    // by name.
    loaded.info = std::make_unique<DataSet>();
    DefineDocumentInfoFields(*loaded.info);
    if (!loaded.document->IsEmpty()) {
        FillDocumentInfo(*loaded.info, *loaded.document, *loaded.address, *loaded.person, DocumentFollowUpText(data));
        // The journal row fields are filled only within a session; otherwise the record keeps just
        // what FillDocumentInfo put in.
        if (TZVFrameData* frameData = FrameData(); frameData && frameData->InSession())
            FillJournalRowFields(*loaded.info, *loaded.document);
    }
    DataSet& attachments = *loaded.attachments;
    for (attachments.First(); !attachments.Eof(); attachments.Next())
        AddAttachmentPart(node, attachments, index, *loaded.info);
    // New documents are linked to the root, so the reply text comes from the first node alone,
    // whichever document is focused later.
    if (m_tree->indexOfTopLevelItem(&node) == 0 && !loaded.document->IsEmpty())
        m_replyData = BuildReplyData(*loaded.document, *loaded.address, *loaded.person);
    // The move hands over the data sets' ownership but not their addresses, so the pointer to the
    // print record that the attachment parts received stays valid, also when the vector grows.
    m_documents.push_back(std::move(loaded));
    node.setExpanded(true);
}

// Turns one attachment row into a hidden part and a child node. A row whose kind yields no frame
// gets neither, so a document may have fewer child nodes than attachments.
void TfrmDocumentView::AddAttachmentPart(QTreeWidgetItem& node, DataSet& attachment, int dataSetIndex, DataSet& documentInfo)
{
    QByteArray content = attachment.FieldByName(kAttachment).AsBytes();
    // The buffer reads from the local content and both end with this call; a part has to take what
    // it needs from the stream while it is being made.
    QBuffer stream(&content);
    stream.open(QIODevice::ReadOnly);
    TAttachmentSource source;
    source.stream = &stream;
    source.name = attachment.FieldByName(kAttachmentName).AsString();
    source.extension = attachment.FieldByName(kExtension).AsString().trimmed();
    source.data = attachment.FieldByName(kAttachmentData).AsString();
    source.attachmentId = attachment.FieldByName(kDocAttachmentId).AsInteger();
    const Field& formId = attachment.FieldByName(kDocFormId);
    source.docFormId = formId.AsInteger();
    TAttachmentPartContext context;
    context.owner = this;
    context.party = Party();
    context.documentInfo = &documentInfo;
    context.ink = m_inkSettings;
    const TAttachmentPart part = MakeStoredAttachmentPart(AttachmentParts(), attachment.FieldByName(kAttachmentType).AsString(),
                                                          context, source);
    if (!part.frame)
        return;
    part.frame->setParent(BackPanel());
    part.frame->hide();
    // A part that changes its size has the focused part laid out again, without drawing the
    // keyboard focus to itself.
    part.frame->SetOnLayoutChanged([this] { ReportingFailures([this] { ShowFocusedPart(false); }); });
    auto* child = new QTreeWidgetItem(&node);
    child->setText(colName, source.name);
    child->setText(colType, QString::number(ViewNodeKind(part.nodeKind)));
    child->setText(colAttachmentID, QString::number(source.attachmentId));
    // The 0 keeps an attachment from matching a search by data row ID and switches tracking off
    // for it; its document is reached through the parent node or the data set index.
    child->setText(colDataRowID, QStringLiteral("0"));
    child->setText(colDataSetIndex, QString::number(dataSetIndex));
    m_parts.insert(child, part.frame);
}

// Makes a node current without showing its part; callers follow up with ShowFocusedPart. Value 0
// picks the first node and -1 the last, in tree order with attachments after their document; any
// other value picks the first match in the column. Without a match it returns false and the
// current node stays.
bool TfrmDocumentView::FocusNode(int column, int value)
{
    const QSignalBlocker unhooked(m_tree);
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        nodes << *it;
    if (nodes.isEmpty())
        return false;
    QTreeWidgetItem* found = value == 0 ? nodes.first() : value == -1 ? nodes.last() : nullptr;
    for (QTreeWidgetItem* node : std::as_const(nodes))
        if (!found && IntAt(node, column) == value)
            found = node;
    if (found)
        m_tree->setCurrentItem(found);
    return found != nullptr;
}

// The tree has two levels, so a node with a parent is an attachment and the parent is its
// document. Null when nothing is current.
QTreeWidgetItem* TfrmDocumentView::FocusedDocumentNode() const
{
    QTreeWidgetItem* node = m_tree->currentItem();
    return node && node->parent() ? node->parent() : node;
}

// Swaps the visible part for that of the current node, loads the strip from the document behind
// it, and sizes part and panel. Does nothing while the frame is not idle or no node is current.
void TfrmDocumentView::ShowFocusedPart(bool focus)
{
    if (!IsIdle())
        return;
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node)
        return;
    QWidget* part = m_parts.value(node);
    if (m_shownPart && m_shownPart != part)
        m_shownPart->hide();
    // An attachment node carries its document's index, so the strip describes the document in both
    // cases.
    const size_t index = size_t(IntAt(node, colDataSetIndex));
    // The strip names users through the session's frame data; without one it stays empty.
    TZVFrameData* frameData = FrameData();
    if (index < m_documents.size() && !m_documents[index].document->IsEmpty() && frameData && frameData->InSession())
        m_strip->LoadFromRow(*m_documents[index].document);
    // Comes after the strip is loaded, because the button states are computed from what the strip
    // shows.
    UpdateToolBar();
    m_shownPart = part;
    if (!part)
        return;
    auto* docPart = qobject_cast<TDocFrame*>(part);
    // Three ways of sizing: a filling part takes the viewport's size, a text gets the fixed page
    // size, and any other part keeps the size it has.
    const bool fills = docPart && docPart->FillsClientArea();
    if (fills)
        part->resize(WorkSpace()->viewport()->size());
    else if (auto* text = qobject_cast<TZVDocText*>(part))
        text->resize(TZVDocText::kPageWidth, TZVDocText::kPageHeight);
    LayOutBackPanel(*part, fills || !docPart ? QColor() : docPart->GetBackgroundColor(), fills);
    for (QWidget* shown : std::as_const(m_parts))
        if (auto* frame = qobject_cast<TDocFrame*>(shown))
            frame->SetFocusDone(true); // the view gives the focus itself
    part->show();
    if (focus && part->focusPolicy() != Qt::NoFocus)
        part->setFocus();
}

// A part on a colour of its own sits on that colour without shadow; a page lies with its shadow
// on the work area; a part that fills the work area has no shadow.
void TfrmDocumentView::LayOutBackPanel(const QWidget& part, const QColor& background, bool fills)
{
    const int shadow = fills || background.isValid() ? 0 : TZVShadowPanel::kDefaultShadowWidth;
    BackPanel()->SetShadow(shadow > 0);
    BackPanel()->SetShadowWidth(shadow);
    // The panel exceeds the part by the shadow's width in both directions, which leaves room for
    // it; without a shadow the sizes are equal.
    BackPanel()->resize(part.size() + QSize(shadow, shadow));
    QWidget& workArea = *WorkSpace()->viewport();
    QPalette colours = workArea.palette();
    colours.setBrush(QPalette::Window, background.isValid() ? QBrush(background) : m_workAreaBrush);
    workArea.setPalette(colours);
    // Without this the viewport would not be painted with the brush just set.
    workArea.setAutoFillBackground(true);
}

// Removes a document's children and all its parts but keeps the node itself, so that the document
// can be loaded into the same place. The caller sets m_reloading first, since deleting items can
// move the current one.
void TfrmDocumentView::ClearNode(QTreeWidgetItem& node)
{
    // Runs backwards because deleting an item takes it out of its parent and shifts the ones after
    // it.
    for (int child = node.childCount() - 1; child >= 0; --child) {
        QTreeWidgetItem* item = node.child(child);
        delete m_parts.take(item);
        delete item;
    }
    delete m_parts.take(&node);
    // The shown part belonged to the focused document and has just been deleted; ShowFocusedPart
    // would otherwise try to hide it.
    m_shownPart = nullptr;
}

// Loads the focused document again in the version the strip has selected. Afterwards the document
// node is current, even if one of its attachments was before.
void TfrmDocumentView::ReloadFocusedDocument()
{
    QTreeWidgetItem* node = FocusedDocumentNode();
    if (!node)
        return;
    m_reloading = true;
    const int dataRowId = IntAt(node, colDataRowID);
    const int version = m_strip->GetVersion();
    ClearNode(*node);
    LoadDocumentNode(*node, dataRowId, m_strip->IsLatestVersion() ? -1 : version);
    m_reloading = false;
    m_tree->setCurrentItem(node);
    // If the node was current already, setCurrentItem sends no signal, so the new part is shown by
    // this call.
    ShowFocusedPart(true);
    UpdateToolBar();
}

void TfrmDocumentView::UpdateToolBar()
{
    // Set before the strip is asked for its tool bar input, so that both reflect the same state.
    m_strip->SetEditMode(ViewState() == TViewState::vsEdit);
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), TModuleID::miDocument));
    ApplyToolButtonStates({{m_btnSign, tagSign}, {m_btnEdit, tagEdit}, {m_btnWatch, tagEdit}, {m_btnNewDoc, tagNew}},
                          state.buttons);
    // Tracking is for a whole document of no reply kind, never for one of its attachments.
    const QTreeWidgetItem* focused = m_tree->currentItem();
    // Only narrows the state just applied: a button that is off for lack of rights stays off.
    m_btnWatch->setEnabled(m_btnWatch->isEnabled() && focused && IntAt(focused, colDataRowID) != 0 &&
                           focused->text(colDocType).trimmed().isEmpty());
    // The link made by GetDataRowLinks names a document but no version, so it is offered for the
    // latest version only.
    SetCanCopyLink(m_strip->IsLatestVersion() && !m_strip->IsEditMode());
}

void TfrmDocumentView::FillNewMenu()
{
    m_popupNew->clear();
    for (int kind = 2; kind <= 4; ++kind)
        m_popupNew->addMenu(DocTypeKindMenuCaption(kind));
    // Without a party the types are asked for with journal type 0.
    auto types = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentTypes, Party() ? Party()->JournalTypeID() : 0);
    FillNewDocumentMenu(*types, *m_popupNew, {},
                        [this](int docTypeId) { ReportingFailures([this, docTypeId] { NewTypedDocument(docTypeId); }); });
    QAction* other = m_popupNew->addAction(tr("Linked document..."));
    other->setObjectName(QStringLiteral("mitNewOther"));
    connect(other, &QAction::triggered, this, [this] { ReportingFailures([this] { NewLinkedDocument(); }); });
}

// The strip may show another document or none, for example when there was no session to load it
// in; the loaded row then supplies the version. Gives 0 when there is no such row either.
int TfrmDocumentView::FocusedVersion() const
{
    const QTreeWidgetItem* node = FocusedDocumentNode();
    if (m_strip->DataRowID() == IntAt(node, colDataRowID))
        return m_strip->GetVersion();
    const size_t index = size_t(IntAt(node, colDataSetIndex));
    return index < m_documents.size() ? m_documents[index].document->FieldByName(kVersion).AsInteger() : 0;
}

// Signs the document even when one of its attachments is focused, in the version FocusedVersion
// reports. If the facade call throws, no notice is posted and the view stays open.
void TfrmDocumentView::SignFocusedDocument()
{
    const int dataRowId = IntAt(FocusedDocumentNode(), colDataRowID);
    if (dataRowId <= 0)
        return;
    FacadeProxy::Call(Session(), DocumentFacade::SignDocument, dataRowId, FocusedVersion());
    PostDataRowSigned(dataRowId);
    CloseFrame();
}

void TfrmDocumentView::EditFocusedDocument()
{
    const int dataRowId = IntAt(FocusedDocumentNode(), colDataRowID);
    if (dataRowId <= 0)
        return;
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(DocumentFacade::kDocumentModuleID);
    command.Module().SetCommand(TModuleCommand::mcEdit);
    command.Module().ParamCommand().SetViewState(TViewState::vsEdit);
    command.Module().ParamCommand().SetDataRowID(dataRowId);
    ExecuteCommand(this, command.ToString());
}

void TfrmDocumentView::TrackFocusedDocument()
{
    // The dialog takes its document from the strip, and IDs and party have to be set before
    // LoadWatch. A confirmed dialog reloads the document so that its preview shows the changed
    // follow-up.
    TDocWatchForm form(this);
    form.Watch().SetDataRowID(m_strip->DataRowID());
    form.Watch().SetJournalTypeID(m_strip->JournalTypeID());
    form.Watch().SetParty(Party());
    form.Watch().LoadWatch();
    if (form.exec() == mrOk)
        ReloadFocusedDocument();
}

void TfrmDocumentView::NewTypedDocument(int docTypeId)
{
    if (docTypeId <= 0 || !DataModule())
        return;
    // Set before the command goes out, so that DoModuleNotify recognises the notice that follows.
    // The new document is linked to the root, not to the focused one.
    m_newPending = true;
    OpenNewLinkedDocument(*DataModule(), RootID(), TModuleID::miDocument, docTypeId, m_replyData);
}

void TfrmDocumentView::NewLinkedDocument()
{
    // Stays 0, meaning no template, when the template choice is switched off or no document is
    // loaded.
    int templateId = 0;
    if (m_newStarts && !m_documents.empty()) {
        const DataSet& root = *m_documents.front().document;
        templateId = ChooseLinkedDocumentTemplate(this, Session(), Party() ? Party()->JournalTypeID() : 0,
                                                  root.FieldByName(QStringLiteral("DataDate")).AsString() + u' ' +
                                                      root.FieldByName(kDocName).AsString());
    }
    m_newPending = true;
    ExecuteCommand(this, LinkedDocumentCommand(RootID(), templateId));
}

// After a new document was started from here, takes the next notice's value as its data row ID,
// reloads the family and moves the focus to it. Other notices go to the base class alone.
void TfrmDocumentView::DoModuleNotify(int value)
{
    TZVToolFrame::DoModuleNotify(value);
    if (!m_newPending)
        return;
    // Cleared before the reload, so that one new document leads to one reload.
    m_newPending = false;
    ReportingFailures([this, value] {
        LoadFamily();
        // LoadFamily has focused the originally requested document; this moves on to the new one,
        // or leaves the focus there if the family does not contain it.
        FocusNode(colDataRowID, value);
        ShowFocusedPart(true);
        UpdateToolBar();
    });
}

// The button states depend on the party, so they are computed again.
void TfrmDocumentView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmDocumentView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmDocumentView::ToggleSlide()
{
    TZVToolFrame::ToggleSlide();
    // Pinned becomes sliding, and any other state becomes pinned.
    if (auto* slide = findChild<TZVSlidePanel*>(QStringLiteral("ZVSlidePanel1")))
        slide->SetPanelState(slide->PanelState() == TPanelState::spFixed ? TPanelState::spSlide : TPanelState::spFixed);
}

// The values are only stored here. InitializeFrame applies m_viewSlide, and the ink settings reach
// a part when it is made, so both have to be read before the view loads.
void TfrmDocumentView::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    const TZVDocumentSettings settings(&item);
    m_viewSlide = settings.GetViewSlide();
    m_focusFirstAttachment = settings.GetFocusFirstAtta();
    m_newStarts = settings.GetNewStarts();
    // Filled by position: ink on or off, its colour and width, then colour and width of the mask.
    m_inkSettings = {settings.GetInkEnabled(), settings.GetInkColor(), settings.GetInkWidth(), settings.GetMaskColor(),
                     settings.GetMaskWidth()};
}

void TfrmDocumentView::SaveUserSettings(TRegItem& item)
{
    TZVToolFrame::SaveUserSettings(item);
    // Saves the panel's state as it is now, which may differ from m_viewSlide after the user has
    // toggled it.
    if (auto* slide = findChild<TZVSlidePanel*>(QStringLiteral("ZVSlidePanel1")))
        TZVDocumentSettings(&item).SetViewSlide(slide->PanelState() == TPanelState::spFixed);
}

// A part that prints itself does; another, the document's header too, prints through the report
// manager with its print record and its document's "DocumentInfo".
void TfrmDocumentView::Print()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    auto* part = node ? qobject_cast<TDocFrame*>(m_parts.value(node)) : nullptr;
    // Picks the document behind the node, so an attachment prints with the information of its own
    // document and not that of the root.
    const size_t index = size_t(IntAt(node, colDataSetIndex));
    if (!part || index >= m_documents.size())
        return;
    if (part->HasOwnPrint()) {
        part->Print();
        return;
    }
    DataSet& info = *m_documents[index].info;
    TZVReportManager manager;
    manager.Party = Party();
    manager.ReportName = part->ReportName();
    // The header has no data set of its own, so its report runs with "DocumentInfo" alone.
    if (DataSet* data = part->GetDataSet())
        manager.AddMainDataSet(*data, QStringLiteral("Attachment"));
    const int addressId = info.FieldByName(QStringLiteral("AddressId")).AsInteger();
    // A missing or negative address counts as none: -1 is passed on as 0.
    manager.SetAddressID(addressId > 0 ? addressId : 0);
    manager.AddXDataset(info, QStringLiteral("DocumentInfo"));
    RunReport(m_reportRunner, manager, false);
}

} // namespace qor
