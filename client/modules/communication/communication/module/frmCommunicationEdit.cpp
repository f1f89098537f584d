/*
 * Shows inbox messages in a list beside tabs for envelope, XML, log and processing, and imports or
 * rejects them. InitializeFrame sets up the view state and then calls LoadMessages, which creates
 * one action frame and one list item per readable message, tied together by the message id.
 * SelectMessage chooses the current message and ShowTab brings up the view that belongs to it.
 * Save walks the ticked items and lets their frames accept, while signals from the frames flow
 * back to update ticks, icons and status.
 */
#include "frmCommunicationEdit.h"

#include "CommunicationCalls.h"
#include "CommunicationCommands.h"
#include "CommunicationImages.h"
#include "CommunicationLogg.h"
#include "CommunicationVocabulary.h"
#include "Communication_Envelope.h"
#include "Communication_XML.h"
#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "HelpContext.h"
#include "MarkedText.h"
#include "MessageDialogs.h"
#include "PanelHead.h"
#include "ModuleParamCommand.h"
#include "QorMessage.h"
#include "RegItem.h"
#include "XmlError.h"
#include "ZVCustomSettings.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "frmComments.h"
#include "ZVCaseBookInputMessage.h"
#include "ZVDownloadAddressInputMessage.h"
#include "frmCommunication_Action.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kIncomingImageIndex = 15;
// These names are both the labels of the tabs and the keys that CurrentTab, RemoveTab and
// ShowTabView compare, so a label that differs from its constant would no longer find its view.
const QString kEnvelopeTab = QStringLiteral("Envelopeinfo");
const QString kXmlTab = QStringLiteral("XML");
const QString kLogTab = QStringLiteral("Log");
const QString kProcessTab = QStringLiteral("Process");
const QString kAlreadyImported = QStringLiteral("Warning! This message is already imported! ");

// Only XmlError means unreadable; any other exception passes on to the caller.
bool IsReadableMessage(const QString& text)
{
    try {
        QorMessage::LoadQorMessage(text);
        return true;
    } catch (const XmlError&) {
        return false;
    }
}

// The picture of a message's list item and status panel.
TMessagePicture PictureOf(const QString& status, bool canAccept)
{
    // A status "U" or "R" follows CanAccept, so a rejected message that can be accepted again
    // looks importable. Statuses not named here, such as "X", get the plain message picture.
    if (status == QLatin1String("U"))
        return canAccept ? TMessagePicture::Importable : TMessagePicture::NeedsWork;
    if (status == QLatin1String("P"))
        return TMessagePicture::Importable;
    if (status == QLatin1String("R"))
        return canAccept ? TMessagePicture::Importable : TMessagePicture::Rejected;
    return TMessagePicture::Message;
}

// Keeps a frame busy and lifts the mark however the scope is left; Release lifts it early.
class BusyMark {
public:
    explicit BusyMark(TZVModuleFrame& frame) : m_frame(frame) { m_frame.BeginBusy(); }
    ~BusyMark()
    {
        // m_held keeps BeginBusy and EndBusy paired. If something throws between Release and Hold,
        // the mark is already lifted and must not be lifted a second time here.
        if (m_held)
            m_frame.EndBusy();
    }
    void Release()
    {
        m_frame.EndBusy();
        m_held = false;
    }
    void Hold()
    {
        m_frame.BeginBusy();
        m_held = true;
    }

private:
    TZVModuleFrame& m_frame;
    bool m_held = true;
};

} // namespace

// What the loading needs of one message row.
struct TfrmCommunicationEdit::Row {
    int msgInId = 0;
    QString type;
    QString status;
    QString text;
    // The creation time as display text for the heading; createdAt holds the same field as a date.
    QString created;
    int fromAddressId = 0;
    QDateTime createdAt;
};

