/*
 * Builds the part shared by dialogs that edit a name and a description, and passes both texts in
 * and out unchanged. A derived dialog adds its own rows through Fields() after this constructor
 * has run, which places them below these two.
 */
#include "NameDescriptionForm.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVNameDescriptionForm::TZVNameDescriptionForm(QWidget* owner, const QString& name, const QString& caption)
    : TZVStoredPosForm(owner, name), m_fields(new QFormLayout())
{
    setWindowTitle(caption);
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    // The limit also cuts text set from code, so a longer name passed to SetName comes back from
    // Name() with 100 characters.
    EditName->setMaxLength(100);
    MemoDesc = new QPlainTextEdit(this);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    MemoDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoDesc->setFixedHeight(70);
    m_fields->addRow(tr("Name:"), EditName);
    m_fields->addRow(tr("Description:"), MemoDesc);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    // OK closes the dialog without checking the name; an empty one is accepted here.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog's size follows the layout's size hint, so it grows by itself when a derived
    // constructor adds rows later.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TZVNameDescriptionForm::Name() const
{
    return EditName->text();
}

void TZVNameDescriptionForm::SetName(const QString& name)
{
    EditName->setText(name);
}

QString TZVNameDescriptionForm::Description() const
{
    return MemoDesc->toPlainText();
}

void TZVNameDescriptionForm::SetDescription(const QString& description)
{
    MemoDesc->setPlainText(description);
}

} // namespace qor
