/*
 * Connects attentions to the rest of the client: it offers the actions and menu items, names the
 * frames that answer the module's commands, and fetches, previews and prints the rows. An action
 * sends a command as text through RunCommand, and the frame table set up by AddFrames decides
 * which frame opens. Rows come through Facade and Session, which take the party at the time of the
 * call. BuildPreview lays a row out for the preview frame, RenderDataRowPreview writes it as text
 * items to a target, and PrintAttentions copies rows into a data set of its own for the reports.
 */
#include "Attention_Data.h"

#include "ActionImage.h"
#include "AttentionFacade.h"
#include "AttentionRows.h"
#include "AttentionType.h"
#include "Attention_Edit.h"
#include "Attention_Mini.h"
#include "Attention_OverView.h"
#include "Attention_View.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QComboBox>
#include <QMenu>

namespace qor {

namespace {

using namespace AttentionFacade::Fields;

// Copied as they stand; Category is printed as its kind text.
const QStringList kPrintedFields = {kText, kComment, kATCCode, kATCCodeDesc, kCanceledDate};
constexpr int kPrintedCategorySize = 50;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// The printed rows: the journal fields, the kind text and the copied fields of every source row.
void FillPrintRows(DataSet& print, DataSet& rows)
{
    // The fields have to be defined before the first Append, since the loop writes to them by
    // name.
    AddJournalRowFields(print);
    print.AddFieldDef({kCategory, FieldType::String, kPrintedCategorySize});
    CopyFieldDefs(print, rows, kPrintedFields);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, kPrintedFields);
        // Category is written apart from the copied fields because the print data set holds the
        // readable kind and not the code.
        print.FieldByName(kCategory).SetAsString(TAttentionType::GetText(Text(rows, kCategory)));
        FillJournalRowFields(print, rows);
        print.Post();
    }
}

} // namespace

// Both actions are made in the initialiser list because the menus and the navigator node set up in
// the body refer to them.
TZVAttentionData::TZVAttentionData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus),
      m_newAttention(AddModuleAction(QStringLiteral("act07Newattention"), tr("Attention"), kImageIndex, TActionCategory::New,
                                     [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_overview(AddModuleAction(QStringLiteral("act07Viewattention"), tr("Attentions"), kImageIndex, TActionCategory::OverView,
                                 [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); }))
{
    SetCaption(tr("Attention"));
    m_newAttention->setToolTip(tr("New attention"));
    m_overview->setToolTip(tr("Attentions overview"));
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newAttention, orgImageIndex, kModuleID);
    // Without an index from the overlay, -1 stays and the module's plain image index is used.
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    m_facade.SetModule(AttentionFacade::AttentionModule());
    // Comes after the overlay is applied, because the menu items copy the icon and text that the
    // actions have at this moment.
    AddMenus();
    AddFrames();
    SetNavigatorNode({ngCasebook, {}, m_overview, 0, m_newAttention});
}

TZVAttentionData::~TZVAttentionData() = default;

void TZVAttentionData::AddMenus()
{
    // Adds a separate menu item under its own object name that triggers the module's action. Icon
    // and text are copied once, so later changes to the action do not reach the item.
    const auto addItem = [](QMenu& menu, const QString& name, QAction* action) {
        QAction* item = menu.addAction(action->icon(), action->text());
        item->setObjectName(name);
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    addItem(MenuCreate(), QStringLiteral("muNewattention"), m_newAttention);
    addItem(MenuVisa(), QStringLiteral("muViewattention"), m_overview);
}

void TZVAttentionData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // The preview needs its content at creation, so this command goes to CreatePreview with the
    // row's id and not to a frame class.
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreview(owner, command.ParamCommand().DataRowID());
    });
    // New and Edit share one frame class; the command's view state tells them apart.
    frames.AddFrame<TfrmAttentionEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmAttentionEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmAttentionView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmAttentionOverView>(TModuleCommand::mcOverView);
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    frames.AddMiniPanel<TfrmAttentionMini>(QStringLiteral("0"), tr("Attentions"), kMiniDefaultSize);
}

// Hands the current party to the facade before returning it. Callers must come through here and
// not use m_facade directly, or they could work with the party of an earlier call.
const TZVDRFacade& TZVAttentionData::Facade()
{
    m_facade.SetParty(Party());
    return m_facade;
}

FacadeSession TZVAttentionData::Session() const
{
    return PartySession(Party());
}

// Counts on the server for the patient within the party's casebook type, so it needs a party.
bool TZVAttentionData::HasAttentions() const
{
    return FacadeProxy::Call(Session(), AttentionFacade::GetAttentionCount, PartyPatientID(), Party()->JournalTypeID()) > 0;
}

QString TZVAttentionData::PatientSex() const
{
    return Party() ? Party()->Patient().Sex() : QString();
}

// The first character alone decides the kind: "Xy" is looked up as "X". An empty code gives an
// empty text without a lookup.
QString TZVAttentionData::GetKindText(const QString& code) const
{
    return code.isEmpty() ? QString() : TAttentionType::GetText(code.left(1));
}

// The kinds offered depend on the patient's sex, so the list has to be filled again for another
// patient. An entry shows the name and carries the code as its data, which is where a caller reads
// the choice.
void TZVAttentionData::FillKindList(QComboBox& list) const
{
    const TAttentionType kinds(PatientSex());
    list.clear();
    for (int i = 0; i < kinds.Count(); ++i)
        list.addItem(kinds.GetName(i), kinds.GetCode(i));
}

