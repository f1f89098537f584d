/*
 * Carries out the planner's actions on appointments and waiting entries. Opening, creating and
 * viewing end in a command string that a frame or the module executes. Changes are stored through
 * the facade session, after which the planner source refreshes the columns and days concerned, so
 * the rows or plan items that name these are read before the change. The toggles and the delete
 * treat an appointment with a valid link id as its whole group, while SetArrived() and
 * SetCancelType() store the change for the one id they are given.
 */
#include "PlannerActions.h"

#include "AppointmentExchange.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "ExchangeCarriers.h"
#include "Clock.h"
#include "DateUtils.h"
#include "PlannerItemTexts.h"
#include "PlannerPreviews.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "NewAppointmentCell.h"
#include "PlannerEditCommand.h"
#include "ModuleParamCmdExchange.h"
#include "Planer_frmCancelList.h"
#include "PlannerIds.h"
#include "PlannerSettings.h"
#include "Planner_Data.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPBasePlanner.h"
#include "SPDay.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVDragObject.h"
#include "ZVUnitsCache.h"
#include "ZVdaModule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

#include <cmath>

namespace qor {

using namespace ModuleDataExchange;

namespace {

// Texts are looked up in the translation context "Planner". Qt returns the source text when that
// context has no translation, so a text filed under another context would show untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

QString ModuleCommandOf(TModuleCommand kind, TViewState viewState, const QList<std::pair<QString, QString>>& params,
                        int moduleId = kPlannerModuleId)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(moduleId);
    command.SetCommand(kind);
    // With vsNone the view state is left unset in the command rather than sent as a value. The
    // commands to other modules rely on this.
    if (viewState != TViewState::vsNone)
        command.ParamCommand().SetViewState(viewState);
    for (const auto& [name, value] : params)
        command.ParamCommand().ParamList().AddParam(name, value);
    return command.ToString();
}

TDateTime DayOfField(const DataSet& rows, const char* field)
{
    // An OLE date counts days, with the time of day as the fraction, so rounding down leaves the
    // day: 45000.75, which is 18:00, becomes 45000.
    return std::floor(DateTimeToOleDate(rows.FieldByName(QString::fromLatin1(field)).AsDateTime()));
}

} // namespace

QString AppointmentViewCommand(const QString& appointmentId)
{
    return ModuleCommandOf(TModuleCommand::mcView, TViewState::vsView,
                           {{QStringLiteral("ViewType"), QStringLiteral("vPlannerItem")},
                            {QStringLiteral("TmAppointmentID"), appointmentId}});
}

// Reads the current row, so the caller must have placed the cursor. A user's column number is the
// user id itself, while a resource id has to be mapped to its planner id.
int ColumnOfRow(const DataSet& items)
{
    const Field& resource = items.FieldByName("TmResourceID");
    return resource.IsNull() ? items.FieldByName("UserID").AsInteger() : PlannerIdOfResource(resource.AsInteger());
}

int PlannerResOf(const TSPBasePlanner& planner)
{
    constexpr int kDefaultPlannerRes = 2;
    const auto* day = qobject_cast<const TSPDayPlanner*>(&planner);
    // A planner that is not a day planner has no time scale to read and gets the default instead.
    return day ? int(day->TimeScale()) : kDefaultPlannerRes;
}

TPlannerAppointmentActions::TPlannerAppointmentActions(TZVplannerData& module)
    : m_module(module),
      m_printer([&module](const TPlannerPrintout& printout) { return ReportManagerPrinter(module.Party())(printout); })
{
}

TZVPlannerSource& TPlannerAppointmentActions::PlannerSource()
{
    return m_module.Source();
}

TzvUnitsCache& TPlannerAppointmentActions::PlannerUnitsCache()
{
    return m_module.UnitsCache();
}

TXMLQorModuleDataExchange TPlannerAppointmentActions::NewDocument() const
{
    return m_module.Party() ? m_module.Party()->NewExchangeDocument() : NewQorModuleDataExchange();
}

// Walks the whole dataset and leaves its cursor at the end, so callers that still need a field
// must read it before or go back to a row. An appointment from 45000.9 to 45001.1 refreshes days
// 45000 to 45001, or just 45000 with startDayOnly.
void TPlannerAppointmentActions::RefreshRowColumns(DataSet& items, bool startDayOnly)
{
    for (items.First(); !items.Eof(); items.Next()) {
        const TDateTime first = DayOfField(items, "AppStart");
        PlannerSource().RefreshRange(ColumnOfRow(items), first, startDayOnly ? first : DayOfField(items, "AppStop"));
    }
}

