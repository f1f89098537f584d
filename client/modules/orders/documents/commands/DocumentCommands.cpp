/*
 * Builds the commands that open a new document under an existing one, and fills the menu from
 * which such a document is started. Both command functions share SetNewChildDocument for the
 * common part and then add their own parameters. One returns the command as text for the caller to
 * run, the other runs it at once through the sending module. The menu code knows nothing of these
 * commands: it only calls the functions it was given.
 */
#include "DocumentCommands.h"

#include "DataSet.h"
#include "DocumentCodes.h"
#include "DocumentFacade.h"
#include "Error.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVdaModule.h"
#include "frmDocChoose.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// The answer kinds of document types, in the order of the "New" menu's submenus.
constexpr int kTypedKinds[] = {2, 3, 4};

// Makes command mcNew in vsNew of a document under parentDataRowId: "PId" empty and "DId".
void SetNewChildDocument(TZVOpenModuleCommand& command, int moduleId, int parentDataRowId)
{
    command.SetModuleID(moduleId);
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("PId"), QString());
    params.AddParam(QStringLiteral("DId"), QString::number(parentDataRowId));
}

} // namespace

int ChooseLinkedDocumentTemplate(QWidget* owner, const FacadeSession& session, int journalTypeId, const QString& label)
{
    TDocChoose chooser(owner);
    chooser.SetSession(session);
    chooser.SetJournalTypeID(journalTypeId);
    // The link is ticked and then locked, so the user can pick a template but cannot undo the
    // link.
    chooser.LinkBox().setChecked(true);
    chooser.LinkBox().setEnabled(false);
    chooser.DocNameLabel().setText(label);
    return chooser.exec() == QDialog::Accepted ? chooser.ChosenTemplateID() : 0;
}

QString LinkedDocumentCommand(int parentDataRowId, int templateId)
{
    TZVOpenModuleCommand command;
    SetNewChildDocument(command, DocumentFacade::kDocumentModuleID, parentDataRowId);
    TZVParamList& params = command.ParamCommand().ParamList();
    // Without a template the parameter is left out altogether, not sent as 0.
    if (templateId > 0)
        params.AddParam(QStringLiteral("TemplateId"), QString::number(templateId));
    params.AddParam(QStringLiteral("DisChooseBox"), QStringLiteral("True"));
    return command.ToString();
}

void OpenNewLinkedDocument(TZVdaModule& sender, int parentDataRowId, TModuleID moduleId, int templateId, const QString& xmlData)
{
    TZVOpenModuleCommand command;
    SetNewChildDocument(command, ModuleIDToInt(moduleId), parentDataRowId);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("TemplateId"), QString::number(templateId));
    params.AddParam(QStringLiteral("XMLData"), xmlData);
    sender.ExecuteCommand(&sender, command.ToString());
}

void FillNewDocumentMenu(DataSet& documentTypes, QMenu& popup, const std::function<void()>& plain,
                         const std::function<void(int docTypeId)>& typed)
{
    // The items are taken by position before anything is added: index 0, 1 and 2 must be the
    // submenus. After a call with plain, "Document" stands at index 0 without a submenu, so a
    // second call on the same popup throws.
    const QList<QAction*> items = popup.actions();
    QList<QMenu*> submenus;
    for (int i = 0; i < int(std::size(kTypedKinds)); ++i) {
        QMenu* submenu = i < items.size() ? items[i]->menu() : nullptr;
        // All three submenus are checked before the first template is added, so a wrong popup is
        // left unchanged.
        if (!submenu)
            throw Exception(QStringLiteral("The New menu lacks its answer submenus"));
        submenus << submenu;
    }
    for (documentTypes.First(); !documentTypes.Eof(); documentTypes.Next()) {
        const int kind = DocTypeCodeToKind(documentTypes.FieldByName(kType).AsString());
        // Kind 0 marks a template that belongs in none of the submenus.
        if (kind == 0)
            continue;
        const int docTypeId = documentTypes.FieldByName(kDocTypeId).AsInteger();
        // The kinds start at 2 and run without a gap, so kind - 2 is the submenu's index: kind 3
        // goes to submenus[1], the second one.
        QAction* item = submenus[kind - 2]->addAction(documentTypes.FieldByName(kName).AsString());
        item->setData(docTypeId);
        // The lambda holds its own copies of typed and docTypeId, because the click comes after
        // this function has returned.
        QObject::connect(item, &QAction::triggered, item, [typed, docTypeId] { typed(docTypeId); });
    }
    for (QMenu* submenu : submenus) {
        if (submenu->actions().isEmpty()) {
            submenu->menuAction()->setData(1);
            submenu->menuAction()->setEnabled(false);
        }
    }
    if (!plain)
        return;
    // The old first item is fetched before the insertions. Both go directly in front of it,
    // "Document" first and then the separator, which gives the order "Document", separator, old
    // first item.
    QAction* first = popup.actions().constFirst();
    auto* item = new QAction(QCoreApplication::translate("TZVDocumentData", "Document"), &popup);
    QObject::connect(item, &QAction::triggered, item, [plain] { plain(); });
    popup.insertAction(first, item);
    popup.insertSeparator(first);
}

} // namespace qor
