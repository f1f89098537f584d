/*
 * Wires the class administration into the application and carries out its small facade calls. The
 * constructor creates the actions, then the menus that copy their icons and texts, then the frame
 * factories by command. Opening a command reaches CreateFrame, which sends mini panels to MakeMini
 * and the rest to the registered factories; most of these end in Make and the installed frame
 * makers. What the user gets depends on the party's container: "My work" has its own actions and
 * menu, a casebook or patient administration the attendance ones. The deletions share DeleteRead,
 * and server calls run with the session of the party.
 */
#include "ClassAdmin_Data.h"

#include "AdminSchoolImportPluginFacade.h"
#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <memory>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// Deletes the rows read and hands the deletions to the operation.
template <typename Operation>
void DeleteRead(const FacadeSession& session, std::unique_ptr<DataSet> rows, const Operation& operation)
{
    // There is no Next because the loop counts on Delete to leave the cursor on the following row;
    // stepping as well would skip every second row.
    for (rows->First(); !rows->Eof();)
        rows->Delete();
    // The operation is also called when nothing was read, then with a dataset that holds no
    // deletion.
    FacadeProxy::Call(session, operation, *rows);
}

// Makes a separate menu item that triggers the given action. Icon and text are copied once, so the
// action must have its final look before this call; later changes to it don't reach the item.
QAction* AddMenuItem(QMenu& menu, QAction& action, const char* name)
{
    QAction* item = menu.addAction(action.icon(), action.text());
    item->setObjectName(QString::fromLatin1(name));
    QObject::connect(item, &QAction::triggered, &action, &QAction::trigger);
    return item;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_attendanceActions must therefore stay declared before m_viewAttendance, which is created from
// it.
TZVClassAdminData::TZVClassAdminData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newClassAdmin(AddModuleAction(QStringLiteral("act0BNewClassAdmin"), tr("Class Administration"), kImageIndex,
                                      TActionCategory::New,
                                      [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewClassAdmin(AddModuleAction(QStringLiteral("act0BViewClassAdmin"), tr("School classes"), kImageIndex,
                                       TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_newClassNote(AddModuleAction(QStringLiteral("act0BNewClassNote"), tr("Class Note"), kNoteImageIndex, TActionCategory::New,
                                     [this] { RunModuleCommand(TModuleCommand::mcCustom1, TViewState::vsNew); })),
      m_viewAttendance(m_attendanceActions.AddAction(QStringLiteral("act0BViewAttendance"), tr("School attendance")))
{
    AddActions();
    AddMenus();
    AddFrames();
    SetCaption(tr("Class administration"));
}

TZVClassAdminData::~TZVClassAdminData() = default;

void TZVClassAdminData::AddActions()
{
    m_attendanceActions.setObjectName(QStringLiteral("ActionManager2"));
    SetActionCategory(*m_viewAttendance, TActionCategory::OverView);
    // Set here because AddMenus, which runs next, copies this icon into the attendance menu.
    m_viewAttendance->setIcon(m_viewClassAdmin->icon());
    connect(m_viewAttendance, &QAction::triggered, this, [this] { RunModuleCommand(TModuleCommand::mcOverView); });
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newClassAdmin, orgImageIndex, kModuleID);
    // The index keeps its -1 when no overlay supplies an image, and the module then falls back to
    // kImageIndex, 14. For the note action below, the member simply keeps its default of 70.
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newClassNote, orgImageIndex, kModuleID);
    if (orgImageIndex >= 0)
        m_noteOrgImageIndex = orgImageIndex;
}

void TZVClassAdminData::AddMenus()
{
    AddMenuItem(MenuCreate(), *m_newClassAdmin, "muNewClassAdmin");
    AddMenuItem(MenuCreate(), *m_newClassNote, "muNewClassNote");
    AddMenuItem(MenuVisa(), *m_viewClassAdmin, "muViewClassAdmin");
    m_attendanceMenu.setObjectName(QStringLiteral("MainMenu1"));
    QMenu* create = m_attendanceMenu.addMenu(tr("ModuleMenuNew"));
    create->menuAction()->setObjectName(QStringLiteral("MenuItem1"));
    create->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    QMenu* show = m_attendanceMenu.addMenu(tr("ModuleMenuOverview"));
    show->menuAction()->setObjectName(QStringLiteral("MenuItem3"));
    show->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    AddMenuItem(*show, *m_viewAttendance, "MenuItem4");
}

void TZVClassAdminData::AddFrames()
{
    // Builds a factory for a frame kind that doesn't depend on the container. The kind is captured
    // by value because the factory is called long after AddFrames has returned.
    const auto frame = [this](TClassAdminFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) { return Make(kind, owner, command); };
    };
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The container is read when the frame is made, not when the factory is registered, so one
        // command can open the class overview in "My work" and the pupil's attendances in a
        // casebook. Any other container gets no frame.
        switch (PartyContainer()) {
        case ContainerType::ctUser:
            return Make(TClassAdminFrame::OverView, owner, command);
        case ContainerType::ctCasebook:
        case ContainerType::ctPatientAdm:
            return Make(TClassAdminFrame::PupilOverView, owner, command);
        default:
            // The cast gives this branch the same type as the others; a lambda without a declared
            // return type needs them to agree.
            return static_cast<QWidget*>(nullptr);
        }
    });
    Frames().AddFrame(TModuleCommand::mcNew, frame(TClassAdminFrame::Edit));
    Frames().AddFrame(TModuleCommand::mcEdit, frame(TClassAdminFrame::Edit));
    Frames().AddFrame(TModuleCommand::mcView, frame(TClassAdminFrame::View));
    Frames().AddFrame(TModuleCommand::mcGetPatient, frame(TClassAdminFrame::PatientSearch));
    Frames().AddFrame(TModuleCommand::mcCustom1, frame(TClassAdminFrame::NoteEdit));
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakePupilPreview(owner, command);
    });
}

