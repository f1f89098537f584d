/*
 * Wires up the diagnosis module's actions, menus and frame makers, and turns diagnosis rows into
 * previews, journal lines and printouts. Preview and journal entry fetch one row with its
 * complements through FacadeProxy::Call, using the session of the current party, and share the
 * wording in DiagnoseRowTexts. Printing works on rows the caller passes in: it filters them into a
 * dataset of its own, adds derived columns and hands the result to the report runner. Frames and
 * mini panels built in other libraries are reached through makers that are called when a frame is
 * opened.
 */
#include "Diagnose_Data.h"

#include "ActionImage.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseRowTexts.h"
#include "Diagnose_New.h"
#include "Diagnose_Settings.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "ModuleClassRegistration.h"
#include "PartySession.h"
#include "ReportRunner.h"
#include "OpenModuleCommand.h"
#include "FrameDataWaitScope.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ReportRunner.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"
#include "uFrDiaPrOptions.h"

#include <QMenu>

namespace qor {

namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;

// Holds the one maker that SetDiagnoseMiniMaker installs. A function-local static is built at the
// first call, so installing works even while other statics are still being initialised.
TDiagnoseMiniMaker& MiniMaker()
{
    static TDiagnoseMiniMaker make;
    return make;
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

bool Flag(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsBoolean();
}

// The print dataset's own fields after the journal-row fields.
void AddPrintFields(DataSet& print)
{
    print.AddFieldDef({kCode, FieldType::String, kCodeSize});
    print.AddFieldDef({kName, FieldType::String, kNameSize});
    print.AddFieldDef({kComment, FieldType::Memo});
    print.AddFieldDef({kChronicYear, FieldType::String, kChronicYearSize});
    print.AddFieldDef({QStringLiteral("Type1"), FieldType::String, 50});
    print.AddFieldDef({QStringLiteral("Type2"), FieldType::String, 50});
    print.AddFieldDef({QStringLiteral("Chronicdia"), FieldType::Boolean});
    print.AddFieldDef({kMainDia, FieldType::Boolean});
    print.AddFieldDef({kSecDia, FieldType::Boolean});
    print.AddFieldDef({QStringLiteral("Sort"), FieldType::Integer});
    print.AddFieldDef({QStringLiteral("CanceledByName"), FieldType::String, 50});
    print.AddFieldDef({kCanceledDate, FieldType::DateTime});
    print.AddFieldDef({QStringLiteral("Canceledby"), FieldType::Integer});
}

} // namespace

void SetDiagnoseMiniMaker(TDiagnoseMiniMaker make)
{
    MiniMaker() = std::move(make);
}

// Discontinuation counts for kind 3 alone: a chronic row with canceledBy 12 passes kind 2, and a
// contact row with the same value fails kind 3. The cast also takes an int outside the enum, such
// as 7, which matches no case and ends at false.
bool DiagnosePrintAccepts(int kind, int canceledBy, bool chronic)
{
    switch (TDiagnosePrintKind(kind)) {
    case TDiagnosePrintKind::AllRows:
    case TDiagnosePrintKind::Card:
        return true;
    case TDiagnosePrintKind::Chronic:
        return chronic;
    case TDiagnosePrintKind::Contact:
        return !chronic && canceledBy == 0;
    }
    return false;
}

TZVDiagnoseData::TZVDiagnoseData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newDiagnose(AddModuleAction(QStringLiteral("act07NewDiagnose"), tr("Diagnosis"), kImageIndex, TActionCategory::New,
                                    [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewDiagnose(AddModuleAction(QStringLiteral("act07ViewDiagnose"), tr("Diagnoses"), kImageIndex, TActionCategory::OverView,
                                     [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Diagnosis"));
    m_newDiagnose->setToolTip(tr("New diagnosis"));
    m_viewDiagnose->setToolTip(tr("Diagnoses overview"));
    // If the index is still negative after the overlay call, kImageIndex (19) is used.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newDiagnose, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    m_facade.SetModule(DiagnoseModule());
    // The menu items copy icon and text of the actions as they are now, so changes to the actions
    // have to come before this call.
    AddMenus();
    AddFrames();
    SetNavigatorNode({ngCasebook, {}, m_viewDiagnose, 0, m_newDiagnose});
}

TZVDiagnoseData::~TZVDiagnoseData() = default;

void TZVDiagnoseData::AddMenus()
{
    for (auto [action, menu, name] :
         {std::tuple{m_newDiagnose, &MenuCreate(), "muNewDiagnose"}, std::tuple{m_viewDiagnose, &MenuVisa(), "muViewDiagnose"}}) {
        QAction* item = menu->addAction(action->icon(), action->text());
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    }
}

void TZVDiagnoseData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // Returns a maker that asks for the frame when the command is opened, not now. The inner
    // lambda copies this and kind, so it stays valid after made has gone out of scope.
    const auto made = [this](TDiagnoseFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return DiagnoseFrameMakers::Make(kind, *this, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreviewFrame(owner, command.ParamCommand().DataRowID());
    });
    frames.AddFrame<TZVDiagnoseSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame(TModuleCommand::mcOverView, made(TDiagnoseFrame::OverView));
    // New and edit share a class; TfrmDiagnoseNew::ApplyParams tells them apart by the view state
    // in the command's parameters.
    frames.AddFrame<TfrmDiagnoseNew>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmDiagnoseNew>(TModuleCommand::mcEdit);
    frames.AddFrame(TModuleCommand::mcView, made(TDiagnoseFrame::View));
    const std::pair<TDiagnoseMiniVariant, QString> variants[] = {{TDiagnoseMiniVariant::Contact, tr("Contact diagnoses")},
                                                                 {TDiagnoseMiniVariant::Chronic, tr("Chronic diagnoses")},
                                                                 {TDiagnoseMiniVariant::Combined, tr("Combined")}};
    for (const auto& [variant, caption] : variants)
        frames.AddMiniPanel(
            QString::number(int(variant)), caption,
            [variant](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
                // Read when a panel is wanted, so a maker installed after this module was built
                // still counts. Without one the result is null.
                return MiniMaker() ? MiniMaker()(owner, bus, variant) : nullptr;
            },
            kMiniDefaultSize);
}

const TZVDRFacade& TZVDiagnoseData::Facade()
{
    // Set again at each call, so the facade follows a change of the module's party.
    m_facade.SetParty(Party());
    return m_facade;
}

FacadeSession TZVDiagnoseData::Session() const
{
    return PartySession(Party());
}

QWidget* TZVDiagnoseData::CreatePreviewFrame(QWidget* owner, int dataRowID)
{
    // If FillPreview throws, the unique_ptr deletes the half-filled widget, which also takes it
    // out of owner. After release the Qt parent owns it.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, dataRowID, -1);
    return preview.release();
}

// Writes the items that have a value as consecutive text rows between BeginLoad and EndLoad. When
// no row is found, the preview still gets image and caption, and the empty dataset is returned, so
// callers have to check IsEmpty before reading fields.
std::unique_ptr<DataSet> TZVDiagnoseData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    TFrameDataWaitScope wait;
    auto [row, complements] = version == -1 ? FacadeProxy::Call(Session(), GetDiagnose, dataRowID)
                                            : FacadeProxy::Call(Session(), GetDiagnoseVersion, dataRowID, version);
    row->First();
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(tr("Diagnosis"));
    if (!row->IsEmpty()) {
        preview.LoadHeaderFromDataSet(*row);
        // An item is written at next, which then moves one past the row number SetTextRow answers:
        // after 4 comes 5. Items skipped below therefore leave no gap.
        int next = 0;
        const auto add = [&preview, &next](const QString& caption, const QString& value) {
            next = preview.SetTextRow(next, caption, value) + 1;
        };
        add(tr("Code:"), Text(*row, kCode).trimmed());
        add(tr("Diagnosis:"), Text(*row, kName).trimmed());
        // Main wins here: a row with both flags gets one line, while RenderDataRowPreview adds a
        // line for each flag.
        if (Flag(*row, kMainDia))
            add(QString(), tr("Main diagnosis"));
        else if (Flag(*row, kSecDia))
            add(QString(), tr("Secondary diagnosis"));
        if (Flag(*row, kChronicDia)) {
            const QString year = Text(*row, kChronicYear).trimmed();
            add(QString(), tr("Chronic") + u' ' + (year.isEmpty() ? QString() : tr("since") + u' ' + Text(*row, kChronicYear)));
        }
        if (!complements->IsEmpty())
            add(tr("Complement:"), DiagnoseRowTexts::ComplementLines(*complements).join(QStringLiteral("\r\n")));
        if (DiagnoseRowTexts::IsDiscontinued(*row))
            add(tr("Discontinued:"), DiagnoseRowTexts::DiscontinuedText(*row));
        if (!Text(*row, kComment).trimmed().isEmpty())
            add(tr("Comment:"), Text(*row, kComment));
        add(tr("Register:"), GetRegisterName(row->FieldByName(kDiaListId).AsInteger()).trimmed());
    }
    preview.EndLoad();
    // row is a structured binding, which return does not move by itself; the explicit move passes
    // the dataset's ownership to the caller.
    return std::move(row);
}

QString TZVDiagnoseData::GetRegisterName(int diaListID) const
{
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(Session(), GetDiagnoseList, diaListID);
    if (list->RecordCount() != 1)
        return QString();
    list->First();
    return Text(*list, kListName);
}

// The base class adds its part first and the diagnosis items follow. Unless the id gives exactly
// one row, target keeps the base's part alone.
void TZVDiagnoseData::RenderDataRowPreview(IDataRow& target)
{
    TZVdaModule::RenderDataRowPreview(target);
    TFrameDataWaitScope wait;
    const auto [row, complements] = FacadeProxy::Call(Session(), GetDiagnose, target.GetDataRowID());
    if (row->RecordCount() != 1)
        return;
    row->First();
    // Code "J45 " and name "Asthma" give "J45 Asthma"; a null code leaves the name without a
    // leading blank.
    const QString code = row->FieldByName(kCode).IsNull() ? QString() : Text(*row, kCode).trimmed() + u' ';
    target.AddTextItem(tr("Diagnosis"), kDataRowHeadLevel, code + Text(*row, kName));
    if (Flag(*row, kSecDia))
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, tr("Secondary diagnosis"));
    if (Flag(*row, kMainDia))
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, tr("Main diagnosis"));
    if (Flag(*row, kChronicDia)) {
        const QString year = Text(*row, kChronicYear).trimmed();
        target.AddTextItem(QString(), kDataRowSubKeywordLevel,
                           tr("Chronic") + (year.isEmpty() ? QString() : u' ' + tr("Since") + u' ' + year));
    }
    // Reuses the preview's translated text without its colon. Clearing it after the first
    // complement puts the caption on that line alone.
    QString caption = tr("Complement:").remove(u':');
    for (const QString& line : DiagnoseRowTexts::ComplementLines(*complements)) {
        target.AddTextItem(caption, kDataRowSubKeywordLevel, line);
        caption.clear();
    }
    if (DiagnoseRowTexts::IsDiscontinued(*row))
        target.AddTextItem(tr("Discontinued:").remove(u':'), kDataRowSubKeywordLevel, DiagnoseRowTexts::DiscontinuedText(*row));
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, kComment));
}

