/*
 * Gives the address book's dialogs common message boxes and button rows.
 */
#include "AddressQuestions.h"

#include "MessageDialogs.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qor {

bool ConfirmAddressStep(const QString& question)
{
    // Only an explicit Yes gives true, so any other way of ending the question counts as No.
    return MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) == mrYes;
}

void ShowAddressError(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
}

void ShowAddressWarning(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtWarning, mbOK);
}

QPushButton* NewDialogButton(QWidget& dialog, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout* DialogButtonRow(std::initializer_list<QPushButton*> buttons)
{
    // The row has no parent yet; the caller adds it to a layout, which then owns it. The leading
    // stretch pushes the buttons to the right.
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace qor
