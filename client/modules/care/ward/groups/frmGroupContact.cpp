/*
 * Builds a contact picker dialog around a contact list frame and ties the OK button to the frame's
 * selection. The dialog owns the contact types and lends them to the frame when it is constructed,
 * but the rows are loaded only at the first show. A preselection set between construction and
 * showing therefore still takes effect. Changes and clicks in the frame both lead back to
 * UpdateOk, which allows OK while the selected term ID is positive.
 */
#include "frmGroupContact.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FrameContactList.h"
#include "ZVAutoCorrection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qor {

namespace {

constexpr int kHelpContext = 6006;

} // namespace

TZVGroupContact::TZVGroupContact(std::unique_ptr<DataSet> contactTypes, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVGroupContact")), m_contactTypes(std::move(contactTypes)),
      m_contacts(Named(new TZvFrameContacts(this), QStringLiteral("FrameContacts"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment"))),
      m_btnOk(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOk")))
{
    setWindowTitle(tr("Contact"));
    SetHelpContext(kHelpContext);
    setMinimumSize(350, 200);
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    m_btnOk->setEnabled(false);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    m_contacts->SetContactTypes(m_contactTypes.get());
    m_contacts->SetOnChange([this] { UpdateOk(); });
    m_contacts->SetOnClick([this] { UpdateOk(); });
    // A double click accepts without going through the OK button, so it repeats the button's
    // condition; otherwise a double click with nothing selected would close the dialog.
    m_contacts->SetOnDblClick([this] {
        if (m_contacts->GetSelectedTermID() > 0)
            accept();
    });
    AutoCorrection().Attach(m_memComment);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_contacts, 0, 0);
    layout->addWidget(new QLabel(tr("Comment:"), this), 1, 0);
    layout->addWidget(m_memComment, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons, 3, 0);
}

TZVGroupContact::~TZVGroupContact() = default;

void TZVGroupContact::DisableComment()
{
    m_memComment->setEnabled(false);
    m_memComment->setBackgroundRole(QPalette::Button);
}

void TZVGroupContact::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // Qt sends a show event again whenever a hidden dialog reappears; loading twice would replace
    // the user's selection with the preselection.
    if (m_filled)
        return;
    m_filled = true;
    m_contacts->LoadContactTypes();
    // The term can only be selected once the rows are loaded.
    if (m_preselected > 0)
        m_contacts->SelectTermID(m_preselected);
    m_contacts->setFocus();
    UpdateOk();
}

void TZVGroupContact::UpdateOk()
{
    const bool chosen = m_contacts->GetSelectedTermID() > 0;
    m_btnOk->setEnabled(chosen);
    m_btnOk->setDefault(chosen);
}

} // namespace qor
