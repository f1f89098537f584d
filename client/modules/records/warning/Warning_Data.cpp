/*
 * Ties the warning module together: it registers the frame to open for each command, offers the
 * menu actions and the indicator, and reads, discontinues, previews and prints warnings through
 * the facade. The constructor sets up the actions before the navigator node that refers to them.
 * Opening a casebook queues the pop-up, which the mcPopUp command also reaches. Both previews, the
 * rich one and the one for a data row target, leave out empty parts and add the discontinued text
 * when the record is no longer current.
 */
#include "Warning_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ReportRunner.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "OpenModuleCommand.h"
#include "WarningFacade.h"
#include "WarningPopUp.h"
#include "WarningRows.h"
#include "Warning_Mini.h"
#include "Warning_OverView.h"
#include "Warning_View.h"
#include "uWarning_Edit.h"
#include "ZVFrameData.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ReportRunner.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QTimer>

namespace qor {

namespace {

using namespace WarningFacade::Fields;

// The fields handed to the shared row printing together with the two report names.
const QStringList kPrintedFields = {kText, kComment, kATCCode, kATCCodeDesc};

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

} // namespace

TZVWarningData::TZVWarningData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus, WarningFacade::WarningModule())
{
    SetCaption(tr("Warning"));
    AddRowActions({QStringLiteral("act07NewWarning"), tr("Warning"), tr("New warning"), QStringLiteral("muNewWarning")},
                  {QStringLiteral("act07ViewWarning"), tr("Warnings"), tr("Warnings overview"), QStringLiteral("muViewWarning")},
                  kImageIndex);
    // Kept as a member because AttachModuleList() later ties it to the module button.
    m_indicator = AddModuleAction(QStringLiteral("act04ViewWarning"), tr("Warning"), kImageIndex, TActionCategory::OverView,
                                  [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); });
    m_indicator->setToolTip(tr("Warnings overview"));
    AddFrames();
    SetNavigatorNode({ngCasebook, {}, OverviewAction(), -1, NewAction()});
}

TZVWarningData::~TZVWarningData() = default;

// New and edit share one frame class. The pop-up is a dialog of its own, so its entry shows it and
// returns no widget to place in the frameset.
void TZVWarningData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmWarningMini>(QStringLiteral("0"), tr("Warnings"), TfrmWarningMini::kDefaultSize);
    frames.AddFrame<TfrmWarningOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmWarningEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmWarningEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmWarningView>(TModuleCommand::mcView);
    frames.AddFrame(TModuleCommand::mcPopUp, [this](QWidget*, QWidget*, const TZVOpenModuleCommand&) {
        ShowPopUp();
        return static_cast<QWidget*>(nullptr);
    });
}

// Asks the server for a count instead of fetching rows. It needs a party, whose patient and
// journal type narrow the count.
bool TZVWarningData::HasWarnings() const
{
    return FacadeProxy::Call(Session(), WarningFacade::GetWarningCount, PartyPatientID(), Party()->JournalTypeID()) > 0;
}

// The caller passes the version it showed to the user along with the row id; care provider and
// date come from the party and not from the caller.
void TZVWarningData::Discontinue(int dataRowID, int version, const QString& comment) const
{
    FacadeProxy::Call(Session(), WarningFacade::DiscontinueWarning, dataRowID, version, Party()->CareLiable().ID(),
                      Party()->GetDataDate(), comment);
}

void TZVWarningData::ShowPopUp()
{
    const TFrameDataWaitScope wait;
    std::unique_ptr<DataSet> warnings;
    try {
        // Only the read is guarded here. Later exceptions pass to the caller.
        warnings = Facade().GetDataRows();
    } catch (const std::exception& error) {
        ShowMessageDlg(QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK);
        return;
    }
    // Filtering before the IsEmpty() test is what keeps the window from opening for a casebook
    // whose warnings are all discontinued.
    warnings->SetFilter([](const Record& record) { return record[kCancelDataRowID].IsNull(); });
    warnings->SetFiltered(true);
    if (warnings->IsEmpty())
        return;
    const TZVPatient& patient = Party()->Patient();
    // Trimming removes the joining blank when the code number or the name is empty.
    TfrmWarningPopUp popUp(*warnings, OrgImageIndex(), (patient.GetDisplayCodeNumber() + u' ' + patient.Name()).trimmed());
    popUp.setWindowTitle(popUp.windowTitle() + QStringLiteral("   ") + patient.Name());
    popUp.exec();
}

