/*
 * Runs the document editor window: a tool bar and note strip, a work area showing one document
 * part at a time, and a side panel whose tree lists the parts. Tree node 0 is the header and its
 * children are attachments; each node carries a pointer to its frame, so the tree is the registry
 * through which the editor finds, shows and deletes frames. Moving the current node leads to
 * ShowFocusedAttachment, which hides the frames, places the chosen one and refreshes the one-row
 * document info set used for printing. Frames report edits through callbacks, and these set the
 * modified state and the send state. Changes the editor makes itself run inside a busy scope,
 * which handlers testing IsIdle ignore.
 */
#include "frmDocumentEdit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DocHeader.h"
#include "DocWatch.h"
#include "Clock.h"
#include "DocumentCodes.h"
#include "DocumentFacade.h"
#include "DocumentInfo.h"
#include "DocumentSettings.h"
#include "NoteToolBar.h"
#include "OptionalDateEdit.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "ZVCustomSettings.h"
#include "ZVParty.h"
#include "ZVFrameData.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "frDocBase.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Item data role on the cxTLDocName column under which each node keeps its frame as a QObject
// pointer; AddRoot and AddNode write it, FrameOf reads it.
constexpr int kFrameRole = Qt::UserRole;

// Serves as shadow width, as the right and bottom margin that keeps the page off its shadow, and
// as the page's offset from the top left corner of the work area.
constexpr int kPageShadow = TZVShadowPanel::kDefaultShadowWidth;

} // namespace

TfrmDocumentEdit::TfrmDocumentEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_documentSet(std::make_unique<DataSet>()), m_attachmentSet(std::make_unique<DataSet>()),
      m_addressSet(std::make_unique<DataSet>()), m_personSet(std::make_unique<DataSet>()),
      m_documentInfo(std::make_unique<DataSet>())
{
    SetModuleId(TModuleID::miDocument);
    SetCaption(tr("New document"));
    SetCanPrint(true);
    // The fields must exist before the first UpdateDocumentInfo, which looks each one up by name.
    DefineDocumentInfoFields(*m_documentInfo);
    BuildControls();
    BuildSidePanel();
    // Read before any part is shown, because ShowFocusedAttachment repaints the viewport with a
    // frame's own background and needs this colour to go back to.
    m_workspaceColor = WorkSpace()->viewport()->palette().color(QPalette::Window);
}

TfrmDocumentEdit::~TfrmDocumentEdit()
{
    // Done here while the tree widget still exists. The frames are reachable only through the
    // nodes' data, and the base destructor would take the tree away first.
    ClearTree();
}

