/*
 * Shows and prints Latvian sick-leave certificates, which form chains through a shared origin row.
 * Free functions turn one certificate row into display text or a one-row print dataset; the module
 * supplies them with rows read through the facade in its session. Its constructor sets up the
 * actions, the My work menu and the frame factories, which run only when a frame is opened. The
 * full preview and the journal lines take earlier periods from EarlierPeriods, which filters what
 * Chain returns, while printing hands the unfiltered chain to CertificatePrintRow. No certificate
 * is kept in the module between calls.
 */
#include "SickLeaveLv_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ActionCategory.h"
#include "ActionImage.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ModuleMenuItem.h"
#include "ReportRunner.h"
#include "SickLeaveLvFrames.h"
#include "SickLeaveLvTexts.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// A null date gives an empty string, so callers can test the text instead of the field.
QString DateText(const DataSet& row, const QString& field)
{
    const Field& date = row.FieldByName(field);
    return date.IsNull() ? QString() : DateToShortStr(false, date.AsDateTime());
}

QString DiagnosisText(const DataSet& row, const QString& code, const QString& text)
{
    // Without this test two empty parts would still give a single space, which WritePreviewRows
    // would take for a value and show as a blank row. With only one part filled the space remains,
    // so code "J06" without a text gives "J06 ".
    if (Text(row, code).isEmpty() && Text(row, text).isEmpty())
        return {};
    return Text(row, code) + QLatin1Char(' ') + Text(row, text);
}

// The schema of the print row, built on the first call and reused afterwards. CertificatePrintRow
// and SetPeriod look these fields up by name, so a field they write needs an entry here, and each
// period suffix ("", "2", "3") needs its StartDate, EndDate and EndDateText.
const QList<FieldDef>& PrintFields()
{
    static const QList<FieldDef> fields = {
        {kFormType, FieldType::String, 1},
        {kExtension, FieldType::Boolean},
        {kExtensionSeqID, FieldType::String, 50},
        {kExtensionType, FieldType::String, 1},
        {kSequence, FieldType::Integer},
        {kWorkStatus, FieldType::Integer},
        {QStringLiteral("WorkStatusText"), FieldType::String, 50},
        {kCauseOfDisability, FieldType::Integer},
        {QStringLiteral("CauseOfDisabilityText"), FieldType::String, 50},
        {QStringLiteral("StartDate"), FieldType::DateTime},
        {QStringLiteral("StartDate2"), FieldType::DateTime},
        {QStringLiteral("StartDate3"), FieldType::DateTime},
        {QStringLiteral("EndDate"), FieldType::DateTime},
        {QStringLiteral("EndDate2"), FieldType::DateTime},
        {QStringLiteral("EndDate3"), FieldType::DateTime},
        {QStringLiteral("EndDateText"), FieldType::String, 100},
        {QStringLiteral("EndDateText2"), FieldType::String, 100},
        {QStringLiteral("EndDateText3"), FieldType::String, 100},
        {QStringLiteral("GotoWorkDate"), FieldType::DateTime},
        {QStringLiteral("GotoWorkDateText"), FieldType::String, 100},
        {kFirstDisabilityDate, FieldType::DateTime},
        {QStringLiteral("Referral"), FieldType::String, 200},
        {kChildName, FieldType::String, 50},
        {kChildCodeNumber, FieldType::String, 38},
        {kPreliminaryCode, FieldType::String, 10},
        {kPreliminaryDiagnose, FieldType::String, 500},
        {kSecondaryCode, FieldType::String, 10},
        {kSecondaryDiagnose, FieldType::String, 500},
        {QStringLiteral("Employer"), FieldType::String, 100},
        {kComment, FieldType::Memo},
    };
    return fields;
}

// A null field gives an invalid QDate, which callers can pass through date arithmetic and test
// with isValid.
QDate DateOf(const DataSet& row, const QString& field)
{
    const Field& date = row.FieldByName(field);
    return date.IsNull() ? QDate() : date.AsDateTime().date();
}

// Writes `source`'s period into the print row's period fields ending in `suffix`.
void SetPeriod(DataSet& print, const QString& suffix, const DataSet& source)
{
    print.FieldByName(kStartDate + suffix).SetValue(source.FieldByName(kStartDate).Value());
    print.FieldByName(kEndDate + suffix).SetValue(source.FieldByName(kEndDate).Value());
    print.FieldByName(QStringLiteral("EndDateText") + suffix)
        .SetAsString(DateInWords(DateOf(source, kEndDate), DateCase::Dative));
}

} // namespace

