/*
 * Drives the VEX client over loopback HTTP against a local test server that answers from a
 * catalogue, and compares the converted records with that catalogue. The fixture supplies scripted
 * message boxes and a temporary folder for the timing log, so failed calls and log output can be
 * checked next to the returned values. Three outcomes are kept apart: a converted answer, an
 * exception for an unknown drug id, and an error box with an empty result when the call itself
 * fails. The last two tests cover how the service address is chosen.
 */
#include "VexWebClient.h"

#include "LoopbackPorts.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "VexStandIn.h"
#include "VexWire.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor::vex {
namespace {

namespace op = wire::op;

// Asks for a port number without starting a server on it, so a client given this address has no
// service to talk to and its calls fail.
QString Unreachable()
{
    return QStringLiteral("http://127.0.0.1:%1/wsvex/vexweb.asmx").arg(test::FreeLoopbackPort());
}

// Keeps the order and any repeats, so comparing the result checks both the sequence and the
// removal of duplicates.
QStringList IdsOf(const ArrayOfDrug& drugs)
{
    QStringList ids;
    for (const Drug& drug : drugs)
        ids.append(drug.VEXDrugId);
    return ids;
}

// Takes the text before the first tab of each log line. The log opens with its header line, so the
// first name is "FunctionName" and not a call.
QStringList LogNames(const VEXObj& client)
{
    QStringList names;
    for (const QString& line : client.TimeLog())
        names.append(line.section(QLatin1Char('\t'), 0, 0));
    return names;
}

class VexWebClientTest : public ::testing::Test {
protected:
    // A test that expects error boxes queues one answer per box beforehand; the others check that
    // no box appeared.
    test::ScriptedDialogs dialogs;
    QTemporaryDir folder;
    // Names a path without creating the file, so the log does not exist unless a test puts it
    // there.
    QString LogPath() const { return folder.filePath(QStringLiteral("VEX_FunctionTimes.txt")); }
};

TEST_F(VexWebClientTest, SearchesConvertTheServiceRecords)
{
    VexCatalogue catalogue = VexCatalogue::Demo();
    // Gives the service a short dosage text to send, so that the empty DosageTextShort checked
    // below shows the client leaves it out and not that there was none.
    catalogue.dosagePatterns[QStringLiteral("28100001")].first().DosageTextShort = QStringLiteral("short");
    VexStandInServer standIn(catalogue);
    VEXObj client(standIn.EndpointUrl(), {}, LogPath());

    const ArrayOfDrug drugs = client.getDrugsByTradeName(QStringLiteral("card%"));
    EXPECT_EQ(IdsOf(drugs), (QStringList{"28100002", "28100003"}));
    // Stops the test here on an empty list, because first() below needs at least one element.
    ASSERT_FALSE(drugs.isEmpty());
    // Entry 1 of the catalogue is the record behind 28100002, the first hit above; apart from the
    // delivery code every compared field has to match it.
    Drug expected = catalogue.drugs.at(1);
    expected.DeliveryCode.clear(); // the service's delivery code is not taken
    EXPECT_EQ(drugs.first(), expected);
    EXPECT_EQ(IdsOf(client.getDrugsByAtcCode(QStringLiteral("N05CF01"))), QStringList{"28100004"});

    const ArrayOfArticle articles = client.getArticlesByVEXDrugID(QStringLiteral("28100001"));
    ASSERT_EQ(articles.size(), 2);
    EXPECT_EQ(articles.at(1), catalogue.articles.at(1));
    EXPECT_EQ(client.getArticlesByTradeName(QStringLiteral("Penivik")).size(), 1);
    EXPECT_EQ(client.getArticlesByAtcCode(QStringLiteral("C07%")).size(), 2);

    const ArrayOfDosagePattern dosages = client.getDosagePattern(QStringLiteral("28100001"));
    ASSERT_EQ(dosages.size(), 2);
    EXPECT_EQ(dosages.first().DosageText, QStringLiteral("1-2 tabletter hoejst 4 gange daglig"));
    EXPECT_EQ(dosages.first().SortOrder, 1);
    EXPECT_TRUE(dosages.first().DosageTextShort.isEmpty());
    EXPECT_EQ(client.getIndicationPattern(QStringLiteral("28100001")),
              catalogue.indicationPatterns.value(QStringLiteral("28100001")));
    EXPECT_EQ(client.getVEXVersion(), catalogue.version);
    // Failed calls also answer with empty lists, so this confirms that none of the results above
    // came from a failure.
    EXPECT_TRUE(dialogs.Calls().empty());
}

// The service sends ab1, ab2, ab1, AB1. Ids are compared without regard to case and the first
// occurrence stays in its place, which leaves ab1, ab2.
TEST_F(VexWebClientTest, ADrugTheServiceSendsSeveralTimesComesOnce)
{
    VexCatalogue catalogue;
    Drug drug;
    drug.VEXDrugId = QStringLiteral("ab1");
    drug.TradeName = QStringLiteral("Twice");
    Drug sameInOtherCase = drug;
    sameInOtherCase.VEXDrugId = QStringLiteral("AB1");
    Drug other = drug;
    other.VEXDrugId = QStringLiteral("ab2");
    catalogue.drugs = {drug, other, drug, sameInOtherCase};
    VexStandInServer standIn(catalogue);
    VEXObj client(standIn.EndpointUrl(), {}, LogPath());

    EXPECT_EQ(IdsOf(client.getDrugsByTradeName(QStringLiteral("Twice"))), (QStringList{"ab1", "ab2"}));
    EXPECT_EQ(client.getDrugByDrugId(QStringLiteral("ab1"))->VEXDrugId, QStringLiteral("ab1"));
}

// An id the service does not know raises an exception, while an empty optional is what a failed
// call returns. Callers can therefore tell the two apart.
TEST_F(VexWebClientTest, AnUnknownDrugIdRaisesAndEndsTheListCall)
{
    VexStandInServer standIn;
    VEXObj client(standIn.EndpointUrl(), {}, LogPath());

    // Caught by hand instead of with EXPECT_THROW because the message with the id in it is checked
    // too.
    try {
        client.getDrugByDrugId(QStringLiteral("999"));
        FAIL() << "no DrugNotFound";
    } catch (const DrugNotFound& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("DrugId 999 could not be found!"));
    }
    const QList<std::optional<Drug>> found = client.getDrugsByDrugIdList(
        {QStringLiteral("28100001"), QStringLiteral("28100004")});
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(1)->TradeName, QStringLiteral("Somnol"));
    EXPECT_THROW(client.getDrugsByDrugIdList({QStringLiteral("28100001"), QStringLiteral("999")}), DrugNotFound);
    // The list call sends one request per id: one for 999 alone, two for the list that succeeds,
    // and two for the list that throws at its second id, which makes five.
    EXPECT_EQ(standIn.CallsOf(op::kGetDrugsByDrugId), 5);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(VexWebClientTest, AFailedCallShowsTheErrorBoxAndAnswersNothing)
{
    // One answer per expected box: the name search, the single lookup, and one for each of the two
    // ids in the list call, 1 + 1 + 2 = 4.
    for (int i = 0; i < 4; ++i)
        dialogs.AnswerMessage(mrOk);
    VEXObj client(Unreachable(), {}, LogPath());

    EXPECT_TRUE(client.getDrugsByTradeName(QStringLiteral("a%")).isEmpty());
    EXPECT_FALSE(client.getDrugByDrugId(QStringLiteral("1")).has_value());
    const QList<std::optional<Drug>> list = client.getDrugsByDrugIdList({QStringLiteral("1"), QStringLiteral("2")});
    // A failed lookup leaves an empty entry at its position, so the result still lines up with the
    // ids passed in.
    ASSERT_EQ(list.size(), 2);
    EXPECT_FALSE(list.at(0) || list.at(1));

    ASSERT_EQ(dialogs.Calls().size(), 4u);
    // Box 1 belongs to the single lookup. Its text names the service operation getDrugsByDrugId,
    // whereas the log below records the client method getDrugByDrugId.
    const test::DialogCall& box = dialogs.Calls().at(1);
    EXPECT_EQ(box.type, MsgDlgType::mtError);
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("Exception on call to VEX webservice!\r\n\r\nVEX-method:  getDrugsByDrugId\r\n\r\nError:  ")))
        << box.text.toStdString();
    EXPECT_TRUE(dialogs.Calls().at(0).text.contains(QStringLiteral("VEX-method:  getDrugsByTradeName")));
    // Failed calls are timed as well. The last two names come from the list call, which goes
    // through the single lookup for both ids.
    EXPECT_EQ(LogNames(client), (QStringList{"FunctionName", "GetvexWebSoap", "getDrugsByTradeName", "getDrugByDrugId",
                                             "getDrugByDrugId", "getDrugByDrugId"}));
}

