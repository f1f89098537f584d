/*
 * Builds the tree nodes for attestation settings: the root lists the users that have settings, and
 * each user node lists its settings as result rows. New and Properties both go through
 * EditAndRefresh, which differs only in the pair of ids it gets, with 0 for a user still to be
 * chosen. Deleting bypasses the dialog: the setting is fetched again, removed from the dataset and
 * the delta is saved. The node the command was started from is then refreshed.
 */
#include "SignNodes.h"

#include "ActionImage.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminSignFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EditDeleSign.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

namespace qor {

namespace {

constexpr int kImageSignUser = 4;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVSignRootItem", text);
}

// A null date, an interval open at that end, gives an empty cell.
QString DateText(const Field& date)
{
    return date.IsNull() ? QString() : DateToShortStr(false, date.AsDateTime());
}

QString TypeText(const QString& type)
{
    if (type == kCounterSignType)
        return Translated("Contrasign");
    if (type == kDelegatedType)
        return Translated("Delegated");
    // Any other type value leaves the cell empty.
    return {};
}

// Runs the dialog and refreshes the node after OK; failures are shown.
void EditAndRefresh(TZVScopeItem& node, int userId, int signForId)
{
    try {
        // Cancelling gives false and skips the refresh, so the node reloads only when something
        // was saved.
        if (EditDeleSign(node.GetServerName(), node.GetSessionTicket(), userId, signForId))
            node.Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace

TZVSignModule::TZVSignModule(std::function<void()> actionNewExecute) : PopupMenuNew(std::make_unique<QMenu>())
{
    ActionNew = new QAction(tr("New"), this);
    ActionNew->setObjectName(QStringLiteral("ActionNew"));
    SetActionImageIndex(*ActionNew, kImageNew);
    PopupMenuNew->setObjectName(QStringLiteral("PopupMenuNew"));
    PopupMenuNew->addAction(ActionNew);
    // The module is the context object of the connection, so the callback is dropped when the
    // module is destroyed. That matters because the callbacks passed in below capture the node
    // that owns the module.
    connect(ActionNew, &QAction::triggered, this, std::move(actionNewExecute));
}

TZVSignModule::~TZVSignModule() = default;

// The lambda captures the node before it is fully built, but runs only when the command is
// triggered. Both ids are 0, so the dialog starts with neither user chosen.
TZVSignRootItem::TZVSignRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVSignModule>([this] { EditAndRefresh(*this, 0, 0); }))
{
    SetText(Translated("Attestation settings"));
    SetHasChildren(true);
    Columns = {{Translated("Name"), 150}, {Translated("Title"), 150}};
    ContextMenu = m_module->PopupMenuNew.get();
}

TZVSignRootItem::~TZVSignRootItem() = default;

void TZVSignRootItem::Populate()
{
    const FacadeDataSet users =
        CoAdminSign::CreateRemote(GetServerName()).Call(GetSessionTicket(), AdminSignFacade::GetSignUsers);
    for (users->First(); !users->Eof(); users->Next()) {
        auto& node = ScopeItems().Add<TZVSignUserItem>(users->FieldByName(QString(kSignUserIdField)).AsInteger());
        node.SetText(users->FieldByName(QString(kSignNameField)).AsString());
        node.SetSubItems({users->FieldByName(QString(kSignTitleField)).AsString()});
    }
}

// New on a user node starts with that user filled in and only the user signed for left open (0).
// The id is read from m_userId when the command is triggered.
TZVSignUserItem::TZVSignUserItem(TScopeItems& collection, int userId)
    : TZVScopeItem(collection), m_userId(userId),
      m_module(std::make_unique<TZVSignModule>([this] { EditAndRefresh(*this, m_userId, 0); }))
{
    SetHasChildren(true);
    SetImageIndex(kImageSignUser);
    SetOpenImageIndex(kImageSignUser);
    // Populate fills these columns by position: the row's text goes under Name and its sub items
    // under the rest.
    Columns = {{Translated("Name"), 150},
               {Translated("Title"), 150},
               {Translated("From"), 70},
               {Translated("To"), 70},
               {Translated("Type"), 80}};
    ContextMenu = m_module->PopupMenuNew.get();
    OnResultProperties = [this](TResultItem& row) { Properties(row); };
    OnResultDelete = [this](TResultItem& row) { DeleteSetting(row); };
}

TZVSignUserItem::~TZVSignUserItem() = default;

// The settings become result rows rather than child nodes, so this node gets no children in the
// tree from here.
void TZVSignUserItem::Populate()
{
    const FacadeDataSet rows =
        CoAdminSign::CreateRemote(GetServerName()).Call(GetSessionTicket(), AdminSignFacade::GetSignForUsers, m_userId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto& row = ResultItems().Add<TZVSignForUserResultItem>(rows->FieldByName(QString(kSignForIdField)).AsInteger());
        row.SetText(rows->FieldByName(QString(kSignNameField)).AsString());
        // The order must match Columns after Name: Title, From, To, Type. A column added or moved
        // there has to be added or moved here too.
        row.SetSubItems({rows->FieldByName(QString(kSignTitleField)).AsString(),
                         DateText(rows->FieldByName(QString(kSignFromDateField))),
                         DateText(rows->FieldByName(QString(kSignToDateField))),
                         TypeText(rows->FieldByName(QString(kSignDelegateTypeField)).AsString())});
    }
}

void TZVSignUserItem::Properties(TResultItem& row)
{
    // The cast to a reference throws std::bad_cast for a row of another class; Populate adds only
    // TZVSignForUserResultItem rows. The cast is evaluated before EditAndRefresh is entered, so
    // its try block does not cover it.
    EditAndRefresh(*this, m_userId, dynamic_cast<TZVSignForUserResultItem&>(row).SignForID());
}

// A setting the server no longer has is left alone; the node is refreshed either way.
void TZVSignUserItem::DeleteSetting(TResultItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to delete selected setting ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    try {
        const TRemoteFacade facade = CoAdminSign::CreateRemote(GetServerName());
        const int signForId = dynamic_cast<TZVSignForUserResultItem&>(row).SignForID();
        // The row holds only the id and display texts, so the record itself is fetched again for
        // the pair of users.
        const FacadeDataSet setting = facade.Call(GetSessionTicket(), AdminSignFacade::GetSignSetting, m_userId, signForId);
        // With no record found there is nothing to delete or save, and the refresh below removes
        // the stale row.
        if (setting->RecordCount() == 1) {
            // This removes the record from the local dataset only; the server learns of it through
            // the delta sent next.
            setting->Delete();
            facade.Call(GetSessionTicket(), AdminSignFacade::SaveSignSettings, FacadeDelta(*setting));
        }
        // Inside the try block, so a failure while reloading is shown like a failure to delete.
        // The row is not used after this point.
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace qor
