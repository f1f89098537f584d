#include "Audiometric_Data.h"

#include "Audiometric_Edit.h"
#include "Audiometric_Graph.h"
#include "Audiometric_Mini.h"
#include "Audiometric_OverView.h"
#include "Audiometric_Settings.h"
#include "Audiometric_View.h"
#include "AudiometryFacade.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "JournalTable.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "RichViewStyle.h"
#include "ZVModuleFrame.h"
#include "ZVReportManager.h"

#include <QTextDocumentFragment>

namespace qor {

namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

bool Measured(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsInteger() > 0;
}

} // namespace

QString ThresholdText(const DataSet& row, const QString& field)
{
    return Measured(row, field) ? QString::number(row.FieldByName(field).AsInteger()) : QString();
}

QTextDocumentFragment BuildThresholdTable(const DataSet& row, bool deleted)
{
    const int style = deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText;
    TJournalTableRow frequencies{{QObject::tr("Frequency in Hz:")}, style};
    TJournalTableRow right{{QObject::tr("Right ear:")}, style};
    TJournalTableRow left{{QObject::tr("Left ear:")}, style};
    for (int i = 0; i < kVisibleFrequencies; ++i) {
        const int frequency = kFrequencies[i];
        if (!Measured(row, Right(frequency)) && !Measured(row, Left(frequency)))
            continue;
        frequencies.cells << QString::number(frequency);
        right.cells << ThresholdText(row, Right(frequency));
        left.cells << ThresholdText(row, Left(frequency));
    }
    return JournalTable({frequencies, right, left});
}

TZVAudiometricData::TZVAudiometricData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, AudiometryModule())
{
    SetCaption(tr("Audiometry"));
    AddRowActions(
        {QStringLiteral("act07NewAudiometry"), tr("Audiometry"), tr("New audiometry examination"), QStringLiteral("muNewHorsel")},
        {QStringLiteral("act07ViewAudiometry"), tr("Audiometry"), tr("Audiometry examinations"), QStringLiteral("muViewHorsel")},
        kImageIndex);
    AddFrames();
}

void TZVAudiometricData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmAudiometricMini>(QStringLiteral("0"), tr("Audiometry"), TfrmAudiometricMini::kDefaultSize);
    frames.AddFrame<TZVAudiometricSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmAudiometricOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmAudiometricEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmAudiometricEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmAudiometricView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmAudiometricGraph>(TModuleCommand::mcCustom2);
}

QString TZVAudiometricData::PreviewCaption() const
{
    return tr("Audiometry");
}

void TZVAudiometricData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    preview.SetTextRow(0, tr("Comment:"), row.FieldByName(kComment).AsString());
    preview.AddTableRow(QString(), BuildThresholdTable(row, false));
}

void TZVAudiometricData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    if (row->RecordCount() != 1)
        return;
    row->First();
    const QTextDocumentFragment table = BuildThresholdTable(*row, row->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    const QString comment = row->FieldByName(kComment).AsString();
    if (comment.isEmpty()) {
        target.AddRichItem(tr("Audiometry"), kDataRowHeadLevel, table);
        return;
    }
    target.AddTextItem(tr("Audiometry"), kDataRowHeadLevel, tr("Comment:") + QLatin1Char(' ') + comment);
    target.AddRichItem(QString(), kDataRowHeadLevel + 1, table);
}

bool TZVAudiometricData::PrintRows(const QString& reportName, bool directPrint, DataSet& rows)
{
    QStringList fields;
    for (const auto side : {&Right, &Left})
        for (int i = 0; i < kVisibleFrequencies; ++i)
            fields << side(kFrequencies[i]);
    fields << kNoRemarkRight << kNoRemarkLeft << kComment;
    return PrintJournalRows(ReportRunner(), Party(),
                            {kAudiometryCardReport, kAudiometryListReport, QStringLiteral("Audiometry"), fields}, reportName,
                            rows, directPrint);
}

bool TZVAudiometricData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintRows(kAudiometryCardReport, directPrint, row);
}

void TZVAudiometricData::PrintGraph(DataSet& graph)
{
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kAudiogramReport;
    report.AddMainDataSet(graph, QStringLiteral("Graph"));
    RunReport(ReportRunner(), report, false);
}

TZVNavigatorItem* TZVAudiometricData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

TZVAudiometricData& AudiometricModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVAudiometricData>(frame);
}

bool RegisterAudiometryModule()
{
    return RegisterModule<TZVAudiometricData>();
}

} // namespace qor