void TZVAttentionData::DiscontinueAttention(int dataRowID, int version, const QString& comment) const
{
    FacadeProxy::Call(Session(), AttentionFacade::DiscontinueAttention, dataRowID, version, Party()->CareLiable().ID(),
                      Party()->GetDataDate(), comment);
}

QWidget* TZVAttentionData::CreatePreview(QWidget* owner, int dataRowID)
{
    // Held by the unique pointer until the content is loaded, so a failing fetch destroys the
    // half-built widget; after release it belongs to the caller and the Qt parent.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    BuildPreview(*preview, dataRowID, -1);
    return preview.release();
}

// Fetches the latest version for -1, otherwise the numbered one, and lays it out. The row is
// returned, and owned by the caller, so that its fields can be used without a second fetch.
std::unique_ptr<DataSet> TZVAttentionData::BuildPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    TFrameDataWaitScope wait;
    std::unique_ptr<DataSet> row = version == -1 ? Facade().GetDataRow(dataRowID)
                                                 : Facade().GetDataRowVersion(dataRowID, version);
    row->First();
    preview.BeginLoad();
    preview.SetImages(ImageModule2().cxModules_16().Icons());
    preview.SetImageIndex(OrgImageIndex());
    preview.SetCaption(tr("Attention"));
    if (!row->IsEmpty()) {
        preview.LoadHeaderFromDataSet(*row);
        const QString category = Text(*row, kCategory);
        // Holds the next free text row, so an optional line that is left out leaves no gap. If a
        // text takes one row, an attention with a category and a comment but no ATC code has its
        // text in row 0, the category in 1 and the comment in 2.
        int next = preview.SetTextRow(0, tr("Text:"), Text(*row, kText)) + 1;
        if (category != kUnspecifiedCode)
            next = preview.SetTextRow(next, tr("Category:"), GetKindText(category)) + 1;
        if (!AttentionRows::AtcCode(*row).isEmpty())
            next = preview.SetTextRow(next, tr("ATC:"), Text(*row, kATCCode) + QStringLiteral(" - ") + Text(*row, kATCCodeDesc)) +
                   1;
        if (!Text(*row, kComment).isEmpty())
            next = preview.SetTextRow(next, tr("Comment:"), Text(*row, kComment)) + 1;
        if (!AttentionRows::IsCurrent(*row))
            preview.SetTextRow(next, tr("Discontinued"), AttentionRows::DiscontinuedText(*row));
    }
    // Reached for an empty row too, so BeginLoad gets its counterpart and the preview shows just
    // the caption.
    preview.EndLoad();
    return row;
}

// Prints the card or the list from a converted copy of the rows. The result tells whether to go
// on: a card passes on the runner's answer, while the list, and an unknown report name for which
// nothing is printed, give true.
bool TZVAttentionData::PrintAttentions(const QString& reportName, DataSet& rows, bool directPrint)
{
    if (reportName != kAttentionCardReport && reportName != kAttentionListReport)
        return true;
    DataSet print;
    FillPrintRows(print, rows);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    if (reportName == kAttentionListReport) {
        // Category holds the kind text by now, so the list is grouped alphabetically by what the
        // reader sees, with the newest first within a kind.
        print.SetSort(QStringLiteral("Category, DataDate DESC"));
        print.First();
        report.AddMainDataSet(print, QStringLiteral("Attention"));
        // The list ignores directPrint and runs with false.
        RunReport(m_reportRunner, report, false);
        return true;
    }
    print.First();
    report.AddMainDataSet(print, QStringLiteral("Attention"));
    report.SetKeepLastReport(true);
    return RunReport(m_reportRunner, report, directPrint);
}

// Even the module's own frames are opened by sending the command as text, the same path that
// commands from elsewhere take.
void TZVAttentionData::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowID);
    ExecuteCommand(this, command.ToString());
}

void TZVAttentionData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModule::AttachModuleList(list);
    // The module button belongs to a casebook; for other containers, or without a party or list,
    // the base class's work is all that happens.
    if (list && Party() && Party()->GetContainerType() == ContainerType::ctCasebook)
        ModuleButton().Attach(*list, *m_overview);
}

// Writes the attention to the target as headed text items. An attention with no specified category
// puts its text straight under the main heading; otherwise the main heading stays empty and the
// kind becomes a subheading over the text.
void TZVAttentionData::RenderDataRowPreview(IDataRow& target)
{
    TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Without exactly one row the target is left untouched.
    if (row->RecordCount() != 1)
        return;
    row->First();
    const QString category = Text(*row, kCategory);
    if (category == kUnspecifiedCode) {
        target.AddTextItem(tr("Attention"), kDataRowHeadLevel, Text(*row, kText));
    } else {
        target.AddTextItem(tr("Attention"), kDataRowHeadLevel, QString());
        target.AddTextItem(GetKindText(category), kDataRowSubKeywordLevel, Text(*row, kText));
    }
    if (!AttentionRows::AtcCode(*row).isEmpty())
        target.AddTextItem(tr("ATC:").chopped(1), kDataRowSubKeywordLevel, Text(*row, kATCCode));
    if (!Text(*row, kComment).isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, kComment));
    if (!AttentionRows::IsCurrent(*row))
        target.AddTextItem(tr("Discontinued"), kDataRowSubKeywordLevel, AttentionRows::DiscontinuedText(*row));
}

TZVAttentionData& AttentionModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVAttentionData>(frame);
}

bool RegisterAttentionModule()
{
    return RegisterModuleClass<TZVAttentionData>();
}

} // namespace qor
