/*
 * Supplies the shared medication graph frame with international prescription rows, rules and bar
 * colours. The constructor hands the rules to the base frame, which owns the drawing; the
 * overrides here answer its questions about data, settings and commands. RegisterPrescGraphFrames
 * has to run before the module can make this frame.
 */
#include "Presc_GraphView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "PrescFacade.h"
#include "PrescFrames.h"
#include "PrescSettings.h"
#include "Presc_Data.h"
#include "RegItem.h"
#include "ZVParty.h"

namespace qor {

namespace {

constexpr int kHelpContext = 16008;

TMedicationGraphRules InternationalRules()
{
    TMedicationGraphRules rules;
    // A row without an end is drawn 30 days past today: on 15 June its bar reaches 15 July.
    rules.openEndDays = 30;
    rules.wholeMonths = false;
    rules.currentOnItsEndDate = false;
    rules.whenNecessaryField = PrescFacade::Fields::kWhenNecessary;
    rules.dosageField = PrescFacade::Fields::kShortDosage;
    rules.strengthFromNumber = false;
    rules.fromCaption = "from";
    rules.fullMonthNamesZoomed = false;
    return rules;
}

} // namespace

TfrmPrescGraphView::TfrmPrescGraphView(QWidget* owner, TZVBusDispatcher& bus)
    : TMedicationGraphFrame(owner, bus, InternationalRules(), TSettingsButton::Hidden)
{
    SetCaption(tr("Prescriptions, graph"));
    SetModuleId(TModuleID::miPresc);
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
}

std::unique_ptr<DataSet> TfrmPrescGraphView::FetchRows()
{
    auto* module = qobject_cast<TZVPrescData*>(DataModule());
    // Without the prescription data module or a party there is nothing to query, so the caller
    // must accept a null result.
    if (!module || !Party())
        return nullptr;
    return FacadeProxy::Call(module->Session(), PrescFacade::GetPrescriptions, PartyPatientID(), Party()->JournalTypeID());
}

void TfrmPrescGraphView::LoadUserSettings(TRegItem& item)
{
    TMedicationGraphFrame::LoadUserSettings(item);
    SetBarColors(GraphBarColorsOf(TZVPrescSettings(&item)));
}

QString TfrmPrescGraphView::GetSettingsPrefix() const
{
    return QStringLiteral("Graph");
}

bool TfrmPrescGraphView::IsSameCommand(const QString& paramCommand) const
{
    // Blanks around the parameters are ignored, but the comparison is case-sensitive.
    return TZVModuleParamCommand(paramCommand).GetParamsText().trimmed() == QLatin1StringView("graph");
}

bool RegisterPrescGraphFrames()
{
    PrescFrameMakers::Set(TPrescFrame::Graph, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TfrmPrescGraphView(owner);
    });
    return true;
}

} // namespace qor