TEST_F(VexWebClientTest, WithoutAnAddressTheDefaultEndpointServes)
{
    VexStandInServer standIn;
    // The first address is empty, so the second argument is used as the endpoint.
    VEXObj client(QString(), standIn.EndpointUrl(), LogPath());
    EXPECT_EQ(client.getVEXVersion()->VersionLMS, QStringLiteral("LMS027"));

    // With neither address the constructor does not throw: it shows a box for GetvexWebSoap, and
    // the later call shows a second one under its own name. Hence two answers.
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    VEXObj unconfigured(QString(), QString(), LogPath());
    EXPECT_TRUE(unconfigured.getArticlesByVEXDrugID(QStringLiteral("28100001")).isEmpty());
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_TRUE(dialogs.Calls().at(0).text.contains(QStringLiteral("VEX-method:  GetvexWebSoap")));
    EXPECT_TRUE(dialogs.Calls().at(1).text.contains(QStringLiteral("VEX-method:  getArticlesByVEXDrugID")));
}

// These methods return empty lists without contacting the service, so they add nothing to the log
// and its two opening lines are all it holds.
TEST_F(VexWebClientTest, OperationsTheServiceLacksAnswerEmptyWithoutACall)
{
    VexStandInServer standIn;
    VEXObj client(standIn.EndpointUrl(), {}, LogPath());
    const QString id = QStringLiteral("28100001");

    EXPECT_TRUE(client.getFassTextsByDrugId(id).isEmpty());
    EXPECT_TRUE(client.getDrugsGenericBySubstance(id).isEmpty());
    EXPECT_TRUE(client.getDrugsGenericByStrength(id).isEmpty());
    EXPECT_TRUE(client.getInteractionsByDrugIdAgainstList(id, {id}).isEmpty());
    EXPECT_TRUE(client.getInteractionsByDrugIdAgainstAll(id, QStringLiteral("-")).isEmpty());
    EXPECT_TRUE(client.getShortInteractionsByInteractionIdList({1}).isEmpty());
    EXPECT_TRUE(client.getAtcsByDrugId(id).isEmpty());
    EXPECT_TRUE(client.getAtcsByAtcCode(QStringLiteral("N02")).isEmpty());
    EXPECT_EQ(client.TimeLog().size(), 2); // the header and GetvexWebSoap
}