void TfrmDocumentEdit::BuildControls()
{
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(toolBar, QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnNewAtta = AddTextToolButton(toolBar, QStringLiteral("btnNewAtta"), tr("&New attachment..."));
    m_btnNewTemplate = AddTextToolButton(toolBar, QStringLiteral("btnNewTemplate"), tr("New &template..."));
    m_btnDelAtta = AddTextToolButton(toolBar, QStringLiteral("btnDelAtta"), tr("&Delete"));
    m_btnAddress = AddTextToolButton(toolBar, QStringLiteral("btnAddress"), tr("&Address..."));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    SetToolButtonTag(*m_btnSign, kSignTag);
    auto* panel3 = new QWidget(&toolBar);
    panel3->setObjectName(QStringLiteral("Panel3"));
    m_cbSend = new QCheckBox(tr("S&end"), panel3);
    m_cbSend->setObjectName(QStringLiteral("cbSend"));
    // Starts disabled. IsSendChecked wants the box both enabled and ticked, so a tick that stays
    // on a disabled box does not count as a wish to send.
    m_cbSend->setEnabled(false);
    (new QHBoxLayout(panel3))->addWidget(m_cbSend);
    toolBar.addWidget(panel3);
    auto* panel1 = new QWidget(&toolBar);
    panel1->setObjectName(QStringLiteral("Panel1"));
    m_cbDraft = new QCheckBox(tr("D&raft"), panel1);
    m_cbDraft->setObjectName(QStringLiteral("cbDraft"));
    (new QHBoxLayout(panel1))->addWidget(m_cbDraft);
    toolBar.addWidget(panel1);

    m_frmNotatInfo = new TfrmNotatInfo(this);
    m_frmNotatInfo->setObjectName(QStringLiteral("frmNotatInfo1"));
    WorkColumn().insertWidget(0, m_frmNotatInfo);
    // A change in the note strip marks the editor modified but sets neither m_documentChanged nor
    // m_watchChanged; those follow AttachmentModified and WatchChanged.
    m_frmNotatInfo->SetOnChange([this](QObject*) { MarkModified(); }, this);
    BackPanel()->SetShadowWidth(kPageShadow);
    auto* backLayout = new QVBoxLayout(BackPanel());
    // Only right and bottom get a margin, as the shadow falls there. ShowFocusedAttachment sets
    // the margins again for each frame that does not fill the area.
    backLayout->setContentsMargins(0, 0, kPageShadow, kPageShadow);
    // Both the viewport and the page are watched for mouse presses; the viewport also for
    // resizing, which the page width may have to follow.
    WorkSpace()->viewport()->installEventFilter(this);
    BackPanel()->installEventFilter(this);

    connect(m_btnSave, &QToolButton::clicked, this, &TfrmDocumentEdit::SaveClicked);
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmDocumentEdit::SignClicked);
    connect(m_btnNewAtta, &QToolButton::clicked, this, &TfrmDocumentEdit::AddAttachment);
    connect(m_btnNewTemplate, &QToolButton::clicked, this, &TfrmDocumentEdit::NewTemplate);
    connect(m_btnDelAtta, &QToolButton::clicked, this, &TfrmDocumentEdit::DeleteFocused);
    connect(m_cbDraft, &QCheckBox::clicked, this, &TfrmDocumentEdit::cbDraftClick);
    connect(m_cbSend, &QCheckBox::clicked, this, &TfrmDocumentEdit::cbSendClick);
    connect(m_btnAddress, &QToolButton::clicked, this, [this] {
        ChooseReceiver();
        // Shows the current part anew after the choice, which also refills the document info with
        // the header's receiver rows.
        ShowFocusedAttachment(false);
    });
}

