/*
 * Implements the dialogs for a level's name and for the access type it has in a casebook type,
 * with the functions that run them and the picker for levels. Both dialogs load their data through
 * a remote facade while they are constructed, so a failing load throws before anything is shown.
 * They save at different moments: the name dialog inside Confirm, before it closes, and the access
 * type dialog through Save, which EditAccessType calls after OK has closed it.
 */
#include "EditAccessLevel.h"

#include "AdminAccessLevelFacade.h"
#include "AdminAccessTypeFacade.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "Error.h"
#include "OrganisationFacades.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AdminAccessLevelFacade;
using namespace AdminAccessLevelFacade::Fields;

// Without a row the name is empty, so the access type dialog still opens, with a blank label.
QString NameOfRow(const FacadeDataSet& rows)
{
    rows->First();
    return rows->IsEmpty() ? QString() : rows->FieldByName(kName).AsString();
}

} // namespace

TZVEditAccessLevel::TZVEditAccessLevel(const FacadeSession& session, int accessLevelId, bool isNew, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditAccessLevel")), m_session(session),
      m_levels(CoAdminAccessLevel::CreateRemote(session.serverName)), m_accessLevelId(accessLevelId), m_isNew(isNew),
      m_name(new QLineEdit(this))
{
    setWindowTitle(tr("Accesslevel"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name->setObjectName(QStringLiteral("edName"));
    m_name->setMaxLength(kNameSize);
    form->addRow(tr("&Name:"), m_name);
    layout->addLayout(form);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // Qt does not support exceptions that leave a slot, so Confirm runs inside ReportingFailures.
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ReportingFailures([this] { Confirm(); }); });

    if (m_isNew) {
        m_level = m_levels.Call(m_session.ticket, GetNewAccessLevel);
        // Inserting takes the row out of Browse, so Confirm does not mistake a new level for an
        // unchanged one.
        m_level->Insert();
    } else {
        m_level = m_levels.Call(m_session.ticket, GetAccessLevel, m_accessLevelId);
        if (m_level->IsEmpty())
            throw Exception(tr("Selected access level not found."));
    }
    // setText does not emit textEdited, so loading the name leaves an existing row in Browse,
    // which Confirm reads as unchanged.
    m_name->setText(m_level->FieldByName(kName).AsString());
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The first change by the user moves an existing row from Browse to Edit, and later ones
        // find it there. A new row is already being inserted and must not be switched to Edit.
        if (m_level->State() == DataSetState::Browse)
            m_level->Edit();
        m_level->FieldByName(kName).SetAsString(text);
    });
}

