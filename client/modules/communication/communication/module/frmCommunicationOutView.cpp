/*
 * Shows one outgoing message on tabbed pages that share a single work area. InitializeFrame
 * fetches the message with its read log and events, derives the state for the heading, fills the
 * envelope page and calls ShowTab. ShowTab hides the pages, fills the chosen one if it is still
 * empty and shows it. The data sets are kept in members because the XML and log pages read them
 * only when first opened, while the receipt is fetched at that moment. Tabs are recognised by
 * their text, not by their index.
 */
#include "frmCommunicationOutView.h"

#include "CommunicationCalls.h"
#include "Communication_XML.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MessagePreview.h"
#include "ModuleParamCommand.h"
#include "PanelHead.h"
#include "QorMessage.h"
#include "XmlError.h"
#include "ZVShadowPanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace qor {

namespace {

constexpr int kOutgoingImageIndex = 16;
// These texts are both the tab captions and the keys ShowTab and PageOf compare with. Translating
// them in addTab alone would make each tab lead to the envelope page.
const QString kEnvelopeTab = QStringLiteral("Envelopeinfo");
const QString kXmlTab = QStringLiteral("XML");
const QString kReadLogTab = QStringLiteral("Read log");
const QString kEventLogTab = QStringLiteral("Event log");
const QString kReceiptTab = QStringLiteral("Reciept-XML");

QTreeWidget* LogList(QWidget* parent, const QString& name, const QStringList& captions)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(captions);
    list->setColumnWidth(0, 130);
    return list;
}

// A null date becomes an empty text, so a step that has not happened yet shows as a blank cell or
// value.
QString DateTimeText(const Field& field)
{
    return field.IsNull() ? QString() : DateTimeToStr(field.AsDateTime());
}

// Pairs a row caption with the getter that reads its value, so FillEnvelope can add the patient's
// rows in one loop. The getters are not const, which is why the patient is held there in a
// non-const variable.
struct PatientField {
    const char* caption;
    QString (QorMessage::TXMLPatient::*read)();
};

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. The
// work area has to be declared before its layout and pages, and the envelope page before its form
// layout, since each takes the earlier one as parent.
TfrmCommunicationOutView::TfrmCommunicationOutView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_head(new TZVPanelHead(BackPanel())), m_tabs(new QTabBar(BackPanel())),
      m_work(new QWidget(BackPanel())), m_workLayout(new QVBoxLayout(m_work)), m_envelope(new QWidget(m_work)),
      m_envelopeLayout(new QFormLayout(m_envelope)), m_xml(new TfrmCommunication_XML(m_work)),
      m_readLog(
          LogList(m_work, QStringLiteral("frmCommunicationOutLogg"), {tr("Date"), tr("Created by"), tr("Code"), tr("Comment")})),
      m_eventLog(LogList(m_work, QStringLiteral("CommunicationOutEventLog"), {tr("Created"), tr("Code"), tr("Error")})),
      m_receipt(new TfrmCommunication_XML(m_work))
{
    SetModuleId(TModuleID::miCommunication);
    SetCaption(tr("View outbox message"));
    SetCaptionBarText(u' ' + Caption());
    SetCanPrint(false);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Close"));

    m_head->setObjectName(QStringLiteral("ZVPanelHead1"));
    m_head->SetCols(2);
    m_head->SetModuleImage(kOutgoingImageIndex);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    for (const QString& tab : {kEnvelopeTab, kXmlTab, kReadLogTab, kEventLogTab, kReceiptTab})
        m_tabs->addTab(tab);
    m_envelope->setObjectName(QStringLiteral("frmCommunication_OutEnvelope"));
    m_receipt->setObjectName(QStringLiteral("ReceiptView"));
    m_workLayout->setContentsMargins(0, 0, 0, 0);
    // All pages sit in the same layout and start hidden; ShowTab makes one of them visible at a
    // time. The casts give the braced list a single element type.
    for (QWidget* page : {m_envelope, static_cast<QWidget*>(m_xml), static_cast<QWidget*>(m_readLog),
                          static_cast<QWidget*>(m_eventLog), static_cast<QWidget*>(m_receipt)}) {
        m_workLayout->addWidget(page);
        page->hide();
    }
    auto* layout = new QVBoxLayout(BackPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_head);
    layout->addWidget(m_tabs);
    layout->addWidget(m_work, 1);
    WorkSpace()->setWidgetResizable(true);
    // Connected after the tabs are added, because the first added tab becomes current and would
    // call ShowTab before any message is loaded. The first call comes from InitializeFrame
    // instead.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { ShowTab(); });
}

