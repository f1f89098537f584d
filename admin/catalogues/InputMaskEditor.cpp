#include "InputMaskEditor.h"

#include "DialogButtons.h"
#include "ZVMaskEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVInputMaskEditor::TZVInputMaskEditor(const QString& mask, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVInputMaskEditor"))
{
    setWindowTitle(tr("Input mask"));
    EditMask = new QLineEdit(mask, this);
    EditMask->setObjectName(QStringLiteral("EditMask"));
    EditMask->setMaxLength(200);
    EditTest = new TZVMaskEdit(this);
    EditTest->setObjectName(QStringLiteral("EditTest"));
    EditTest->SetMask(mask);
    connect(EditMask, &QLineEdit::textChanged, this, [this](const QString& text) {
        EditTest->clear();
        EditTest->SetMask(text);
    });
    auto* fields = new QFormLayout();
    fields->addRow(tr("Regular expression:"), EditMask);
    fields->addRow(tr("Try it:"), EditTest);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 130);
}

QString TZVInputMaskEditor::Mask() const
{
    return EditMask->text();
}

} // namespace qor