// The fields are defined first, then one record is appended, filled and posted, and the caller
// owns the result. `row` is only read, but a chain that gets printed is re-sorted and left with
// its cursor moved, so a caller that goes on using it must position it again.
std::unique_ptr<DataSet> CertificatePrintRow(const DataSet& row, const QString& employer, DataSet* chain)
{
    auto print = std::make_unique<DataSet>();
    for (const FieldDef& field : PrintFields())
        print->AddFieldDef(field);
    print->Append();
    // These fields carry the same name in the certificate and the print row, so one loop copies
    // them. A name added here must also be in PrintFields.
    for (const QString& copied : {kFormType, kExtension, kExtensionSeqID, kExtensionType, kSequence, kWorkStatus,
                                  kCauseOfDisability, kFirstDisabilityDate, kChildName, kChildCodeNumber, kPreliminaryCode,
                                  kPreliminaryDiagnose, kSecondaryCode, kSecondaryDiagnose, kComment})
        print->FieldByName(copied).SetValue(row.FieldByName(copied).Value());
    print->FieldByName(QStringLiteral("WorkStatusText")).SetAsString(WorkStatusName(row.FieldByName(kWorkStatus).AsInteger()));
    print->FieldByName(QStringLiteral("CauseOfDisabilityText"))
        .SetAsString(SickLeaveCauseName(row.FieldByName(kCauseOfDisability).AsInteger()));
    // Puts the certificate's own period into the first slot. It stays there unless the chain
    // branch below overwrites it.
    SetPeriod(*print, QString(), row);
    // A delivery has no end date, so neither a go-to-work date.
    const QDate gotoWork = DateOf(row, kEndDate).addDays(1);
    // addDays keeps an invalid date invalid, so a certificate without an end leaves GotoWorkDate
    // unset. An end on 31 January gives 1 February. The date comes from `row` and not from the
    // chain, so it belongs to the printed certificate whatever its place in the chain.
    if (gotoWork.isValid())
        print->FieldByName(QStringLiteral("GotoWorkDate")).SetAsDateTime(gotoWork.startOfDay());
    print->FieldByName(QStringLiteral("GotoWorkDateText")).SetAsString(DateInWords(gotoWork, DateCase::Genitive));
    // The recipient decides: a forward date without one leaves Referral unset.
    if (!Text(row, kForwardTo).isEmpty())
        print->FieldByName(QStringLiteral("Referral"))
            .SetAsString(DateText(row, kForwardDate) + QLatin1Char(' ') + Text(row, kForwardTo));
    print->FieldByName(QStringLiteral("Employer")).SetAsString(employer);
    // A chain of one adds nothing to the period already written, and one above kMaxChainLength is
    // not spread over the slots, so the form then shows just the certificate's own period.
    if (chain && chain->RecordCount() > 1 && chain->RecordCount() <= kMaxChainLength) {
        // Ascending order puts the earliest period in the unsuffixed slot, replacing the one
        // written from `row`. For a chain ending on 5 and 12 March, EndDate becomes 5 March and
        // EndDate2 12 March, and the third slot stays unset.
        chain->SetSort(QStringLiteral("EndDate ASC"));
        const QString suffixes[] = {QString(), QStringLiteral("2"), QStringLiteral("3")};
        chain->First();
        for (const QString& suffix : suffixes) {
            // A chain of two runs out before the third suffix; stopping here keeps SetPeriod from
            // reading past the last record.
            if (chain->Eof())
                break;
            SetPeriod(*print, suffix, *chain);
            chain->Next();
        }
    }
    print->Post();
    return print;
}

// Builds the text from left to right and skips the parts that are not set. Form A, number 12 gives
// "A, 12"; as an extension with type B and sequence id 77 it gives "A, 12, Extension,
// Continuation, B 77", before translation. The texts are translated in the module class's context,
// as this is a free function.
QString CertificateSheetText(const DataSet& row)
{
    QString text = Text(row, kFormType) + QStringLiteral(", ") + Text(row, kSequence);
    if (row.FieldByName(kExtension).AsBoolean())
        text += QStringLiteral(", ") + TZVSickLeaveLvData::tr("Extension");
    if (!Text(row, kExtensionType).isEmpty())
        text += QStringLiteral(", ") + TZVSickLeaveLvData::tr("Continuation") + QStringLiteral(", ") + Text(row, kExtensionType);
    if (!Text(row, kExtensionSeqID).isEmpty())
        text += QLatin1Char(' ') + Text(row, kExtensionSeqID);
    return text;
}