// Defined here, where DataSet is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete it.
TfrmCommunicationOutView::~TfrmCommunicationOutView() = default;

void TfrmCommunicationOutView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    // One call delivers all three data sets. They are moved into members because the tabs read
    // them long after this method has returned.
    auto [message, readLog, events] = CallCommunication(CommunicationFacade::GetOutMessage, command.DataRowID());
    m_message = std::move(message);
    m_readLogRows = std::move(readLog);
    m_eventRows = std::move(events);
    // The return type is spelled out because a plain lambda would return a copy of the field
    // instead of a reference.
    const auto field = [this](const char* name) -> const Field& { return m_message->FieldByName(QString::fromLatin1(name)); };
    // Removes the receipt tab by position, which relies on it being added last in the constructor.
    if (field("AppAckID").IsNull())
        m_tabs->removeTab(m_tabs->count() - 1);
    // The order of the tests decides. Without an acknowledgement the state is "Not sent", whatever
    // the receipt fields say. An acknowledged message whose wanted receipt is missing is
    // "Waiting". With no receipt wanted and no error flag, it stays "Sent".
    QString state = tr("Sent");
    if (field("AckRecv").IsNull())
        state = tr("Not sent");
    else if (field("AppAckRecv").IsNull() && field("AppAckWanted").AsBoolean())
        state = tr("Waiting");
    else if (field("AppAckError").AsBoolean())
        state = tr("Error");
    m_head->GetColumn(0)->SetText(tr("Outgoing message"));
    m_head->GetColumn(1)->SetText(state);
    FillEnvelope();
    ShowTab();
}

void TfrmCommunicationOutView::FillEnvelope()
{
    const auto text = [this](const char* name) { return m_message->FieldByName(QString::fromLatin1(name)).AsString(); };
    const auto add = [this](const QString& caption, const QString& value) {
        auto* label = new QLabel(value, m_envelope);
        // Values are shown literally; by default a QLabel guesses the format and could render
        // markup found in a message.
        label->setTextFormat(Qt::PlainText);
        // The translated caption doubles as the object name by which EnvelopeValue finds the
        // label, so captions on this page must differ from each other.
        label->setObjectName(caption);
        m_envelopeLayout->addRow(caption, label);
    };
    add(tr("Message type:"), text("MsgType"));
    add(tr("Message ID:"), text("MsgID"));
    add(tr("Created:"), DateTimeText(m_message->FieldByName(QStringLiteral("Created"))));
    add(tr("Created by:"), LogAuthorName(m_message->FieldByName(QStringLiteral("CreatedBy")).AsInteger()));
    add(tr("AckRecv:"), DateTimeText(m_message->FieldByName(QStringLiteral("AckRecv"))));
    add(tr("AppAckRecv:"), DateTimeText(m_message->FieldByName(QStringLiteral("AppAckRecv"))));
    // An optional lets the document be built inside the try block and still be used after it.
    std::optional<QorMessage::TXMLQorMessage> document;
    try {
        document.emplace(QorMessage::LoadQorMessage(text("Msg")));
    } catch (const XmlError&) {
        // A message that can't be read as XML keeps the rows above, which come from the data set;
        // the sender, receiver, address and patient rows are left out.
        return;
    }
    add(tr("Sender:"), document->Header().Sender().Name());
    add(tr("Receiver:"), document->Header().Receiver().Name());
    add(tr("To address:"), document->Envelope().ToSystem().Name());
    add(tr("Patient:"), QString());
    const PatientField patientFields[] = {
        {"CodeNumber:", &QorMessage::TXMLPatient::CodeNumber},
        {"BirthDate:", &QorMessage::TXMLPatient::BirthDate},
        {"Name:", &QorMessage::TXMLPatient::Name},
        {"Address1:", &QorMessage::TXMLPatient::Address1},
        {"Address2:", &QorMessage::TXMLPatient::Address2},
        {"Zip:", &QorMessage::TXMLPatient::ZipCode},
        {"City:", &QorMessage::TXMLPatient::City},
        {"Country:", &QorMessage::TXMLPatient::Country},
        {"Email:", &QorMessage::TXMLPatient::Email},
        {"Phonenumber:", &QorMessage::TXMLPatient::PhoneNumber},
        {"Mobilephone:", &QorMessage::TXMLPatient::MobilePhone},
        {"Workphone:", &QorMessage::TXMLPatient::WorkPhone},
    };
    QorMessage::TXMLPatient patient = document->Header().Patient();
    // Empty values get no row, so the patient part is only as long as the data. EnvelopeValue
    // returns an empty text for a row left out this way.
    for (const PatientField& entry : patientFields)
        if (const QString value = (patient.*entry.read)(); !value.isEmpty())
            add(tr(entry.caption), value);
}

