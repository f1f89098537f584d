/*
 * Edits a general referral: four memos, an urgent mark and a diagnosis list, copied to and from a
 * GeneralReferral when the document is saved or loaded. Edits in all of them meet in MarkChanged,
 * which reports the first one and stays silent while m_loading is set. Sending depends on the
 * receiver alone, through a value cached by Initialize and ReceiverChanged. SetParty has to come
 * before SetClinicalValues and Initialize, which use the party and the source it sets up.
 */
#include "frGenRefOrder.h"

#include "AttachmentParts.h"
#include "DataSet.h"
#include "QorGeneralReferral.h"
#include "ReferralDiagnoses.h"
#include "ReferralParts.h"
#include "ReferralPrint.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

using namespace Referrals;

TZVGenRefOrder::TZVGenRefOrder(QWidget* owner) : TReferralEditor(owner)
{
    SetReportName(kGeneralReferralReport);
    QVBoxLayout* layout = NewBarredColumn(this, kReferralBarColour);
    m_title = new QLabel(tr("General referral"), this);
    m_title->setObjectName(QStringLiteral("lblGenRef"));
    layout->addWidget(m_title);
    m_anamnesis = NewMemo(QStringLiteral("MemoAnamnesis"), this);
    m_previousExam = NewMemo(QStringLiteral("MemoPreviousExam"), this);
    m_question = NewMemo(QStringLiteral("MemoQuestion"), this);
    m_referral = NewMemo(QStringLiteral("MemoReferral"), this);
    const std::pair<QString, QPlainTextEdit*> memos[] = {{tr("Anamnesis:"), m_anamnesis},
                                                         {tr("Previous examination:"), m_previousExam},
                                                         {tr("Question at issue:"), m_question},
                                                         {tr("Referral comment:"), m_referral}};
    // The array order is the order on screen; a memo added here gets its caption, change signal
    // and key watching with the rest.
    for (const auto& [caption, memo] : memos) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        layout->addWidget(new QLabel(caption, this));
        layout->addWidget(memo, 1);
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { MarkChanged(); });
        WatchEditKeys(memo);
    }
    m_urgent = new QCheckBox(tr("Urgent"), this);
    m_urgent->setObjectName(QStringLiteral("CheckUrgent"));
    // clicked is emitted for the user's clicks but not for setChecked, so loading the mark raises
    // no change.
    connect(m_urgent, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    layout->addWidget(m_urgent);
    layout->addWidget(new QLabel(tr("Diagnosis:"), this));
    m_diagnoses = new TReferralDiagnoses(this);
    connect(m_diagnoses, &TReferralDiagnoses::Changed, this, [this] { MarkChanged(); });
    layout->addWidget(m_diagnoses, 1);
}

TZVGenRefOrder::~TZVGenRefOrder() = default;

void TZVGenRefOrder::SetClinicalValues(IPatientClinicalValues* values)
{
    // The party is read at this moment and passed on; one set later does not reach the list.
    m_diagnoses->SetClinicalValues(values, Party());
}

QWidget* TZVGenRefOrder::MainControl() const
{
    return m_question;
}

void TZVGenRefOrder::Initialize()
{
    // Focus is requested only when the memo is already on screen, so a part prepared while hidden
    // does not ask for it.
    if (m_question->isVisible())
        m_question->setFocus();
    m_receiverAcceptsReferral = ReceiverTakes(kMessageType, true);
}

void TZVGenRefOrder::MarkChanged()
{
    // Edits during a load, or after the first change, stop here.
    if (!m_loading && !IsModified())
        ContentChanged();
}

bool TZVGenRefOrder::CanSend()
{
    // The fields are not consulted, so empty memos do not prevent sending, unlike in
    // TZVGenRefAnswer, which requires an answer.
    return GetReceiverAddressID() > 0 && m_receiverAcceptsReferral;
}

void TZVGenRefOrder::ReceiverChanged(int, DataSet*, DataSet*)
{
    // Must precede the notification, since CanSend reads this value when the editor asks again.
    m_receiverAcceptsReferral = ReceiverTakes(kMessageType, true);
    NotifySendStateChanged();
}

int TZVGenRefOrder::GetAllowedAttachmentKinds()
{
    return 1 << pkImageFromFile;
}

void TZVGenRefOrder::SetTitleSuffix(const QString& text)
{
    m_title->setText(TitleWithSuffix(tr("General referral"), text));
}

void TZVGenRefOrder::SaveToStream(QIODevice& stream)
{
    GeneralReferral referral;
    referral.anamnesis = m_anamnesis->toPlainText();
    referral.previousExamination = m_previousExam->toPlainText();
    referral.questionAtIssue = m_question->toPlainText();
    referral.referralComment = m_referral->toPlainText();
    referral.urgent = m_urgent->isChecked();
    // Empty rows are handed to the writer too; it is Print that leaves them out.
    referral.diagnoses = m_diagnoses->Diagnoses();
    stream.write(WriteGeneralReferral(referral));
}

void TZVGenRefOrder::LoadFromStream(QIODevice& stream)
{
    // Holds MarkChanged back while setPlainText emits textChanged. Both ways out clear it; left
    // set after a failed read, it would silence the user's later edits.
    m_loading = true;
    try {
        // Reading finishes before the first field is set, so a document that cannot be read
        // changes nothing on screen.
        const GeneralReferral referral = ReadGeneralReferral(stream.readAll());
        m_anamnesis->setPlainText(MemoText(referral.anamnesis));
        m_previousExam->setPlainText(MemoText(referral.previousExamination));
        m_question->setPlainText(MemoText(referral.questionAtIssue));
        m_referral->setPlainText(MemoText(referral.referralComment));
        m_urgent->setChecked(referral.urgent);
        // Append adds to the rows already present and does not replace them; NewEditor loads into
        // a fresh part, whose list starts empty.
        for (const Diagnosis& diagnosis : referral.diagnoses)
            m_diagnoses->Append(diagnosis);
    } catch (...) {
        m_loading = false;
        throw;
    }
    // Runs after the fields are filled, so the loaded content becomes the unchanged state and the
    // next edit is reported as the first.
    ResetModified();
    m_loading = false;
}

void TZVGenRefOrder::Print()
{
    ReferralPrintValues values;
    values.questionAtIssue = m_question->toPlainText();
    values.previousExamination = m_previousExam->toPlainText();
    values.anamnesis = m_anamnesis->toPlainText();
    values.referralComment = m_referral->toPlainText();
    values.urgent = m_urgent->isChecked();
    // A row needs a name or a code to be printed: of ("Asthma", ""), ("", "") and ("", "J45"), the
    // first and third remain.
    for (const Diagnosis& diagnosis : m_diagnoses->Diagnoses())
        if (!diagnosis.name.isEmpty() || !diagnosis.code.isEmpty())
            values.diagnoses << diagnosis;
    // Owns both datasets while PrintReport works with plain pointers to them, so it has to live
    // until that call returns.
    const ReferralPrintSets sets = BuildReferralPrintSets(values);
    PrintReport(Party(), kGeneralReferralReport, GetReceiverAddressID(), {sets.referral.get(), QStringLiteral("GeneralReferral")},
                {{sets.diagnoses.get(), QStringLiteral("Diagnosis")}}, DocumentInfo());
}

} // namespace qor