QWidget* TZVClassAdminData::Make(TClassAdminFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return ClassAdminFrameMakers::Make(frame, *this, owner, command);
}

// "MMActivity" in "My work"; "MMCurrent" and "MMAll" in a casebook or patient administration.
QWidget* TZVClassAdminData::MakeMini(QWidget* owner, const TZVOpenModuleCommand& command)
{
    // The variant is the key that GetMiniVariants puts before the semicolon. A key that belongs to
    // another container gives no frame: "MMCurrent" in "My work" answers null.
    const QString variant = command.ParamCommand().ToString();
    const ContainerType container = PartyContainer();
    if (container == ContainerType::ctUser)
        return variant == kMiniActivity ? Make(TClassAdminFrame::MiniActivity, owner, command) : nullptr;
    if (container != ContainerType::ctCasebook && container != ContainerType::ctPatientAdm)
        return nullptr;
    if (variant == kMiniCurrentAttendance)
        return Make(TClassAdminFrame::MiniCurrentAttendance, owner, command);
    return variant == kMiniAllAttendances ? Make(TClassAdminFrame::MiniAttendances, owner, command) : nullptr;
}

QWidget* TZVClassAdminData::MakePupilPreview(QWidget* owner, const TZVOpenModuleCommand& command)
{
    // Rendering throws when the attendance can't be read. Until release the unique_ptr owns the
    // widget, so a failure deletes it and leaves no empty preview under the owner; afterwards the
    // owner, as its Qt parent, deletes it.
    auto preview = std::make_unique<TfrmPreViewRich>(owner);
    RenderPupilPreview(*preview, command.ParamCommand().DataRowID());
    return preview.release();
}

void TZVClassAdminData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // Mini panels have no factory in Frames(), since their choice also depends on the variant in
    // the command's parameter. An unknown variant sets the frame to null.
    if (command.GetCommand() == TModuleCommand::mcMini)
        frame = MakeMini(owner, command);
    else
        TZVdaModule::CreateFrame(owner, frame, command);
}

FacadeSession TZVClassAdminData::Session() const
{
    return PartySession(Party());
}

int TZVClassAdminData::AdminLevel() const
{
    const TZVFrameData* frameData = FrameData();
    // Without frame data the user counts as an ordinary one, level 0.
    return frameData ? frameData->AdminLevel() : 0;
}

std::unique_ptr<DataSet> TZVClassAdminData::UnitOrAllSchools() const
{
    const FacadeSession session = Session();
    auto schools = FacadeProxy::Call(session, GetUnitSchools, session.unitId);
    // The second call is made only when the unit has no school. The move is needed because a local
    // inside a conditional expression is not moved by itself.
    return schools->IsEmpty() ? FacadeProxy::Call(session, GetSchools) : std::move(schools);
}