// The separator stands even when a date is null, so a certificate without an end shows its start
// followed by " - ".
QString CertificatePeriodText(const DataSet& row)
{
    return DateText(row, kStartDate) + QStringLiteral(" - ") + DateText(row, kEndDate);
}

TZVSickLeaveLvData::TZVSickLeaveLvData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, SickLeaveLvModule())
{
    SetCaption(tr("SickLeave (LV)"));
    AddRowActions({QStringLiteral("act07NewSickLeaveLv"), tr("Sickleave (LV)"), tr("New sickleave (LV)"),
                   QStringLiteral("muNewSickLeaveLv")},
                  {QStringLiteral("act07ViewSickLeaveLv"), tr("Sickleave (LV)"), tr("Sickleave overview (LV)"),
                   QStringLiteral("muViewSickLeaveLv")},
                  kImageIndex);
    BuildMyWork();
    AddPreviewFrame();
    AddFrames();
}

// The overview action has to exist before the menu item that shows it, and AddNavigatorItems later
// hands out the same action. The menu categories take the address of m_myWorkMenu, a member, so
// the pointer holds as long as the module does.
void TZVSickLeaveLvData::BuildMyWork()
{
    m_myWorkActions.setObjectName(QStringLiteral("ActionManagerUser"));
    m_myWorkOverview = m_myWorkActions.AddAction(QStringLiteral("act0BViewSickLeaveLv"), tr("Sickleave (LV)"));
    m_myWorkOverview->setToolTip(tr("Sickleave overview (LV)"));
    m_myWorkOverview->setIcon(ImageModule2().cxModules_16().GetIcon(kImageIndex));
    SetActionImageIndex(*m_myWorkOverview, kImageIndex);
    SetActionCategory(*m_myWorkOverview, TActionCategory::OverView);
    // With `this` as the context object, Qt drops the connection when the module is destroyed, so
    // the lambda can't run on a dead module.
    connect(m_myWorkOverview, &QAction::triggered, this, [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); });
    m_myWorkMenu.setObjectName(QStringLiteral("MainMenuUser"));
    AddModuleGroupMenu(m_myWorkMenu, QStringLiteral("mnuCreateUser"), QStringLiteral("ModuleMenuNew"), kMenuGroupCreate);
    AddModuleMenuItem(AddModuleGroupMenu(m_myWorkMenu, QStringLiteral("mnuVisaUser"), QStringLiteral("ModuleMenuOverview"),
                                         kMenuGroupView),
                      QStringLiteral("muViewSickLeaveLvUser"), m_myWorkOverview);
    SetMenuCategories({{.containers = {ContainerType::ctCasebook}},
                       {.containers = {ContainerType::ctUser}, .menu = &m_myWorkMenu},
                       {.withoutMenu = true}});
}

// Containers other than a casebook and My work get null, so callers must test the result.
TZVActionManager* TZVSickLeaveLvData::GetActionManager(ContainerType kind)
{
    if (kind == ContainerType::ctCasebook)
        return &ModuleActions();
    return kind == ContainerType::ctUser ? &m_myWorkActions : nullptr;
}

void TZVSickLeaveLvData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    if (kind == ContainerType::ctUser)
        list.Add(QStringLiteral("Overview"), TModuleCommand::mcOverView);
    else
        TZVdaModuleOf::GetModuleCommands(kind, list);
}

void TZVSickLeaveLvData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    // Outside a casebook only `visible` is set; `caption` and `items` keep what the caller passed
    // in.
    if (framesetKind == ContainerType::ctCasebook)
        TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, items);
    else
        visible = false;
}

