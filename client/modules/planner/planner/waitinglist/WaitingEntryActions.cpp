/*
 * Turns a waiting-list entry into an exchange document, a booking command, or a printed and
 * recorded call. The booking path runs from EntryDocument to BookingCommand, whose text the caller
 * still has to execute. No state is kept between calls; session and actions come from the host.
 */
#include "WaitingEntryActions.h"

#include "Clock.h"
#include "DataSet.h"
#include "OpenModuleCommand.h"
#include "PlannerAppointmentActions.h"
#include "Planner_ResourcesAndFunctions.h"
#include "WaitingListHost.h"
#include "ZVParty.h"
#include "ufrmPlannerEdit.h"

namespace qor::WaitingEntryActions {

// Without a party a general document is used. An empty id still yields the module numbers, but no
// appointment data.
ModuleDataExchange::TXMLQorModuleDataExchange EntryDocument(const TZVParty* party, IWaitingListHost& host, const QString& entryId)
{
    ModuleDataExchange::TXMLQorModuleDataExchange document = party ? party->NewExchangeDocument()
                                                                   : ModuleDataExchange::NewQorModuleDataExchange();
    document.SetSourceModuleID(kWaitingListModule);
    document.SetRequestModuleID(kWaitingListModule);
    document.SetRequestIdent(entryId);
    if (!entryId.isEmpty())
        host.Actions().FillExchangeFromWaitingEntry(entryId, document);
    return document;
}

QString BookingCommand(const ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    command.ParamCommand().SetParamsText(NewAppointmentParams(document));
    // Set after the parameter text, because it amends the list which that text fills.
    command.ParamCommand().ParamList().UpdateParam(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"));
    return command.ToString();
}

bool CallEntry(IWaitingListHost& host, const QString& entryId)
{
    PlannerTriple entry;
    GetWaitingEntry(host.Session(), entryId, -1, entry);
    // Printing comes before any change, so a failed printout leaves the stored entry untouched.
    if (!host.Actions().PrintWaitingEntries(QStringLiteral("Waiting_Call1"), *entry.patients, entry.Items()))
        return false;
    entry.Items().First();
    entry.Items().Edit();
    // Stores the start of the day, so the time of the call is not kept.
    entry.Items().FieldByName(QStringLiteral("Called")).SetAsDateTime(Today().startOfDay());
    entry.Items().Post();
    SaveWaitingEntry(host.Session(), entry.Items(), *entry.patients, *entry.links);
    return true;
}

} // namespace qor::WaitingEntryActions
