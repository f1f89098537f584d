/*
 * Asks for a template name in a small modal dialog. AskName is the way in: it fills the label and
 * the field, runs the dialog and returns the text. The field's textChanged signal switches the OK
 * button, so an accepted name is never empty.
 */
#include "FormPrescEditTemplate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpTopic = 1014;
// The limit also cuts a proposed name set by AskName, not only typed text.
constexpr int kMaxNameLength = 150;

} // namespace

TZVFormPrescEditTemplate::TZVFormPrescEditTemplate(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVFormPrescEditTemplate"))
{
    setWindowTitle(tr("Edit template name"));
    SetHelpContext(kHelpTopic);
    resize(370, 108);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(kMaxNameLength);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    // Starts disabled because the field is empty and textChanged has not fired. An empty proposed
    // name leaves it so; any other enables it.
    m_ok->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    // Only emptiness is tested, so a name of spaces can be accepted.
    connect(EditName, &QLineEdit::textChanged, this, [this](const QString& name) { m_ok->setEnabled(!name.isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(EditName);
    layout->addLayout(buttons);
}

std::optional<QString> TZVFormPrescEditTemplate::AskName(QWidget* owner, const QString& label, const QString& name)
{
    TZVFormPrescEditTemplate dialog(owner);
    dialog.Label1->setText(label);
    dialog.EditName->setText(name);
    // Closing the window counts as rejected too, so it gives nullopt like Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.EditName->text();
}

} // namespace qor
