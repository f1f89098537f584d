/*
 * Asks for a user name and password, or for single sign-on, and only closes with OK once it has
 * enough to try a login. The constructor builds the controls and then applies the choice
 * remembered from an earlier login. Ticking the box and restoring the choice go through the same
 * handler, so the fields match the box in both cases. The dialog does not contact a server; its
 * caller reads the three getters.
 */
#include "ZVLogin.h"

#include "AdminRegistry.h"
#include "DialogButtons.h"
#include "Pictures.h"
#include "WinUsers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The picture on the panel beside the fields.
constexpr int kPictureSize = 64;

} // namespace

TZVLogin::TZVLogin(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVLogin"))
{
    setWindowTitle(tr("Login"));
    BuildControls();
    // Without a stored choice the box stays unticked and the fields stay open. The handler is
    // called by hand because setChecked does not emit clicked, the signal it is connected to.
    if (const std::optional<bool> winLogin = StoredWinLogin()) {
        m_singleSignOn->setChecked(*winLogin);
        SingleSignOnClicked();
    }
}

void TZVLogin::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Box);
    panel->setStyleSheet(QStringLiteral("QFrame { color: grey; }"));
    auto* panelLayout = new QVBoxLayout(panel);
    m_image = new QLabel(panel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setPixmap(RenderPicture(QStringLiteral("lock"), kPictureSize));
    panelLayout->addWidget(m_image);
    layout->addWidget(panel);

    auto* right = new QVBoxLayout();
    auto* fields = new QFormLayout();
    m_userName = new QLineEdit(this);
    m_userName->setObjectName(QStringLiteral("EditUserName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("EditPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* userLabel = new QLabel(tr("&Username:"), this);
    // The buddy makes the label's underlined letter move the focus to the field.
    userLabel->setBuddy(m_userName);
    auto* passwordLabel = new QLabel(tr("&Password:"), this);
    passwordLabel->setBuddy(m_password);
    fields->addRow(userLabel, m_userName);
    fields->addRow(passwordLabel, m_password);
    right->addLayout(fields);
    m_singleSignOn = new QCheckBox(tr("Use &single sign on"), this);
    m_singleSignOn->setObjectName(QStringLiteral("cbSSO"));
    right->addWidget(m_singleSignOn);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    right->addStretch();
    right->addWidget(buttons.box);
    layout->addLayout(right);

    connect(m_singleSignOn, &QCheckBox::clicked, this, &TZVLogin::SingleSignOnClicked);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVLogin::ConfirmLogin);
}

QString TZVLogin::UserName() const
{
    return m_userName->text();
}

QString TZVLogin::Password() const
{
    return m_password->text();
}

bool TZVLogin::SingleSignOn() const
{
    return m_singleSignOn->isChecked();
}

void TZVLogin::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // The name and password fields are disabled with single sign-on, so the focus goes to OK and
    // Enter is enough to log in.
    if (SingleSignOn())
        findChild<QPushButton*>(QStringLiteral("OKBtn"))->setFocus();
}

// Ticking replaces the name with the account's own and drops the password. Unticking only opens
// the fields again, so the account name stays as a start for editing.
void TZVLogin::SingleSignOnClicked()
{
    const bool singleSignOn = SingleSignOn();
    if (singleSignOn) {
        m_userName->setText(GetDomainUserName());
        m_password->clear();
    }
    m_userName->setEnabled(!singleSignOn);
    m_password->setEnabled(!singleSignOn);
}

// Returns without closing while something is lacking: a name is needed in both modes, a password
// only without single sign-on.
void TZVLogin::ConfirmLogin()
{
    if (m_userName->text().isEmpty())
        return;
    if (m_password->text().isEmpty() && !SingleSignOn()) {
        m_password->setFocus();
        return;
    }
    // The choice is stored only for input that passed the checks, but before a server has judged
    // the login, so a refused login is remembered as well.
    StoreWinLogin(SingleSignOn());
    accept();
}

} // namespace qor