void TPlannerAppointmentActions::EditAppointment(TZVFrame& frame, const QString& appointmentId)
{
    // The source finds an item only if it has it loaded. An appointment on another day or in
    // another column may be missing there, which is what the branch below deals with.
    TSPPlanItem* item = PlannerSource().FindItemByID(appointmentId);
    if (!item) {
        PlannerTriple triple;
        // An appointment that cannot be read, or has no rows, ends the action without a message.
        if (!GetAppointment(m_module.Session(), appointmentId, triple) || triple.Items().IsEmpty())
            return;
        triple.Items().First();
        // Refreshing the appointment's own columns and days gives the source the chance to load
        // it, so the same lookup is tried once more. If it still fails, a beep tells the user that
        // nothing will open.
        RefreshRowColumns(triple.Items());
        item = PlannerSource().FindItemByID(appointmentId);
        if (!item) {
            QApplication::beep();
            return;
        }
    }
    OpenPlanItem(frame, *item, m_module.OverviewResolution());
}

std::optional<TXMLQorModuleDataExchange> TPlannerAppointmentActions::BuildAppointmentRequest(TSPPlanItem& item,
                                                                                             const QString& type)
{
    TXMLQorModuleDataExchange document = NewDocument();
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function, and the call would not compile.
    if (!qor::BuildAppointmentRequest(m_module.Session(), item, type, document))
        return std::nullopt;
    return document;
}

void TPlannerAppointmentActions::OpenPlanItem(TZVFrame& frame, TSPPlanItem& item, int plannerRes)
{
    // Built before anything is sent, so a request that cannot be filled leaves the frame as it is.
    const std::optional<TXMLQorModuleDataExchange> document = BuildAppointmentRequest(item, QStringLiteral("Request"));
    if (!document)
        return;
    TZVMacroCommand macro;
    // The calling frame is closed only when it is the appointment view. The test goes by class
    // name without its namespace, so renaming that class means changing this text too.
    macro.SetClose(BareClassName(*frame.metaObject()) == QLatin1String("TfrmPlannerAppointmentView"));
    // The journal part is filled in only for a party whose container is not a user. Without a
    // party the macro goes out with the journal values it was created with.
    if (m_module.Party() && m_module.Party()->GetContainerType() != ContainerType::ctUser) {
        macro.Journal().SetJournalTypeID(0);
        macro.Journal().SetPatientID(0);
    }
    auto params = std::make_unique<TZVModuleParamCmdExchange>();
    params->SetViewState(TViewState::vsEdit);
    params->SetExchangeDocument(*document);
    params->ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"));
    params->ParamList().AddParam(QStringLiteral("PlannerRes"), QString::number(plannerRes));
    // Ownership of the parameters passes to the command here, and the local pointer is null
    // afterwards. Whatever they should hold has to be added above.
    TZVOpenModuleCommand module(std::move(params));
    module.SetModuleID(kPlannerModuleId);
    module.SetCommand(TModuleCommand::mcEdit);
    // The two commands are joined into one text and executed together, with the macro in front of
    // the command that opens the editor.
    frame.ExecuteCommand(&frame, macro.ToString() + module.ToString());
}

void TPlannerAppointmentActions::OpenSelectedPlanItem(TZVFrame& frame, TSPBasePlanner& planner)
{
    // Just the first selected item is opened. The count has to be tested first, since item 0
    // exists only with a selection.
    if (planner.SelectedCount() > 0)
        OpenPlanItem(frame, *planner.SelectedItem(0), PlannerResOf(planner));
}

