/*
 * Edits a combined article: its name and the articles it includes. EditEcStructureArticle runs the
 * whole course itself, since two things are saved: first the record with the name, then the list
 * of included articles under the record's id. The dialog holds the input and checks the name,
 * while fetching and saving stay outside it. A std::exception that reaches the function is shown
 * and gives false.
 */
#include "EditEcStructureArticle.h"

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
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

using namespace EcAdminFacade::Fields;

TZVEditStructureArticle::TZVEditStructureArticle(const TNamedIds& articles, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditStructureArticle"))
{
    setWindowTitle(tr("Edit combined article"));
    DBEditEcStructArtName = new QLineEdit(this);
    DBEditEcStructArtName->setObjectName(QStringLiteral("DBEditEcStructArtName"));
    DBEditEcStructArtName->setMaxLength(100);
    IncludedArticles = new TEcMemberList({QStringLiteral("Art"), tr("&Delete"), false, tr("Other paying part")}, this);
    // The list of articles is copied into the lambda, because the constructor's parameter is a
    // reference and the picking happens at a later click.
    connect(IncludedArticles, &TEcMemberList::AddRequested, this,
            [this, articles] { IncludedArticles->Pick(articles, tr("Add article"), tr("Articles")); });
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), DBEditEcStructArtName);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(tr("Included articles:"), this));
    layout->addWidget(IncludedArticles);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditStructureArticle::accept);
}

// A blank name keeps the dialog open with a message. The included articles aren't checked, so an
// empty list is accepted.
void TZVEditStructureArticle::accept()
{
    if (DBEditEcStructArtName->text().trimmed().isEmpty()) {
        MessageDlgWithCaption(tr("Save combined article"), tr("Combined article list must have a name"),
                              MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return;
    }
    TZVStoredPosForm::accept();
}

bool EditEcStructureArticle(int& ecStructureArticleId, const QString& ticket, const QString& serverName, bool isNew,
                            int ecModuleId)
{
    try {
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
        // Fetched before the dialog is built, so a record that can't be found ends in the catch
        // without a window being shown.
        const FacadeDataSet row = RecordToEdit(facade, ticket,
                                               {EcAdminFacade::GetNewEcStructureArticle, EcAdminFacade::GetEcStructureArticle,
                                                EcAdminFacade::SaveEcStructureArticle},
                                               ecStructureArticleId, isNew, ecModuleId,
                                               QObject::tr("Strukturartikel ej funnen!"));
        const FacadeDataSet articles = facade.Call(ticket, EcAdminFacade::GetEcArticles, ecModuleId);
        // Inactive articles can't be added, as the picker gets just this list. The stored members
        // below are appended without that test, so an article made inactive later stays in a
        // combined article that already has it.
        TNamedIds active;
        for (articles->First(); !articles->Eof(); articles->Next()) {
            if (articles->FieldByName(kActive).AsBoolean())
                active.append({articles->FieldByName(kName).AsString(), articles->FieldByName(kEcArticleID).AsInteger()});
        }
        TZVEditStructureArticle dialog(active, QApplication::activeWindow());
        dialog.DBEditEcStructArtName->setText(row->FieldByName(kName).AsString());
        // A new record has no members to fetch. For a stored one, the value 1 in kPayingPart
        // becomes a checked row, which CheckedIds reports again when saving.
        if (!isNew) {
            const FacadeDataSet stored = facade.Call(ticket, EcAdminFacade::GetStructureArticleArticles, ecStructureArticleId);
            for (stored->First(); !stored->Eof(); stored->Next())
                dialog.IncludedArticles->Append(stored->FieldByName(kEcArticleID).AsInteger(),
                                                stored->FieldByName(kName).AsString(),
                                                stored->FieldByName(kPayingPart).AsInteger() == 1);
        }
        // The row hasn't been touched up to this point, so a cancelled dialog sends nothing to the
        // server.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The name has to be set and posted before FacadeDelta takes the row's changes for the
        // save.
        row->Edit();
        row->FieldByName(kName).SetAsString(dialog.DBEditEcStructArtName->text());
        row->Post();
        const int saved = facade.Call(ticket, EcAdminFacade::SaveEcStructureArticle, FacadeDelta(*row));
        // A new record gets its id from the save: if that returns 57, the members are stored under
        // 57. A stored record keeps the id it was opened with. This is why the members are saved
        // last.
        const int id = isNew ? saved : ecStructureArticleId;
        facade.Call(ticket, EcAdminFacade::SaveStructureArticleArticles, id, dialog.IncludedArticles->Ids(),
                    dialog.IncludedArticles->CheckedIds());
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
