/*
 * Asks for one piece of text in a modal dialog, a registration number or a reason for
 * discontinuing, and gives it to the caller only after OK. LayOut puts the field above the buttons
 * and wires OK to accept(), where each dialog refuses blank text and stays open. The two free
 * functions run a dialog on the stack and copy the text out once exec() reports acceptance.
 */
#include "EditInventoryDialogs.h"

#include "DialogButtons.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The form's single field above OK and Cancel, and Help when told.
void LayOut(TZVStoredPosForm& form, const QString& label, QWidget& field, bool withHelp)
{
    auto* fields = new QFormLayout;
    fields->addRow(label, &field);
    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(fields);
    const TDialogButtons buttons = withHelp ? AddOkCancelHelp(form) : AddOkCancel(form);
    // QDialog::accept is virtual, so this connection runs the accept() override of the dialog, and
    // with it the blank check.
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, &QDialog::accept);
    layout->addWidget(buttons.box);
}

bool RefusedAsBlank(const QString& text, const QString& message)
{
    // Only the test trims: "  " is refused, while " A1 " passes and keeps its spaces in the field.
    if (!text.trimmed().isEmpty())
        return false;
    ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
    return true;
}

} // namespace

TZVEditRegistration::TZVEditRegistration(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditRegistration")), m_number(new QLineEdit(this))
{
    setWindowTitle(tr("Add Registration No"));
    m_number->setObjectName(QStringLiteral("edtRegistrationNo"));
    m_number->setMaxLength(50);
    LayOut(*this, tr("Registration No"), *m_number, false);
}

QString TZVEditRegistration::Number() const
{
    return m_number->text();
}

void TZVEditRegistration::accept()
{
    // Without the inherited accept() the dialog stays open, so the user can correct the text.
    if (!RefusedAsBlank(Number(), tr("Registration cannot be blank")))
        TZVStoredPosForm::accept();
}

TZVEditDiscontinue::TZVEditDiscontinue(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditDiscontinue")), m_reason(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Discontinue?"));
    m_reason->setObjectName(QStringLiteral("memReason"));
    LayOut(*this, tr("Reason"), *m_reason, true);
}

QString TZVEditDiscontinue::Reason() const
{
    return m_reason->toPlainText();
}

void TZVEditDiscontinue::accept()
{
    if (!RefusedAsBlank(Reason(), tr("Blank Reason!")))
        TZVStoredPosForm::accept();
}

bool EditRegistrationDialog(QString& registrationNo, QWidget* owner)
{
    TZVEditRegistration dialog(owner);
    // After Cancel registrationNo keeps the value the caller gave it.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    registrationNo = dialog.Number();
    return true;
}

bool EditDiscontinueDialog(QString& reason, QWidget* owner)
{
    TZVEditDiscontinue dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    reason = dialog.Reason();
    return true;
}

} // namespace qor