// The initialisers build on each other: m_work must exist before its layout and the three views,
// and m_slide before m_list. Members are initialised in the order the class declares them, so that
// order has to be kept.
TfrmCommunicationEdit::TfrmCommunicationEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_statusText(new QLabel(this)), m_statusPicture(new QLabel(this)), m_head(new TZVPanelHead(this)),
      m_tabs(new QTabBar(this)), m_work(new QWidget(this)), m_workLayout(new QVBoxLayout(m_work)),
      m_slide(new TZVSlidePanel(this)), m_list(new QListWidget(m_slide->Client())),
      m_envelope(new TfrmCommunication_Envelope(m_work)), m_xml(new TfrmCommunication_XML(m_work)),
      m_log(new TfrmCommunicationLogg(m_work))
{
    SetModuleId(TModuleID::miCommunication);
    SetSplittable(false);
    QToolBar& toolBar = *ToolBar();
    m_btnClose = AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSave = AddTextToolButton(toolBar, QStringLiteral("btnSave"), tr("&Import"));
    m_btnProcess = AddTextToolButton(toolBar, QStringLiteral("btnProcess"), tr("&Process"));
    m_btnReject = AddTextToolButton(toolBar, QStringLiteral("btnReject"), tr("&Reject"));
    // Stays disabled until ShowTab finds the frame modified.
    m_btnSave->setEnabled(false);

    auto* top = new QFrame(BackPanel());
    top->setObjectName(QStringLiteral("pnlTop"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addWidget(new QLabel(tr("Status:"), top));
    m_statusPicture->setObjectName(QStringLiteral("imgStatus"));
    m_statusPicture->setFixedSize(16, 16);
    topLayout->addWidget(m_statusPicture);
    m_statusText->setObjectName(QStringLiteral("lblStatus"));
    topLayout->addWidget(m_statusText);
    m_head->setObjectName(QStringLiteral("ZVPanelHead1"));
    m_head->SetCols(2);
    topLayout->addWidget(m_head, 1);

    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    for (const QString& tab : {kEnvelopeTab, kXmlTab, kLogTab, kProcessTab})
        m_tabs->addTab(tab);
    m_work->setObjectName(QStringLiteral("Panel1"));
    m_workLayout->setContentsMargins(0, 0, 0, 0);
    // The casts give the three views one common type, which the braced list needs. They start
    // hidden because ShowTab shows one view at a time.
    for (QWidget* view : {static_cast<QWidget*>(m_envelope), static_cast<QWidget*>(m_xml), static_cast<QWidget*>(m_log)}) {
        m_workLayout->addWidget(view);
        view->hide();
    }
    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(top);
    backLayout->addWidget(m_tabs);
    backLayout->addWidget(m_work, 1);
    WorkSpace()->setWidgetResizable(true);

    m_slide->setObjectName(QStringLiteral("ZVSlidePanel"));
    m_slide->SetPanelState(TPanelState::spFixed);
    auto* slideLayout = new QVBoxLayout(m_slide->Client());
    slideLayout->addWidget(new QLabel(tr("Messages:"), m_slide->Client()));
    m_list->setObjectName(QStringLiteral("chkListInput"));
    slideLayout->addWidget(m_list);
    BodyLayout().addWidget(m_slide);

    connect(m_btnSave, &QToolButton::clicked, this, [this] { Save(); });
    // Process and Reject are wrapped as a whole, while Save reports failures message by message so
    // that one refusal does not stop the rest.
    connect(m_btnProcess, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Process(); }); });
    connect(m_btnReject, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Reject(); }); });
    // Connected after the tabs were added, so adding the first one, which makes it current, does
    // not already call ShowTab.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { ShowTab(); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        SelectMessage(item->data(Qt::UserRole).toInt());
        ShowTab();
    });
}

TfrmCommunicationEdit::~TfrmCommunicationEdit() = default;

QWidget* TfrmCommunicationEdit::UnreadableView() const
{
    return m_unreadable;
}

QString TfrmCommunicationEdit::CurrentTab() const
{
    return m_tabs->tabText(m_tabs->currentIndex());
}

void TfrmCommunicationEdit::RemoveTab(const QString& name)
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == name)
            m_tabs->removeTab(i);
}

void TfrmCommunicationEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ShowTab();
    TZVModuleParamCommand command(Params());
    // Kept as text because Process passes the same ids on to the processing command.
    m_rowIdText = command.ParamList().GetParam(kRowIdParam);
    switch (ViewState()) {
    case TViewState::vsView:
        RemoveTab(kProcessTab);
        m_slide->hide();
        ShowOnToolBar(m_btnSave, false);
        m_btnClose->setText(tr("Close"));
        SetCaption(tr("View inbox message"));
        SetCaptionBarText(u' ' + Caption());
        break;
    case TViewState::vsEdit:
        findChild<QFrame*>(QStringLiteral("pnlTop"))->setBackgroundRole(QPalette::Button);
        break;
    case TViewState::vsNew:
        SetCaption(tr("Process inbox message"));
        SetCaptionBarText(u' ' + Caption());
        ShowOnToolBar(m_btnProcess, false);
        for (int i = 0; i < m_tabs->count(); ++i)
            if (m_tabs->tabText(i) == kProcessTab)
                m_tabs->setCurrentIndex(i);
        break;
    default:
        break;
    }
    // Runs after the tabs are arranged, because SelectMessage and ShowTab decide what to show from
    // the current tab.
    LoadMessages(SplitIds(m_rowIdText));
    // LoadMessages ticks whatever can be accepted. Messages imported before are unticked again, so
    // a second import needs a deliberate tick and then a confirmation in Save.
    for (int i = 0; i < m_list->count(); ++i)
        if (FrameOf(m_list->item(i)->data(Qt::UserRole).toInt())->AlreadyImported())
            m_list->item(i)->setCheckState(Qt::Unchecked);
    // One message of a type that cannot be imported is enough to disable Process, since that
    // command takes all the ids together.
    if (ViewState() == TViewState::vsView)
        for (const TfrmCommunication_ActionBase* frame : m_actions)
            if (!IsImportableMessageType(frame->MessageType()))
                m_btnProcess->setEnabled(false);
    // Has to follow LoadMessages, whose ShowTab enables the button for any selected message.
    if (m_selected && m_selected->Status() == QLatin1String("P"))
        m_btnReject->setEnabled(false);
}

void TfrmCommunicationEdit::LoadMessages(const QList<int>& ids)
{
    BusyMark busy(*this);
    auto [messages, log] = CallCommunication(CommunicationFacade::GetInMessages, ids);
    // The rows are copied out first because the data set is then moved into the envelope view and
    // can no longer be read here.
    QList<Row> rows;
    for (messages->First(); !messages->Eof(); messages->Next())
        rows.append({messages->FieldByName(QStringLiteral("MsgInID")).AsInteger(),
                     messages->FieldByName(QStringLiteral("MsgType")).AsString(),
                     messages->FieldByName(QStringLiteral("Status")).AsString(),
                     QString::fromUtf8(messages->FieldByName(QStringLiteral("Msg")).Value().toByteArray()),
                     DateTimeToStr(messages->FieldByName(QStringLiteral("Created")).AsDateTime()),
                     messages->FieldByName(QStringLiteral("FromAddressID")).AsInteger(),
                     messages->FieldByName(QStringLiteral("Created")).AsDateTime()});
    m_envelope->SetMessages(std::move(messages));
    m_log->SetLog(std::move(log));

    for (const Row& row : rows) {
        if (row.status == QLatin1String("P") && ViewState() == TViewState::vsNew) {
            m_envelope->hide();
            ShowMessageDlg(kAlreadyImported, MsgDlgType::mtWarning, mbOK);
        }
        // An unreadable message gets neither a frame nor a list item. When viewing, its raw text
        // takes over the frame and loading ends; otherwise it is skipped and the remaining ones
        // still load.
        if (!IsReadableMessage(row.text)) {
            ShowMessageDlg(tr("Error in XML"), MsgDlgType::mtError, mbOK);
            if (ViewState() == TViewState::vsView) {
                ShowUnreadable(row.text, row.created);
                return;
            }
            continue;
        }
        TfrmCommunication_ActionBase* frame = CreateActionFrame(row.msgInId, row.type, row.text);
        frame->SetReceived(row.created);
        frame->SetReceivedAt(row.createdAt);
        // A type that is not known overrides the stored status with "X", which ShowStatus words as
        // unprocessable.
        frame->SetStatus(IsKnownMessageType(row.type) ? row.status : QStringLiteral("X"));
        frame->SetFromAddressID(row.fromAddressId);
        // The item is in the list before Initialize runs, so an OnCanAccept signal sent from there
        // already finds it through ItemOf.
        auto* item = new QListWidgetItem(row.type, m_list);
        item->setData(Qt::UserRole, row.msgInId);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        busy.Release();
        frame->Initialize();
        busy.Hold();
        frame->SetAlreadyImported(row.status == QLatin1String("P"));
        // Writes back only a rejection found just now while processing: a "U" row whose frame ends
        // up as "R" is stored with the reason, but a row that was already "R" is not written
        // again. Plain viewing changes nothing here.
        if (ViewState() == TViewState::vsNew && row.status != QLatin1String("R") && frame->Status() == QLatin1String("R"))
            CommunicationMessages::SetMessageStatus(row.msgInId, QStringLiteral("R"), tr("Error in body"));
        item->setCheckState(frame->CanAccept() ? Qt::Checked : Qt::Unchecked);
        UpdateItem(*item);
    }
    // With no readable message there is nothing to select, so the frame closes.
    if (m_list->count() == 0) {
        busy.Release();
        CloseFrame();
        busy.Hold();
        return;
    }
    m_list->setCurrentRow(0);
    // Setting the current row does not fire itemClicked, so the first message has to be selected
    // by hand.
    SelectMessage(m_list->item(0)->data(Qt::UserRole).toInt());
    ShowTab();
}

