/*
 * Writes patient lines, no-access panels and the previews of linked rows into rich previews. The
 * patient functions differ in how they compose the value and meet in AddPatientLineToPreview,
 * which adds the row and its link. For attachments, each link record is matched to modules by id;
 * the module builds the preview frame, and the command used for that is then turned into the link
 * that opens the row. The data sets are walked with their own cursors, which these functions move
 * and do not put back.
 */
#include "PreviewLines.h"

#include "ColorMath.h"
#include "ComponentNames.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "MacroCommand.h"
#include "ModuleAccessCache.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreviewColors.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVdaModule.h"

#include <QCoreApplication>

#include <memory>

namespace qor {

namespace {

constexpr int kNoAccessColorDelta = 100;
// Pure blue, for a marking colour too close to the header.
const QColor kNoAccessFallbackColor(0, 0, 255);
// The server's refusal of a row the session may not read.
constexpr int kNoReadAccessCode = 15;
const QString kPreviewNamePrefix = QStringLiteral("Ric");
const QString kAdditionSeparator = QStringLiteral("    ");

// Free functions have no class context for translation, so all the texts here are looked up under
// the fixed context "PreviewLines".
QString Tr(const char* text)
{
    return QCoreApplication::translate("PreviewLines", text);
}

// The patient's code number and name.
QString PatientText(const TZVPerson& person)
{
    return person.GetDisplayCodeNumber() + QStringLiteral(", ") + person.Name();
}

// Opens the patient's casebook without running its default macro.
QString CasebookCommand(int patientID)
{
    TZVMacroCommand command;
    command.Journal().SetPatientID(patientID);
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetRunDefaultMacro(false);
    return command.ToString();
}

// The first match wins: a deceased patient is shown without a number, and the mobile number
// appears only when the home phone is empty.
QString PatientListText(const TZVPatient& patient)
{
    const QString text = PatientText(patient);
    if (patient.Deceased())
        return text + kAdditionSeparator + Tr("[Deceased]");
    if (!patient.homePhone.isEmpty())
        return text + kAdditionSeparator + Tr("Phone:") + u' ' + patient.homePhone;
    if (!patient.mobilePhone.isEmpty())
        return text + kAdditionSeparator + Tr("Mobile:") + u' ' + patient.mobilePhone;
    return text;
}

// Tells a refused read, which becomes a no-access panel, from other server errors, which
// LinkedRowPreview passes on.
bool IsNoReadAccess(const EOleException& error)
{
    return FacadeErrorCode(error.ErrorCode()) == kNoReadAccessCode;
}

// The linked row's preview made by its module, or a no-access panel where the row may not be
// read; readable tells which. The command is left opening the row for viewing.
QWidget* LinkedRowPreview(TfrmPreViewRich& preview, TZVdaModule& module, DataSet& links, int patientID, TZVMacroCommand& command,
                          bool& readable)
{
    const int journalTypeID = links.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    readable = false;
    // Checked before the module is asked for anything, so a journal type without access costs no
    // frame. The command is then still unfilled, and readable stays false so that the caller makes
    // no link from it.
    if (SessionFrameData().GetModuleAccess(journalTypeID) & kModuleNoAccess)
        return AddNoAccessPreview(&preview, module.Caption());

    command.Module().SetModuleID(links.FieldByName(QStringLiteral("ModuleID")).AsInteger());
    command.Module().SetCommand(TModuleCommand::mcPreView);
    command.Module().ParamCommand().SetDataRowID(links.FieldByName(QStringLiteral("DataRowID")).AsInteger());
    command.Journal().SetPatientID(patientID);
    command.Journal().SetJournalTypeID(journalTypeID);
    command.Journal().SetRunDefaultMacro(false);
    // Starts as null because the module fills it by reference and may throw before or after doing
    // so; the handlers can delete it either way.
    QWidget* frame = nullptr;
    try {
        module.CreateFrameForCommand(&preview, frame, command.Module());
    } catch (const EOleException& error) {
        delete frame;
        // Only the read refusal is turned into a panel. The half-made frame is already deleted
        // when another error goes on to the caller.
        if (!IsNoReadAccess(error))
            throw;
        return AddNoAccessPreview(&preview, module.Caption());
    } catch (...) {
        delete frame;
        throw;
    }
    // A module may leave the frame null without an error; the caller then adds no row for it.
    if (!frame)
        return nullptr;
    frame->setObjectName(MakeUniqueComponentName(kPreviewNamePrefix));
    // The frame was made with mcPreView. The same command now becomes the target of the caption's
    // link, so it is switched to viewing before the caller turns it into text.
    command.Module().SetCommand(TModuleCommand::mcView);
    command.Module().ParamCommand().SetViewState(TViewState::vsView);
    readable = true;
    return frame;
}

} // namespace

void AddPatientLineToPreview(TfrmPreViewRich& preview, int patientID, bool asLink, const QString& text)
{
    // Without asLink the link keeps id 0, which leaves the caption as plain text.
    const TPreviewLink link = asLink ? TPreviewLink{patientID, CasebookCommand(patientID)} : TPreviewLink{};
    preview.AddTextRow(Tr("Patient:"), text, link);
}

void AddPatientToPreview(TfrmPreViewRich& preview, int patientID, bool asLink)
{
    const TZVPerson person = SessionFrameData().GetPatientPerson(patientID);
    QString text = PatientText(person);
    if (person.Deceased())
        text += kAdditionSeparator + Tr("[Deceased]");
    AddPatientLineToPreview(preview, patientID, asLink, text);
}

// The records supply only the ids; names, phone numbers and the deceased mark are fetched from the
// frame data patient by patient. The walk leaves the cursor at the end.
void AddPatientListToPreview(TfrmPreViewRich& preview, DataSet& patients, bool asLink)
{
    TZVFrameData& frameData = SessionFrameData();
    for (patients.First(); !patients.Eof(); patients.Next()) {
        const int patientID = patients.FieldByName(QStringLiteral("PatientID")).AsInteger();
        AddPatientLineToPreview(preview, patientID, asLink, PatientListText(frameData.GetPatient(patientID)));
    }
}

QColor NoAccessCaptionColor(const QColor& headerColor)
{
    const QColor marking = CurrentFramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    // The marking colour is kept only if ShiftColor, given the header's colour, returns it
    // unchanged; a shifted result means it lies too close, and the fallback is used instead.
    return ShiftColor(marking, headerColor, kNoAccessColorDelta) == marking ? marking : kNoAccessFallbackColor;
}

TfrmPreViewRich* AddNoAccessPreview(QWidget* owner, const QString& caption)
{
    auto* panel = new TfrmPreViewRich(owner);
    panel->setObjectName(MakeUniqueComponentName(kPreviewNamePrefix));
    // Starts the load before the header and the row are filled; EndLoad comes last because it
    // sizes the frame to what was written.
    panel->BeginLoad();
    TZVPanelHead* head = panel->Head();
    QPalette colors = head->palette();
    // The caption colour is chosen against the header's own background, so it is read from the
    // same palette that is then changed.
    colors.setColor(QPalette::WindowText, NoAccessCaptionColor(colors.color(QPalette::Window)));
    head->setPalette(colors);
    head->SetCols(2);
    head->GetColumn(0)->SetText(caption);
    head->GetColumn(1)->SetText(Tr("Sorry, but you are not allowed to read this data!"));
    head->update();
    panel->AddTextRow(QString(), Tr("No read access"));
    panel->EndLoad();
    return panel;
}

bool HasLinkedRows(DataSet& links)
{
    // Stops at the first record with a module, so a caller that wants all records must start again
    // with First.
    for (links.First(); !links.Eof(); links.Next())
        if (!links.FieldByName(QStringLiteral("ModuleID")).IsNull())
            return true;
    return false;
}

void AddAttachmentsToPreview(QWidget* preview, const QImage& picture, DataSet& links, DataSet& row, bool asLinks,
                             const QList<TZVdaModule*>& modules)
{
    // The cast also gives null for a null preview, so that case ends here too. The test for linked
    // rows comes before the picture is added, which keeps an attachment row from standing without
    // previews below it.
    auto* rich = qobject_cast<TfrmPreViewRich*>(preview);
    if (!rich || !HasLinkedRows(links))
        return;
    // One patient id, from the first record of row, serves all the links.
    row.First();
    const int patientID = row.FieldByName(QStringLiteral("PatientID")).AsInteger();
    rich->AddPictureRow(Tr("Attachment:"), picture);
    for (links.First(); !links.Eof(); links.Next()) {
        const Field& moduleID = links.FieldByName(QStringLiteral("ModuleID"));
        if (moduleID.IsNull())
            continue;
        // The loop goes on after a match, so modules sharing an id add a row each. Link records
        // with module ids 4, null and 7, and modules with ids 4, 4 and 7, give three rows,
        // provided each module makes a frame.
        for (TZVdaModule* module : modules) {
            if (ModuleIDToInt(module->ModuleID()) != moduleID.AsInteger())
                continue;
            // A fresh command for each preview keeps the settings of one linked row out of the
            // next one's link.
            TZVMacroCommand command;
            bool readable = false;
            QWidget* panel = LinkedRowPreview(*rich, *module, links, patientID, command, readable);
            if (!panel)
                continue;
            const int dataRowID = links.FieldByName(QStringLiteral("DataRowID")).AsInteger();
            // Taken only after LinkedRowPreview has set the command to viewing. A no-access panel
            // is not readable and so gets the empty link.
            const TPreviewLink link = asLinks && readable ? TPreviewLink{dataRowID, command.ToString()} : TPreviewLink{};
            rich->AddControlRow(module->Caption(), panel, link);
        }
    }
}

} // namespace qor
