/*
 * Connects the summary data rows on the server with the frames, previews and printouts that show
 * them. The constructor sets the caption and actions and then registers a frame for each command;
 * those frames reach the module through SummaryModuleOf. Reading goes through the facade with the
 * module's session, and both print methods end in the same journal printing.
 */
#include "Summary_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "SummaryFacade.h"
#include "Summary_Edit.h"
#include "Summary_Mini.h"
#include "Summary_OverView.h"
#include "Summary_View.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

namespace qor {

TZVSummaryData::TZVSummaryData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, SummaryFacade::SummaryModule())
{
    SetCaption(tr("Summary"));
    AddRowActions({QStringLiteral("act07NewSummary"), tr("Summary"), tr("New summary of important medical data"),
                   QStringLiteral("muNewSummary")},
                  {QStringLiteral("act07ViewSummary"), tr("Summary"), tr("Summary of important medical data"),
                   QStringLiteral("muViewSummary")},
                  kImageIndex);
    AddFrames();
}

void TZVSummaryData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmSummaryMini>(QStringLiteral("0"), tr("Summary"), TfrmSummaryMini::kDefaultSize);
    frames.AddFrame<TfrmSummaryOverView>(TModuleCommand::mcOverView);
    // New and edit share one frame class, but each command needs its own entry.
    frames.AddFrame<TfrmSummaryEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmSummaryEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmSummaryView>(TModuleCommand::mcView);
}

std::unique_ptr<DataSet> TZVSummaryData::PatientSummaries() const
{
    // The patient is the one of the module's current party, and the caller owns the returned rows.
    return FacadeProxy::Call(Session(), SummaryFacade::GetPatientSummaries, PartyPatientID());
}

QString TZVSummaryData::PreviewCaption() const
{
    return tr("Summary");
}

void TZVSummaryData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    preview.SetTextRow(0, tr("Text:"), row.FieldByName(SummaryFacade::Fields::kText).AsString());
}

bool TZVSummaryData::PrintSummaries(const QString& reportName, DataSet& rows, bool directPrint)
{
    // Built once, on the first call. The overview's card name differs from kSummaryCardReport only
    // in the case of one letter, so a single card entry covers both.
    static const TJournalRowPrintouts kPrintouts{
        kSummaryCardReport, kSummaryListReport, QStringLiteral("Casebook_Summary"), {SummaryFacade::Fields::kText}};
    return PrintJournalRows(ReportRunner(), Party(), kPrintouts, reportName, rows, directPrint);
}

bool TZVSummaryData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintSummaries(kSummaryCardReport, row, directPrint);
}

TZVNavigatorItem* TZVSummaryData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, 1);
}

void TZVSummaryData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    // A row the server does not return gives a count of 0 and so no line at all. The fetched text
    // is not used; the row is read only to see that it is there.
    if (Facade().GetDataRow(target.GetDataRowID())->RecordCount() == 1)
        target.AddTextItem(tr("Summary"), kDataRowHeadLevel, QString());
}

TZVSummaryData& SummaryModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVSummaryData>(frame);
}

bool RegisterSummaryModule()
{
    return RegisterModule<TZVSummaryData>();
}

} // namespace qor
