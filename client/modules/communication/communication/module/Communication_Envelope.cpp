/*
 * Builds four boxes of caption and value rows and fills them from one row of a DataSet and from
 * the XML document stored in that row. The constructor makes the labels through AddValue, which
 * files each one in a hash under its panel and caption; SetValue and ValueOf look it up by the
 * same key, so building and filling must use the same strings. SetMessages has to come before
 * ShowMessage, which locates the row, writes the row's own values and then those read from the
 * document. The field tables drive both building and filling, which keeps the two in step.
 */
#include "Communication_Envelope.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "QorMessage.h"
#include "XmlError.h"
#include "XmlValue.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <optional>

namespace qor {

namespace {

// These names stay untranslated because they are hash keys and, without blanks, part of the object
// names; the titles on screen go through tr() in the constructor.
const QString kMessagePanel = QStringLiteral("Message");
const QString kFromPanel = QStringLiteral("From system");
const QString kToPanel = QStringLiteral("To system");
const QString kSenderPanel = QStringLiteral("Sender");

// The caption is stored untranslated and passes through tr() at each use. The reader is a pointer
// to a non-const member function, so it needs a handle that is not const.
struct SystemField {
    const char* caption;
    QString (QorMessage::TXMLSystemType::*read)();
};

// The eleven fields of a system, after its "EId:".
const SystemField kSystemFields[] = {
    {"Name:", &QorMessage::TXMLSystemType::Name},
    {"Address1:", &QorMessage::TXMLSystemType::Address1},
    {"Address2:", &QorMessage::TXMLSystemType::Address2},
    {"Zipcode:", &QorMessage::TXMLSystemType::ZipCode},
    {"City:", &QorMessage::TXMLSystemType::City},
    {"Country:", &QorMessage::TXMLSystemType::Country},
    {"Phonenumber:", &QorMessage::TXMLSystemType::PhoneNumber},
    {"Fax number:", &QorMessage::TXMLSystemType::FaxNumber},
    {"Email:", &QorMessage::TXMLSystemType::Email},
    {"Homepage:", &QorMessage::TXMLSystemType::Homepage},
    {"State:", &QorMessage::TXMLSystemType::State},
};

struct PartyField {
    const char* caption;
    QString (QorMessage::TXMLCommunicationPartType::*read)();
};

const PartyField kSenderFields[] = {
    {"Id:", &QorMessage::TXMLCommunicationPartType::ID},
    {"Name:", &QorMessage::TXMLCommunicationPartType::Name},
    {"Title:", &QorMessage::TXMLCommunicationPartType::Title},
    {"Phonenumber:", &QorMessage::TXMLCommunicationPartType::PhoneNumber},
    {"Cellphone:", &QorMessage::TXMLCommunicationPartType::MobilePhone},
    {"Email:", &QorMessage::TXMLCommunicationPartType::Email},
    {"Pager:", &QorMessage::TXMLCommunicationPartType::Pager},
};

// ShowMessage fills these rows one by one, not in a loop: a caption added here gets a label that
// stays empty until a SetValue call is added there too.
const char* const kMessageCaptions[] = {"ID:", "Type:", "Received datetime:", "Sent datetime:"};

// The panel is part of the key because captions recur: "From system|Name:", "To system|Name:" and
// "Sender|Name:" are three labels.
QString Key(const QString& panel, const QString& caption)
{
    return panel + u'|' + caption;
}

QString SentText(QorMessage::TXMLMessage identity)
{
    // A message without the attribute gives an empty text, so no date is parsed from a missing
    // value.
    if (!identity.Node().HasAttribute(QStringLiteral("Created")))
        return QString();
    return DateTimeToStr(XmlToDateTime(identity.Created()).toLocalTime());
}

} // namespace

TfrmCommunication_Envelope::TfrmCommunication_Envelope(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("frmCommunication_Envelope"));
    auto* layout = new QVBoxLayout(this);
    const auto addPanel = [&](const QString& panel, const QString& title) {
        auto* box = new QGroupBox(title, this);
        // remove() changes the string in place, hence the copy of the const name: "From system"
        // gives "pnlFromsystem".
        box->setObjectName(QStringLiteral("pnl") + QString(panel).remove(u' '));
        layout->addWidget(box);
        return new QFormLayout(box);
    };
    QFormLayout* message = addPanel(kMessagePanel, tr("Message"));
    for (const char* caption : kMessageCaptions)
        AddValue(*message, kMessagePanel, tr(caption));
    for (const QString& panel : {kFromPanel, kToPanel}) {
        QFormLayout* system = addPanel(panel, panel == kFromPanel ? tr("From system") : tr("To system"));
        // "EId:" stands outside the table because ShowMessage takes it from the message row and
        // not from the document.
        AddValue(*system, panel, tr("EId:"));
        for (const SystemField& field : kSystemFields)
            AddValue(*system, panel, tr(field.caption));
    }
    QFormLayout* sender = addPanel(kSenderPanel, tr("Sender"));
    for (const PartyField& field : kSenderFields)
        AddValue(*sender, kSenderPanel, tr(field.caption));
    layout->addStretch();
}

