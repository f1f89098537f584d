/*
 * Wraps the address property frame in a dialog. Initialize passes the stored ids to the frame and
 * loads the record, so the setters have to be called before it, and it before the dialog is shown.
 * From then on the frame drives the dialog through callbacks, and OK writes through the frame.
 */
#include "ZVAddressFormEdit.h"

#include "AddressQuestions.h"
#include "ZVAddressPropFrame.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

TZVAddressFormEdit::TZVAddressFormEdit(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVAddressFormEdit")), m_frame(new TZVAddressPropFrame(this))
{
    setWindowTitle(tr("Edit address"));
    m_btnOK = NewDialogButton(*this, tr("OK"), "btnOK");
    m_btnOK->setDefault(true);
    // Stays disabled until the frame reports a modification, so an unchanged address cannot be
    // saved.
    m_btnOK->setEnabled(false);
    QPushButton* btnCancel = NewDialogButton(*this, tr("Cancel"), "btnCancel");
    QPushButton* btnHelp = NewDialogButton(*this, tr("Help"), "btnHelp");
    QHBoxLayout* buttons = DialogButtonRow({m_btnOK, btnCancel, btnHelp});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addLayout(buttons);
    resize(720, 560);
    connect(m_btnOK, &QPushButton::clicked, this, [this] {
        const int addressId = m_frame->SaveAddress();
        // An id of 0 or less means nothing was written: the dialog stays open with the input
        // intact and SavedAddressID keeps its former value.
        if (addressId <= 0)
            return;
        m_savedAddressId = addressId;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

bool TZVAddressFormEdit::Initialize()
{
    m_initialized = true;
    m_frame->SetOnHelpContextChange([this](int helpContext) { SetHelpContext(helpContext); });
    m_frame->SetOnModified([this] { m_btnOK->setEnabled(true); });
    // The ids go in before LoadAddress, which takes no arguments of its own.
    m_frame->SetAddressID(m_addressId);
    m_frame->SetGroupID(m_groupId);
    m_frame->SetPersonID(m_personId);
    if (!m_frame->LoadAddress())
        return false;
    SetHelpContext(m_frame->HelpContext());
    if (m_frame->Pages()->currentIndex() == 0)
        m_frame->NameEdit()->setFocus();
    else
        m_frame->PersonList()->setFocus();
    return true;
}

} // namespace qor