void TZVSickLeaveLvData::AddFrames()
{
    // Wraps a frame kind in a factory. The maker is looked up when the factory runs, not when it
    // is registered here, and `kind` is captured by value because the factory outlives this call.
    const auto frame = [this](TSickLeaveLvFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return SickLeaveLvFrameMakers::Make(kind, *this, owner, command);
        };
    };
    Frames().AddFrame(TModuleCommand::mcNew, frame(TSickLeaveLvFrame::Edit));
    Frames().AddFrame(TModuleCommand::mcEdit, frame(TSickLeaveLvFrame::Edit));
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // Decided each time the overview opens, from the party the module has then. Without a
        // party the casebook overview is made.
        const bool myWork = Party() && Party()->GetContainerType() == ContainerType::ctUser;
        return SickLeaveLvFrameMakers::Make(myWork ? TSickLeaveLvFrame::OverViewUser : TSickLeaveLvFrame::OverView, *this, owner,
                                            command);
    });
    Frames().AddFrame(TModuleCommand::mcView, frame(TSickLeaveLvFrame::View));
    Frames().AddFrame(TModuleCommand::mcSettings, frame(TSickLeaveLvFrame::Settings));
    Frames().AddMiniPanel(QStringLiteral("1"), tr("SickLeave (LV)"), [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
        // Looked up when the panel is requested; as long as no maker is installed the result is
        // null instead of a call through an empty function.
        const TModuleFrameTable::TMiniFactory& make = TModuleMiniMaker<TZVSickLeaveLvData>::Get();
        return make ? make(owner, bus) : nullptr;
    });
}

TZVSickLeaveLvData::~TZVSickLeaveLvData() = default;

// The chain is identified by patient, journal type and origin data row, so `row` must have all
// three fields. Nothing is cached: each call goes to the facade again.
FacadeDataSet TZVSickLeaveLvData::Chain(const DataSet& row) const
{
    return FacadeProxy::Call(Session(), GetSickLeaveChain, row.FieldByName(QStringLiteral("PatientID")).AsInteger(),
                             row.FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
                             row.FieldByName(kOriginDataRowID).AsInteger());
}

FacadeDataSet TZVSickLeaveLvData::EarlierPeriods(const DataSet& row) const
{
    FacadeDataSet chain = Chain(row);
    const Field& end = row.FieldByName(kEndDate);
    const QDate shownEnd = end.IsNull() ? QDate() : end.AsDateTime().date();
    // Captures the date by value, since the filter stays with the returned dataset after this
    // method ends. The strict comparison by day leaves out the certificate itself and others
    // ending that same day. With ends on 5, 12 and 19 March, the certificate of the 12th gets only
    // the 5th. A row without an end date gets no periods, and chain records without one are
    // dropped.
    chain->SetFilter([shownEnd](const Record& record) {
        const auto earlierEnd = record[kEndDate];
        return shownEnd.isValid() && !earlierEnd.IsNull() && earlierEnd.AsDateTime().date() < shownEnd;
    });
    chain->SetFiltered(true);
    chain->SetSort(QStringLiteral("EndDate DESC"));
    chain->First();
    return chain;
}

QString TZVSickLeaveLvData::PreviewCaption() const
{
    return tr("SickLeave (LV)");
}

void TZVSickLeaveLvData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    const std::pair<QString, QString> rows[] = {
        {tr("Lapa:"), CertificateSheetText(row)},
        {tr("Startdate:"), DateText(row, kStartDate)},
        {tr("Enddate:"), DateText(row, kEndDate)},
        {tr("Employer:"), Text(row, kEmployerName)},
        {tr("Workstatus:"), WorkStatusName(row.FieldByName(kWorkStatus).AsInteger())},
        {tr("Cause:"), SickLeaveCauseName(row.FieldByName(kCauseOfDisability).AsInteger())},
        {tr("Diagnose1:"), DiagnosisText(row, kPreliminaryCode, kPreliminaryDiagnose)},
        {tr("Diagnose2:"), DiagnosisText(row, kSecondaryCode, kSecondaryDiagnose)},
    };
    // The dates stand even when empty (a delivery has no end date).
    const auto alwaysShown = [&](const QString& caption) {
        // Both sides go through tr with the same source text, so the match holds in every
        // language. A caption changed in the table must be changed here too, or its row disappears
        // when empty.
        return caption == tr("Lapa:") || caption == tr("Startdate:") || caption == tr("Enddate:");
    };
    // Moves on only after a row is written, from the row number SetTextRow returns, so a skipped
    // value leaves no gap.
    int next = 0;
    for (const auto& [caption, value] : rows)
        if (alwaysShown(caption) || !value.isEmpty())
            next = preview.SetTextRow(next, caption, value) + 1;
}