TfrmCommunication_ActionBase* TfrmCommunicationEdit::CreateActionFrame(int msgInId, const QString& type, const QString& xml)
{
    // Types without a frame of their own, including unknown ones, get the general action frame, so
    // each list item has a frame behind it.
    TfrmCommunication_ActionBase* frame = nullptr;
    if (type == QLatin1String("QorCasebook"))
        frame = new TfrmCommunication_CaseBook(m_work);
    else if (type == QLatin1String("QorAddress"))
        frame = new TZVDownloadAddressInputMessage(m_work);
    else
        frame = new TfrmCommunication_Action(m_work);
    frame->setObjectName(MakeUniqueComponentName(QStringLiteral("InpMsg")));
    frame->SetMsgInID(msgInId);
    frame->SetMessageType(type);
    frame->SetMessageXML(xml);
    frame->SetData(DataModule());
    frame->SetParty(Party());
    frame->hide();
    // The frame is a child of m_work, which owns it; m_actions only holds the pointer for lookups
    // by message id.
    m_workLayout->addWidget(frame);
    connect(frame, &TfrmCommunication_ActionBase::OnStateChanged, this, [this] { MarkModified(); });
    connect(frame, &TfrmCommunication_ActionBase::OnCanAccept, this,
            [this](TfrmCommunication_ActionBase* sender) { CanAcceptChanged(sender); });
    m_actions.append(frame);
    return frame;
}

// Replaces the tabs and their views with a read-only memo of the raw text and takes Reject, Import
// and Process off the tool bar. The heading is filled here because no frame exists for
// SelectMessage to read it from.
void TfrmCommunicationEdit::ShowUnreadable(const QString& text, const QString& created)
{
    m_tabs->hide();
    for (QWidget* view : {static_cast<QWidget*>(m_envelope), static_cast<QWidget*>(m_xml), static_cast<QWidget*>(m_log)})
        view->hide();
    for (QToolButton* button : {m_btnReject, m_btnSave, m_btnProcess})
        ShowOnToolBar(button, false);
    m_head->SetModuleImage(kIncomingImageIndex);
    m_head->GetColumn(0)->SetText(tr("Incoming message "));
    m_head->GetColumn(1)->SetText(created);
    m_statusText->setText(tr("Rejected"));
    QFont bold = m_statusText->font();
    bold.setBold(true);
    m_statusText->setFont(bold);
    m_statusPicture->setPixmap(MessagePictureIcon(TMessagePicture::Rejected).pixmap(16));
    auto* memo = new QPlainTextEdit(m_work);
    memo->setObjectName(QStringLiteral("frViewXML"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(text);
    m_workLayout->addWidget(memo);
    m_unreadable = memo;
}

QListWidgetItem* TfrmCommunicationEdit::ItemOf(int msgInId) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toInt() == msgInId)
            return m_list->item(i);
    // Null is a normal answer: CreateActionFrame connects the signals before the item exists, and
    // CanAcceptChanged checks for it.
    return nullptr;
}

TfrmCommunication_ActionBase* TfrmCommunicationEdit::FrameOf(int msgInId) const
{
    for (TfrmCommunication_ActionBase* frame : m_actions)
        if (frame->MsgInID() == msgInId)
            return frame;
    return nullptr;
}

void TfrmCommunicationEdit::UpdateItem(QListWidgetItem& item)
{
    // The item must belong to a frame in m_actions, as the result is used without a test.
    // LoadMessages keeps this true by creating the frame before the item.
    TfrmCommunication_ActionBase* frame = FrameOf(item.data(Qt::UserRole).toInt());
    item.setIcon(MessagePictureIcon(PictureOf(frame->Status(), frame->CanAccept())));
    QFont font = m_list->font();
    // The strike-out follows the status alone. A message with "R" that can be accepted therefore
    // shows the importable icon and is still struck out.
    font.setStrikeOut(frame->Status() == QLatin1String("R"));
    item.setFont(font);
}

