/*
 * Edits a referral answer and moves it between the fields and the stored document. The first edit
 * in a memo goes through MarkChanged to ContentChanged, which m_loading holds back while
 * LoadFromStream fills the fields. Whether the receiver takes the message is cached by Initialize
 * and ReceiverChanged, and CanSend combines it with the address and the answer text. Initialize
 * must run before a load, as it fills the status list the load selects from.
 */
#include "frGenRefAnswer.h"

#include "AttachmentParts.h"
#include "DataSet.h"
#include "EdifactCodes.h"
#include "QorGeneralReferralAnswer.h"
#include "ReferralParts.h"
#include "ReferralPrint.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

using namespace Referrals;

TZVGenRefAnswer::TZVGenRefAnswer(QWidget* owner) : TReferralEditor(owner)
{
    SetReportName(kGeneralReferralAnswerReport);
    QVBoxLayout* layout = NewBarredColumn(this, kReferralBarColour);
    m_title = new QLabel(tr("General Referral, answer"), this);
    m_title->setObjectName(QStringLiteral("lblGenRef"));
    layout->addWidget(m_title);
    m_question = NewMemo(QStringLiteral("MemoQuestion"), this);
    m_answer = NewMemo(QStringLiteral("MemoAnswer"), this);
    layout->addWidget(new QLabel(tr("Question at issue:"), this));
    layout->addWidget(m_question, 1);
    layout->addWidget(new QLabel(tr("Answer:"), this));
    layout->addWidget(m_answer, 2);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("cmbStatus"));
    auto* statusLine = new QHBoxLayout;
    statusLine->addWidget(new QLabel(tr("Status:"), this));
    statusLine->addWidget(m_status, 1);
    layout->addLayout(statusLine);
    for (QPlainTextEdit* memo : {m_question, m_answer}) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { MarkChanged(); });
        WatchEditKeys(memo);
    }
    // The casts give the list a single element type, without which it could not be deduced from
    // different widget pointers.
    for (QWidget* field : {static_cast<QWidget*>(m_question), static_cast<QWidget*>(m_answer), static_cast<QWidget*>(m_status)})
        field->installEventFilter(this);
}

TZVGenRefAnswer::~TZVGenRefAnswer() = default;

QWidget* TZVGenRefAnswer::MainControl() const
{
    return m_question;
}

void TZVGenRefAnswer::Initialize()
{
    QStringList statuses;
    CreateEdifactCodes().GetNames(statuses);
    // Clearing and refilling the box moves its current index; blocked signals keep that from
    // looking like a choice.
    m_status->blockSignals(true);
    m_status->clear();
    m_status->addItems(statuses);
    m_status->setCurrentIndex(0);
    m_status->blockSignals(false);
    connect(
        m_status, &QComboBox::currentIndexChanged, this, [this] { MarkChanged(); }, Qt::UniqueConnection);
    // Cached so that CanSend can answer without asking the source.
    m_receiverAcceptsAnswer = ReceiverTakes(kMessageType, true);
}

// Leaving a field after a change tells the editor once more.
bool TZVGenRefAnswer::eventFilter(QObject* watched, QEvent* event)
{
    // MarkChanged is silent once the part is modified, so later edits are reported here. The event
    // still goes on to the base filter.
    if (event->type() == QEvent::FocusOut && IsModified() && !m_loading)
        ContentChanged();
    return TReferralEditor::eventFilter(watched, event);
}

void TZVGenRefAnswer::MarkChanged()
{
    // Typing "abc" into an unchanged part calls ContentChanged once, for the "a".
    if (!m_loading && !IsModified())
        ContentChanged();
}

bool TZVGenRefAnswer::HasAnswer() const
{
    // The text is not trimmed, so a single space counts as an answer.
    return !m_answer->toPlainText().isEmpty();
}

bool TZVGenRefAnswer::CanSend()
{
    return GetReceiverAddressID() > 0 && m_receiverAcceptsAnswer && HasAnswer();
}

bool TZVGenRefAnswer::ConfirmSave(QString& message, bool&)
{
    // The message is filled in on every call; the result alone tells whether the save is refused.
    message = tr("Field Answer can not be empty.");
    return HasAnswer();
}

void TZVGenRefAnswer::ReceiverChanged(int, DataSet*, DataSet*)
{
    // Refreshed before the notification, so a CanSend call made in response sees the new
    // receiver's value. The address is read through GetReceiverAddressID, not from the arguments.
    m_receiverAcceptsAnswer = ReceiverTakes(kMessageType, true);
    NotifySendStateChanged();
}

int TZVGenRefAnswer::GetAllowedAttachmentKinds()
{
    // A bit mask in which a kind's number is its bit position: a kind numbered 3 would give 8.
    return 1 << pkImageFromFile;
}

void TZVGenRefAnswer::SetTitleSuffix(const QString& text)
{
    m_title->setText(TitleWithSuffix(tr("General Referral, answer"), text));
}

QString TZVGenRefAnswer::StatusCode() const
{
    return CreateEdifactCodes().GetValue(m_status->currentText()).trimmed();
}

void TZVGenRefAnswer::SaveToStream(QIODevice& stream)
{
    if (!HasAnswer())
        return;
    // The order here is question, status, answer; the print set in Print takes question, answer,
    // status.
    stream.write(WriteGeneralReferralAnswer({m_question->toPlainText(), StatusCode(), m_answer->toPlainText()}));
}

void TZVGenRefAnswer::LoadFromStream(QIODevice& stream)
{
    // Filling the memos emits textChanged, which must not count as an edit. The flag is also
    // cleared on an exception, as otherwise later edits would go unreported.
    m_loading = true;
    try {
        // The whole document is read before a field is touched, so a failure here leaves the
        // fields as they were.
        const GeneralReferralAnswer answer = ReadGeneralReferralAnswer(stream.readAll());
        m_question->setPlainText(MemoText(answer.questionAtIssue));
        m_answer->setPlainText(MemoText(answer.answer));
        // Without a stored status the box keeps its current entry, the first one after Initialize.
        // A text that matches no entry leaves it alone as well.
        if (!answer.status.isEmpty())
            m_status->setCurrentText(ResultStatusText(answer.status));
    } catch (...) {
        m_loading = false;
        throw;
    }
    ResetModified();
    m_loading = false;
}

void TZVGenRefAnswer::Print()
{
    // An entry whose code is blank prints as an empty status instead of its name.
    const QString status = StatusCode().isEmpty() ? QString() : m_status->currentText();
    const std::unique_ptr<DataSet> printed = BuildAnswerPrintSet({m_question->toPlainText(), m_answer->toPlainText(), status});
    PrintReport(Party(), kGeneralReferralAnswerReport, GetReceiverAddressID(),
                {printed.get(), QStringLiteral("GeneralReferralAnswer")}, {}, DocumentInfo());
}

} // namespace qor