std::unique_ptr<DataSet> TZVClassAdminData::NewClassRow() const
{
    auto row = FacadeProxy::Call(Session(), NewClass);
    row->Append();
    return row;
}

std::unique_ptr<DataSet> TZVClassAdminData::ImportPrograms() const
{
    return FacadeProxy::Call(Session(), AdminSchoolImportPluginFacade::GetImportPrograms);
}

void TZVClassAdminData::DeleteClass(int classId) const
{
    const FacadeSession session = Session();
    // The facade operation is written with its namespace because the bare name would find this
    // member function instead. The other deletions do the same.
    DeleteRead(session, FacadeProxy::Call(session, GetClass, classId), ClassAdminFacade::DeleteClass);
}

void TZVClassAdminData::DeleteSchoolYear(int schoolYearId) const
{
    const FacadeSession session = Session();
    DeleteRead(session, FacadeProxy::Call(session, GetSchoolYear, schoolYearId), ClassAdminFacade::DeleteSchoolYear);
}

void TZVClassAdminData::DeletePupilAttendance(int said) const
{
    const FacadeSession session = Session();
    DeleteRead(session, FacadeProxy::Call(session, GetPupilAttendance, said), ClassAdminFacade::DeletePupilAttendance);
}

void TZVClassAdminData::DeleteClassContact(int classId, int personId) const
{
    const FacadeSession session = Session();
    DeleteRead(session, FacadeProxy::Call(session, GetClassContact, classId, personId), ClassAdminFacade::DeleteClassContact);
}

void TZVClassAdminData::DeletePupilMentor(int patientId, int personId, const QDate& startDate) const
{
    const FacadeSession session = Session();
    // The start date is part of the key, as a pupil can have the same mentor in several periods.
    // The facade takes a date with time, so the day is passed as its start.
    DeleteRead(session, FacadeProxy::Call(session, GetPupilMentor, patientId, personId, startDate.startOfDay()),
               ClassAdminFacade::DeletePupilMentor);
}

TZVActionManager* TZVClassAdminData::GetActionManager(ContainerType kind)
{
    if (kind == ContainerType::ctUser)
        return &ModuleActions();
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm ? &m_attendanceActions : nullptr;
}

QMenu* TZVClassAdminData::GetMainMenu()
{
    // Unlike GetActionManager, which answers null for an unknown container, this falls back to the
    // attendance menu for anything but "My work".
    return PartyContainer() == ContainerType::ctUser ? &MainMenu() : &m_attendanceMenu;
}

TZVNavigatorItem* TZVClassAdminData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), QString(), m_viewClassAdmin, 0,
                                        m_newClassAdmin);
    // The class overview's action serves here too: it sends mcOverView, and the factory for that
    // command picks the pupil's overview from the container. No action for a new record is
    // offered.
    if (context == ContainerType::ctCasebook || context == ContainerType::ctPatientAdm)
        return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), tr("School attendance"),
                                        m_viewClassAdmin, -1, nullptr);
    return nullptr;
}

void TZVClassAdminData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
    if (kind == ContainerType::ctUser)
        list.Add(tr("New"), TModuleCommand::mcNew, TViewState::vsNew);
}

void TZVClassAdminData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool&, QStringList& items)
{
    if (framesetKind == ContainerType::ctUser) {
        caption = tr("Class Admin: School activities");
        items << QString(kMiniActivity);
    } else if (framesetKind == ContainerType::ctCasebook || framesetKind == ContainerType::ctPatientAdm) {
        caption = tr("Class Admin: School attendance");
        // An item is the variant's key, a semicolon and the text to show, as in "MMCurrent;Current
        // attendance". The key must match what MakeMini compares with. Containers not named here
        // leave caption and items as they came.
        items << QString(kMiniCurrentAttendance) + u';' + tr("Current attendance")
              << QString(kMiniAllAttendances) + u';' + tr("All attendances");
    }
}

TZVClassAdminData& ClassAdminModuleOf(TZVdaModule* module)
{
    // The cast gives null both for a null pointer and for a module of another class, so both end
    // in the exception and callers get a valid reference.
    auto* classAdmin = qobject_cast<TZVClassAdminData*>(module);
    if (!classAdmin)
        throw Exception(QStringLiteral("The frame does not belong to the class administration"));
    return *classAdmin;
}

bool RegisterClassAdminModule()
{
    return RegisterModule<TZVClassAdminData>();
}

} // namespace qor