// Defined here, where DataSet is a complete type; the header only declares it, and the unique_ptr
// member needs the full type to delete it.
TfrmCommunication_Envelope::~TfrmCommunication_Envelope() = default;

// The hash does not own the labels: they belong to the widget tree. A second call with the same
// panel and caption would replace the entry, and the first label would no longer be reached.
QLabel* TfrmCommunication_Envelope::AddValue(QFormLayout& layout, const QString& panel, const QString& caption)
{
    auto* value = new QLabel(this);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Values come from received messages; as plain text, markup such as "<b>x</b>" is shown
    // literally and not rendered.
    value->setTextFormat(Qt::PlainText);
    layout.addRow(caption, value);
    m_values.insert(Key(panel, caption), value);
    return value;
}

void TfrmCommunication_Envelope::SetValue(const QString& panel, const QString& caption, const QString& value)
{
    // An unknown key yields a null pointer and the value is dropped silently, so a mistyped
    // caption shows up only as an empty row.
    if (QLabel* label = m_values.value(Key(panel, caption)))
        label->setText(value);
}

// The panel is the untranslated name, but the caption must be the translated one, since the keys
// were built from tr().
QString TfrmCommunication_Envelope::ValueOf(const QString& panel, const QString& caption) const
{
    const QLabel* label = m_values.value(Key(panel, caption));
    return label ? label->text() : QString();
}

void TfrmCommunication_Envelope::SetMessages(std::unique_ptr<DataSet> messages)
{
    m_messages = std::move(messages);
    // Forgetting the shown id makes the next ShowMessage read its row from the new set even when
    // the id is the same as before.
    m_shownId = -1;
}

void TfrmCommunication_Envelope::ShowMessage(int msgInId)
{
    // A successful Locate also makes the row current, which the FieldByName calls below rely on.
    // When it fails, the message shown before stays, along with its id, status and text.
    if (msgInId == m_shownId || !m_messages || !m_messages->Locate(QStringLiteral("MsgInID"), msgInId))
        return;
    m_shownId = msgInId;
    m_status = m_messages->FieldByName(QStringLiteral("Status")).AsString();
    m_documentText = QString::fromUtf8(m_messages->FieldByName(QStringLiteral("Msg")).Value().toByteArray());
    // The values taken from the row are set before the document is parsed, so they appear even
    // when parsing fails.
    SetValue(kMessagePanel, tr("ID:"), m_messages->FieldByName(QStringLiteral("MsgID")).AsString());
    SetValue(kMessagePanel, tr("Type:"), m_messages->FieldByName(QStringLiteral("MsgType")).AsString());
    SetValue(kMessagePanel, tr("Received datetime:"),
             DateTimeToStr(m_messages->FieldByName(QStringLiteral("Created")).AsDateTime()));
    SetValue(kFromPanel, tr("EId:"), m_messages->FieldByName(QStringLiteral("FromEID")).AsString());
    SetValue(kToPanel, tr("EId:"), m_messages->FieldByName(QStringLiteral("ToEID")).AsString());

    std::optional<QorMessage::TXMLQorMessage> document;
    try {
        document.emplace(QorMessage::LoadQorMessage(m_documentText));
    } catch (const XmlError&) {
        // The processing frame lists only messages that read; the rest stays empty.
    }
    // From here on each label is written in either case, with an empty text when there is no
    // document; otherwise values of the message shown before would remain.
    SetValue(kMessagePanel, tr("Sent datetime:"), document ? SentText(document->Envelope().Message()) : QString());
    for (const QString& panel : {kFromPanel, kToPanel}) {
        std::optional<QorMessage::TXMLSystemType> system;
        if (document)
            system = panel == kFromPanel ? QorMessage::TXMLSystemType(document->Envelope().FromSystem())
                                         : document->Envelope().ToSystem();
        for (const SystemField& field : kSystemFields)
            SetValue(panel, tr(field.caption), system ? ((*system).*field.read)() : QString());
    }
    std::optional<QorMessage::TXMLCommunicationPartType> sender;
    if (document)
        sender = document->Header().Sender();
    for (const PartyField& field : kSenderFields)
        SetValue(kSenderPanel, tr(field.caption), sender ? ((*sender).*field.read)() : QString());
}

} // namespace qor
