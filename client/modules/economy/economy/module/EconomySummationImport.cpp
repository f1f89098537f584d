/*
 * Checks the parameters of an economy command, stores the export file they carry for a summation
 * and, when the command says that the files are ready, offers to open the summation's report.
 * ImportSummationExportFile does the checking and saving, then hands over to OfferSummationReport.
 * The report is not opened directly: a command text is built and passed to the caller's
 * executeCommand. An error thrown by the save ends the import before the offer.
 */
#include "EconomySummationImport.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcSummationFacade.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "MessageDialogs.h"
#include "ModuleIds.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"

#include <QCoreApplication>

#include <algorithm>

namespace qor {

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("EconomySummationImport", text);
}

// An id parameter: 0 when absent or no number.
int IdParam(const TZVParamList& params, const QString& name)
{
    return params.GetParam(name).trimmed().toInt();
}

void OfferSummationReport(const FacadeSession& session, int trSummationId,
                          const std::function<void(const QString&)>& executeCommand)
{
    if (MessageDlgWithCaption(Text("New summation"),
                              Text("New summation created. All files are generated. Do you want to view the summation "
                                   "report?"),
                              MsgDlgType::mtConfirmation, mbYes | mbNo, mbYes, 0) != mrYes)
        return;
    const FacadeDataSet summation = FacadeProxy::Call(session, EcSummationFacade::GetPeriodSummation, trSummationId);
    // The report command needs the summation's EcModuleID, so without exactly one record no
    // command is sent.
    if (summation->RecordCount() != 1)
        return;
    summation->First();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& list = command.ParamCommand().ParamList();
    // Name selects the frame: the economy module's table for mcOverView commands maps this text to
    // its PeriodSummationView frame.
    list.AddParam(QStringLiteral("Name"), QStringLiteral("PeriodSummationView"));
    list.AddParam(QStringLiteral("EcModuleID"), summation->FieldByName(QStringLiteral("EcModuleID")).AsString());
    list.AddParam(QStringLiteral("TrSummationID"), QString::number(trSummationId));
    executeCommand(command.ToString());
}

} // namespace

void ImportSummationExportFile(const FacadeSession& session, const TZVParamList& params,
                               const std::function<void(const QString& command)>& executeCommand)
{
    const QString summationParam = QStringLiteral("TRSUMMATIONID");
    const QString exportParam = QStringLiteral("ECFILEEXPORTID");
    const QString descriptionParam = QStringLiteral("ECFILEEXPORTDESCR");
    const int trSummationId = IdParam(params, summationParam);
    const int ecFileExportId = IdParam(params, exportParam);
    const QString description = params.GetParam(descriptionParam);
    const QString fileContent = params.GetParam(QStringLiteral("FILECONTENT"));
    // The first three count as given when the parameter exists, whatever its value, while the file
    // content must also be non-empty. An empty description is therefore accepted.
    const bool given[] = {params.IndexOfParam(summationParam) >= 0, params.IndexOfParam(exportParam) >= 0,
                          params.IndexOfParam(descriptionParam) >= 0, !fileContent.isEmpty()};
    // Presence alone is not enough for the ids. A TRSUMMATIONID of "abc" is given but converts to
    // 0, so the import is incomplete and the message shows TrSummationID = 0.
    const bool complete = std::all_of(std::begin(given), std::end(given), [](bool present) { return present; }) &&
                          trSummationId > 0 && ecFileExportId > 0;
    if (!complete) {
        // With none of the four given, the command is taken as not meant for this import and ends
        // silently. In the message, description and content flag go into one arg() call, so a "%4"
        // inside the description is not replaced by the flag.
        if (std::any_of(std::begin(given), std::end(given), [](bool present) { return present; }))
            MessageDlgWithCaption(Text("Log file"),
                                  Text("Wrong or incomplete parameters.") + QStringLiteral("\r\n\r\n") +
                                      QStringLiteral("TrSummationID = %1\r\nEcFileExportID = %2\r\n"
                                                     "FileExportDescription = %3\r\nFile content exists = %4")
                                          .arg(trSummationId)
                                          .arg(ecFileExportId)
                                          .arg(description.trimmed(),
                                               fileContent.isEmpty() ? QStringLiteral("0") : QStringLiteral("-1")),
                                  MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return;
    }
    {
        // The block ends the wait scope before the question about the report can be shown.
        const TFrameDataWaitScope wait;
        FacadeProxy::Call(session, EcSummationFacade::SaveSummationExportFile, ecFileExportId, trSummationId, description,
                          fileContent);
    }
    // Case and surrounding blanks in MSG do not matter, so " ready " also leads to the offer.
    if (params.GetParam(QStringLiteral("MSG")).trimmed().toUpper() == QStringLiteral("READY"))
        OfferSummationReport(session, trSummationId, executeCommand);
}

} // namespace qor
