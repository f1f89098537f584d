#include "LoginForm.h"

#include "Error.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace qor {

TfrmLogin::TfrmLogin(UnitSource units, LoginHandler login, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmLogin")), m_units(std::move(units)), m_login(std::move(login))
{
    setWindowTitle(QStringLiteral("Login"));
    BuildControls();
    AfterConstruction();
}

void TfrmLogin::BuildControls()
{
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: red"));
    m_message->hide();

    m_server = new QComboBox(this);
    m_server->setObjectName(QStringLiteral("cbServer"));
    m_server->setEditable(true);
    m_userName = new QLineEdit(this);
    m_userName->setObjectName(QStringLiteral("edtUserName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("cbUnit"));
    // The units arrive after the dialog shows; the box, and the dialog with it, grows to the
    // longest name.
    m_unit->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Server:"), m_server);
    fields->addRow(QStringLiteral("&User name:"), m_userName);
    fields->addRow(QStringLiteral("&Password:"), m_password);
    fields->addRow(QStringLiteral("U&nit:"), m_unit);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_password, &QLineEdit::editingFinished, this, &TfrmLogin::LoadUnits);
    connect(m_userName, &QLineEdit::textEdited, this, [this] { m_unit->clear(); });
    connect(m_server, &QComboBox::currentTextChanged, this, [this] {
        if (m_lockedUnitId == 0)
            m_unit->clear();
    });
    connect(m_ok, &QPushButton::clicked, this, &TfrmLogin::ConfirmLogin);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLogin::SetServers(const QStringList& servers, const QString& selected)
{
    m_server->clear();
    m_server->addItems(servers);
    if (m_server->findText(selected, Qt::MatchFixedString) < 0)
        m_server->addItem(selected);
    m_server->setCurrentIndex(m_server->findText(selected, Qt::MatchFixedString));
}

void TfrmLogin::SetUserName(const QString& userName)
{
    m_userName->setText(userName);
    m_unit->clear();
    (userName.isEmpty() ? m_userName : m_password)->setFocus();
}

void TfrmLogin::SetMessage(const QString& message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
    m_cancel->setText(message.isEmpty() ? QStringLiteral("Cancel") : QStringLiteral("Exit Qor"));
}

void TfrmLogin::LockUserAndUnit(int unitId)
{
    m_lockedUnitId = unitId;
    m_unit->clear();
    m_unit->addItem(QString(), unitId);
    for (QWidget* field : {static_cast<QWidget*>(m_server), static_cast<QWidget*>(m_userName), static_cast<QWidget*>(m_unit)})
        field->setEnabled(false);
    m_password->setFocus();
}

LoginCredentials TfrmLogin::Credentials() const
{
    return {m_server->currentText().trimmed(), m_userName->text().trimmed(), m_password->text(),
            m_unit->currentIndex() < 0 ? 0 : m_unit->currentData().toInt()};
}

// The user's units once name and password are typed, the default one selected; the list stays
// empty when the server refuses them, which the login itself then reports.
void TfrmLogin::LoadUnits()
{
    const LoginCredentials credentials = Credentials();
    if (credentials.server.isEmpty() || credentials.userName.isEmpty() || credentials.password.isEmpty())
        return;
    QList<LoginUnit> units;
    try {
        units = m_units(credentials);
    } catch (const Exception&) {
        // Left to the login to report.
    }
    m_unit->clear();
    for (const LoginUnit& unit : units)
        m_unit->addItem(unit.Name, unit.UnitID);
    if (m_lockedUnitId != 0)
        SelectUnit(m_lockedUnitId);
}

// The locked unit, also when the server no longer lists it (the login then refuses it).
void TfrmLogin::SelectUnit(int unitId)
{
    int index = m_unit->findData(unitId);
    if (index < 0) {
        m_unit->addItem(QString(), unitId);
        index = m_unit->count() - 1;
    }
    m_unit->setCurrentIndex(index);
}

void TfrmLogin::ConfirmLogin()
{
    const LoginCredentials credentials = Credentials();
    if (credentials.server.isEmpty()) {
        m_server->setFocus();
        return;
    }
    if (credentials.userName.isEmpty()) {
        m_userName->setFocus();
        return;
    }
    if (credentials.password.isEmpty()) {
        m_password->setFocus();
        return;
    }
    if (m_login(credentials)) {
        m_password->clear();
        accept();
        return;
    }
    m_password->clear();
    m_password->setFocus();
}

} // namespace qor