// Collects the report's data in local datasets, so the filter and the derived columns leave the
// caller's rows unchanged; the cursor of diagnoses does move and ends past the last row. Datasets,
// options frame and report live on the stack, so the runner must be done with them when it
// returns.
bool TZVDiagnoseData::PrintDiagnoses(const QString& reportName, TDiagnosePrintKind kind, bool directPrint,
                                     const DataSet* complements, DataSet& diagnoses)
{
    TfrDiaPrOptions options;
    DataSet printComplements;
    printComplements.AddFieldDef({kCode, FieldType::String, kCodeSize});
    printComplements.AddFieldDef({kName, FieldType::String, kNameSize});
    printComplements.AddFieldDef({kDataRowId, FieldType::Integer});
    if (complements) {
        // Walking a clone leaves the caller's const dataset alone. Complements of rejected
        // diagnoses are copied too; the relation on DatarowId ties complements to their diagnosis.
        const std::unique_ptr<DataSet> source = complements->Clone();
        for (source->First(); !source->Eof(); source->Next()) {
            printComplements.Append();
            for (const QString& field : {kCode, kName, kDataRowId})
                printComplements.FieldByName(field).SetValue(source->FieldByName(field).Value());
            printComplements.Post();
        }
    }
    DataSet print;
    AddJournalRowFields(print);
    AddPrintFields(print);
    for (diagnoses.First(); !diagnoses.Eof(); diagnoses.Next()) {
        const int canceledBy = diagnoses.FieldByName(kCanceledBy).AsInteger();
        const bool chronic = Flag(diagnoses, kChronicDia);
        if (!DiagnosePrintAccepts(int(kind), canceledBy, chronic))
            continue;
        print.Append();
        const QString canceledByName = DiagnoseRowTexts::UserNameAndTitle(canceledBy);
        print.FieldByName(QStringLiteral("CanceledByName")).SetAsString(canceledByName);
        print.FieldByName(kCanceledDate).SetValue(diagnoses.FieldByName(kCanceledDate).Value());
        print.FieldByName(QStringLiteral("Canceledby")).SetAsInteger(canceledBy);
        for (const QString& field : {kCode, kName, kComment, kChronicYear, kMainDia, kSecDia})
            print.FieldByName(field).SetValue(diagnoses.FieldByName(field).Value());
        print.FieldByName(QStringLiteral("Chronicdia")).SetAsBoolean(chronic);
        const DiagnoseRowTexts::TPrintTypes types = DiagnoseRowTexts::PrintTypes(diagnoses);
        print.FieldByName(QStringLiteral("Type1")).SetAsString(types.type1);
        print.FieldByName(QStringLiteral("Type2")).SetAsString(types.type2);
        // Contact rows get 3, chronic rows 1, or 2 when a canceller's name was found. The test is
        // on the name: canceledBy 0 gives an empty name and thus 1.
        print.FieldByName(QStringLiteral("Sort")).SetAsInteger(!chronic ? 3 : canceledByName.isEmpty() ? 1 : 2);
        FillJournalRowFields(print, diagnoses);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    // The report name, not kind, decides between card and list, so callers have to pass a matching
    // pair. For a list directPrint is not used and the runner's answer is dropped.
    const bool card = reportName == kDiagnoseCard1Report;
    if (!card) {
        options.SetSortPrefix(QStringLiteral("Sort ASC"));
        options.SetDataSet(&print);
        report.SetOptionsFrame(&options);
    }
    report.AddMainDataSet(print, QStringLiteral("Diagnoses"));
    if (complements) {
        report.AddRelaDataset(printComplements, QStringLiteral("Complements"));
        report.SetRelationFields(QStringLiteral("DatarowId"));
    }
    if (!card) {
        qor::RunReport(m_reportRunner, report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return qor::RunReport(m_reportRunner, report, directPrint);
}

QMenu* TZVDiagnoseData::GetMainMenu()
{
    return &MainMenu();
}

TZVDiagnoseData& DiagnoseModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVDiagnoseData>(frame);
}

bool RegisterDiagnoseModule()
{
    return RegisterModule<TZVDiagnoseData>();
}

} // namespace qor