void TZVEditAccessLevel::Confirm()
{
    if (m_name->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (m_level->State() == DataSetState::Browse) {
        // Rejecting makes EditAccessLevel return false, so its caller does not take this for a
        // save. The row's state decides, not the text: typing a letter and deleting it again
        // counts as a change and is saved.
        reject();
        return;
    }
    m_level->Post();
    const int savedId = m_levels.Call(m_session.ticket, SaveAccessLevel, *m_level);
    // A new level gets its id from the save; EditAccessLevel then reads it through AccessLevelID.
    if (m_isNew)
        m_accessLevelId = savedId;
    accept();
}

TZVEditAccessType::TZVEditAccessType(const FacadeSession& session, int journalTypeId, int accessLevelId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditAccessType")), m_session(session),
      m_accessTypes(CoAdminAccessType::CreateRemote(session.serverName)), m_journalTypeId(journalTypeId),
      m_accessLevelId(accessLevelId), m_explanation(new QLabel(this))
{
    namespace access = AdminAccessTypeFacade;
    setWindowTitle(tr("Access type"));
    const QString levelName = NameOfRow(m_accessTypes.Call(m_session.ticket, access::GetAccessLevel, m_accessLevelId));
    const QString typeName = NameOfRow(m_accessTypes.Call(m_session.ticket, access::GetJournalType, m_journalTypeId));
    // The facade takes the level before the casebook type, the reverse of this constructor's
    // parameters.
    const FacadeDataSet stored = m_accessTypes.Call(m_session.ticket, access::GetAccessType, m_accessLevelId, m_journalTypeId);
    // 0 stands for "no link yet". It lies below Read, so no button gets checked further down.
    m_readType = stored->IsEmpty() ? 0 : stored->FieldByName(kAccessType).AsInteger();

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Casebook type:"), new QLabel(typeName, this));
    form->addRow(tr("Accesslevel:"), new QLabel(levelName, this));
    layout->addLayout(form);
    m_explanation->setObjectName(QStringLiteral("lblExplanation"));
    m_explanation->setWordWrap(true);
    m_explanation->setFixedWidth(250);
    m_explanation->setText(tr("Specify type of access for accesslevel %1 in casebook type %2.").arg(levelName, typeName));
    layout->addWidget(m_explanation);
    // The order must follow the values 1 to 3, because Button finds a button by its position in
    // this list.
    const QStringList captions = {tr("&Read"), tr("&Delegated write"), tr("&Write")};
    for (const QString& caption : captions)
        m_buttons.append(new QRadioButton(caption, this));
    // Counting down places Write at the top and Read at the bottom, while m_buttons keeps its
    // ascending order.
    for (int accessType = int(AccessType::Write); accessType >= int(AccessType::Read); --accessType)
        layout->addWidget(&Button(accessType));
    if (m_readType >= int(AccessType::Read) && m_readType <= int(AccessType::Write))
        Button(m_readType).setChecked(true);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TZVEditAccessType::Explanation() const
{
    return m_explanation->text();
}

// Access types start at 1 and list positions at 0, so Button(2) is the element at 1, delegated
// write. The argument must be 1 to 3, as at() requires a valid index.
QRadioButton& TZVEditAccessType::Button(int accessType) const
{
    return *m_buttons.at(accessType - 1);
}

// With no button checked this gives the type read at the start, which is 0 when there is no link;
// Save then sends that 0 to the server.
int TZVEditAccessType::ChosenAccessType() const
{
    for (int accessType = int(AccessType::Read); accessType <= int(AccessType::Write); ++accessType)
        if (Button(accessType).isChecked())
            return accessType;
    return m_readType;
}

void TZVEditAccessType::Save()
{
    m_accessTypes.Call(m_session.ticket, AdminAccessTypeFacade::SaveAccessType, m_accessLevelId, m_journalTypeId,
                       ChosenAccessType());
}

QString AccessTypeText(int accessType)
{
    switch (accessType) {
    case int(AccessType::Read):
        return QObject::tr("Read");
    case int(AccessType::DelegatedWrite):
        return QObject::tr("Delegated write");
    case int(AccessType::Write):
        return QObject::tr("Write");
    default:
        return {};
    }
}

// The dialog is constructed inside the try because its constructor loads the level and can throw.
// The id is written just for a new level that was saved; otherwise the caller's value stays.
bool EditAccessLevel(int& accessLevelId, const QString& ticket, const QString& serverName, bool isNew)
{
    try {
        // FacadeSession takes the server first and the ticket second, the reverse of the
        // parameters here. Both are QString, so swapped values would still compile.
        TZVEditAccessLevel dialog({serverName, ticket}, accessLevelId, isNew);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (isNew)
            accessLevelId = dialog.AccessLevelID();
        return true;
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
}

bool SelectAccessLevels(const QString& ticket, const QString& serverName, TNamedIds& list)
{
    const TPickerKind kind{QStringLiteral("ZVAddAccessLevel"), QObject::tr("Select access level"), QObject::tr("&Accesslevels:"),
                           [](const FacadeSession& session) {
                               // Leaves nothing out itself; the levels already in list reach
                               // SelectItems through its last argument.
                               const TRemoteFacade levels = CoAdminAccessLevel::CreateRemote(session.serverName);
                               return NamedIdsOf(*levels.Call(session.ticket, GetAccessLevels), kName, kAccessLevelID);
                           }};
    return SelectItems(kind, {serverName, ticket}, list);
}

bool EditAccessType(int journalTypeId, int accessLevelId, const QString& ticket, const QString& serverName)
{
    TZVEditAccessType dialog({serverName, ticket}, journalTypeId, accessLevelId);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Runs after the dialog's event loop has ended, so an exception from the server goes straight
    // to the caller.
    dialog.Save();
    return true;
}

} // namespace qor