void TfrmCommunicationEdit::CanAcceptChanged(TfrmCommunication_ActionBase* frame)
{
    if (QListWidgetItem* item = ItemOf(frame->MsgInID())) {
        // The tick follows CanAccept each time the signal comes, so it replaces a tick the user
        // set or removed before.
        item->setCheckState(frame->CanAccept() ? Qt::Checked : Qt::Unchecked);
        UpdateItem(*item);
    }
    if (frame == m_selected)
        ShowStatus();
}

void TfrmCommunicationEdit::SelectMessage(int msgInId)
{
    m_selectedId = msgInId;
    m_envelope->ShowMessage(msgInId);
    // An empty XML view is the sign for ShowTabView to load the document of the new selection.
    // Without clearing, the XML tab would keep showing the previous message.
    m_xml->Clear();
    for (TfrmCommunication_ActionBase* frame : m_actions)
        frame->hide();
    m_selected = FrameOf(msgInId);
    SetHelpContext(this, OwnHelpContext(m_selected));
    if (m_selected && CurrentTab() == kProcessTab)
        m_selected->show();
    m_head->SetModuleImage(kIncomingImageIndex);
    m_head->GetColumn(0)->SetText(tr("Incoming message "));
    m_head->GetColumn(1)->SetText(m_selected ? m_selected->Received() : QString());
    ShowStatus();
}

void TfrmCommunicationEdit::ShowStatus()
{
    QFont font = m_statusText->font();
    font.setBold(false);
    QString text;
    std::optional<TMessagePicture> picture;
    const QString status = m_selected ? m_selected->Status() : QString();
    const bool canAccept = m_selected && m_selected->CanAccept();
    if (!m_selected || status == QLatin1String("X")) {
        text = tr("Unprocessable message type");
        picture = TMessagePicture::Rejected;
    } else if (status == QLatin1String("R") || status == QLatin1String("U")) {
        // For example, "U" reads as needing processing until the frame can accept, then as ready
        // to import; "R" moves from rejected to ready in the same way. Another status leaves the
        // text and the picture empty.
        text = canAccept ? tr("Ready to import") : status == QLatin1String("R") ? tr("Rejected") : tr("Needs processing");
        picture = PictureOf(status, canAccept);
    } else if (status == QLatin1String("P")) {
        text = tr("Imported");
        font.setBold(true);
        picture = TMessagePicture::Importable;
    }
    m_statusText->setText(text);
    m_statusText->setFont(font);
    ShowMarked(*m_statusText, status == QLatin1String("P") && m_selected);
    m_statusPicture->setPixmap(picture ? MessagePictureIcon(*picture).pixmap(16) : QPixmap());
}

void TfrmCommunicationEdit::ShowTab()
{
    if (IsModified())
        m_btnSave->setEnabled(true);
    SetCanPrint(false);
    // Set before ShowTabView, which disables the button again for an imported message on the
    // process tab. In the other order that would be undone.
    m_btnReject->setEnabled(m_selectedId >= 0 && m_selected);
    for (QWidget* view : {static_cast<QWidget*>(m_envelope), static_cast<QWidget*>(m_xml), static_cast<QWidget*>(m_log)})
        view->hide();
    // The action frame is hidden as well, because only the process tab shows it.
    if (m_selected)
        m_selected->hide();
    const QString tab = CurrentTab();
    SetHelpContext(this, OwnHelpContext(ShowTabView(tab)));
}

// Shows the view of one tab and returns it so that ShowTab can take the help context from it. The
// process tab without a selected message gives null and shows nothing.
QWidget* TfrmCommunicationEdit::ShowTabView(const QString& tab)
{
    if (tab == kEnvelopeTab) {
        m_envelope->show();
        return m_envelope;
    }
    if (tab == kXmlTab) {
        SetCanPrint(true);
        m_xml->show();
        // The document is loaded on the first visit to the tab and reused until SelectMessage
        // clears the view.
        if (m_xml->IsEmpty() && m_selected) {
            TZVFrameBusyScope busy(*this);
            m_xml->ShowDocument(m_selected->MessageXML());
        }
        return m_xml;
    }
    if (tab == kLogTab) {
        m_log->show();
        m_log->ShowLog(m_selectedId);
        return m_log;
    }
    if (tab == kProcessTab && m_selected) {
        m_selected->show();
        if (m_selected->Status() == QLatin1String("P"))
            m_btnReject->setEnabled(false);
        m_selected->setFocus();
        return m_selected;
    }
    return nullptr;
}

