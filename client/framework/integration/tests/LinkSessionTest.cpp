/*
 * Checks the link's own server session against a test server: when it is opened, reused, replaced
 * and ended, and what its ticket may read. The fixture logs a client in through m_frameData, and
 * m_link derives a second ticket from that login. Tests then call a facade with one ticket or the
 * other and compare the outcome, so a ticket's validity is judged by the server's answer and not
 * by the link's own state. The last test follows the link ticket into the XML state document.
 */
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FailedCall.h"
#include "FrameDataServerFixture.h"
#include "FrameSetFacade.h"
#include "IntSrvOperations.h"
#include "LinkSession.h"
#include "XMLParty.h"
#include "XmlDocument.h"
#include "XmlNode.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::HResultOf;
using test::ServerCode;

// Names come in document order, so comparing the list checks the presence and the sequence of the
// children at once, and an extra element fails too.
QStringList ChildNames(const XmlNode& node)
{
    QStringList names;
    for (const XmlNode& child : node.ChildElements())
        names << child.Name();
    return names;
}

class LinkSessionTest : public test::FrameDataServerTest {
protected:
    // The result is dropped on purpose; the tests only look at whether the call throws for the
    // given ticket.
    void ReadExtModules(const QString& ticket) { FacadeProxy::Call({ServerName(), ticket}, IntSrvFacade::GetExtModules); }

    TZVLinkSession m_link;
};

TEST_F(LinkSessionTest, TheIntegrationServersSessionReadsTheIntegrationFacadeOnly)
{
    StartSessionAs("anna");
    const QString ticket = m_link.TicketFor(m_frameData);
    ASSERT_FALSE(ticket.isEmpty());
    EXPECT_NE(ticket, m_frameData.Ticket());
    // The second request must be answered from the ticket already held, which the call count of
    // one then confirms.
    EXPECT_EQ(m_link.TicketFor(m_frameData), ticket);
    EXPECT_EQ(Calls().CallsOf("OpenLinkSession"), 1) << "one link session per login";

    EXPECT_NO_THROW(ReadExtModules(ticket));
    // The same ticket that has just read the integration facade is refused by the frame set
    // facade.
    EXPECT_EQ(HResultOf([&] {
                  FacadeProxy::Call({ServerName(), ticket}, FrameSetFacade::GetUnit, m_frameData.UnitID());
              }),
              ServerCode(15));
}

TEST_F(LinkSessionTest, ANewLoginReplacesTheLinkSessionAndEndingEndsIt)
{
    StartSessionAs("anna");
    const QString first = m_link.TicketFor(m_frameData);
    StartSessionAs("mads");
    // The first ticket is tested only after this call, which is where the link meets the new
    // login.
    const QString second = m_link.TicketFor(m_frameData);
    EXPECT_NE(second, first);
    EXPECT_EQ(HResultOf([&] { ReadExtModules(first); }), ServerCode(kSessionNotFoundCode));
    EXPECT_NO_THROW(ReadExtModules(second));

    // Ends the link's session alone. The second ticket stops working while the client's own ticket
    // still reads its unit.
    m_link.End();
    EXPECT_EQ(HResultOf([&] { ReadExtModules(second); }), ServerCode(kSessionNotFoundCode));
    EXPECT_NO_THROW(FacadeProxy::Call({ServerName(), m_frameData.Ticket()}, FrameSetFacade::GetUnit, m_frameData.UnitID()))
        << "the client's own session goes on";
}

// The session keeps its ticket at its new unit; the link's session is opened again for it.
TEST_F(LinkSessionTest, ASessionMovedToAnotherUnitGetsANewLinkSession)
{
    // Kept in a variable because the same login result, with another unit in it, starts the
    // session again below.
    LoginResult login = Login(QStringLiteral("anna"));
    m_frameData.StartSession(ServerName(), login);
    const QString first = m_link.TicketFor(m_frameData);
    const QList<LoginUnit> units = FacadeProxy::Call({ServerName()}, SessionFacade::GetLoginUnits, QStringLiteral("anna"),
                                                     QString::fromLatin1(kPassword));
    // An assertion that stops the test, since units.at(1) needs a second entry.
    ASSERT_EQ(units.size(), 2);
    login.UnitID = units.at(1).UnitID;
    FacadeProxy::Call(m_frameData.Facade(), SessionFacade::ChangeSessionUnit, login.UnitID);
    // The ticket in the login result is the old one and only the unit differs, so a link that
    // compared tickets alone would still answer with the first link ticket.
    m_frameData.StartSession(ServerName(), login);

    const QString second = m_link.TicketFor(m_frameData);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    EXPECT_EQ(HResultOf([&] { ReadExtModules(first); }), ServerCode(kSessionNotFoundCode));
    EXPECT_NO_THROW(ReadExtModules(second));
    // The replacement is held in its turn: asking again for the same unit does not open a third
    // session.
    EXPECT_EQ(m_link.TicketFor(m_frameData), second);
}

