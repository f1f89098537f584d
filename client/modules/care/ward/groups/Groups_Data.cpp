#include "Groups_Data.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameDataModule.h"
#include "FrameDataWaitScope.h"
#include "GroupAppCards.h"
#include "GroupTexts.h"
#include "Groups_AppEdit.h"
#include "Groups_Edit.h"
#include "Groups_GetPatient.h"
#include "Groups_Mini.h"
#include "Groups_OverView.h"
#include "Groups_PresenceDataEdit.h"
#include "Groups_Settings.h"
#include "Groups_View.h"
#include "ImageModules.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleMenuItem.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "ZvTerm.h"

#include <QMenu>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

QString DayText(const DataSet& rows, const QString& field)
{
    return DateToShortStr(false, rows.FieldByName(field).AsDateTime());
}

// The names of the rows, one a line.
QString NameLines(DataSet& rows, const std::function<QString(const DataSet&)>& nameOf)
{
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << nameOf(rows);
    return names.join(QStringLiteral("\r\n"));
}

void AddRowWhenSet(TfrmPreViewRich& target, const QString& caption, const QString& value)
{
    if (!value.isEmpty())
        target.AddTextRow(caption, value);
}

} // namespace

TZVGroupsData::TZVGroupsData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewGroups(AddModuleAction(QStringLiteral("act0FViewGroups"), tr("Groups"), kImageIndex, TActionCategory::OverView,
                                   [this] {
                                       const ContainerType kind = PartyContainer();
                                       if (kind == ContainerType::ctUser || kind == ContainerType::ctCasebook ||
                                           kind == ContainerType::ctPatientAdm)
                                           RunGroupsCommand(TModuleCommand::mcOverView, TViewState::vsNone, -1, {});
                                   })),
      m_newGroup(AddModuleAction(QStringLiteral("act0BNewGroup"), tr("Group"), kImageIndex, TActionCategory::New,
                                 [this] { RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, kGroupsParam); })),
      m_newMenuItem(AddModuleMenuItem(MenuCreate(), QStringLiteral("muNewGroup"), m_newGroup))
{
    AddCategoryMenuItem(QStringLiteral("muViewGroups"), m_viewGroups);
    SetMenuCategory({.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}});
    SetCaption(tr("Groups"));
    m_viewGroups->setToolTip(tr("Groups"));
    m_newGroup->setToolTip(tr("New group"));
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newGroup, orgImageIndex, kModuleID);
    SetOrgImageIndex(kImageIndex);
    AddFrames();
}

void TZVGroupsData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    const auto byParam = [](TModuleCommand kind) {
        return [kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
            const auto isSet = [&](const QString& name) {
                return !command.ParamCommand().ParamList().GetParam(name).trimmed().isEmpty();
            };
            if (isSet(kGroupsParam))
                return new TfrmGroupsEdit(owner);
            if (isSet(kAppointsParam))
                return new TfrmGroupsAppEdit(owner);
            if (kind == TModuleCommand::mcNew && isSet(kPresenceParam))
                return new TfrmGroupsPresDataEdit(owner);
            return nullptr;
        };
    };
    frames.AddFrame<TfrmGroupsMini>(TModuleCommand::mcMini);
    frames.AddFrame<TZVGroupsSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmGroupsGetPatient>(TModuleCommand::mcGetPatient);
    frames.AddFrame(TModuleCommand::mcNew, byParam(TModuleCommand::mcNew));
    frames.AddFrame(TModuleCommand::mcEdit, byParam(TModuleCommand::mcEdit));
    frames.AddFrame<TfrmGroupsOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmGroupsView>(TModuleCommand::mcView);
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        auto preview = std::make_unique<TfrmPreViewRich>(owner);
        const int id = command.ParamCommand().DataRowID();
        if (!command.ParamCommand().ParamList().GetParam(kAppointsParam).trimmed().isEmpty())
            RenderAppointmentPreview(*preview, id, false);
        else
            RenderGroupPreview(*preview, id, false);
        return preview.release();
    });
    frames.AddFrame(TModuleCommand::mcCustom1, [this](QWidget*, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        ShowAppointmentCards(command.ParamCommand().DataRowID());
        return nullptr;
    });
}

bool TZVGroupsData::InPatientContainer() const
{
    const ContainerType kind = PartyContainer();
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

FacadeSession TZVGroupsData::Session() const
{
    return PartySession(Party());
}

QString GroupsCommandText(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& param)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TZVGroupsData::kModuleID));
    command.SetCommand(kind);
    if (viewState != TViewState::vsNone) {
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
    }
    if (!param.isEmpty())
        command.ParamCommand().ParamList().AddParam(param, QStringLiteral("True"));
    return command.ToString();
}

void TZVGroupsData::RunGroupsCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& param)
{
    ExecuteCommand(this, GroupsCommandText(kind, viewState, dataRowId, param));
}

void TZVGroupsData::BeginPreview(TfrmPreViewRich& target, const QString& title) const
{
    target.BeginLoad();
    TZVPanelHead& head = *target.Head();
    head.SetCols(2);
    head.SetModuleImage(OrgImageIndex());
    head.GetColumn(1)->SetText(title);
}