// Imports the ticked messages that can be accepted, in list order, and returns true when no action
// frame is left modified. Afterwards the icons, the selection and the tab are refreshed, since
// accepting can change what they show.
bool TfrmCommunicationEdit::Save()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        TfrmCommunication_ActionBase* frame = FrameOf(item->data(Qt::UserRole).toInt());
        if (item->checkState() != Qt::Checked || !frame->CanAccept())
            continue;
        // Only an explicit Yes imports a message again. Any other answer skips it and still
        // removes its tick, so the next Save does not ask again.
        const bool skip = frame->AlreadyImported() &&
                          MessageDlgWithCaption(tr("Import"), kAlreadyImported + u'.' + u'\n' + tr("Import anyway ?"),
                                                MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) != mrYes;
        if (!skip) {
            TZVFrameBusyScope busy(*this);
            // A message the server refuses is told and stays checked; the others go on.
            if (!ReportingFailures([frame] { frame->Accept(); }))
                continue;
            frame->SetAlreadyImported(true);
            PostDataRowChanged(frame->MsgInID());
        }
        item->setCheckState(Qt::Unchecked);
    }
    // The mark of the whole frame is cleared only when no action frame holds changes, so edits in
    // messages that were left out are not forgotten.
    const bool anyModified = std::any_of(m_actions.begin(), m_actions.end(),
                                         [](const TfrmCommunication_ActionBase* frame) { return frame->Modified(); });
    if (!anyModified)
        ClearModified();
    for (int i = 0; i < m_list->count(); ++i)
        UpdateItem(*m_list->item(i));
    if (QListWidgetItem* current = m_list->currentItem())
        SelectMessage(current->data(Qt::UserRole).toInt());
    ShowTab();
    return !anyModified;
}

bool TfrmCommunicationEdit::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    // Runs after the base has set the mark, because ShowTab enables Import from IsModified.
    ShowTab();
    return marked;
}

void TfrmCommunicationEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    ShowTab();
}

void TfrmCommunicationEdit::Reject()
{
    if (!m_selected)
        return;
    const std::optional<QString> comment = TfrmComments::Ask(this, tr("Reject message"), m_selected->GetComment());
    // Cancel leaves the message as it was, whereas OK rejects it even when the comment is empty.
    if (!comment)
        return;
    const int msgInId = m_selectedId;
    // The server is told first. If that call throws, the status shown here is still the old one
    // and no notification goes out.
    CommunicationMessages::SetMessageStatus(msgInId, QStringLiteral("R"), *comment);
    m_selected->SetStatus(QStringLiteral("R"));
    SelectMessage(msgInId);
    if (QListWidgetItem* item = ItemOf(msgInId))
        UpdateItem(*item);
    ShowTab();
    PostModuleNotify(msgInId);
}

void TfrmCommunicationEdit::Process()
{
    // Opens the same ids for processing before closing this frame, so a command that throws leaves
    // the view open.
    ExecuteCommand(this, ProcessingCommandText(TViewState::vsNew, m_rowIdText));
    CloseFrame();
}

void TfrmCommunicationEdit::Print()
{
    // Matches ShowTabView, which allows printing for the XML tab alone.
    if (CurrentTab() != kXmlTab)
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_xml->View()->print(&printer);
}

void TfrmCommunicationEdit::ToggleSlide()
{
    // A fixed panel becomes a sliding one and its list is hidden, with the focus moving to this
    // frame; the next call fixes it again and shows the list.
    const bool slide = m_slide->PanelState() == TPanelState::spFixed;
    m_slide->SetPanelState(slide ? TPanelState::spSlide : TPanelState::spFixed);
    m_list->setVisible(!slide);
    if (slide)
        setFocus();
}

void TfrmCommunicationEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    const QString state = TZVCustomSettings(&item).ReadString(GetSettingsPrefix() + QStringLiteral("Slide"), QString());
    // Only the texts of the two known states are converted. Any other stored text leaves the panel
    // in the state it has.
    if (state == PanelStateToStr(TPanelState::spSlide) || state == PanelStateToStr(TPanelState::spFixed))
        m_slide->SetPanelState(StrToPanelState(state));
}

void TfrmCommunicationEdit::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    // Uses the same prefix and name as LoadLocalSettings; changing one without the other would
    // lose the stored state.
    TZVCustomSettings(&item).WriteString(GetSettingsPrefix() + QStringLiteral("Slide"), PanelStateToStr(m_slide->PanelState()));
}

} // namespace qor
