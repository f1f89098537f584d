/*
 * Builds the two dialogs that edit system settings, one with byte counts and one with a URL. The
 * constructors only create and lay out the fields; the caller fills them before exec() and reads
 * them after OK, so nothing is loaded or saved here. Both leave the frame with its buttons to
 * LayOutForm.
 */
#include "EditSystemSettingDialogs.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace qor {

namespace {

QSpinBox* ByteCountEdit(QWidget* owner, const char* name)
{
    auto* edit = new QSpinBox(owner);
    edit->setObjectName(QString::fromLatin1(name));
    // Has to come before a value is set, because a spin box clamps to its range: with Qt's default
    // of 0 to 99, a threshold of 3145728 would become 99.
    edit->setRange(0, std::numeric_limits<int>::max());
    return edit;
}

// The form's fields above its OK, Cancel and Help; OK accepts.
void LayOutForm(TZVStoredPosForm& form, QFormLayout* fields)
{
    // Becomes the form's one top-level layout, so this is called once per form; the fields' layout
    // passes to it with addLayout.
    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(form);
    layout->addWidget(buttons.box);
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, &QDialog::accept);
}

} // namespace

TfrmEditSystemSettingDocument::TfrmEditSystemSettingDocument(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEditSystemSettingDocument"))
{
    setWindowTitle(tr("Document settings"));
    auto* fields = new QFormLayout();
    SpinEditWarning = ByteCountEdit(this, "SpinEditWarning");
    SpinEditMax = ByteCountEdit(this, "SpinEditMax");
    fields->addRow(tr("Warning threshold for scanned attachments (bytes):"), SpinEditWarning);
    fields->addRow(tr("Size limit for scanned attachments (bytes):"), SpinEditMax);
    LayOutForm(*this, fields);
}

TfrmEditSystemSettingFrameset::TfrmEditSystemSettingFrameset(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEditSystemSettingFrameset"))
{
    setWindowTitle(tr("Frameset settings"));
    auto* fields = new QFormLayout();
    EditURL = new QLineEdit(this);
    EditURL->setObjectName(QStringLiteral("EditURL"));
    EditURL->setMinimumWidth(320);
    fields->addRow(tr("URL to help system:"), EditURL);
    LayOutForm(*this, fields);
}

} // namespace qor
