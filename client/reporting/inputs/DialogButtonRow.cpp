/*
 * Makes named buttons and, from two of them, a right-aligned OK and Cancel row that accepts or
 * rejects its dialog.
 */
#include "DialogButtonRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace qor {

QPushButton* NewNamedButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The buttons belong to the dialog, but the returned layout has no parent yet, so the caller has
// to add it to the dialog's layout.
OkCancelRow NewOkCancelRow(QDialog& dialog)
{
    auto* ok = NewNamedButton(QStringLiteral("OK"), QStringLiteral("btnOk"), &dialog);
    ok->setDefault(true);
    auto* cancel = NewNamedButton(QStringLiteral("Cancel"), QStringLiteral("btnCancel"), &dialog);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {row, ok};
}

} // namespace qor
