#include "DrugSources.h"

#include "ScriptedDialogs.h"
#include "VexSpreadsheet.h"
#include "VexStandIn.h"
#include "VexWebClient.h"

#include <QDir>
#include <gtest/gtest.h>

namespace qor::vex {
namespace {

const QString kNoSettings = QStringLiteral("VEX server-settings not found.");
const QString kConnectionFailed = QStringLiteral("VEX server connection failed.");

// The fixture folder comes from the build as a macro, so the path does not depend on the working
// directory.
QString Workbook()
{
    return QDir(QStringLiteral(QOR_VEX_FIXTURES)).filePath(QStringLiteral("VEX.xls"));
}

QStringList Texts(const test::ScriptedDialogs& dialogs)
{
    QStringList texts;
    for (const test::DialogCall& call : dialogs.Calls())
        texts.append(call.text);
    return texts;
}

// Giving both members keeps their initialisers from running, so neither the configured endpoint
// nor the program's own folder has a say in the tests.
DrugSourceDefaults Defaults(const QString& webEndpoint = {})
{
    return {webEndpoint, QStringLiteral("/nonexistent")};
}

// Builds sources with fixed settings and a fixed draw. The lambda copies its values because it
// runs only at the first GetDrugDatabase(), when the arguments of this call are gone.
TZVDrugSources SourcesOf(const QString& urlList, bool randomize = false, int draw = 0, const QString& webEndpoint = {})
{
    return TZVDrugSources(
        [=] {
            return DrugServerSettings{urlList, randomize};
        },
        [draw](int) { return draw; }, Defaults(webEndpoint));
}

bool IsSpreadsheet(const DrugDatabase& source)
{
    // The cast also gives null for a null source, so a failed connection counts as neither kind.
    return dynamic_cast<VEXDummy*>(source.get()) != nullptr;
}
bool IsWebClient(const DrugDatabase& source)
{
    return dynamic_cast<VEXObj*>(source.get()) != nullptr;
}

TEST(DrugSourceAddressTest, TheSpreadsheetIsNamedByItsFileName)
{
    // Covers letter case, a path after "//", and near misses that must stay web addresses: a
    // longer file name, a single slash and the empty text.
    const struct {
        const char* address;
        bool spreadsheet;
        const char* path;
    } cases[] = {
        {"VEX.xls", true, ""},
        {"vex.XLS", true, ""},
        {"VEX.xls///srv/drugs/VEX.xls", true, "/srv/drugs/VEX.xls"},
        {"Vex.Xls//C:\\drugs\\VEX.xls", true, "C:\\drugs\\VEX.xls"},
        {"VEX.xlsx", false, "VEX.xlsx"},
        {"VEX.xls/x", false, "VEX.xls/x"},
        {"http://127.0.0.1:2000/wsvex/vexweb.asmx", false, "http://127.0.0.1:2000/wsvex/vexweb.asmx"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        const DrugSourceAddress parsed = ParseDrugSourceAddress(QString::fromUtf8(c.address));
        EXPECT_EQ(parsed.spreadsheet, c.spreadsheet) << c.address;
        EXPECT_EQ(parsed.path, QString::fromUtf8(c.path)) << c.address;
    }
    // 2500 characters go in and 2000 come out, the limit for the path without the file name and
    // "//".
    const QString longPath(2500, QLatin1Char('p'));
    EXPECT_EQ(ParseDrugSourceAddress(QStringLiteral("VEX.xls//") + longPath).path.size(), 2000);
}

// Spreadsheets that do not exist: connecting them asks nothing of the user.
TEST(DrugSourceListTest, RandomizeRotatesTheListByTheDraw)
{
    const QString list = QStringLiteral("VEX.xls//a\nVEX.xls//b\nVEX.xls//c");
    const QStringList a{"VEX.xls//a", "VEX.xls//b", "VEX.xls//c"};
    // One row for each draw: 0 keeps a, b, c; 1 gives b, c, a; 2 gives c, a, b.
    const QStringList expected[] = {a, {a[1], a[2], a[0]}, {a[2], a[0], a[1]}};
    test::ScriptedDialogs dialogs;
    for (int draw = 0; draw < 3; ++draw) {
        TZVDrugSources sources = SourcesOf(list, true, draw);
        EXPECT_TRUE(sources.GetDrugDatabase());
        EXPECT_EQ(sources.DrugSourceList(), expected[draw]) << draw;
        // The first address after the rotation is the one connected, as making a spreadsheet
        // source succeeds here even without the file.
        EXPECT_EQ(sources.GetCurrentDrugSourceUrl(), expected[draw].first());
    }
    // Without randomize the draw of 2 must have no effect.
    TZVDrugSources ordered = SourcesOf(list, false, 2);
    ordered.GetDrugDatabase();
    EXPECT_EQ(ordered.DrugSourceList(), expected[0]);

    // The line end after the address adds no second entry, so the list has one address. The draw
    // throws, which would turn any use of it into a failure.
    TZVDrugSources single(
        [] {
            return DrugServerSettings{QStringLiteral("VEX.xls\r\n"), true};
        },
        [](int) -> int { throw std::logic_error("no draw for a single address"); }, Defaults());
    EXPECT_NO_THROW(single.GetDrugDatabase());
    EXPECT_EQ(single.DrugSourceList(), QStringList{"VEX.xls"});
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST(DrugSourceListTest, TheFirstAddressThatYieldsASourceServes)
{
    test::ScriptedDialogs dialogs;
    const VexStandInServer standIn;
    // Both addresses work, so the order alone decides which one serves.
    const QString list = QStringLiteral("VEX.xls//") + Workbook() + QLatin1Char('\n') + standIn.EndpointUrl();

    TZVDrugSources ordered = SourcesOf(list);
    EXPECT_TRUE(IsSpreadsheet(ordered.GetDrugDatabase()));
    EXPECT_EQ(ordered.GetCurrentDrugSourceUrl(), QStringLiteral("VEX.xls//") + Workbook());

    // A draw of 1 on two addresses swaps them, which puts the web service first.
    TZVDrugSources rotated = SourcesOf(list, true, 1);
    const DrugDatabase web = rotated.GetDrugDatabase();
    ASSERT_TRUE(IsWebClient(web));
    EXPECT_EQ(web->getVEXVersion()->VersionLMS, QStringLiteral("LMS027"));
    EXPECT_EQ(rotated.GetCurrentDrugSourceUrl(), standIn.EndpointUrl());
    EXPECT_TRUE(dialogs.Calls().empty()) << Texts(dialogs).join('|').toStdString();
}

TEST(DrugSourceListTest, TheAddressConnectedLastIsTriedFirst)
{
    test::ScriptedDialogs dialogs;
    const VexStandInServer standIn;
    // The workbook heads the list, so a web client from GetDrugDatabase() can only come from the
    // remembered address.
    TZVDrugSources sources = SourcesOf(QStringLiteral("VEX.xls//") + Workbook() + QLatin1Char('\n') + standIn.EndpointUrl());
    EXPECT_TRUE(sources.GetCurrentDrugSourceUrl().isEmpty());

    ASSERT_TRUE(IsWebClient(sources.ConnectDrugSource(standIn.EndpointUrl())));
    EXPECT_TRUE(IsWebClient(sources.GetDrugDatabase()));
    EXPECT_EQ(sources.GetCurrentDrugSourceUrl(), standIn.EndpointUrl());
}

TEST(DrugSourceListTest, AnEmptyLineIsTheWebClientOnItsDefaultEndpoint)
{
    test::ScriptedDialogs dialogs;
    const VexStandInServer standIn;
    // The text starts with a line feed, so the first entry is empty. It is kept and tried first,
    // and the client falls back to the endpoint given in the defaults.
    TZVDrugSources sources = SourcesOf(QStringLiteral("\nVEX.xls"), false, 0, standIn.EndpointUrl());

    const DrugDatabase source = sources.GetDrugDatabase();
    ASSERT_TRUE(IsWebClient(source));
    EXPECT_EQ(source->getVEXVersion()->VersionId, QStringLiteral("1001"));
    EXPECT_EQ(sources.DrugSourceList(), (QStringList{"", "VEX.xls"}));
}

TEST(DrugSourceListTest, WithoutAddressesTheUserIsToldAndThereIsNoSource)
{
    test::ScriptedDialogs dialogs;
    // One answer for each of the two boxes expected from the first GetDrugDatabase().
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    int asked = 0;
    TZVDrugSources sources(
        [&] {
            ++asked;
            return DrugServerSettings{};
        },
        {}, Defaults());

    EXPECT_EQ(sources.GetDrugDatabase(), nullptr);
    // Both messages appear, as an empty list does not end the search: it goes on and finds nothing
    // to connect.
    EXPECT_EQ(Texts(dialogs), (QStringList{kNoSettings, kConnectionFailed}));
    EXPECT_EQ(dialogs.Calls().front().type, MsgDlgType::mtError);

    // A source connected before still serves, after the first message.
    dialogs.AnswerMessage(mrOk);
    ASSERT_TRUE(sources.ConnectDrugSource(QStringLiteral("VEX.xls//") + Workbook()));
    EXPECT_TRUE(IsSpreadsheet(sources.GetDrugDatabase()));
    // Only the first message is added this time, because the list is still empty but the
    // remembered address connects.
    EXPECT_EQ(Texts(dialogs), (QStringList{kNoSettings, kConnectionFailed, kNoSettings}));
    // An empty answer counts as loaded too, so the second call does not ask the server again.
    EXPECT_EQ(asked, 1);
}

TEST(DrugSourceListTest, AFailingServerListPassesOnceAndStaysEmpty)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    int asked = 0;
    TZVDrugSources sources(
        [&]() -> DrugServerSettings {
            ++asked;
            throw Exception(QStringLiteral("server gone"));
        },
        {}, Defaults());

    // The exception leaves before either message is shown, so both boxes checked below come from
    // the second call.
    EXPECT_THROW(sources.GetDrugDatabase(), Exception);
    // The list counts as loaded despite the exception, so this call reports an empty list instead
    // of throwing again.
    EXPECT_EQ(sources.GetDrugDatabase(), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Texts(dialogs), (QStringList{kNoSettings, kConnectionFailed}));
}

TEST(DrugDatabaseVersionTest, TheBoxListsTheAddressAndEveryVersion)
{
    test::ScriptedDialogs dialogs;
    VEXDummy source(Workbook(), QStringLiteral("/nonexistent"));
    // The address is printed as passed in, not as the workbook's real path. The blank line parts
    // it from the versions, and the lines are joined by "\r\n" with none after the last.
    EXPECT_EQ(DrugDatabaseVersionText(source, QStringLiteral("VEX.xls")),
              QStringLiteral("VEX Url :\r\n  VEX.xls\r\n\r\nId version : 1001\r\nVEX version : 2026.12\r\n"
                             "LMS version : LMS027\r\nEuro version : 2026.11\r\nHK version : 2026.10"));
}

} // namespace
} // namespace qor::vex