void TPlannerAppointmentActions::NewAppointmentAt(TZVFrame& frame, TSPBasePlanner* planner, TzvDragObject* dropped)
{
    TXMLQorModuleDataExchange document = NewDocument();
    int plannerRes = -1;
    int col = planner ? planner->SelStartCol() : -1;
    // "No cell" needs -2 for the row, because row -1 is a real one: the all-day row, as the test
    // further down shows.
    int row = planner ? planner->SelStartRow() : -2;
    if (dropped) {
        std::optional<TXMLQorModuleDataExchange> carried = dropped->GetExchangeDocument();
        if (!carried) {
            QApplication::beep();
            return;
        }
        // What the dragged object carries replaces the new document entirely. An object without a
        // document ends the action with a beep.
        document = *carried;
        if (planner) {
            const QPoint point = planner->mapFromGlobal(QCursor::pos());
            int dropRow = -2;
            int dropCol = -1;
            planner->CellAtPoint(point.x(), point.y(), dropRow, dropCol);
            // The cell under the mouse takes over from the selected one, but only if it is valid.
            // A drop beside the grid therefore keeps the selected cell.
            if (planner->IsValidCell(dropCol, dropRow)) {
                col = dropCol;
                row = dropRow;
            }
        }
    } else if (planner && planner->IsValidCell(col, row)) {
        // Set for a new appointment from the selection. After a drop it stays -1.
        plannerRes = PlannerResOf(*planner);
    } else {
        // With nothing dropped and no valid cell selected, or no planner at all, there is no time
        // to start from here, so the module takes over.
        m_module.NewAppointmentFromGrid(planner);
        return;
    }
    // Tested again because a drop can arrive here without a planner or with an invalid cell. The
    // command then goes out with the carried document unchanged.
    if (planner && planner->IsValidCell(col, row)) {
        TNewAppointmentCell cell;
        cell.Column = planner->GetCellResource(col, row);
        cell.AllDayRow = row == -1;
        planner->GetCellDates(col, row, cell.Start, cell.End);
        // Templates are offered only in a day planner and for a cell that has a resource. The
        // column is captured by value, so the function does not depend on the local cell it is
        // stored in.
        if (cell.Column && qobject_cast<TSPDayPlanner*>(planner))
            cell.TemplateAt = [this, column = *cell.Column](TDateTime time) {
                return static_cast<const TSPPlanItem*>(PlannerSource().FindTemplateItemAt(column, time));
            };
        FillNewAppointmentDetail(document, cell);
    }
    frame.ExecuteCommand(&frame, AppointmentEditCommand(document, false, plannerRes));
}

QString TPlannerAppointmentActions::NewAppointmentCommand(TXMLQorModuleDataExchange document, bool pasteLinks,
                                                          std::optional<int> plannerRes)
{
    auto params = std::make_unique<TZVModuleParamCmdExchange>();
    params->SetViewState(TViewState::vsNew);
    params->SetExchangeDocument(std::move(document));
    params->ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"));
    // Without a value the parameter is left out altogether, which differs from sending -1.
    if (plannerRes)
        params->ParamList().AddParam(QStringLiteral("PlannerRes"), QString::number(*plannerRes));
    // Added as a bare line, since it is a switch without a value.
    if (pasteLinks)
        params->ParamList().AddLine(QStringLiteral("PasteLink"));
    TZVOpenModuleCommand module(std::move(params));
    module.SetModuleID(kPlannerModuleId);
    module.SetCommand(TModuleCommand::mcNew);
    return module.ToString();
}

void TPlannerAppointmentActions::ViewAppointment(TZVFrame& frame, const QString& appointmentId)
{
    // Text that is not a planner identifier is ignored without a message, so no view command goes
    // out for it.
    if (!IsPlannerIdentifier(appointmentId))
        return;
    frame.ExecuteCommand(&frame, AppointmentViewCommand(appointmentId));
}

void TPlannerAppointmentActions::OpenAppointmentCasebook(const QString& appointmentId)
{
    OpenPatientCasebook(GetAppointmentPatientID(m_module.Session(), GuidArgument(appointmentId)));
}

void TPlannerAppointmentActions::OpenPatientCasebook(int patientId)
{
    // A negative id means that there is no patient to open. This also covers a negative result
    // handed on by OpenAppointmentCasebook().
    if (patientId < 0)
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(patientId);
    command.Journal().SetShowPopUps(true);
    // Executed from the module, since no frame takes part in this action.
    m_module.ExecuteCommand(&m_module, command.ToString());
}

