/*
 * Supplies the medication graph with a patient's rows, bar colours and zoom, and decides when it
 * is drawn again. Drawing in the base class asks FetchRows for the rows. LoadUserSettings only
 * stores colours and zoom, so a Draw must follow before they show. Data-row messages and the
 * settings-saved notification both lead to that redraw.
 */
#include "Prescription_GraphView.h"

#include "BusMessages.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PrescSVFacade.h"
#include "PrescriptionSettings.h"
#include "Prescription_Data.h"
#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

namespace qor {

namespace {

constexpr int kHelpContext = 1010;
constexpr int kSettingsSaved = 77;

} // namespace

TfrmPrescriptionGraphView::TfrmPrescriptionGraphView(QWidget* owner, TZVBusDispatcher& bus)
    : TMedicationGraphFrame(owner, bus, {}, TSettingsButton::Shown)
{
    SetCaption(tr("Prescriptions, graph (SV)"));
    SetModuleId(TModuleID::miPrescription);
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
}

// Gives null when the data module is of another class or no party is set; facade errors are left
// to the caller.
std::unique_ptr<DataSet> TfrmPrescriptionGraphView::FetchRows()
{
    auto* module = qobject_cast<TZVPrescriptionData*>(DataModule());
    if (!module || !Party())
        return nullptr;
    return FacadeProxy::Call(module->Session(), PrescSVFacade::GetMedications, PartyPatientID(), Party()->JournalTypeID());
}

void TfrmPrescriptionGraphView::LoadUserSettings(TRegItem& item)
{
    TMedicationGraphFrame::LoadUserSettings(item);
    const TZVPrescriptionSettings settings(&item);
    SetBarColors(GraphBarColorsOf(settings));
    // The setting counts from 0, the graph from 1: a stored 2 gives zoom 3, and a stored 7 is
    // first cut to 2.
    ChooseZoom(qBound(0, settings.GetGrafZoom(), 2) + 1);
}

QString TfrmPrescriptionGraphView::GetSettingsPrefix() const
{
    return QStringLiteral("Graph");
}

// Compares only the parameter text, ignoring case, so a request that also carries a data row ID
// still matches.
bool TfrmPrescriptionGraphView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    return command.GetParamsText().compare(QLatin1StringView("Graph"), Qt::CaseInsensitive) == 0 ||
           TMedicationGraphFrame::IsSameCommand(paramCommand);
}

void TfrmPrescriptionGraphView::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TMedicationGraphFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED)
        RedrawForRowMessage();
}

void TfrmPrescriptionGraphView::DoModuleNotify(int value)
{
    TMedicationGraphFrame::DoModuleNotify(value);
    TZVFrameData* frameData = FrameData();
    if (value != kSettingsSaved || !frameData || !frameData->Settings())
        return;
    // Must come before Draw, or the bars would be drawn with the old colours and zoom.
    LoadUserSettings(*PrescriptionSettingsRoot(*frameData->Settings()));
    ReportingFailures([this] { Draw(); });
}

} // namespace qor
