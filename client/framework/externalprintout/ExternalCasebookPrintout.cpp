/*
 * Turns a frame's choice of pupils and casebook into a call of an installed printout library. The
 * selection functions reduce list rows or one open patient to a comma-framed id list and a
 * positive casebook id, or to nothing. The printing class first loads the library into the
 * caller's held file, then asks for the selection, and only with both a selection and a "Run"
 * entry makes the call. The loaded library stays alive until that call is over.
 */
#include "ExternalCasebookPrintout.h"

#include "MessageDialogs.h"
#include "PartyServices.h"
#include "SignedLibrary.h"
#include "SignedProgramFile.h"
#include "ZVModuleFrame.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ExternalCasebookPrintout", text);
}

// Shared gate of both selections: 0 and the -1 of a cancelled dialog give no selection.
std::optional<TPrintoutSelection> Chosen(const QString& pupilIds, int caseBook)
{
    if (caseBook <= 0)
        return std::nullopt;
    return TPrintoutSelection{pupilIds, caseBook};
}

} // namespace

QString PrintoutTitle()
{
    return Tr("Printed casebook");
}

QString PrintoutSections()
{
    QString sections;
    for (int section = 1; section <= 30; ++section)
        sections += QStringLiteral("<i>%1</i>").arg(section);
    return sections;
}

std::optional<TPrintoutSelection> SelectListPupils(const TPrintoutRows& rows, const TChooseCaseBook& chooseCaseBook)
{
    // One checked row rules out the focused pupil, even if it has no pupil id. A lone checked
    // contact row thus skips every step of the loop below, leaves caseBook at 0 and gives nullopt.
    const bool anyChecked = std::any_of(rows.Rows.begin(), rows.Rows.end(), [](const TPrintoutRow& row) { return row.Checked; });
    if (!anyChecked) {
        if (rows.FocusedIndex < 0 || rows.FocusedIndex >= rows.Rows.size())
            return std::nullopt;
        const TPrintoutRow& focused = rows.Rows.at(rows.FocusedIndex);
        if (focused.Group || focused.PupilId.isEmpty())
            return std::nullopt;
        return Chosen(QLatin1Char(',') + focused.PupilId + QLatin1Char(','), chooseCaseBook());
    }
    if (rows.FocusedIndex < 0)
        return std::nullopt;
    // Each pupil adds a leading comma and the return adds the last one: 1203 and 1377 give
    // ",1203,", with 1377 following as "1377,".
    QString pupilIds;
    int caseBook = 0;
    bool asked = false;
    for (const TPrintoutRow& row : rows.Rows) {
        if (!row.Checked || row.PupilId.isEmpty())
            continue;
        if (!asked) {
            asked = true;
            caseBook = chooseCaseBook();
        }
        if (caseBook <= 0)
            return std::nullopt;
        pupilIds += QLatin1Char(',') + row.PupilId;
    }
    return Chosen(pupilIds + QLatin1Char(','), caseBook);
}

std::optional<TPrintoutSelection> SelectOpenPupil(int patientId, const TChooseCaseBook& chooseCaseBook)
{
    return Chosen(QStringLiteral(",%1,").arg(patientId), chooseCaseBook());
}

TExternalCasebookPrintout::TExternalCasebookPrintout(TZVModuleFrame& frame, const IFrameDataServices& session,
                                                     QByteArray publicKey)
    : m_frame(frame), m_session(session), m_publicKey(std::move(publicKey))
{
}

bool TExternalCasebookPrintout::Print(const TExternalPrintoutKind& kind, const TSelect& select,
                                      std::unique_ptr<TSignedProgramFile>& heldFile)
{
    // The previous file is freed before the new one is made. After a failure the caller still
    // holds the new object.
    heldFile.reset();
    heldFile = std::make_unique<TSignedProgramFile>(QStringLiteral("so"));
    // Held in an optional so that it can end before a message or the selection dialog appears; a
    // facade error ends it by unwinding.
    std::optional<TZVFrameBusyScope> busy(std::in_place, m_frame);
    std::optional<SignedLibrary> library;
    try {
        library = LoadInstalledPrintout(m_session.Facade(), kind.TypeOfPrintout, m_publicKey, *heldFile);
    } catch (const PluginError& error) {
        busy.reset();
        ShowMessageDlg(Tr("The casebook printout could not be started: %1").arg(QString::fromUtf8(error.what())),
                       MsgDlgType::mtError, mbOK);
        return false;
    }
    busy.reset();
    if (!library) {
        ShowMessageDlg(kind.NotInstalledMessage, MsgDlgType::mtConfirmation, mbOK);
        return false;
    }
    // The entry point belongs to the library, so library must outlive the call below.
    const TExternalPrintoutRun run = PrintoutRun(*library);
    const std::optional<TPrintoutSelection> selection = select();
    if (!run || !selection)
        return false;
    CallPrintoutRun(run, {selection->PupilIds, m_session.Ticket(), m_session.ServerName(), QString::number(selection->CaseBook),
                          QString::number(m_session.UnitID()), PrintoutTitle(), PrintoutSections(), QString()});
    return true;
}

} // namespace qor