void TPlannerAppointmentActions::SendAppointmentToModule(const QString& appointmentId)
{
    PlannerTriple triple;
    if (!GetAppointment(m_module.Session(), GuidArgument(appointmentId), triple) || triple.Items().IsEmpty())
        return;
    DataSet& items = triple.Items();
    items.First();
    DataSet& patients = *triple.patients;
    patients.First();
    const int codeId = items.FieldByName("TmCodeID").AsInteger();
    // The start goes out as an OLE number with 15 significant digits. The default of 6 would turn
    // 45000.123456 into 45000.1 and lose the time of day. QString::number writes a decimal point
    // whatever the locale, so the receiver's reading does not depend on it.
    QList<std::pair<QString, QString>> params{
        {QStringLiteral("ModuleOrigin"), QString::number(kPlannerModuleId)},
        {QStringLiteral("PatientID"), patients.Eof() ? QString() : patients.FieldByName("PatientID").AsString()},
        {QStringLiteral("UserID"), items.FieldByName("UserID").AsString()},
        {QStringLiteral("AppStart"), QString::number(DateTimeToOleDate(items.FieldByName("AppStart").AsDateTime()), 'g', 15)},
        {QStringLiteral("CodeID"), QString::number(codeId)}};
    // A negative id is not looked up, and the name is added only for a known time type. The
    // receiver must therefore cope without CodeName, while CodeID is sent in each case.
    if (const TzvSlotCode* code = codeId >= 0 ? m_module.FindCode(codeId) : nullptr)
        params.append({QStringLiteral("CodeName"), code->Name});
    // The receiving module is not fixed in the code but taken from the settings at the time of the
    // call.
    m_module.ExecuteCommand(&m_module, ModuleCommandOf(TModuleCommand::mcOverView, TViewState::vsNone, params,
                                                       m_module.Settings().GetMacroModuleID()));
}

void TPlannerAppointmentActions::SendWaitingEntryToModule(const QString& entryId)
{
    PlannerTriple triple;
    GetWaitingEntry(m_module.Session(), entryId, -1, triple);
    // Success is judged by the triple's contents here. The first dataset has to be tested for null
    // before its rows are.
    if (!triple.first || triple.Items().IsEmpty())
        return;
    DataSet& entry = triple.Items();
    entry.First();
    DataSet& patients = *triple.patients;
    patients.First();
    // FindField is used where FieldByName serves for the others, as this field may be missing from
    // the entry. The user id is then sent empty.
    const Field* createdBy = entry.FindField(QStringLiteral("CreatedBy"));
    m_module.ExecuteCommand(
        &m_module,
        ModuleCommandOf(TModuleCommand::mcOverView, TViewState::vsNone,
                        {{QStringLiteral("ModuleOrigin"), QString::number(kWaitingListModuleId)},
                         {QStringLiteral("PatientID"), patients.Eof() ? QString() : patients.FieldByName("PatientID").AsString()},
                         {QStringLiteral("UserID"), createdBy ? createdBy->AsString() : QString()},
                         {QStringLiteral("Todo"), entry.FieldByName("ToDo").AsString()},
                         {QStringLiteral("Why"), entry.FieldByName("Why").AsString()}},
                        m_module.Settings().GetMacroModuleID()));
}

void TPlannerAppointmentActions::DeleteAppointment(const QString& appointmentId)
{
    const FacadeSession session = m_module.Session();
    PlannerTriple triple;
    // The rows are read first because they tell the link id and the columns to refresh. After the
    // delete they could no longer be fetched.
    if (!GetAppointment(session, appointmentId, triple) || triple.Items().IsEmpty())
        return;
    DataSet& items = triple.Items();
    items.First();
    const QString linkId = items.FieldByName("TmItemLinkID").AsString();
    // Without a valid link id the appointment stands alone: it is deleted by its own id, and just
    // its starting day is refreshed.
    if (!IsPlannerIdentifier(linkId)) {
        qor::DeleteAppointment(session, appointmentId);
        RefreshRowColumns(items, true);
        return;
    }
    // Taken now, while the cursor is on the appointment's row. The refresh of the group below uses
    // this one day for each of its columns.
    const TDateTime day = DayOfField(items, "AppStart");
    // The group must be read before it is deleted, as its rows name the columns of all the linked
    // planners. If it cannot be read, the delete still takes place and the refresh is skipped.
    std::unique_ptr<DataSet> group = GetLinkedItems(session, linkId);
    DeleteLinkedItems(session, linkId, *triple.patients, *triple.links);
    if (group)
        for (group->First(); !group->Eof(); group->Next())
            PlannerSource().RefreshRange(ColumnOfRow(*group), day, day);
}