void TfrmDocumentEdit::BuildSidePanel()
{
    m_slidePanel = new TZVSlidePanel(this);
    m_slidePanel->setObjectName(QStringLiteral("ZVSlidePanel1"));
    BodyLayout().addWidget(m_slidePanel);
    QWidget* client = m_slidePanel->Client();
    auto* label1 = new QLabel(tr("Attachments:"), client);
    label1->setObjectName(QStringLiteral("Label1"));
    m_cxTLDoc = new QTreeWidget(client);
    m_cxTLDoc->setObjectName(QStringLiteral("cxTLDoc"));
    m_cxTLDoc->setColumnCount(5);
    // The hidden columns are the node's record: its kind, its attachment id, whether the user
    // renamed it, and the ink column. Only the name is visible.
    for (int column : {cxTLDocType, cxTLDocAId, cxTLDocNameChanged, cxTLDocInk})
        m_cxTLDoc->setColumnHidden(column, true);
    m_cxTLDoc->setHeaderHidden(true);
    m_cxTLDoc->setItemsExpandable(false);
    m_edtAttaName = new QLineEdit(client);
    m_edtAttaName->setObjectName(QStringLiteral("edtAttaName"));
    m_edtAttaName->setMaxLength(DocumentFacade::kAttachmentNameSize);
    m_memImageProps = new QPlainTextEdit(client);
    m_memImageProps->setObjectName(QStringLiteral("memImageProps"));
    m_memImageProps->setReadOnly(true);
    m_memImageProps->hide();
    m_lblAddrTitle = new QLabel(client);
    m_lblAddrTitle->setObjectName(QStringLiteral("lblAddrTitle"));
    m_lblPersonName = new QLabel(client);
    m_lblPersonName->setObjectName(QStringLiteral("lblPersonName"));
    m_lblAddressName = new QLabel(client);
    m_lblAddressName->setObjectName(QStringLiteral("lblAddressName"));
    m_btnFormDesign = NewTextToolButton(client, QStringLiteral("btnFormDesign"), tr("Edit forms design"));
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(label1);
    layout->addWidget(m_cxTLDoc, 1);
    layout->addWidget(m_edtAttaName);
    layout->addWidget(m_memImageProps);
    layout->addWidget(m_lblAddrTitle);
    layout->addWidget(m_lblPersonName);
    layout->addWidget(m_lblAddressName);
    layout->addWidget(m_btnFormDesign);

    connect(m_btnFormDesign, &QToolButton::clicked, this, &TfrmDocumentEdit::EditFormsDesign);
    // Filling, clearing and FocusAttachment move the current item inside a busy scope, so the idle
    // test keeps them from showing half-built parts. Code that moves it that way calls
    // ShowFocusedAttachment itself when the part is to appear.
    connect(m_cxTLDoc, &QTreeWidget::currentItemChanged, this, [this] {
        if (IsIdle())
            ShowFocusedAttachment(false);
    });
    // The tree stays fully open: a node collapsed in spite of setItemsExpandable(false) is
    // expanded again at once.
    connect(m_cxTLDoc, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) { node->setExpanded(true); });
    // textEdited fires for typing only, not for setText. The names written by
    // ShowFocusedAttachment and AttachmentNameChanged therefore do not come back here and mark the
    // document modified.
    connect(m_edtAttaName, &QLineEdit::textEdited, this, [this](const QString& name) {
        QTreeWidgetItem* node = m_cxTLDoc->currentItem();
        if (!IsIdle() || !node)
            return;
        MarkModified();
        // Records that the user typed this name in the side panel; names reported by a frame
        // through AttachmentNameChanged leave the mark alone.
        node->setText(cxTLDocNameChanged, QStringLiteral("1"));
        node->setText(cxTLDocName, name);
        // For the root the new name is handed on to the header frame; for an attachment the node's
        // text is the place it is kept, and the change is reported directly.
        if (node == m_cxTLDoc->topLevelItem(0)) {
            // The header's name changed as if typed there.
            Header()->SetDocName(name);
            AttachmentModified();
        }
    });
}

void TfrmDocumentEdit::TakeReceiverAddress(int addressId)
{
    SetReceiver(addressId);
}

bool TfrmDocumentEdit::IsSendChecked() const
{
    return m_cbSend->isEnabled() && m_cbSend->isChecked();
}

void TfrmDocumentEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    SetCaptionHidden(true);
    m_frmNotatInfo->SetParty(Party());
    m_slidePanel->SetPanelState(m_attachmentPanelDocked ? TPanelState::spFixed : TPanelState::spSlide);
    // Comes after the party and the panel state are set, so the command is applied to a prepared
    // editor.
    ApplyCommand(Params());
    // Printout design is for system administrators.
    const TZVFrameData* frameData = FrameData();
    // Without frame data the button is hidden as well.
    m_btnFormDesign->setVisible(frameData && frameData->AdminLevel() == 2);
}

void TfrmDocumentEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    const TZVDocumentSettings settings(&item);
    m_docGroupId = settings.GetDocGroupId();
    m_attachmentPanelDocked = settings.GetEditSlide();
    m_imageDir = settings.GetImageDir();
    m_startWithChooser = settings.GetNewStarts();
    m_sendByDefault = settings.GetSaveSend();
    m_multiFileDir = settings.GetMultiFileDir();
    m_scanResolution = settings.GetResolution();
    m_inkSettings = {settings.GetInkEnabled(), settings.GetInkColor(), settings.GetInkWidth(), settings.GetMaskColor(),
                     settings.GetMaskWidth()};
}

