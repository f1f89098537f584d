/*
 * Builds the dialog's widgets in the constructor but fills the type list at the first show, so the
 * caller can hand over the types and the preselected term in between. The list's change and click
 * callbacks both lead to UpdateButtons, which enables Save and Sign by the selected term. After
 * the dialog closes, the caller reads the comment and the sign flag from it.
 */
#include "frmContactNew.h"

#include "DataSet.h"
#include "FrameContactList.h"
#include "ZVAutoCorrection.h"
#include "ZVTreeList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVContactNew::TZVContactNew(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVContactNew")), m_contacts(new TZvFrameContacts(this)),
      m_memComment(new QPlainTextEdit(this)), m_btnOK(new QPushButton(tr("Save"), this)),
      m_btnSign(new QPushButton(tr("Si&gn"), this))
{
    setWindowTitle(tr("Contact, reminder"));
    setMinimumSize(350, 200);
    resize(342, 351);
    SetHelpContext(kHelpContext);
    m_contacts->setObjectName(QStringLiteral("ZvFrameContacts1"));
    m_memComment->setObjectName(QStringLiteral("memComment"));
    m_memComment->setFixedHeight(41);
    auto* label = new QLabel(tr("Comment:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnSign->setObjectName(QStringLiteral("btnSign"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    m_btnOK->setDefault(true);
    // Both start disabled, as nothing can be selected before the list is loaded.
    for (QPushButton* button : {m_btnOK, m_btnSign})
        button->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_btnOK, m_btnSign, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_contacts, 1);
    layout->addWidget(label);
    layout->addWidget(m_memComment);
    layout->addLayout(buttons);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnSign, &QPushButton::clicked, this, [this] {
        // Set before accept, because Save and Sign close with the same result and this flag alone
        // tells them apart.
        m_signPressed = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    m_contacts->SetOnChange([this] { UpdateButtons(); });
    m_contacts->SetOnClick([this] { UpdateButtons(); });
    m_contacts->SetOnDblClick([this] {
        // A row without a term, such as a group heading, gives a negative id, and a double click
        // on it leaves the dialog open.
        if (m_contacts->GetSelectedTermID() >= 0)
            accept();
    });
    AutoCorrection().Attach(m_memComment);
}

TZVContactNew::~TZVContactNew() = default;

void TZVContactNew::SetContactTypes(std::unique_ptr<DataSet> types)
{
    m_types = std::move(types);
}

QString TZVContactNew::Comment() const
{
    return m_memComment->toPlainText();
}

void TZVContactNew::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // Cleared at each show, so a Sign from an earlier showing does not count for this one.
    m_signPressed = false;
    if (!m_loaded) {
        m_loaded = true;
        // The list gets a plain pointer while m_types keeps the ownership. This block runs once,
        // so the types and the preselected term must be set before the first show.
        m_contacts->SetContactTypes(m_types.get());
        m_contacts->LoadContactTypes();
        if (m_preselectTermID > 0)
            m_contacts->SelectTermID(m_preselectTermID);
        UpdateButtons();
    }
    m_contacts->Contacts().setFocus();
}

void TZVContactNew::UpdateButtons()
{
    const bool selected = m_contacts->GetSelectedTermID() >= 0;
    m_btnOK->setEnabled(selected);
    m_btnSign->setEnabled(selected);
}

} // namespace qor