TEST_F(LinkSessionTest, WithoutASessionThereIsNoLinkTicket)
{
    EXPECT_TRUE(m_link.TicketFor(m_frameData).isEmpty());
    // With no login the empty ticket is given without a single call to the server.
    EXPECT_EQ(Calls().CallCount(), 0);
}

// The state document with a party: the link's ticket, never the client's, and the elements in
// the order the integration server's readers were written against.
TEST_F(LinkSessionTest, TheStateDocumentCarriesTheLinksTicketInItsOrder)
{
    StartSessionAs("anna");
    TZVParty party;
    party.SetAllowNew(false);
    party.SetAllowEdit(true);
    TZVXMLParty state;
    // The state holds plain pointers to the party and the frame data, so both have to live until
    // GetXML has run.
    state.Party = &party;
    state.FrameData = &m_frameData;
    state.State = QStringLiteral("IDLE");
    state.Action = QStringLiteral("NEW");
    state.LinkTicket = m_link.TicketFor(m_frameData);
    const QString text = state.GetXML();

    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_FALSE(text.contains(m_frameData.Ticket())) << "the client's ticket stays in the client";
    const XmlDocument document = XmlDocument::ParseText(text);
    const XmlNode root = document.Root();
    EXPECT_EQ(ChildNames(root), (QStringList{"DOCVER", "HEAD", "PARTY"}));
    const XmlNode head = root.FirstChildElement(QStringLiteral("HEAD"));
    EXPECT_EQ(ChildNames(head),
              (QStringList{"QorSTATUS", "MESSAGE", "SOFTWARE", "TICKET", "FACADE", "USER", "UNIT", "CUSTOMER"}));
    EXPECT_EQ(head.FirstChildElement(QStringLiteral("TICKET")).Text(), state.LinkTicket);
    EXPECT_EQ(ChildNames(head.FirstChildElement(QStringLiteral("USER"))),
              (QStringList{"NAME", "CODENUMBER", "ID", "ADMINLEVEL", "LOGINNAME"}));
    const XmlNode partyNode = root.FirstChildElement(QStringLiteral("PARTY"));
    EXPECT_FALSE(partyNode.HasAttribute(QStringLiteral("type"))) << "a party outside a container has no type";
    const XmlNode journal = partyNode.FirstChildElement(QStringLiteral("JOURNAL"));
    EXPECT_EQ(ChildNames(journal), (QStringList{"NAME", "ID", "STATUS", "ALLOWNEW", "ALLOWEDIT"}));
    // The value given to Action is expected here, in the journal, whereas the one given to State
    // belongs to the head.
    EXPECT_EQ(journal.FirstChildElement(QStringLiteral("STATUS")).Text(), "NEW");
    // The two flags were set to opposite values, so exchanging them in the document would fail one
    // of these checks.
    EXPECT_EQ(journal.FirstChildElement(QStringLiteral("ALLOWNEW")).Text(), "false");
    EXPECT_EQ(journal.FirstChildElement(QStringLiteral("ALLOWEDIT")).Text(), "true");
    EXPECT_EQ(ChildNames(partyNode.FirstChildElement(QStringLiteral("CARELIABLE"))), (QStringList{"NAME", "ID", "CODENUMBER"}));
    const XmlNode patient = partyNode.FirstChildElement(QStringLiteral("PATIENT"));
    EXPECT_EQ(ChildNames(patient), (QStringList{"NAME", "ID", "CODENUMBER", "BIRTHDATE", "SEX"}));
    EXPECT_EQ(ChildNames(patient.FirstChildElement(QStringLiteral("CODENUMBER"))), (QStringList{"TYPE", "VALUE"}));
    EXPECT_EQ(patient.FirstChildElement(QStringLiteral("BIRTHDATE")).Text(), QString()) << "no birth date";
}

} // namespace
} // namespace qor
