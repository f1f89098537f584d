#pragma once

#include "FacadeSession.h"

#include <QString>

class QWidget;

namespace qor {

// The template of a new document linked to another: "Select document template" with its link
// box ticked and fixed and the label text; 0 when none was chosen (also when cancelled).
int ChooseLinkedDocumentTemplate(QWidget* owner, const FacadeSession& session, int journalTypeId, const QString& label);
// The command of a new document linked to parentDataRowId: mcNew, vsNew, "PId" empty, "DId",
// "TemplateId" (only above 0) and "DisChooseBox" "True".
QString LinkedDocumentCommand(int parentDataRowId, int templateId);

} // namespace qor