void TPlannerAppointmentActions::SetArrived(const QString& appointmentId, bool arrived)
{
    const TSPPlanItem* item = PlannerSource().FindItemByID(appointmentId);
    // Column and day are copied before the change. Afterwards the item is only compared with null
    // and not read again. An appointment that is not loaded is still marked, but has no column to
    // refresh.
    const int column = item ? item->ResourceID() : -1;
    const TDateTime day = item ? std::floor(item->StartTime()) : 0;
    SetAppointmentArrived(m_module.Session(), appointmentId, arrived);
    if (item)
        PlannerSource().RefreshRange(column, day, day);
}

void TPlannerAppointmentActions::SetLinkArrived(const QString& linkId, bool arrived)
{
    // The rows supply the columns and days to refresh. A missing group does not stop the change
    // itself, just the refresh.
    std::unique_ptr<DataSet> group = GetLinkedItems(m_module.Session(), linkId);
    SetLinkedArrived(m_module.Session(), linkId, arrived);
    if (group)
        RefreshRowColumns(*group);
}

// A cancelType of -1 takes a cancellation back; other values come from the chosen reason. Nothing
// is stored when the appointment cannot be read.
void TPlannerAppointmentActions::SetCancelType(const QString& appointmentId, int cancelType)
{
    PlannerTriple triple;
    if (!GetAppointment(m_module.Session(), appointmentId, triple) || triple.Items().IsEmpty())
        return;
    SetAppointmentCancelType(m_module.Session(), appointmentId, cancelType);
    RefreshRowColumns(triple.Items());
}

void TPlannerAppointmentActions::SetLinkCancelType(const QString& linkId, int cancelType)
{
    std::unique_ptr<DataSet> group = GetLinkedItems(m_module.Session(), linkId);
    SetLinkedCancelType(m_module.Session(), linkId, cancelType);
    if (group)
        RefreshRowColumns(*group);
}

void TPlannerAppointmentActions::ToggleSelectedArrived(TSPBasePlanner& planner)
{
    if (planner.SelectedCount() > 0)
        ToggleArrived(*planner.SelectedItem(0));
}

void TPlannerAppointmentActions::ToggleArrived(const TSPPlanItem& item)
{
    const bool arrived = !item.Arrived();
    // A linked appointment changes the arrival of its whole group, so all linked planners agree.
    // The ids are passed as strings of their own, not as references into an item whose planner is
    // about to be refreshed.
    if (IsPlannerIdentifier(item.LinkID))
        SetLinkArrived(QString(item.LinkID), arrived);
    else
        SetArrived(QString(item.ItemID), arrived);
}

void TPlannerAppointmentActions::CancelSelectedAppointment(TSPBasePlanner& planner)
{
    if (planner.SelectedCount() > 0)
        ToggleCancelled(*planner.SelectedItem(0));
}

