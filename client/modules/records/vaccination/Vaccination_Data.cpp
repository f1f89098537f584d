/*
 * Connects vaccination rows to the client's actions, menus, casebook navigator, frames, previews
 * and printing. The constructor builds the two actions and their menu copies, then registers the
 * frames that the module commands open. Rows are read and saved through one facade member, which
 * Facade() binds to the current party on each call, so the row methods reach it that way. Both
 * previews and the printouts take their texts from VaccinationTexts, so a change there shows in
 * all of them.
 */
#include "Vaccination_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "VaccinationFacade.h"
#include "VaccinationTexts.h"
#include "Vaccination_Edit.h"
#include "Vaccination_Mini.h"
#include "Vaccination_OverView.h"
#include "Vaccination_Settings.h"
#include "Vaccination_View.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QMenu>

namespace qor {

TZVVaccinationData::TZVVaccinationData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newVaccination(AddModuleAction(QStringLiteral("act07NewVaccination"), tr("Vaccination"), kNewImageIndex,
                                       TActionCategory::New,
                                       [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewVaccination(AddModuleAction(QStringLiteral("act07ViewVaccination"), tr("Vaccination"), kNewImageIndex,
                                        TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Vaccination"));
    m_facade.SetModule(VaccinationFacade::VaccinationModule());
    m_newVaccination->setToolTip(tr("New vaccination"));
    m_viewVaccination->setToolTip(tr("Vaccination overview"));
    // The index goes through the overlay call before it is stored, so an index written back there
    // is the one RenderPreview later shows.
    int orgImageIndex = kNewImageIndex;
    ImageModule2().ApplyModuleOverlay(*m_newVaccination, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex);
    // The menu entry is a separate action that copies icon and text once, after the overlay was
    // applied, and forwards its trigger. Later changes to the module action's text or icon do not
    // reach it.
    QAction* create = MenuCreate().addAction(m_newVaccination->icon(), m_newVaccination->text());
    create->setObjectName(QStringLiteral("muNewVaccination"));
    connect(create, &QAction::triggered, m_newVaccination, &QAction::trigger);
    QAction* view = MenuVisa().addAction(m_viewVaccination->icon(), m_viewVaccination->text());
    view->setObjectName(QStringLiteral("muViewVaccination"));
    connect(view, &QAction::triggered, m_viewVaccination, &QAction::trigger);
    AddFrames();
    SetNavigatorNode({ngCasebook, {}, m_viewVaccination, 0, m_newVaccination});
}

TZVVaccinationData::~TZVVaccinationData() = default;

void TZVVaccinationData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    frames.AddFrame<TZVVaccinationSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmVaccinationOverView>(TModuleCommand::mcOverView);
    // New and edit share one frame class, which tells them apart by its view state.
    frames.AddFrame<TfrmVaccinationEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmVaccinationEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmVaccinationView>(TModuleCommand::mcView);
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The unique_ptr owns the preview until release(), so a facade error in RenderPreview
        // destroys it instead of leaving a half-filled widget under the owner.
        auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
        RenderPreview(*preview, command.ParamCommand().DataRowID(), -1);
        return static_cast<QWidget*>(preview.release());
    });
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    frames.AddMiniPanel<TfrmVaccinationMini>(QStringLiteral("0"), tr("Vaccination"), QSize(340, 100));
}

const TZVDRFacade& TZVVaccinationData::Facade()
{
    // Binding on each call picks up a changed party. The reference returned is to the one shared
    // member.
    m_facade.SetParty(Party());
    return m_facade;
}

FacadeSession TZVVaccinationData::Session() const
{
    return PartySession(Party());
}

std::unique_ptr<DataSet> TZVVaccinationData::SaveRows(DataSet& rows)
{
    // The ticket is asked for at each save and not kept.
    return Facade().GetFacade()->SaveRecordset(Session().ticket, rows);
}

QMenu* TZVVaccinationData::GetMainMenu()
{
    return &MainMenu();
}

void TZVVaccinationData::RenderDataRowPreview(IDataRow& target)
{
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // A row that is not found adds no item to the target.
    if (row->IsEmpty())
        return;
    target.AddTextItem(tr("Vaccination"), kDataRowHeadLevel, VaccinationTexts::JournalText(*row));
}

std::unique_ptr<DataSet> TZVVaccinationData::RenderPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    const TFrameDataWaitScope wait;
    // Fetching before BeginLoad means a failing facade call cannot leave a load begun without its
    // EndLoad.
    std::unique_ptr<DataSet> row = version < 0 ? Facade().GetDataRow(dataRowId) : Facade().GetDataRowVersion(dataRowId, version);
    preview.BeginLoad();
    row->First();
    if (!row->IsEmpty()) {
        preview.SetModuleImage(OrgImageIndex());
        preview.LoadHeaderFromDataSet(*row);
        preview.SetCaption(tr("Vaccination"));
        for (const VaccinationTexts::PreviewRow& line : VaccinationTexts::PreviewRows(*row))
            preview.AddTextRow(line.caption, line.text);
    }
    preview.EndLoad();
    // The recordset is returned even when empty, so the caller has to check before reading fields.
    return row;
}

bool TZVVaccinationData::PrintVaccinations(const QString& reportName, DataSet& source, bool directPrint)
{
    TZVReportManager report;
    report.Party = Party();
    DataSet print;
    VaccinationTexts::AddPrintFields(print);
    // The loop copies every row and leaves the source's cursor past the last one; a caller that
    // needs its position must restore it.
    for (source.First(); !source.Eof(); source.Next())
        VaccinationTexts::AppendPrintRow(print, source);
    print.First();
    report.ReportName = reportName;
    const bool card = reportName == kVaccinationCardReport;
    if (card) {
        report.SetDirectPrint(directPrint);
        report.SetKeepLastReport(true);
    }
    report.AddMainDataSet(print, QStringLiteral("Vaccination"));
    const bool printed = m_reportRunner ? m_reportRunner(report) : report.SelectAndPrint();
    // Only the card passes on the runner's or dialog's answer; for any other report the result is
    // true even when that answer was false.
    return card ? printed : true;
}

TZVVaccinationData& VaccinationModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVVaccinationData>(frame);
}

bool RegisterVaccinationModule()
{
    return RegisterModule<TZVVaccinationData>();
}

} // namespace qor