void TfrmDocumentEdit::SaveUserSettings(TRegItem& item)
{
    TZVToolFrame::SaveUserSettings(item);
    TZVDocumentSettings settings(&item);
    settings.SetDocGroupId(m_docGroupId);
    // Takes the panel's present state rather than m_attachmentPanelDocked, so a change made
    // through ToggleSlide is what gets stored. The start, send and ink settings are read in
    // LoadUserSettings and not written here.
    settings.SetEditSlide(m_slidePanel->PanelState() == TPanelState::spFixed);
    settings.SetImageDir(m_imageDir);
    settings.SetMultiFileDir(m_multiFileDir);
    settings.SetResolution(m_scanResolution);
}

bool TfrmDocumentEdit::MarkModified()
{
    const bool wasModified = IsModified();
    const bool marked = TZVToolFrame::MarkModified();
    // Refreshes the tool bar only on the step from unmodified to modified. This runs for every
    // typed character, and the later calls change nothing the tool bar depends on. The base may
    // also decline to mark, hence the second IsModified test.
    if (!wasModified && IsModified())
        UpdateToolBar();
    return marked;
}

void TfrmDocumentEdit::ClearModified()
{
    const bool wasModified = IsModified();
    TZVToolFrame::ClearModified();
    // Mirror of MarkModified: the tool bar is recomputed only when the state really went from
    // modified to unmodified.
    if (wasModified && !IsModified())
        UpdateToolBar();
}

void TfrmDocumentEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmDocumentEdit::ToggleSlide()
{
    TZVToolFrame::ToggleSlide();
    // Any state other than spFixed becomes spFixed, so the first toggle from a sliding panel docks
    // it.
    m_slidePanel->SetPanelState(m_slidePanel->PanelState() == TPanelState::spFixed ? TPanelState::spSlide : TPanelState::spFixed);
}

void TfrmDocumentEdit::HandleEscape(bool& handled)
{
    TDocFrame* frame = FrameOf(m_cxTLDoc->currentItem());
    // Written on both paths: false when no frame is current or the frame had no pending selection
    // to drop.
    handled = frame && frame->DropPendingSelection();
}

bool TfrmDocumentEdit::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    // Every command for a new document counts as the same command, whatever its other parameters;
    // the rest is left to the base comparison.
    return command.ViewState() == TViewState::vsNew || TZVToolFrame::IsSameCommand(paramCommand);
}

