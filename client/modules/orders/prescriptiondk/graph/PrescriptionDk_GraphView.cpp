#include "PrescriptionDk_GraphView.h"

#include "BusMessages.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkSettings.h"
#include "PrescriptionDk_Data.h"
#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

namespace qor {

namespace {

constexpr int kHelpContext = 27010;
constexpr int kSettingsSaved = 77;

TMedicationGraphRules DanishRules()
{
    TMedicationGraphRules rules;
    rules.openEndDays = 30;
    rules.wholeMonths = false;
    rules.currentOnItsEndDate = true;
    rules.whenNecessaryField.clear();
    rules.dosageField = PrescDkFacade::Fields::kDosage;
    rules.strengthFromNumber = true;
    rules.fromCaption = "From";
    rules.fullMonthNamesZoomed = false;
    return rules;
}

} // namespace

TfrmPrescriptionDkGraphView::TfrmPrescriptionDkGraphView(QWidget* owner, TZVBusDispatcher& bus)
    : TMedicationGraphFrame(owner, bus, DanishRules(), TSettingsButton::Shown)
{
    SetCaption(tr("Prescriptions, graph (DK)"));
    SetModuleId(TModuleID::miPrescriptionDk);
    SetHelpContext(this, kHelpContext);
}

std::unique_ptr<DataSet> TfrmPrescriptionDkGraphView::FetchRows()
{
    auto* module = qobject_cast<TZVPrescriptionDkData*>(DataModule());
    if (!module || !Party())
        return nullptr;
    return FacadeProxy::Call(module->Session(), PrescDkFacade::GetPrescriptions, PartyPatientID(), Party()->JournalTypeID());
}

void TfrmPrescriptionDkGraphView::LoadUserSettings(TRegItem& item)
{
    TMedicationGraphFrame::LoadUserSettings(item);
    const TZVPrescriptionDkSettings settings(&item);
    SetBarColors(GraphBarColorsOf(settings));
    ChooseZoom(qBound(0, settings.GetGrafZoom(), 2) + 1);
}

bool TfrmPrescriptionDkGraphView::IsSameCommand(const QString& paramCommand) const
{
    return TZVModuleParamCommand(paramCommand).GetParamsText().trimmed() == TZVPrescriptionDkData::tr("Graph") ||
           TMedicationGraphFrame::IsSameCommand(paramCommand);
}

void TfrmPrescriptionDkGraphView::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TMedicationGraphFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    if (rowsChanged && senderModuleID == TModuleID::miPrescriptionDk)
        RedrawForRowMessage();
}

void TfrmPrescriptionDkGraphView::DoModuleNotify(int value)
{
    TMedicationGraphFrame::DoModuleNotify(value);
    TZVFrameData* frameData = FrameData();
    if (value != kSettingsSaved || !frameData || !frameData->Settings())
        return;
    LoadUserSettings(*PrescriptionDkSettingsRoot(*frameData->Settings()));
    ReportingFailures([this] { Draw(); });
}

bool RegisterPrescriptionDkGraphFrames()
{
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::Graph,
                                   [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                       return new TfrmPrescriptionDkGraphView(owner);
                                   });
    return true;
}

} // namespace qor