GroupRecordsets TZVGroupsData::RenderGroupPreview(TfrmPreViewRich& target, int groupId, bool full) const
{
    TFrameDataWaitScope wait;
    GroupRecordsets records = FacadeProxy::Call(Session(), GetGroup, groupId);
    auto& [group, patients, users] = records;
    group->First();
    BeginPreview(target, tr("Groups"));
    if (!group->IsEmpty()) {
        AddRowWhenSet(target, tr("Name:"), Text(*group, kName));
        if (!group->FieldByName(kStartDate).IsNull()) {
            QString duration = DayText(*group, kStartDate) + QStringLiteral(" - ");
            if (!group->FieldByName(kEndDate).IsNull())
                duration += DayText(*group, kEndDate);
            target.AddTextRow(tr("Duration:"), duration);
        }
        if (!group->FieldByName(kCategoryId).IsNull())
            if (TzvTerm* term = SessionFrameData().GetTerm(group->FieldByName(kCategoryId).AsInteger()))
                AddRowWhenSet(target, tr("Category:"), term->termName);
        AddRowWhenSet(target, tr("Comment:"), Text(*group, kComment));
        if (full) {
            const auto name = [](const DataSet& rows) { return Text(rows, kName); };
            AddRowWhenSet(target, tr("Users:"), NameLines(*users, name));
            AddRowWhenSet(target, tr("Patients:"), NameLines(*patients, name));
        }
    }
    target.EndLoad();
    return records;
}

void TZVGroupsData::RenderAppointmentPreview(TfrmPreViewRich& target, int appointmentId, bool full) const
{
    TFrameDataWaitScope wait;
    const FacadeSession session = Session();
    auto [links, bookings, patients] = FacadeProxy::Call(session, GetAppointment, appointmentId);
    BeginPreview(target, tr("Appointments"));
    bookings->First();
    if (!bookings->IsEmpty()) {
        target.AddTextRow(tr("Appointment:"), AppointmentLine(*bookings) + QStringLiteral(" ") + tr("min"));
        links->First();
        const int creator = links->IsEmpty() ? -1 : links->FieldByName(kCreatorGrGroupId).AsInteger();
        QStringList others;
        for (links->First(); !links->Eof(); links->Next())
            if (links->FieldByName(kGrGroupId).AsInteger() == creator)
                target.AddTextRow(tr("Group:"), Text(*links, kName));
            else
                others << Text(*links, kName);
        AddRowWhenSet(target, tr("Description:"), Text(*bookings, kDescription));
        AddRowWhenSet(target, tr("Comment:"), Text(*bookings, kTodo));
        AddRowWhenSet(target, tr("Additional groups:"), others.join(QStringLiteral("\r\n")));
    }
    if (full && !bookings->IsEmpty()) {
        const FacadeDataSet resources = FacadeProxy::Call(session, GetResources, session.unitId);
        QStringList users;
        QStringList booked;
        for (bookings->First(); !bookings->Eof(); bookings->Next())
            if (!bookings->FieldByName(kUserId).IsNull())
                users << SessionFrameData().GetUserByUserID(bookings->FieldByName(kUserId).AsInteger()).Name();
            else if (!bookings->FieldByName(kTMResourceId).IsNull())
                booked << (resources->Locate(kTMResourceId, bookings->FieldByName(kTMResourceId).AsInteger())
                               ? Text(*resources, kName)
                               : QString());
        AddRowWhenSet(target, tr("Users:"), users.join(QStringLiteral("\r\n")));
        if (!booked.isEmpty())
            target.AddTextRow(tr("Resources:"), booked.join(QStringLiteral("\r\n")));
        AddRowWhenSet(target, tr("Patients:"), NameLines(*patients, [](const DataSet& rows) { return Text(rows, kName); }));
    }
    target.EndLoad();
}

bool TZVGroupsData::ShowAppointmentCards(int appointmentId)
{
    TZVAppCards cards(*this, appointmentId);
    if (InPatientContainer())
        cards.SetPatientFilter(PartyPatientID());
    if (!cards.Load())
        return false;
    return cards.exec() == QDialog::Accepted;
}

QMenu* TZVGroupsData::GetMainMenu()
{
    if (PartyContainer() == ContainerType::ctCasebook)
        MenuCreate().removeAction(m_newMenuItem);
    return TZVdaModuleOf::GetMainMenu();
}

TZVNavigatorItem* TZVGroupsData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), tr("Groups"), m_viewGroups, 0, m_newGroup);
    if (context == ContainerType::ctCasebook || context == ContainerType::ctPatientAdm)
        return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), tr("Groups"), m_viewGroups, -1,
                                        nullptr);
    return nullptr;
}

TZVGroupsData& GroupsModuleOf(const TZVModuleFrame& frame)
{
    return FrameDataModule<TZVGroupsData>(frame);
}

bool RegisterGroupsModule()
{
    return RegisterModule<TZVGroupsData>();
}

} // namespace qor
