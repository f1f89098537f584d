/*
 * Shows the sessions open on the server as rows of a tree and ends the selected ones. Opening the
 * form on a server, a general refresh and the list's own Refresh action lead to LoadSessions,
 * which replaces all the rows with a new answer. The Logout action and the Delete key both lead to
 * LogoutExecute. A row is the only record of its session here: the logout call takes the user's id
 * and the program back out of the row's texts, so the column order binds both methods.
 */
#include "UserLoggedInX.h"

#include "AdminUserFacade.h"
#include "AdminUserClasses.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The columns of a session row; the user's id is kept in the last, hidden one.
enum TSessionColumn { colName, colInit, colUserName, colTitle, colTime, colProgram, colUserID };

} // namespace

// Builds the list and its two actions. The handlers run through RunCommand, as the Delete key does
// in eventFilter.
TZVUserLoggedInX::TZVUserLoggedInX(QWidget* parent) : TZVAdminFormX(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ZVUserLoggedInX"));
    m_list->setObjectName(QStringLiteral("lstSessions"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setTextElideMode(Qt::ElideRight);
    // The last caption is empty because its column, hidden next, holds only the user's id.
    m_list->setHeaderLabels({tr("Name"), tr("Init"), tr("Username"), tr("Title"), tr("Time"), tr("Program"), {}});
    m_list->hideColumn(colUserID);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The key presses go to the list and not to this form, so eventFilter sees them only through
    // this registration.
    m_list->installEventFilter(this);

    auto* logout = new QAction(tr("Logout"), m_list);
    logout->setObjectName(QStringLiteral("actLogout"));
    auto* refresh = new QAction(tr("Refresh"), m_list);
    refresh->setObjectName(QStringLiteral("actRefresh"));
    m_list->addActions({logout, refresh});
    // With this policy Qt builds the popup menu from the actions added to the list, in the order
    // they were added.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(logout, &QAction::triggered, this, [this] { RunCommand([this] { LogoutExecute(); }); });
    connect(refresh, &QAction::triggered, this, [this] { RunCommand([this] { LoadSessions(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

bool TZVUserLoggedInX::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come before the cast, as only a key event may be read as QKeyEvent.
    // Returning true ends the handling of Delete; other events go on to the base class.
    if (watched == m_list && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RunCommand([this] { LogoutExecute(); });
        return true;
    }
    return TZVAdminFormX::eventFilter(watched, event);
}

void TZVUserLoggedInX::LoadSessions()
{
    // The call stands before the clearing, so when it throws the old rows stay in the list.
    const FacadeDataSet sessions = CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::GetLoggedInUsers);
    m_list->clear();
    m_list->setUpdatesEnabled(false);
    const QIcon image = style()->standardIcon(QStyle::SP_ComputerIcon);
    try {
        for (sessions->First(); !sessions->Eof(); sessions->Next()) {
            const auto text = [&](const char* field) { return sessions->FieldByName(QLatin1String(field)).AsString(); };
            auto* row = new QTreeWidgetItem(m_list,
                                            {text("Name"), text("Initial"), text("UserName"), text("Title"),
                                             DateTimeToStr(sessions->FieldByName(QStringLiteral("LoginDateTime")).AsDateTime()),
                                             text("Application"), text("UserID")});
            row->setIcon(colName, image);
            // Long texts are elided in the stretched columns, so each visible cell repeats its
            // text as a tooltip. The loop stops before the hidden id.
            for (int column = colName; column < colUserID; ++column)
                row->setToolTip(column, row->text(column));
        }
    } catch (...) {
        // Painting must be switched on again before the failure travels on, or the list would stay
        // frozen.
        m_list->setUpdatesEnabled(true);
        throw;
    }
    m_list->setUpdatesEnabled(true);
}

void TZVUserLoggedInX::LogoutExecute()
{
    // This is a copy of the selection, so the loops below don't depend on what the tree does to
    // its own selection.
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // One row is named in the question; for several only their number is given, so three rows ask
    // about "(3)".
    const QString question = selected.size() == 1
                                 ? tr("Do you want to logout the user: %1 ?").arg(selected.first()->text(colName))
                                 : tr("Do you want to logout the selected (%1) user ?").arg(selected.size());
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    const TRemoteFacade users = CoAdminUser::CreateRemote(FacadeServer());
    m_list->setUpdatesEnabled(false);
    for (QTreeWidgetItem* row : selected) {
        // The try stands inside the loop: a failed logout is shown and the next row still gets its
        // call.
        try {
            users.Call(Ticket(), AdminUserFacade::LogoutUserSession, row->text(colUserID).toInt(), row->text(colProgram));
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
    }
    // Deleting an item also takes it out of its tree. This waits until the calls are done, because
    // they read the rows' texts.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        delete *row;
    m_list->setUpdatesEnabled(true);
}

} // namespace qor
