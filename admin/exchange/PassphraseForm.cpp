/*
 * A modal dialog collects a pass phrase in two masked edits. Each change of an edit's text turns
 * it into capitals and, once the group is exceeded, hands the focus to the next control. A caller
 * sets the EAN before running the dialog and reads the pass phrase after it was accepted.
 */
#include "PassphraseForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kGroupLength = 4; // a longer group moves the focus on

QLineEdit* NewGroupEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The edit's text in capitals, the caret where it was; true when it holds more than a group.
bool ToCapitals(QLineEdit& edit)
{
    const QString capitals = edit.text().toUpper();
    if (capitals != edit.text()) {
        const int caret = edit.cursorPosition();
        // Without the blocker setText would emit textChanged and enter the change handler a second
        // time from within itself.
        const QSignalBlocker quiet(edit);
        edit.setText(capitals);
        // setText moves the caret to the end, which would disturb typing in the middle of a group,
        // so the earlier position is restored.
        edit.setCursorPosition(caret);
    }
    // The capitals are counted, not the typed text, since toUpper can lengthen it: "ß" becomes
    // "SS". Four characters keep the focus where it is, five move it.
    return capitals.size() > kGroupLength;
}

} // namespace

TfrmPassphrase::TfrmPassphrase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassphrase"));
    setWindowTitle(tr("Passphrase"));
    LabelEAN = new QLabel(tr("EAN:"), this);
    LabelEAN->setObjectName(QStringLiteral("LabelEAN"));
    edtA = NewGroupEdit(this, "edtA");
    edtB = NewGroupEdit(this, "edtB");
    btnOK = NewButton(this, tr("OK"), "btnOK");
    btnCancel = NewButton(this, tr("Cancel"), "btnCancel");
    // Enter accepts the dialog from either edit.
    btnOK->setDefault(true);

    auto* groups = new QHBoxLayout();
    groups->addWidget(edtA);
    groups->addWidget(new QLabel(QStringLiteral("-"), this));
    groups->addWidget(edtB);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    // Constructed with the dialog as parent, this layout becomes the dialog's own and takes over
    // the two rows added to it; the widgets belong to the dialog too, so nothing is deleted by
    // hand.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter the passphrase:"), this));
    layout->addWidget(LabelEAN);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    connect(edtA, &QLineEdit::textChanged, this, &TfrmPassphrase::edtAChange);
    connect(edtB, &QLineEdit::textChanged, this, &TfrmPassphrase::edtBChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPassphrase::SetEAN(const QString& EAN)
{
    LabelEAN->setText(tr("EAN: ") + EAN);
}

QString TfrmPassphrase::GetPassphrase() const
{
    // The dash is only a label on screen and has to be put in here: "ABCD" and "EFGH" give
    // "ABCD-EFGH".
    return edtA->text() + QLatin1Char('-') + edtB->text();
}

void TfrmPassphrase::edtAChange()
{
    if (ToCapitals(*edtA))
        edtB->setFocus();
}

void TfrmPassphrase::edtBChange()
{
    if (ToCapitals(*edtB))
        btnOK->setFocus();
}

} // namespace qor
