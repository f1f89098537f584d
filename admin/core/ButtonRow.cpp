/*
 * Puts the three standard buttons into a dialog and wires them to accept, reject and help. The
 * dialog is the buttons' parent and so deletes them, while the row itself has no parent until the
 * caller adds it to a layout.
 */
#include "ButtonRow.h"

#include "HelpService.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace qor {

namespace {

QPushButton* NamedButton(QDialog& dialog, const char* caption, const char* name)
{
    auto* button = new QPushButton(QCoreApplication::translate("TButtonRow", caption), &dialog);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TButtonRow AddOkCancelHelpRow(QDialog& dialog)
{
    QPushButton* ok = NamedButton(dialog, "OK", "ButtonOK");
    ok->setDefault(true);
    QPushButton* cancel = NamedButton(dialog, "Cancel", "ButtonCancel");
    QPushButton* help = NamedButton(dialog, "Help", "ButtonHelp");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The dialog is also the context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog] { Help().ShowHelpTopic(HelpContextOf(&dialog)); });
    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return {row, ok};
}

} // namespace qor
