/*
 * Holds the process's single frame data and runs its session from login to logout. StartSession
 * sets the server and ticket first, loads through the caches that read them, and only then
 * installs the code-number types and the session-ended handler. EndSession undoes this and empties
 * the caches, and also serves as the cleanup when loading fails.
 */
#include "ZVFrameData.h"

#include "CodeNumberHandler.h"
#include "CodeNumberTypeSource.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "IModuleCatalog.h"
#include "PatientLookup.h"
#include "SessionFacade.h"

#include <algorithm>

namespace qor {

namespace {

TZVFrameData* g_frameData = nullptr;

// Levels outside 0 to 2 go to the nearest end: 5 gives 2, -1 gives 0.
quint8 AdminLevelOfLogin(int level)
{
    return quint8(std::clamp(level, 0, 2));
}

} // namespace

TZVFrameData* FrameData()
{
    return g_frameData;
}

TZVFrameData& SessionFrameData()
{
    if (!g_frameData)
        throw Exception(QStringLiteral("This needs a session: no one is logged in"));
    return *g_frameData;
}

QColor MarkingColor()
{
    return g_frameData ? g_frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor() : QColor(Qt::red);
}

TZVFrameData::TZVFrameData()
{
    AfterConstruction();
}

void TZVFrameData::AfterConstruction()
{
    // Thrown out of the constructor, so the destructor does not run for the second object and
    // g_frameData keeps pointing at the first.
    if (g_frameData)
        throw Exception(QStringLiteral("The frame data exists already"));
    g_frameData = this;
}

TZVFrameData::~TZVFrameData()
{
    try {
        if (InSession())
            EndSession();
    } catch (...) {
        // Nothing may leave a destructor; the session state goes with the object anyway.
    }
    if (g_frameData == this)
        g_frameData = nullptr;
}

void TZVFrameData::StartSession(const QString& serverName, const LoginResult& login)
{
    if (InSession())
        EndSession();
    // Must come before LoadSessionData: the caches hold a reference to m_session and make their
    // calls with its server and ticket.
    m_session = {serverName, login.Ticket, login.UnitID};
    try {
        LoadSessionData(login);
    } catch (...) {
        EndSession();
        throw;
    }
    InstallCodeNumberTypeSource(CodeNumberTypesOfServer(serverName, login.Ticket));
    // The handler captures this, so it must be removed before the object goes; EndSession does
    // that, also when called from the destructor.
    SetSessionEndedHandler([this] { OnSessionEnded(); });
    NotifySessionStarted();
}

void TZVFrameData::LoadSessionData(const LoginResult& login)
{
    m_userId = login.UserID;
    m_customerInfo = login.CustomerInfo;
    m_loginName = login.LoginName;
    m_adminLevel = AdminLevelOfLogin(login.AdminLevel);
    m_loginUser = m_users.ByDataID(login.UserDataID);
    m_unitName = m_units.Get(login.UnitID).name;
}

void TZVFrameData::OnSessionEnded()
{
    // Only the ticket goes. The server name stays, so InSession remains true and EndSession still
    // has its work to do.
    m_session.ticket.clear();
    if (m_mainForm)
        PostMessage(m_mainForm, kSessionExpiredMessage, 0, 0);
}

void TZVFrameData::EndSession()
{
    SetSessionEndedHandler(nullptr);
    ResetCodeNumberTypes();
    ClearSessionData();
}

void TZVFrameData::ClearSessionData()
{
    m_session = {};
    m_loginUser = TZVPerson();
    m_unitName.clear();
    m_customerInfo.clear();
    m_loginName.clear();
    m_userId = 0;
    m_adminLevel = 0;
    // Also puts the colours back to the default schema.
    SetSettings(nullptr);
    m_caseBooks.Clear();
    m_units.Clear();
    m_users.Clear();
    m_moduleAccess.Clear();
    m_terms.Clear();
    m_containers.ClearHandlers();
}

void TZVFrameData::SetSettings(std::unique_ptr<TRegItem> root)
{
    // The new objects are built before any member changes, so an exception here leaves the old
    // tree and colours in place.
    auto framesetSettings = root ? std::make_unique<TZVFramesetSettings>(root.get()) : nullptr;
    auto color = std::make_unique<TZVFramesetColor>(framesetSettings.get());
    if (framesetSettings) {
        color->SetColorSchema(framesetSettings->GetColorSchema());
        color->SetUseTableColor(framesetSettings->GetUseTablColor());
    }
    // Replaced from the dependent to its base: the old colours point to the old frameset settings,
    // and those to the old tree, which therefore goes last.
    m_color = std::move(color);
    m_framesetSettings = std::move(framesetSettings);
    m_settings = std::move(root);
}

QString TZVFrameData::GetCaseBookName(int journalTypeId)
{
    return m_caseBooks.Name(journalTypeId);
}

TUserRec TZVFrameData::GetUserRec() const
{
    TUserRec user;
    user.server = m_session.serverName;
    user.ticket = m_session.ticket;
    user.userDataId = m_loginUser.DataID();
    user.unitId = m_session.unitId;
    user.customerInfo = m_customerInfo;
    user.loginName = m_loginName;
    user.userId = m_userId;
    return user;
}

TZVPatient TZVFrameData::GetPatient(int patientId) const
{
    return LoadPatient(m_session, patientId);
}

TZVPerson TZVFrameData::GetPatientPerson(int patientId) const
{
    return LoadPatientPerson(m_session, patientId);
}

void TZVFrameData::SetModuleCatalog(const IModuleCatalog* catalog)
{
    m_catalog = catalog;
    // FindModule searches through m_containers, which needs the catalog to tell module ids.
    m_containers.SetModuleCatalog(catalog);
}

QString TZVFrameData::GetModuleName(int moduleNumber) const
{
    return m_catalog ? m_catalog->ModuleName(moduleNumber) : QString();
}

int TZVFrameData::GetModuleValue(int moduleNumber) const
{
    return m_catalog ? m_catalog->ModuleContexts(moduleNumber) : 0;
}

void TZVFrameData::SetLinkLists(std::unique_ptr<IDataRowLinkList> clientLinks, std::unique_ptr<IDataRowLinkList> systemLinks)
{
    m_clientLinks = std::move(clientLinks);
    m_systemLinks = std::move(systemLinks);
}

IDataRowLinkList* TZVFrameData::GetLinkList(int kind) const
{
    switch (kind) {
    case 1:
        return m_clientLinks.get();
    case 2:
        return m_systemLinks.get();
    default:
        return nullptr;
    }
}

} // namespace qor