QWidget* TfrmCommunicationOutView::PageOf(const QString& tab) const
{
    if (tab == kXmlTab)
        return m_xml;
    if (tab == kReadLogTab)
        return m_readLog;
    if (tab == kEventLogTab)
        return m_eventLog;
    if (tab == kReceiptTab)
        return m_receipt;
    // The envelope page also serves as the fallback for a text that matches no other tab, such as
    // the empty text when no tab is current.
    return m_envelope;
}

void TfrmCommunicationOutView::ShowTab()
{
    const QString tab = m_tabs->tabText(m_tabs->currentIndex());
    for (QWidget* page : {m_envelope, static_cast<QWidget*>(m_xml), static_cast<QWidget*>(m_readLog),
                          static_cast<QWidget*>(m_eventLog), static_cast<QWidget*>(m_receipt)})
        page->hide();
    // The page is filled on first opening only; going back to the tab shows the document already
    // there.
    if (tab == kXmlTab && m_xml->IsEmpty())
        m_xml->ShowDocument(m_message->FieldByName(QStringLiteral("Msg")).AsString());
    // Each new item is added to the list and owned by it through its constructor. A log without
    // rows leaves the list empty, so the loop runs again on the next visit and adds nothing.
    if (tab == kReadLogTab && m_readLog->topLevelItemCount() == 0)
        for (m_readLogRows->First(); !m_readLogRows->Eof(); m_readLogRows->Next())
            new QTreeWidgetItem(m_readLog, {DateTimeText(m_readLogRows->FieldByName(QStringLiteral("Created"))),
                                            LogAuthorName(m_readLogRows->FieldByName(QStringLiteral("CreatedBy")).AsInteger()),
                                            m_readLogRows->FieldByName(QStringLiteral("Code")).AsString(),
                                            m_readLogRows->FieldByName(QStringLiteral("Comment")).AsString()});
    if (tab == kEventLogTab && m_eventLog->topLevelItemCount() == 0)
        for (m_eventRows->First(); !m_eventRows->Eof(); m_eventRows->Next())
            new QTreeWidgetItem(m_eventLog, {DateTimeText(m_eventRows->FieldByName(QStringLiteral("Created"))),
                                             m_eventRows->FieldByName(QStringLiteral("Code")).AsString(),
                                             m_eventRows->FieldByName(QStringLiteral("Error")).AsString()});
    // AppAckID has a value here, as the tab is removed when it is null. If no receipt is found the
    // page stays empty, and opening the tab again repeats the call.
    if (tab == kReceiptTab && m_receipt->IsEmpty()) {
        auto [receipts, logs] = CallCommunication(CommunicationFacade::GetInMessages,
                                                  QList<int>{m_message->FieldByName(QStringLiteral("AppAckID")).AsInteger()});
        if (!receipts->IsEmpty())
            m_receipt->ShowDocument(QString::fromUtf8(receipts->FieldByName(QStringLiteral("Msg")).Value().toByteArray()));
    }
    // Shown last, once the page has its content.
    PageOf(tab)->show();
}

QString TfrmCommunicationOutView::EnvelopeValue(const QString& caption) const
{
    const auto* label = m_envelope->findChild<QLabel*>(caption);
    // An unknown caption and a row with an empty value both give an empty text, so callers can't
    // tell them apart.
    return label ? label->text() : QString();
}

} // namespace qor