void TPlannerAppointmentActions::ToggleCancelled(const TSPPlanItem& item)
{
    TfrmCancelList reasons;
    if (m_module.Party())
        reasons.Init(*m_module.Party());
    // State and ids are copied before the dialogs and changes below, so the rest of the method
    // does not read them from the item again.
    const bool cancelled = item.Cancelled();
    const QString itemId = item.ItemID;
    const QString linkId = item.LinkID;
    QString name = SessionFrameData().GetUserByUserID(item.ResourceID()).Name();
    // A column can belong to a user or to a resource. A negative user id means no such user, and
    // the name is then looked up among the unit's planner resources. If that fails too, the name
    // stays as the user lookup gave it.
    if (SessionFrameData().GetUserByUserID(item.ResourceID()).ID() < 0)
        if (const TzvPlannerResource* resource = PlannerUnitsCache().FindResource(item.UnitID(), item.ResourceID()))
            name = resource->GetName();
    // The dialog opens when this is called, not here, so the uncancel paths and an aborted notice
    // do not show the list of reasons.
    auto reasonChosen = [&reasons] { return reasons.exec() == QDialog::Accepted; };
    if (!IsPlannerIdentifier(linkId)) {
        if (cancelled) {
            // The text marks the name with %s, which QString::arg() does not fill in, so it is
            // replaced by hand after translation.
            if (ShowMessageDlg(Tr("Do you want to uncancel this appointment for %s?").replace(QLatin1String("%s"), name),
                               MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
                SetCancelType(itemId, -1);
        } else if (reasonChosen()) {
            SetCancelType(itemId, reasons.GetSelectedReasonID());
        }
        return;
    }
    const QString notice = cancelled ? Tr("This appointment is linked. This will uncancel the appointment in multiple planners")
                                     : Tr("This appointment is linked. Cancelation will cancel the appointment in multiple "
                                          "planners");
    // The user must accept that several planners are affected before a reason is asked for. Any
    // answer but OK leaves the group unchanged.
    if (ShowMessageDlg(notice, MsgDlgType::mtInformation, mbOK | mbAbort) != mrOk)
        return;
    if (cancelled)
        SetLinkCancelType(linkId, -1);
    else if (reasonChosen())
        SetLinkCancelType(linkId, reasons.GetSelectedReasonID());
}

void TPlannerAppointmentActions::AddAppointmentLinks(const QString& id, TZVDataRowLinkList& links, bool isWaitingEntry)
{
    PlannerTriple triple;
    if (isWaitingEntry)
        GetWaitingEntry(m_module.Session(), id, -1, triple);
    else if (!GetAppointment(m_module.Session(), id, triple))
        return;
    // This catches a waiting entry that could not be read, since its call above is not tested, and
    // also a triple that came without patients or links.
    if (!triple.patients || !triple.links)
        return;
    DataSet& patients = *triple.patients;
    DataSet& rows = *triple.links;
    // The link rows are read without a patient of their own, so they are added only if there is
    // exactly one patient to attach them to.
    if (patients.RecordCount() == 1) {
        patients.First();
        const int patientId = patients.FieldByName("PatientID").AsInteger();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TZVDataRowLink& link = links.AddLink();
            link.PatientID = patientId;
            link.DataRowID = rows.FieldByName("DataRowID").AsInteger();
            link.JournalTypeID = rows.FieldByName("JournalTypeID").AsInteger();
            link.ModuleID = IntToModuleID(rows.FieldByName("ModuleID").AsInteger());
            link.Caption = SessionFrameData().GetModuleName(ModuleIDToInt(link.ModuleID));
        }
    }
    // Each patient gets a further link, whatever the count. One patient with three link rows gives
    // four links, while two patients with the same rows give two.
    for (patients.First(); !patients.Eof(); patients.Next()) {
        TZVDataRowLink& link = links.AddLink();
        link.JournalTypeID = 0;
        link.PatientID = patients.FieldByName("PatientID").AsInteger();
    }
}

bool TPlannerAppointmentActions::FillExchangeFromAppointment(const QString& appointmentId, TXMLQorModuleDataExchange& document)
{
    // The qualifier picks the free function; without it the name would find this member. The
    // session is asked for at each call, so the present one is used.
    return qor::FillExchangeFromAppointment(m_module.Session(), appointmentId, document);
}

bool TPlannerAppointmentActions::FillExchangeFromWaitingEntry(const QString& entryId, TXMLQorModuleDataExchange& document)
{
    return qor::FillExchangeFromWaitingEntry(m_module.Session(), entryId, document);
}

std::unique_ptr<DataSet> TPlannerAppointmentActions::RenderAppointment(TfrmPreViewRich& preview, const QString& appointmentId,
                                                                       int version, int mode)
{
    // The module's previews do the rendering, and the dataset they return passes to the caller,
    // who owns it. RenderWaitingEntry() below works the same way.
    return m_module.Previews().RenderAppointment(preview, appointmentId, version, mode);
}

std::unique_ptr<DataSet> TPlannerAppointmentActions::RenderWaitingEntry(TfrmPreViewRich& preview, const QString& entryId,
                                                                        int version, bool patientLinks)
{
    return m_module.Previews().RenderWaitingEntry(preview, entryId, version, patientLinks);
}

void TPlannerAppointmentActions::ReleasePreviewLinks(TfrmPreViewRich& preview)
{
    m_module.Previews().ReleasePreviewLinks(preview);
}

void TPlannerAppointmentActions::FillPlanItemText(TSPPlanItem& item, const DataSet& row)
{
    // Settings and the current day are fetched for each item, so a text filled earlier does not
    // follow a later change until it is filled again.
    qor::FillPlanItemText(item, row, PlanItemTextSettingsOf(m_module.Settings()), Today());
}

} // namespace qor