void TfrmDocumentEdit::UpdateToolBar()
{
    // The strip describes a stored note, so it takes part only in edit state; in other states the
    // rules get no strip input at all.
    const std::optional<NoteStripInput> strip = ViewState() == TViewState::vsEdit ? std::optional(m_frmNotatInfo->ToolBarInput())
                                                                                  : std::nullopt;
    // One result drives both the buttons and the strip's mode, so the two cannot disagree. It
    // depends on the party, the modified state and the view state, which is why a change in any of
    // them has to lead here.
    const NoteToolBarState state = UpdateNoteToolBar(NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates({{m_btnSave, kSaveTag}, {m_btnSign, kSignTag}}, state.buttons);
    m_frmNotatInfo->ApplyMode(state.stripMode);
}

TDocHeader* TfrmDocumentEdit::Header() const
{
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    // Null for an empty tree and also when the root's frame is not a TDocHeader, so callers test
    // the result before use.
    return root ? qobject_cast<TDocHeader*>(FrameOf(root)) : nullptr;
}

TDocFrame* TfrmDocumentEdit::FrameOf(const QTreeWidgetItem* node) const
{
    // Null for a null node and for a node without a frame. The stored pointer is a plain one that
    // does not notice deletion, so a frame must be deleted together with its node, as RemoveNode
    // does.
    return node ? qobject_cast<TDocFrame*>(node->data(cxTLDocName, kFrameRole).value<QObject*>()) : nullptr;
}

QTreeWidgetItem* TfrmDocumentEdit::AddRoot(TDocHeader* header, const QString& name)
{
    auto* root = new QTreeWidgetItem(m_cxTLDoc);
    root->setData(cxTLDocName, kFrameRole, QVariant::fromValue<QObject*>(header));
    root->setText(cxTLDocName, name);
    root->setText(cxTLDocType, QString::number(int(TAttachmentNodeKind::Header)));
    // Id 0 stands for the header, matching FocusAttachment(0).
    root->setText(cxTLDocAId, QStringLiteral("0"));
    BindFrameEvents(*header);
    return root;
}

QTreeWidgetItem* TfrmDocumentEdit::AddNode(TDocFrame* frame, const QString& name, TAttachmentNodeKind kind, int attachmentId)
{
    // Needs the root from AddRoot, since the node becomes a child of top-level item 0.
    auto* node = new QTreeWidgetItem(m_cxTLDoc->topLevelItem(0));
    node->setData(cxTLDocName, kFrameRole, QVariant::fromValue<QObject*>(frame));
    node->setText(cxTLDocName, name);
    node->setText(cxTLDocType, QString::number(int(kind)));
    // An attachment without a positive id keeps the column empty, which reads as 0.
    // FocusAttachment answers 0 with the root, so such a node cannot be found by id, only as the
    // last one through -1.
    if (attachmentId > 0)
        node->setText(cxTLDocAId, QString::number(attachmentId));
    m_cxTLDoc->expandAll();
    BindFrameEvents(*frame);
    return node;
}

TAttachmentNodeKind TfrmDocumentEdit::NodeKind(const QTreeWidgetItem& node) const
{
    return TAttachmentNodeKind(node.text(cxTLDocType).toInt());
}

void TfrmDocumentEdit::RemoveNode(QTreeWidgetItem* node)
{
    // The frame goes first because the node holds the only way to it here. Deleting a node also
    // deletes its child items but not their frames, so a node with children must be emptied
    // beforehand.
    delete FrameOf(node);
    delete node;
}

void TfrmDocumentEdit::ClearTree()
{
    // Deleting nodes moves the current item; the busy scope stops the change handler from showing
    // frames that are about to go.
    const TZVFrameBusyScope busy(*this);
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    if (!root)
        return;
    // Children are taken from the end, each with its frame, and the root last, as its deletion
    // would drop the remaining items and leave their frames behind.
    while (root->childCount() > 0)
        RemoveNode(root->child(root->childCount() - 1));
    RemoveNode(root);
}

void TfrmDocumentEdit::BindFrameEvents(TDocFrame& frame)
{
    // The handlers capture this, so a bound frame must not be called once the editor is gone.
    // ShowFocusedAttachment binds the frame it shows once more.
    frame.SetOnNameChanged([this](const QString& name) { AttachmentNameChanged(name); });
    frame.SetOnModified([this](int) { AttachmentModified(); });
    frame.SetOnSendStateChanged([this] { UpdateSendState(); });
}

void TfrmDocumentEdit::ShowImageInfo()
{
    const TZVFrameBusyScope busy(*this);
    // Hidden first, so a part without info text, or no part at all, leaves the box out of sight.
    m_memImageProps->hide();
    const TDocFrame* frame = FrameOf(m_cxTLDoc->currentItem());
    const QString info = frame ? frame->GetInfoText() : QString();
    if (info.isEmpty())
        return;
    m_memImageProps->setPlainText(info);
    m_memImageProps->show();
}

void TfrmDocumentEdit::ShowFocusedAttachment(bool refresh)
{
    // Does nothing while the editor is busy; code that moved the current item under a busy scope
    // must call this after the scope has ended.
    if (!IsIdle())
        return;
    QTreeWidgetItem* focused = m_cxTLDoc->currentItem();
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it)
        if (TDocFrame* frame = FrameOf(*it))
            frame->hide();
    {
        const TZVFrameBusyScope busy(*this);
        m_edtAttaName->setText(focused ? focused->text(cxTLDocName) : QString());
    }
    ShowImageInfo();
    // Done before the frame test, so the info is brought up to date even when the current node has
    // no frame.
    if (TDocHeader* header = Header())
        UpdateDocumentInfo(*header);
    TDocFrame* frame = FrameOf(focused);
    // With no frame to place, everything stays hidden and the work area keeps its previous size
    // mode and colour.
    if (!frame)
        return;
    QPalette workspace = WorkSpace()->viewport()->palette();
    if (frame->FillsClientArea()) {
        WorkSpace()->setWidgetResizable(true);
        BackPanel()->SetShadow(false);
        // Lifts the fixed size that SizeBackPanelFor left for an earlier part; otherwise the page
        // could not grow with the work area although it is now resizable.
        BackPanel()->setMinimumSize(0, 0);
        BackPanel()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        workspace.setColor(QPalette::Window, m_workspaceColor);
    } else {
        WorkSpace()->setWidgetResizable(false);
        const QColor background = frame->GetBackgroundColor();
        // A frame with its own background colour is drawn flat: shadow, margins and offset all
        // become 0. An invalid colour means an ordinary page with kPageShadow and the normal
        // workspace colour around it.
        const int shadow = background.isValid() ? 0 : kPageShadow;
        BackPanel()->SetShadow(shadow > 0);
        BackPanel()->SetShadowWidth(shadow);
        BackPanel()->layout()->setContentsMargins(0, 0, shadow, shadow);
        // Must follow the shadow settings, because the size is worked out from the panel's current
        // shadow.
        SizeBackPanelFor(*frame);
        BackPanel()->move(shadow, shadow);
        workspace.setColor(QPalette::Window, background.isValid() ? background : m_workspaceColor);
    }
    WorkSpace()->viewport()->setPalette(workspace);
    BindFrameEvents(*frame);
    frame->FramePlaced();
    frame->show();
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it)
        if (TDocFrame* part = FrameOf(*it); part && part != frame)
            part->SetFocusDone(true);
    if (refresh)
        frame->update();
}

