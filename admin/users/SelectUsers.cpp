#include "SelectUsers.h"

#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "QorAdminUtils.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AdminUserFacade::Fields;

} // namespace

TZVAddUsers::TZVAddUsers(const QString& ticket, const QString& serverName, const QList<int>& leftOut, int unitId,
                         bool multiSelect, QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("ZVAddUsers")), m_ticket(ticket), m_users(CoAdminUser::CreateRemote(serverName)),
      m_leftOut(leftOut), cbUnits(new QComboBox(this)), lbUsers(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Select user"));
    cbUnits->setObjectName(QStringLiteral("cbUnits"));
    lbUsers->setObjectName(QStringLiteral("lbUsers"));
    lbUsers->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    lbUsers->setSortingEnabled(true);
    auto* unitsLabel = new QLabel(QStringLiteral("U&nits:"), this);
    unitsLabel->setBuddy(cbUnits);
    auto* usersLabel = new QLabel(QStringLiteral("&Users:"), this);
    usersLabel->setBuddy(lbUsers);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(unitsLabel);
    layout->addWidget(cbUnits);
    layout->addWidget(usersLabel);
    layout->addWidget(lbUsers);
    layout->addWidget(buttons.box);

    cbUnits->addItem(QStringLiteral("All units"), 0);
    const FacadeDataSet units = m_users.Call(m_ticket, AdminUserFacade::GetUnits);
    for (units->First(); !units->Eof(); units->Next())
        cbUnits->addItem(units->FieldByName(kName).AsString(), units->FieldByName(kUnitID).AsInteger());
    cbUnits->setCurrentIndex(std::max(0, cbUnits->findData(unitId)));
    cbUnits->setEnabled(cbUnits->currentIndex() == 0);
    FillUsers();
    connect(cbUnits, &QComboBox::currentIndexChanged, this, [this] {
        try {
            FillUsers();
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
    });
}

QList<PickedUser> TZVAddUsers::Selected() const
{
    QList<PickedUser> selected;
    for (int row = 0; row < lbUsers->count(); ++row) {
        const QListWidgetItem* item = lbUsers->item(row);
        if (item->isSelected())
            selected << PickedUser{item->text(), item->data(Qt::UserRole).toInt()};
    }
    return selected;
}

void TZVAddUsers::FillUsers()
{
    const int unitId = cbUnits->currentData().toInt();
    const FacadeDataSet users = unitId == 0 ? m_users.Call(m_ticket, AdminUserFacade::GetUsers)
                                            : m_users.Call(m_ticket, AdminUserFacade::GetUnitUsers, unitId);
    lbUsers->clear();
    for (users->First(); !users->Eof(); users->Next()) {
        const int userId = users->FieldByName(kUserID).AsInteger();
        if (!users->FieldByName(kActive).AsBoolean() || m_leftOut.contains(userId))
            continue;
        auto* item = new QListWidgetItem(users->FieldByName(kName).AsString(), lbUsers);
        item->setData(Qt::UserRole, userId);
    }
}

bool SelectUsers(const QString& ticket, const QString& serverName, QList<PickedUser>& users, int unitId, bool multiSelect)
{
    try {
        QList<int> leftOut;
        for (const PickedUser& user : users)
            leftOut << user.userId;
        TZVAddUsers dialog(ticket, serverName, leftOut, unitId, multiSelect);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        users = dialog.Selected();
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
