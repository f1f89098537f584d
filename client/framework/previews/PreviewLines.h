#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVdaModule;

// Lines many modules' previews share: the patient of a row, a list of patients, the panel shown
// in place of a row the user may not read, and the previews of the rows linked to a row. Patient
// data and access come from the session's frame data.

// The row "Patient:" with text as value; with asLink (and a patient id above 0) the caption opens
// the patient's casebook without its default macro.
void AddPatientLineToPreview(TfrmPreViewRich& preview, int patientID, bool asLink, const QString& text);
// The patient's code number and name, marked "[Deceased]" for a deceased patient.
void AddPatientToPreview(TfrmPreViewRich& preview, int patientID, bool asLink);
// One "Patient:" row for each record of patients (field PatientID), with the first of
// "[Deceased]", the phone number or the mobile number that applies.
void AddPatientListToPreview(TfrmPreViewRich& preview, DataSet& patients, bool asLink);

// The caption colour of a no-access panel on a header of that colour: the schema's marking colour
// unless it lies too close to the header, then blue.
QColor NoAccessCaptionColor(const QColor& headerColor);
// A filled panel, owned by owner, telling that the row captioned so may not be read; the caller
// places it.
TfrmPreViewRich* AddNoAccessPreview(QWidget* owner, const QString& caption);

// Whether some link record (field ModuleID) names a module; the cursor stays where the walk
// stopped.
bool HasLinkedRows(DataSet& links);
// "Attachment:" with the picture, then for each link record (ModuleID, JournalTypeID, DataRowID)
// the preview of its row by each of modules with that id, under the module's caption, linked to
// the row's view with asLinks. A row the unit may not read (no access to its journal type, or the
// server's read refusal) gets a no-access panel without link. Nothing without linked rows or
// when preview is no rich preview. Other errors pass out; rows added before stay.
void AddAttachmentsToPreview(QWidget* preview, const QImage& picture, DataSet& links, DataSet& row, bool asLinks,
                             const QList<TZVdaModule*>& modules);

} // namespace qor