QString TZVWarningData::PreviewCaption() const
{
    return tr("Warning");
}

void TZVWarningData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    // The next free row is one past the row SetTextRow() answers, so parts left out leave no gap:
    // if the text answers 0 and there is no ATC code, the comment goes to row 1.
    int next = preview.SetTextRow(0, tr("Text:"), Text(row, kText)) + 1;
    if (!WarningRows::AtcCode(row).isEmpty())
        next = preview.SetTextRow(next, tr("ATC:"), Text(row, kATCCode) + QStringLiteral(" - ") + Text(row, kATCCodeDesc)) + 1;
    if (!Text(row, kComment).isEmpty())
        next = preview.SetTextRow(next, tr("Comment:"), Text(row, kComment)) + 1;
    if (!WarningRows::IsCurrent(row))
        preview.SetTextRow(next, tr("Discontinued"), WarningRows::DiscontinuedText(row));
}

bool TZVWarningData::PrintWarnings(const QString& reportName, DataSet& rows, bool directPrint)
{
    // Built on the first call and shared by later ones, as nothing in it depends on the party or
    // the rows.
    static const TJournalRowPrintouts kPrintouts{kWarningCardReport, kWarningListReport, QStringLiteral("Warning"),
                                                 kPrintedFields};
    return PrintJournalRows(ReportRunner(), Party(), kPrintouts, reportName, rows, directPrint);
}

bool TZVWarningData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintWarnings(kWarningCardReport, row, directPrint);
}

// The base class is told of a null list too; the indicator is attached only to a real list in a
// casebook.
void TZVWarningData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModule::AttachModuleList(list);
    if (list && InCasebook())
        ModuleButton().Attach(*list, *m_indicator);
}

// False without a party, so callers may use Party() once this has answered true.
bool TZVWarningData::InCasebook() const
{
    return Party() && Party()->GetContainerType() == ContainerType::ctCasebook;
}

// The zero timer has this module as its context, so the queued pop-up is dropped if the module is
// destroyed first. ReportingFailures() wraps the call because ShowPopUp() catches read errors
// alone and nothing above the timer could handle the rest.
void TZVWarningData::FramesetOpened(bool showPopUps)
{
    TZVdaModule::FramesetOpened(showPopUps);
    // Once the command that opened the casebook has returned, so that its caller (a program
    // driving the client among them) is not held while the pop-up is open.
    if (InCasebook() && !Party()->Patient().Deceased())
        QTimer::singleShot(0, this, [this] { ReportingFailures([this] { ShowPopUp(); }); });
}

void TZVWarningData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // A row that was not found leaves the target without items.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddTextItem(tr("Warning"), kDataRowHeadLevel, Text(*row, kText));
    // Takes the colon off the translated caption, "ATC:" becoming "ATC", so no second string needs
    // translating.
    if (!WarningRows::AtcCode(*row).isEmpty())
        target.AddTextItem(tr("ATC:").chopped(1), kDataRowSubKeywordLevel, Text(*row, kATCCode));
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, kComment));
    if (!WarningRows::IsCurrent(*row))
        target.AddTextItem(tr("Discontinued"), kDataRowSubKeywordLevel, WarningRows::DiscontinuedText(*row));
}

TZVWarningData& WarningModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVWarningData>(frame);
}

bool RegisterWarningModule()
{
    return RegisterModule<TZVWarningData>();
}

} // namespace qor
