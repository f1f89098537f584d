/*
 * Prepares a new document linked to an existing one in two separate steps: a dialog picks the
 * template, and a command text describes the document to open. The template ID from the first fits
 * the second, where 0 means that no template is named.
 */
#include "LinkedDocumentCommand.h"

#include "DocumentFacade.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "frmDocChoose.h"

#include <QCheckBox>
#include <QLabel>

namespace qor {

int ChooseLinkedDocumentTemplate(QWidget* owner, const FacadeSession& session, int journalTypeId, const QString& label)
{
    TDocChoose chooser(owner);
    chooser.SetSession(session);
    chooser.SetJournalTypeID(journalTypeId);
    chooser.LinkBox().setChecked(true);
    chooser.LinkBox().setEnabled(false);
    chooser.DocNameLabel().setText(label);
    // The chosen ID is read only after acceptance, so a template that was selected before
    // cancelling is not returned.
    return chooser.exec() == QDialog::Accepted ? chooser.ChosenTemplateID() : 0;
}

QString LinkedDocumentCommand(int parentDataRowId, int templateId)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(DocumentFacade::kDocumentModuleID);
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("PId"), QString());
    params.AddParam(QStringLiteral("DId"), QString::number(parentDataRowId));
    if (templateId > 0)
        params.AddParam(QStringLiteral("TemplateId"), QString::number(templateId));
    params.AddParam(QStringLiteral("DisChooseBox"), QStringLiteral("True"));
    return command.ToString();
}

} // namespace qor
