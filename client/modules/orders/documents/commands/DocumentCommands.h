#pragma once

#include "FacadeSession.h"
#include "ModuleIds.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace qor {

class DataSet;
class TZVdaModule;

// The template of a new document linked to another: "Select document template" with its link
// box ticked and fixed and the label text; 0 when none was chosen (also when cancelled).
int ChooseLinkedDocumentTemplate(QWidget* owner, const FacadeSession& session, int journalTypeId, const QString& label);
// The command of a new document linked to parentDataRowId: mcNew, vsNew, "PId" empty, "DId",
// "TemplateId" (only above 0) and "DisChooseBox" "True".
QString LinkedDocumentCommand(int parentDataRowId, int templateId);
// Runs the New command of module moduleId for a document answering parentDataRowId, with the
// parameters "PId" (empty), "DId", "TemplateId" and "XMLData", through sender.
void OpenNewLinkedDocument(TZVdaModule& sender, int parentDataRowId, TModuleID moduleId, int templateId, const QString& xmlData);
// Fills the "New" popup whose first three items are the "Confirmation", "Prel. answer" and
// "Final answer" submenus: every template (Name, Type, DocTypeId) of a typed kind goes into
// its submenu with typed(DocTypeId); a submenu left without items is disabled and tagged 1.
// With plain, an item "Document" and a separator come first.
void FillNewDocumentMenu(DataSet& documentTypes, QMenu& popup, const std::function<void()>& plain,
                         const std::function<void(int docTypeId)>& typed);

} // namespace qor
