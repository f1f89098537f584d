/*
 * Builds the discontinue dialog: read-only details of a medication above a memo for the comment.
 * The caller passes in the comment and the medication, runs the dialog and then reads Comment().
 * SetComment leaves the memo marked as unmodified, and Accept depends on that mark to tell what
 * the user typed from the prompt the dialog added itself.
 */
#include "FormCancelDrug.h"

#include "DialogButtons.h"
#include "HelpService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

template <typename Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

TZVFormCancelDrug::TZVFormCancelDrug(QWidget* owner, const TCancelDrugEdition& edition)
    : TZVStoredPosForm(owner, edition.positionKey), m_medication(Named(new QLabel(this), "lblMedication")),
      m_dosage(Named(new QPlainTextEdit(this), "memDosage")), m_startDate(Named(new QLabel(this), "lblFrom")),
      m_memo(Named(new QPlainTextEdit(this), "memComment")), m_breakAfterPrompt(edition.breakAfterPrompt)
{
    setWindowTitle(tr("Discontinue"));
    qor::SetHelpContext(this, edition.helpContext);
    m_dosage->setReadOnly(true);
    auto* fields = new QFormLayout;
    fields->addRow(tr("Prescription:"), m_medication);
    fields->addRow(tr("Dosage:"), m_dosage);
    fields->addRow(tr("From:"), m_startDate);
    fields->addRow(tr("C&omment:"), m_memo);
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Accept(); });
    // Lets eventFilter see the memo's key presses before the memo handles them.
    m_memo->installEventFilter(this);
}

void TZVFormCancelDrug::SetComment(const QString& text)
{
    m_comment = text;
    QString memo = text;
    if (!text.isEmpty())
        memo += QStringLiteral("\r\n\r\n");
    memo += tr("Discontinue comment:");
    if (m_breakAfterPrompt)
        memo += QStringLiteral("\r\n");
    m_memo->setPlainText(memo);
    m_memo->moveCursor(QTextCursor::End);
    // Accept takes a set flag as an edit by the user, so the prompt must not count as one.
    m_memo->document()->setModified(false);
}

void TZVFormCancelDrug::SetMedication(const QString& medication, const QString& dosage, const QString& startDate)
{
    m_medication->setText(medication);
    m_dosage->setPlainText(dosage);
    m_startDate->setText(startDate);
}

void TZVFormCancelDrug::Accept()
{
    // An edited memo is taken whole, so the comment then contains the earlier text and the prompt
    // as well.
    if (m_memo->document()->isModified())
        m_comment = m_memo->toPlainText();
    accept();
}

bool TZVFormCancelDrug::eventFilter(QObject* watched, QEvent* event)
{
    // Escape inside the memo cancels the dialog. Returning true ends the handling of that key
    // press here.
    if (watched == m_memo && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