void TZVSickLeaveLvData::AddFullPreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) const
{
    // Gives an empty string when both parts are blank, which lets the loop below drop the row.
    // Unlike the printed referral, a forward date without a recipient is shown here.
    const auto pair = [](const QString& first, const QString& second) {
        return first.trimmed().isEmpty() && second.trimmed().isEmpty() ? QString()
                                                                       : first.trimmed() + QLatin1Char(' ') + second.trimmed();
    };
    const std::pair<QString, QString> rows[] = {
        {tr("Child:"), pair(Text(row, kChildCodeNumber), Text(row, kChildName))},
        {tr("Forward:"), pair(DateText(row, kForwardDate), Text(row, kForwardTo))},
    };
    for (const auto& [caption, value] : rows)
        if (!value.isEmpty())
            preview.AddTextRow(caption, value);
    // Already filtered and sorted latest first, so the loop needs no check of its own. EndLoad
    // follows once the last row has been appended.
    const FacadeDataSet earlier = EarlierPeriods(row);
    for (earlier->First(); !earlier->Eof(); earlier->Next())
        preview.AddTextRow(tr("Previous"), CertificatePeriodText(*earlier));
    preview.EndLoad();
}

void TZVSickLeaveLvData::RenderDataRowPreview(IDataRow& target)
{
    // The base class's items come first. They are also all that is shown when the certificate
    // can't be read as exactly one record.
    TZVdaModule::RenderDataRowPreview(target);
    const FacadeDataSet row = FacadeProxy::Call(Session(), GetSickLeave, target.GetDataRowID());
    if (row->RecordCount() != 1)
        return;
    row->First();
    // Form A with number 12 gives "Lapa: A 12, " and the work status, with the word for a
    // continuation added when the extension flag is set.
    QString head = tr("Lapa:") + QLatin1Char(' ') + Text(*row, kFormType) + QLatin1Char(' ') + Text(*row, kSequence) +
                   QStringLiteral(", ") + WorkStatusName(row->FieldByName(kWorkStatus).AsInteger());
    if (row->FieldByName(kExtension).AsBoolean())
        head += QLatin1Char(' ') + tr("Continuation");
    target.AddTextItem(tr("SickLeave (LV)"), kDataRowHeadLevel, head);
    target.AddTextItem(tr("Period"), kDataRowSubKeywordLevel, CertificatePeriodText(*row));
    if (!Text(*row, kComment).isEmpty())
        target.AddTextItem(tr("Comment"), kDataRowSubKeywordLevel, Text(*row, kComment));
    const FacadeDataSet earlier = EarlierPeriods(*row);
    for (earlier->First(); !earlier->Eof(); earlier->Next())
        target.AddTextItem(tr("Previous"), kDataRowSubKeywordLevel, CertificatePeriodText(*earlier));
}

bool TZVSickLeaveLvData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintForm(row, Text(row, kEmployerName), row.FieldByName(kExtension).AsBoolean(), directPrint);
}

// Reads the chain if needed, builds the print row from it and runs the report on that row.
// `employer` is passed in so that a caller can print one other than the certificate's own, which
// PrintCard uses.
bool TZVSickLeaveLvData::PrintForm(const DataSet& row, const QString& employer, bool isExtension, bool directPrint)
{
    const Field& continued = row.FieldByName(kExtensionSeqID);
    const bool readChain = isExtension || continued.IsNull() || !continued.AsString().isEmpty();
    // When the chain isn't read, CertificatePrintRow gets null and prints the certificate's own
    // period only.
    FacadeDataSet chain = readChain ? Chain(row) : FacadeDataSet();
    // The report is given a reference to this dataset, so it has to live until RunReport returns.
    const std::unique_ptr<DataSet> print = CertificatePrintRow(row, employer, chain.get());
    TZVReportManager report;
    report.Party = Party();
    // Only the exact type "A" selects form A; any other value, an empty one included, prints on
    // form B.
    report.ReportName = Text(row, kFormType) == QStringLiteral("A") ? kSickLeaveFormAReport : kSickLeaveFormBReport;
    report.SetKeepLastReport(true);
    report.AddMainDataSet(*print, QStringLiteral("SickLeaveLv"));
    return RunReport(ReportRunner(), report, directPrint);
}

bool TZVSickLeaveLvData::PrintCertificates(const QString& reportItem, DataSet& print, const QString& dataSetName)
{
    // Rewinds the caller's dataset, whose cursor may stand anywhere after it was filled. The
    // dataset remains the caller's.
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportItem;
    report.AddMainDataSet(print, dataSetName);
    return RunReport(ReportRunner(), report, false);
}

TZVNavigatorItem* TZVSickLeaveLvData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    // "My work" lists certificates; new ones are written in a casebook.
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), QString(), m_myWorkOverview, -1, nullptr);
    return AddCasebookNavigatorItem(navigator, 0);
}

bool RegisterSickLeaveLvModule()
{
    return RegisterModule<TZVSickLeaveLvData>();
}

} // namespace qor
