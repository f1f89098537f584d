/*
 * Edits an article list: its name, its active flag and two ordered sets of members, articles and
 * combined articles. EditEcCategory loads the row and the choices from the remote facade, fills
 * the dialog, and after OK saves the row first and the members second. The dialog itself makes no
 * server calls; it works on the id lists it is given and on its two member lists.
 */
#include "EditEcCategory.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcMemberList.h"
#include "EcRecordCommands.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// Takes over the rows in the order the server gives them and does not look at the active flag, so
// an article that has become inactive is still passed to the list it belongs to.
void AppendRows(TEcMemberList& list, DataSet& rows, const QString& keyField)
{
    for (rows.First(); !rows.Eof(); rows.Next())
        list.Append(rows.FieldByName(keyField).AsInteger(), rows.FieldByName(kName).AsString());
}

// Limits what can be newly added to active articles; members already stored come in through
// AppendRows instead.
TNamedIds ActiveNamedIds(DataSet& rows, const QString& keyField)
{
    TNamedIds ids;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName(kActive).AsBoolean())
            ids.append({rows.FieldByName(kName).AsString(), rows.FieldByName(keyField).AsInteger()});
    }
    return ids;
}

} // namespace

TZVEditCategory::TZVEditCategory(const TNamedIds& articles, const TNamedIds& combined, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditCategory"))
{
    setWindowTitle(tr("Article list"));
    DBEditName = new QLineEdit(this);
    DBEditName->setObjectName(QStringLiteral("DBEditName"));
    DBEditName->setMaxLength(100);
    cxDBCheckBoxActive = new QCheckBox(tr("Active"), this);
    cxDBCheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Articles = new TEcMemberList({QStringLiteral("Art"), tr("&Remove"), true, {}}, PageControl);
    StructureArticles = new TEcMemberList({QStringLiteral("StrArt"), tr("&Remove"), true, {}}, PageControl);
    PageControl->addTab(Articles, tr("Articles"));
    PageControl->addTab(StructureArticles, tr("Combined articles"));
    // The lambda holds its own copy of the articles. EditEcCategory passes temporaries to the
    // constructor, so a captured reference would be invalid by the time the user clicks Add; the
    // same goes for the combined articles below.
    connect(Articles, &TEcMemberList::AddRequested, this,
            [this, articles] { Articles->Pick(articles, tr("Add article"), tr("Articles")); });
    connect(StructureArticles, &TEcMemberList::AddRequested, this,
            [this, combined] { StructureArticles->Pick(combined, tr("Add combined article"), tr("Combined articles")); });
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), DBEditName);
    fields->addRow(QString(), cxDBCheckBoxActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(PageControl);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditCategory::accept);
}

void TZVEditCategory::LoadRow(DataSet& row)
{
    DBEditName->setText(row.FieldByName(kName).AsString());
    cxDBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
}

// Writes into a row the caller has put into edit mode and posts afterwards. The members are not
// part of the row; EditEcCategory saves them with a separate call.
void TZVEditCategory::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(DBEditName->text());
    row.FieldByName(kActive).SetAsBoolean(cxDBCheckBoxActive->isChecked());
}

// A name of blanks only counts as missing, and the dialog then stays open. The member lists are
// not checked, so a list without articles can be saved.
void TZVEditCategory::accept()
{
    if (DBEditName->text().trimmed().isEmpty()) {
        MessageDlgWithCaption(tr("Save article list"), tr("Article list must have a name"), MsgDlgType::mtInformation, mbOK, mbOK,
                              0);
        return;
    }
    TZVStoredPosForm::accept();
}

bool EditEcCategory(int& ecCategoryId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    try {
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
        const FacadeDataSet row = RecordToEdit(
            facade, ticket, {EcAdminFacade::GetNewEcCategory, EcAdminFacade::GetEcCategory, EcAdminFacade::SaveEcCategory},
            ecCategoryId, isNew, ecModuleId, QObject::tr("Article list not found!"));
        const FacadeDataSet articles = facade.Call(ticket, EcAdminFacade::GetEcArticles, ecModuleId);
        const FacadeDataSet combined = facade.Call(ticket, EcAdminFacade::GetEcStructureArticles, ecModuleId);
        TZVEditCategory dialog(ActiveNamedIds(*articles, kEcArticleID), NamedIdsOf(*combined, kName, kEcStructureArticleID),
                               QApplication::activeWindow());
        dialog.LoadRow(*row);
        if (!isNew) {
            // The data set returned by the call is a temporary that lives until the end of this
            // statement, long enough for AppendRows to copy ids and names out of it.
            AppendRows(*dialog.Articles, *facade.Call(ticket, EcAdminFacade::GetEcCategoryArticles, ecCategoryId), kEcArticleID);
            AppendRows(*dialog.StructureArticles,
                       *facade.Call(ticket, EcAdminFacade::GetEcCategoryStructureArticles, ecCategoryId), kEcStructureArticleID);
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        row->Edit();
        dialog.StoreRow(*row);
        row->Post();
        // The returned id is needed only for a new list, which has none before this call; a stored
        // one keeps its own.
        const int saved = facade.Call(ticket, EcAdminFacade::SaveEcCategory, FacadeDelta(*row));
        if (isNew)
            ecCategoryId = saved;
        // Has to follow the saving of the row, since a new list's members need its id. Both lists
        // are sent whole, as they stand in the dialog, not as differences.
        facade.Call(ticket, EcAdminFacade::SaveEcCategoryMembers, ecCategoryId, dialog.Articles->Ids(),
                    dialog.StructureArticles->Ids());
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
