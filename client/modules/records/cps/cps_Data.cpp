/*
 * Ties the portal module's command kinds to frames, offers its menu while a portal address is
 * known, and builds the address that the portal view loads. The address is cached in m_portalUrl:
 * GetMainMenu reads it anew at each call, while BuildAuthentTicketUrl reads it just when the cache
 * is empty. The built query carries a small XML document on patient, unit and user, encrypted with
 * the session unit's ticket.
 */
#include "cps_Data.h"

#include "CPSFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ModuleMenuItem.h"
#include "StrUtils.h"
#include "TicketEncryption.h"
#include "TicketPage.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "cps_Mini.h"
#include "cps_OverView.h"
#include "cps_Settings.h"

namespace qor {

namespace {

// Escapes the value but not the name, so name must already be a valid XML tag. "Norrby & Co" as
// UnitName gives <UnitName>Norrby &amp; Co</UnitName>.
QString Element(const char* name, const QString& value)
{
    const QString tag = QLatin1String(name);
    return u'<' + tag + u'>' + EscapeXMLText(value) + QStringLiteral("</") + tag + u'>';
}

} // namespace

TZVcpsData::TZVcpsData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_view(AddModuleAction(QStringLiteral("act07Viewcps"), tr("CPS patient overview"), kImageIndex, TActionCategory::OverView,
                             [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Patient overview"));
    SetOrgImageIndex(kImageIndex);
    AddModuleMenuItem(MenuVisa(), QStringLiteral("muViewcps"), m_view);
    AddFrames();
}

void TZVcpsData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    frames.AddFrame<TfrmcpsMini>(TModuleCommand::mcMini);
    frames.AddFrame<TZVcpsSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmcpsOverView>(TModuleCommand::mcOverView);
}

void TZVcpsData::RefreshPortalUrl()
{
    m_portalUrl = FacadeProxy::Call(SessionFrameData().Facade(), CPSFacade::GetPortalUrl);
}

QString TZVcpsData::InfoDocument() const
{
    TZVFrameData& frameData = SessionFrameData();
    const TZVUnit& unit = frameData.GetUnit(frameData.UnitID());
    const TZVPerson user = frameData.LoginUser();
    // Without a party the PatientId element stays in the document, but empty.
    return QStringLiteral("<Info>") + Element("PatientId", Party() ? Party()->Patient().CodeNumber() : QString()) +
           Element("UnitId", unit.eid) + Element("UnitName", unit.name) + Element("UserName", user.Name()) +
           Element("UserId", QString::number(user.ID())) + Element("UserIdType", QStringLiteral("docId")) +
           QStringLiteral("<Qualification/></Info>");
}

QString TZVcpsData::BuildAuthentTicketUrl()
{
    // Lets a view open before the menu was ever asked for. An address still empty after this read
    // ends the build without a message.
    if (m_portalUrl.isEmpty())
        RefreshPortalUrl();
    if (m_portalUrl.isEmpty())
        return {};
    TZVFrameData& frameData = SessionFrameData();
    const QString eid = frameData.GetUnit(frameData.UnitID()).eid;
    const std::optional<TUnitTicket> ticket = SessionUnitTicket(frameData.Facade());
    // The ticket names the unit it belongs to. A ticket for another eid counts as none, since
    // UnitId in the query and the key of Info must belong to the same unit.
    if (!ticket || eid.isEmpty() || ticket->eid != eid) {
        ShowMessageDlg(tr("No authentication ticket is available, action will be aborted"), MsgDlgType::mtWarning, mbOK);
        return {};
    }
    // The vector is read after the ticket check, so a unit without a ticket gets that warning
    // before any vector error.
    const QString info = EncryptWithTicket(InfoDocument().toUtf8(), ticket->ticket, TicketInitVector(frameData.Settings()));
    return FormQueryAddress(m_portalUrl, {{QStringLiteral("UnitId"), eid},
                                          {QStringLiteral("Info"), info},
                                          {QStringLiteral("Name"), QString()},
                                          {QStringLiteral("Client"), QStringLiteral("Qor")},
                                          {QStringLiteral("DecryptMethod"), QStringLiteral("Ticket")}});
}

QMenu* TZVcpsData::GetMainMenu()
{
    RefreshPortalUrl();
    return m_portalUrl.isEmpty() ? nullptr : &MainMenu();
}

void TZVcpsData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterCpsModule()
{
    return RegisterModule<TZVcpsData>();
}

} // namespace qor