void TfrmDocumentEdit::SizeBackPanelFor(TDocFrame& frame)
{
    const int shadow = BackPanel()->Shadow() ? BackPanel()->ShadowWidth() : 0;
    // The frame's present size, but never below its minimum hint, so controls are not cut off; the
    // work area scrolls when the page is larger.
    QSize size = frame.size().expandedTo(frame.minimumSizeHint());
    // Twice the shadow is taken off: once for the page's offset on the left, once for the shadow
    // on the right. With a viewport of 800 and a shadow of 8 the frame gets 784 and the panel 792;
    // placed at 8, it ends exactly at 800. If the minimum hint is 900, the panel becomes 908 and
    // the area scrolls.
    if (FollowsAreaWidth(frame))
        size.setWidth(std::max(WorkSpace()->viewport()->width() - 2 * shadow, frame.minimumSizeHint().width()));
    BackPanel()->setFixedSize(size + QSize(shadow, shadow));
}

bool TfrmDocumentEdit::FollowsAreaWidth(TDocFrame& frame)
{
    // True for a page of its own size whose size policy can expand sideways; frames that fill the
    // area are resized by the scroll area itself.
    return !frame.FillsClientArea() && (frame.sizePolicy().expandingDirections() & Qt::Horizontal);
}

bool TfrmDocumentEdit::FocusAttachment(int attachmentId)
{
    // The current item changes silently here; showing the part is left to the caller. The scope
    // ends on return.
    const TZVFrameBusyScope busy(*this);
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    if (!root)
        return false;
    if (attachmentId == 0) {
        m_cxTLDoc->setCurrentItem(root);
        return true;
    }
    // -1 asks for the last attachment, or for the header when there is none.
    if (attachmentId == -1) {
        m_cxTLDoc->setCurrentItem(root->childCount() > 0 ? root->child(root->childCount() - 1) : root);
        return true;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        // The first child with the id wins. An unknown id returns false and leaves the current
        // item where it was.
        if (root->child(i)->text(cxTLDocAId).toInt() == attachmentId) {
            m_cxTLDoc->setCurrentItem(root->child(i));
            return true;
        }
    }
    return false;
}

