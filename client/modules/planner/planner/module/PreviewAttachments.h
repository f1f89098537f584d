#pragma once

#include "ModuleIds.h"

#include <QList>

class QImage;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVdaModule;

// A journal row an appointment or waiting-list entry is linked to.
struct TPreviewAttachment {
    TModuleID moduleId = TModuleID::miNone;
    int journalTypeId = 0;
    int dataRowId = 0;
    int patientId = -1;
};

// The link rows (ModuleID, JournalTypeID, DataRowID) of a planner item; each row's patient is the
// item's one patient, -1 with none or several.
QList<TPreviewAttachment> PreviewAttachmentsOf(DataSet& links, DataSet& patients);

// An "Attachment:" row with the picture, then every linked row as the module of modules that owns
// it renders the row; rows of modules not among them are left out, and nothing is written without
// links. As links, each rendered row opens the journal row's view.
void AddAttachmentsToPreview(TfrmPreViewRich& preview, const QImage& picture, const QList<TPreviewAttachment>& links,
                             const QList<TZVdaModule*>& modules, bool asLinks);

} // namespace qor