// The file's existence decides whether the log is written. The inner scopes destroy the client
// before the file is examined, so that whatever it writes on its way out is included.
TEST_F(VexWebClientTest, TheTimingLogIsWrittenOnlyOverAnExistingFile)
{
    VexStandInServer standIn;
    {
        VEXObj client(standIn.EndpointUrl(), {}, LogPath());
        client.getVEXVersion();
    }
    EXPECT_FALSE(QFile::exists(LogPath()));

    QFile placed(LogPath());
    ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
    placed.write("old content that is replaced\n");
    placed.close();
    {
        VEXObj client(standIn.EndpointUrl(), {}, LogPath());
        client.getVEXVersion();
        client.getDosagePattern(QStringLiteral("28100001"));
    }
    ASSERT_TRUE(placed.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(placed.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header, GetvexWebSoap and the two calls make four lines; the old content is gone, not
    // appended to.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), QStringLiteral("FunctionName\tTime (s)"));
    // The version call is logged as "VEXVersion", without the "get" of the client method.
    const QStringList names{"GetvexWebSoap", "VEXVersion", "getDosagePattern"};
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines.at(i + 1).section(QLatin1Char('\t'), 0, 0), names.at(i));
        bool isNumber = false;
        EXPECT_GE(lines.at(i + 1).section(QLatin1Char('\t'), 1).toDouble(&isNumber), 0.0);
        EXPECT_TRUE(isNumber) << lines.at(i + 1).toStdString();
    }
}

// A given address wins over the default, an empty one takes the default, and a trailing "?WSDL" is
// cut off. With both empty the function throws, which VEXObj turns into an error box.
TEST(GetvexWebSoapTest, AddressesTakeTheDefaultAndDropTheWsdlQuery)
{
    const QString fallback = QStringLiteral("http://127.0.0.1:2000/wsvex/vexweb.asmx");
    EXPECT_EQ(GetvexWebSoap(false, QString(), fallback)->EndpointUrl(), fallback);
    EXPECT_EQ(GetvexWebSoap(true, fallback + QStringLiteral("?WSDL"), QString())->EndpointUrl(), fallback);
    EXPECT_EQ(GetvexWebSoap(false, QStringLiteral("http://127.0.0.1:81/x"), fallback)->EndpointUrl(),
              QStringLiteral("http://127.0.0.1:81/x"));
    EXPECT_THROW(GetvexWebSoap(false, QString(), QString()), SoapTransportError);
}

TEST(VexDefaultEndpointTest, IsTheConfiguredHostOnTheServicePort)
{
    QTemporaryDir folder;
    // Points the configuration lookup at an empty temporary folder, so the first check does not
    // depend on the settings of the machine that runs the test.
    const test::ScopedEnv config("XDG_CONFIG_DIRS", folder.path().toLocal8Bit());
    EXPECT_TRUE(ConfiguredVexDefaultEndpoint().isEmpty()) << "none unless configured";

    Registry(RegistryRoot::LocalMachine)
        .WriteString(QStringLiteral("\\software\\Kavlen\\Qor\\PrescriptionDk"), QStringLiteral("VexDefaultHost"),
                     QStringLiteral(" drugs.example.invalid "));
    // The blanks around the stored host are trimmed before the port and path are added.
    EXPECT_EQ(ConfiguredVexDefaultEndpoint(), QStringLiteral("http://drugs.example.invalid:2000/wsvex/vexweb.asmx"));
}

} // namespace
} // namespace qor::vex