QString TfrmDocumentEdit::NextAttachmentName()
{
    ++m_attachmentCount;
    // Numbers start at 1: a count of 0 becomes 1 and gives "Attachment 1", a count of 3 gives
    // "Attachment 4". RemoveNode does not lower the count, so deleting an attachment does not free
    // its number.
    return tr("Attachment") + QLatin1Char(' ') + QString::number(m_attachmentCount < 2 ? 1 : m_attachmentCount);
}

void TfrmDocumentEdit::AttachmentNameChanged(const QString& name)
{
    // The name goes to the current node, since the callback does not say which frame sent it.
    if (QTreeWidgetItem* node = m_cxTLDoc->currentItem())
        node->setText(cxTLDocName, name);
    m_edtAttaName->setText(name);
}

void TfrmDocumentEdit::AttachmentModified()
{
    if (!IsIdle())
        return; // the editor's own changes while it loads or saves
    MarkModified();
    // Kept apart from the general modified state, which strip and watch changes set too, so a
    // change to the document's own content can be told from those.
    m_documentChanged = true;
    UpdateSendState();
}

void TfrmDocumentEdit::WatchChanged()
{
    MarkModified();
    // Tells a changed follow-up from changed content; m_documentChanged is left as it is.
    m_watchChanged = true;
}

void TfrmDocumentEdit::UpdateDocumentInfo(TDocHeader& header)
{
    DataSet& info = *m_documentInfo;
    const auto set = [&info](const char* field, const QVariant& value) {
        info.FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    const auto personName = [](const TZVPerson& person) {
        // "Olsen" with the title "Nurse" gives "Olsen, Nurse"; a blank title gives just "Olsen",
        // without the comma.
        return person.Title().trimmed().isEmpty() ? person.Name() : person.Name() + QStringLiteral(", ") + person.Title();
    };
    // The same first row is edited each time and no row is added. Values from the previous fill
    // remain unless they are set again.
    info.First();
    info.Edit();
    set("DocName", header.DocName());
    set("DocRub", header.SelectedHeadlineText());
    set("comm", header.Comment());
    set("Dir", QString());
    // The order must match TReceiverRow, because the index is cast to the row: index 2 is AddrName
    // and reads TReceiverRow::Name. Each text is cut to 50 characters.
    const char* const receiverFields[] = {"PName", "PTitle", "AddrName", "Address1", "Address2", "ZipCode", "City"};
    for (int row = 0; row < int(std::size(receiverFields)); ++row)
        set(receiverFields[row], header.ReceiverText(TReceiverRow(row)).left(50));
    if (TZVParty* party = Party()) {
        IFrameDataServices* frameData = party->FrameData();
        if (frameData) {
            set("JournalTypeName", frameData->GetCaseBookName(party->JournalTypeID()));
            set("UnitName", frameData->UnitName());
        }
        const TZVPerson& careLiable = party->CareLiable();
        const bool editing = ViewState() == TViewState::vsEdit;
        // A stored document is owned by the care provider its note strip shows.
        const int ownedBy = editing ? m_frmNotatInfo->GetCareLiableID() : careLiable.DataID();
        const TZVPerson& owner = editing ? SessionFrameData().GetUserByDataID(ownedBy) : careLiable;
        set("DataDate", editing ? m_frmNotatInfo->GetDataDate() : party->GetDataDate());
        set("OwnedBy", ownedBy);
        set("OwnedByName", personName(owner));
        set("OwnedByInit", owner.Initial());
        // While signing is requested, the signer is the party's care provider and the time is now,
        // so a printout made then already carries the signature data.
        if (m_signRequested) {
            set("SignedBy", careLiable.DataID());
            set("SignedByName", personName(careLiable));
            set("SignedByInit", careLiable.Initial());
            set("SignedDate", Now());
        } else {
            // Cleared explicitly, as the reused row could still hold a signer from an earlier
            // fill.
            for (const char* field : {"SignedBy", "SignedByName", "SignedByInit", "SignedDate"})
                set(field, QVariant());
        }
    }
    // A document not yet stored has no row id or version, so both fields become null.
    const bool editing = ViewState() == TViewState::vsEdit;
    set("DataRowId", editing ? QVariant(m_frmNotatInfo->DataRowID()) : QVariant());
    set("Version", editing ? QVariant(m_frmNotatInfo->GetVersion()) : QVariant());
    set("Evaluated", ValidatedCaption(header.GetEvaluationCode()));
    set("EvalPrio", qor::PriorityCaption(header.GetPriorityCode()));
    set("EvalComment", header.EvaluationText());
    set("Confirmed", header.Confirmed());
    set("Answered", header.Answered());
    set("ToBeEvaluated", header.ToBeValidated());
    set("ToBeConfirmed", header.ToBeConfirmed());
    set("ToBeAnswered", header.ToBeAnswered());
    set("DocWatch", header.Watch().IsWatched() ? header.Watch().SummaryText().left(80) : QVariant());
    set("Printing", false);
    info.Post();
}

void TfrmDocumentEdit::Print()
{
    TDocHeader* header = Header();
    TDocFrame* frame = FrameOf(m_cxTLDoc->currentItem());
    if (!header || !frame)
        return;
    // Brought up to date before either way of printing, so unsaved header changes are on the
    // paper.
    UpdateDocumentInfo(*header);
    if (frame->HasOwnPrint()) {
        frame->Print();
        return;
    }
    TZVReportManager manager;
    manager.Party = Party();
    manager.ReportName = frame->ReportName();
    // A part without a data set is printed from the document info alone.
    if (DataSet* data = frame->GetDataSet())
        manager.AddMainDataSet(*data, QStringLiteral("Attachment"));
    // The receiver id may be zero or negative when no register address is chosen; the manager then
    // gets 0.
    manager.SetAddressID(m_receiverAddressId > 0 ? m_receiverAddressId : 0);
    manager.AddXDataset(*m_documentInfo, QStringLiteral("DocumentInfo"));
    manager.SelectAndPrint();
}

void TfrmDocumentEdit::EditFormsDesign()
{
    // The design can be edited without a header too; the info set then offers its fields with
    // whatever it last held.
    if (TDocHeader* header = Header())
        UpdateDocumentInfo(*header);
    TZVReportManager manager;
    manager.Party = Party();
    manager.AddXDataset(*m_documentInfo, QStringLiteral("DocumentInfo"));
    manager.EditForms();
}

bool TfrmDocumentEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A click beside the controls moves the focus to the editor. The event itself goes on to the
    // base filter and is not consumed here.
    if (event->type() == QEvent::MouseButtonPress)
        setFocus(Qt::MouseFocusReason);
    // Only a current part that follows the area's width is measured again; pages of fixed size and
    // parts filling the area need nothing.
    if (watched == WorkSpace()->viewport() && event->type() == QEvent::Resize)
        if (TDocFrame* frame = FrameOf(m_cxTLDoc->currentItem()); frame && FollowsAreaWidth(*frame))
            SizeBackPanelFor(*frame);
    return TZVToolFrame::eventFilter(watched, event);
}

} // namespace qor
