/*
 * Checks what the health issues module gives the program around its frames: previews, journal
 * lines, printouts, its button in the module strip, discontinuation, and the commands, menus and
 * navigator items of a container. A test writes issues straight to the server, calls the module
 * and compares the outcome as lines of text joined by bars. As the module does not see those
 * writes, its button follows them only when one of its notification methods is called.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HealthIssueCasebookTest.h"
#include "HealthIssueFacade.h"
#include "ModuleCommandList.h"
#include "ModuleMenuPlaces.h"
#include "PreviewRecording.h"
#include "ZVActionManager.h"
#include "ZVImageViewList.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HealthIssueFacade;

// Writes recorded journal lines as caption|level|text, so that a whole rendering compares as one
// list. A line without a caption begins with the bar.
QStringList Lines(const test::RecordedLines& recorded)
{
    QStringList lines;
    for (const auto& [caption, level, text] : recorded.lines)
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    return lines;
}

// Writes the preview's table as caption|value. An empty value still gives a row, as in "Debut|",
// so it can be told from a row that was left out.
QStringList PreviewRows(const TfrmPreViewRich& preview)
{
    QStringList rows;
    for (const auto& [caption, value] : test::PreviewTableRows(preview))
        rows << caption + u'|' + value;
    return rows;
}

// Adds one register to the casebook world, so that an issue can point to it or, with another id,
// to none that exists.
class HealthIssuesDataTest : public test::HealthIssueCasebookTest {
protected:
    void SetUp() override
    {
        HealthIssueCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_register = AddRegister(m_primary, QStringLiteral("Child health issues"), {QStringLiteral("Asthma")});
    }

    // Deletes on the server without telling the module: the row is fetched, deleted in the local
    // set, and the set is sent back. A test that wants the module to know calls DoDataRowDeleted
    // afterwards.
    void Delete(int dataRowId)
    {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, dataRowId);
        // Delete takes the current record, so the set is put on its first one before.
        row->First();
        row->Delete();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    }

    // Gives null both for a missing action manager and for a name it does not have, so null alone
    // does not tell which.
    QAction* Action(TZVActionManager* actions, const char* name) const
    {
        return actions ? actions->FindAction(QString::fromLatin1(name)) : nullptr;
    }

    int m_register = 0;
};

// Discontinuing replaces the issue's comment and sets its end date: the preview shows the new
// comment and no longer Inhaler. It also adds a seventh row after the usual six.
TEST_P(HealthIssuesDataTest, ThePreviewShowsTheRegisterTrackingMarkAndDiscontinuation)
{
    const int tracked = AddIssueId({.name = QStringLiteral("Asthma"),
                                    .startDate = QStringLiteral("2018-10-15"),
                                    .onTracking = true,
                                    .comment = QStringLiteral("Inhaler"),
                                    .registerId = m_register});
    Discontinue(tracked, QStringLiteral("Free of symptoms"), QStringLiteral("2024-06-01"));
    TfrmDataRowPreViewRich preview;
    m_module->FillPreview(preview, tracked, -1);
    const QStringList rows = PreviewRows(preview);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.mid(0, 6), (QStringList{"Register|Child health issues", "Name|Asthma", "Debut|2018-10-15", "Ended|2024-06-01",
                                           "Tracking|Public", "Comment|Free of symptoms"}));
    // Only the caption and the name at the end are compared; what stands between them is left
    // open.
    EXPECT_TRUE(rows[6].startsWith(QStringLiteral("Discontinued|"))) << rows[6].toStdString();
    EXPECT_TRUE(rows[6].endsWith(QStringLiteral(" by Anna Berg"))) << rows[6].toStdString();

    // No register has the id m_register + 100, and the Register row is then left out and not shown
    // empty. A tracking mark of null reads the same as false. Debut, end and comment keep their
    // rows without a value.
    const struct {
        std::optional<bool> onTracking;
        int registerId;
        QStringList rows;
    } cases[] = {
        {std::nullopt, m_register + 100, {"Name|Eczema", "Debut|", "Ended|", "Tracking|Not on tracking", "Comment|"}},
        {false,
         m_register,
         {"Register|Child health issues", "Name|Eczema", "Debut|", "Ended|", "Tracking|Not on tracking", "Comment|"}},
    };
    for (const auto& c : cases) {
        TfrmDataRowPreViewRich plain;
        m_module->FillPreview(
            plain, AddIssueId({.name = QStringLiteral("Eczema"), .onTracking = c.onTracking, .registerId = c.registerId}), -1);
        EXPECT_EQ(PreviewRows(plain), c.rows);
    }
}

// The frame for mcPreView becomes a child of m_owner, which then owns it and deletes it with its
// other children.
TEST_P(HealthIssuesDataTest, ThePreviewFrameIsMadeForKindEightOnly)
{
    const int id = AddIssueId({.name = QStringLiteral("Asthma"), .registerId = m_register});
    auto* preview = Open<TfrmDataRowPreViewRich>(TModuleCommand::mcPreView, TViewState::vsNone, id);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), &m_owner);
    EXPECT_EQ(PreviewRows(*preview).value(1), QStringLiteral("Name|Asthma"));
    for (const TModuleCommand kind : {TModuleCommand::mcSettings, TModuleCommand::mcPopUp}) {
        // The pointer starts as null and must still be null after the call, which is how a caller
        // sees that a kind has no frame here.
        QWidget* frame = nullptr;
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miHealthIssue));
        command.SetCommand(kind);
        m_module->CreateFrame(&m_owner, frame, command);
        EXPECT_EQ(frame, nullptr) << int(kind);
    }
}

// The fullest issue gives four lines: the head at level 0, then type, comment and discontinuation
// at level 1. The comment is the one from the discontinuation, which took the place of Inhaler.
TEST_P(HealthIssuesDataTest, TheJournalLinesAreTheHeadTypeCommentAndDiscontinuation)
{
    const int full = AddIssueId({.name = QStringLiteral("Asthma"),
                                 .startDate = QStringLiteral("2018-10-15"),
                                 .endDate = QStringLiteral("2020-01-01"),
                                 .comment = QStringLiteral("Inhaler")});
    // The type is written through the row: Edit opens the record, Post stores it in the set and
    // SaveRecordset sends it. This is done before Discontinue changes the issue, so the row sent
    // is not an outdated one.
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, full);
    row->First();
    row->Edit();
    row->FieldByName(Fields::kIssueTypeText).SetAsString(QStringLiteral("Chronic"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    Discontinue(full, QStringLiteral("Gone"), QStringLiteral("2020-01-01"));
    test::RecordedLines lines(full);
    m_module->RenderDataRowPreview(lines);
    const QStringList rendered = Lines(lines);
    ASSERT_EQ(rendered.size(), 4);
    EXPECT_EQ(rendered.mid(0, 3),
              (QStringList{"Health issue|0|Asthma Debut 2018-10-15 Ended 2020-01-01", "|1|Chronic", "|1|Gone"}));
    EXPECT_TRUE(rendered[3].startsWith(QStringLiteral("Discontinued|1|")));
    EXPECT_TRUE(rendered[3].endsWith(QStringLiteral(" by Anna Berg")));

    // Without an end date the head stops after Debut, and a missing type gives no line at all,
    // unlike the empty comment.
    test::RecordedLines plain(AddIssueId({.name = QStringLiteral("Eczema")}));
    m_module->RenderDataRowPreview(plain);
    EXPECT_EQ(Lines(plain), (QStringList{"Health issue|0|Eczema Debut ", "|1|"}))
        << "an empty start date and comment are texts, not nulls";

    // Only two issues were added, so this id finds no row and nothing is drawn.
    test::RecordedLines unknown(full + 100);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.lines.isEmpty());
}

// The four issues cover both groups: an end date or a discontinuation makes an issue previous,
// with Sort 2, and the other two are current, with Sort 1.
TEST_P(HealthIssuesDataTest, ThePrintoutPutsCurrentIssuesFirstAndTheListIgnoresTheDialog)
{
    AddIssueId(
        {.name = QStringLiteral("ended"), .endDate = QStringLiteral("2020-01-01"), .onTracking = true, .registerId = m_register});
    Discontinue(AddIssueId({.name = QStringLiteral("discontinued")}));
    AddIssueId({.name = QStringLiteral("current"), .registerId = m_register + 100});
    AddIssueId({.name = QStringLiteral("tracked"), .onTracking = true, .registerId = m_register});
    const auto rows = m_module->Facade().GetDataRows();
    // The runner now answers false, as when a print is cancelled. The list still returns true,
    // while the card hands the answer on. The direct print asked for also reaches the runner only
    // for the card.
    m_printAnswer = false;
    EXPECT_TRUE(m_module->PrintHealthIssues(kHealthIssuesListReport, *rows, true));
    EXPECT_FALSE(m_module->PrintHealthIssues(kHealthIssuesCardReport, *rows, true));
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].name, kHealthIssuesListReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("HealthIssues"));
    QStringList printed;
    for (const auto& row : m_printed[0].rows) {
        // Gives name|Register|Tracking|Sort. A register that is not found prints as empty, and a
        // tracked issue as Common where the preview says Public.
        printed << row.value(Fields::kName) + u'|' + row.value(QStringLiteral("Register")) + u'|' +
                       row.value(QStringLiteral("Tracking")) + u'|' + row.value(QStringLiteral("Sort"));
        const bool discontinued = row.value(Fields::kName) == "discontinued";
        EXPECT_EQ(row.value(QStringLiteral("Discontinued")),
                  discontinued ? DateToShortStr(false, QDateTime(QDate(2024, 6, 1), QTime(10, 0))) : QString())
            << "only the discontinued issue prints its date";
    }
    ASSERT_EQ(printed.size(), 4);
    // Current issues must fill the first half and previous ones the second. The order inside a
    // half is not part of the check, so each is sorted before comparing.
    QStringList current = printed.mid(0, 2);
    QStringList previous = printed.mid(2);
    current.sort();
    previous.sort();
    EXPECT_EQ(current, (QStringList{"current||Not on tracking|1", "tracked|Child health issues|Common|1"}));
    EXPECT_EQ(previous, (QStringList{"discontinued||Not on tracking|2", "ended|Child health issues|Common|2"}));
    EXPECT_EQ(m_printed[1].name, kHealthIssuesCardReport);
    EXPECT_TRUE(m_printed[1].directPrint);
}

// Follows the module's button through the notifications to tell those that look for rows on the
// server from those that do not.
TEST_P(HealthIssuesDataTest, TheIndicatorShowsOnAddedRowsAndFollowsTheCasebooksRows)
{
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miHealthIssue)) << "no health issues yet";
    // There is still no row on the server, so the button can only have come from the message
    // itself.
    m_module->DoDataRowAdded(TModuleID::miHealthIssue, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miHealthIssue)) << "shown without asking";
    m_module->DoDataRowChanged(TModuleID::miHealthIssue, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miHealthIssue)) << "a changed row does not recount";
    m_module->DoPartyFilterChanged();
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miHealthIssue)) << "asked again";

    // The new row is not announced; the recount after the filter change finds it.
    const int id = AddIssueId({.name = QStringLiteral("Asthma")});
    m_module->DoPartyFilterChanged();
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miHealthIssue));
    // The row has to be gone from the server before the message, because the module then looks at
    // what is left.
    Delete(id);
    m_module->DoDataRowDeleted(TModuleID::miHealthIssue, id);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miHealthIssue));
}

// Neither the care provider nor the discontinuation's date is an argument; both come from the
// party, whose date is therefore set to 20 March 2024 before the call. The end date and comment
// are handed over.
TEST_P(HealthIssuesDataTest, DiscontinuingTakesThePartysCareProviderAndWorkingDate)
{
    const int id = AddIssueId({.name = QStringLiteral("Asthma")});
    m_party.SetDataDate(QDateTime(QDate(2024, 3, 20), QTime(8, 0)));
    m_module->DiscontinueHealthIssue(id, 1, QStringLiteral("healed"), QStringLiteral("2024-03-20"));
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    row->First();
    EXPECT_EQ(row->FieldByName(Fields::kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(Fields::kCanceledDate).AsDateTime().date(), QDate(2024, 3, 20));
    EXPECT_EQ(row->FieldByName(Fields::kEndDate).AsString(), QStringLiteral("2024-03-20"));
    // The issue is discontinued by now, so another attempt is refused with an error code of its
    // own.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_module->DiscontinueHealthIssue(id, 2, QString(), QString()); }),
              kHealthIssueDiscontinuedCode);
}

// Goes through the casebook, the user's container and patient administration, the last of which
// gets no action manager and no navigator item.
TEST_P(HealthIssuesDataTest, ActionsMenusCommandsAndNavigatorItemsFollowTheContainer)
{
    // Triggering an action leaves a command text in m_executed; the two are compared in the order
    // triggered.
    m_module->GetActionManager(ContainerType::ctCasebook)->FindAction(QStringLiteral("act07NewHealthIssues"))->trigger();
    Action(m_module->GetActionManager(ContainerType::ctUser), "act0BViewHealthIssueTracking")->trigger();
    EXPECT_EQ(m_executed, (QStringList{"miHealthIssue;mcNew;vsNew:-1:", "miHealthIssue;mcOverView;-1:"}));
    // This manager was used just above, so null means here that the action itself is missing.
    EXPECT_EQ(Action(m_module->GetActionManager(ContainerType::ctUser), "act07ViewHealthIssues"), nullptr);
    EXPECT_EQ(m_module->GetActionManager(ContainerType::ctPatientAdm), nullptr);

    const struct {
        ContainerType kind;
        QStringList commands;
        const char* menuItem;
    } cases[] = {{ContainerType::ctCasebook, {"Overview", "New"}, "muViewHealthIssues"},
                 {ContainerType::ctUser, {"Overview"}, "muViewHealthIssuesTracking"}};
    for (const auto& c : cases) {
        TZVOpenModuleCommandList commands(ModuleIDToInt(TModuleID::miHealthIssue));
        m_module->GetModuleCommands(c.kind, commands);
        QStringList captions;
        for (int i = 0; i < commands.Count(); ++i)
            captions << commands.GetItem(i).caption;
        EXPECT_EQ(captions, c.commands) << int(c.kind);
        // GetModuleCommands is given the container, but GetMainMenu takes no argument and goes by
        // the fixture's container, so its kind is switched first.
        m_container.kind = c.kind;
        QMenu* menu = m_module->GetMainMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_NE(menu->findChild<QAction*>(QString::fromLatin1(c.menuItem)), nullptr) << c.menuItem;
    }

    // The groups for the casebook item and the tracking item are both added before the module adds
    // its items.
    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    navigator.AddGroup(ngTracking);
    TZVNavigatorItem* casebook = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(casebook, nullptr);
    // The casebook item carries the module's own New action, the same object as in ModuleActions.
    // The tracking item has none, just as its container offers only the overview command.
    EXPECT_EQ(casebook->GetNewAction(), Action(&m_module->ModuleActions(), "act07NewHealthIssues"));
    TZVNavigatorItem* tracking = m_module->AddNavigatorItems(&navigator, ContainerType::ctUser);
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->GetNewAction(), nullptr);
    EXPECT_EQ(m_module->AddNavigatorItems(&navigator, ContainerType::ctPatientAdm), nullptr);
}

// Casebooks have the module's menu; every other container the tracking menu, its overview under
// "Tracking".
TEST(HealthIssuesMenuTest, OutsideCasebooksTheTrackingOverviewGoesUnderTracking)
{
    // An entry gives the container, the menu item and where it goes, with a dash where that
    // container's menu lacks the item. Patient administration does get the tracking menu, though
    // it has no navigator item.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVHealthIssuesData>({"muViewHealthIssues", "muViewHealthIssuesTracking"}),
              (QStringList{"My work: muViewHealthIssues -", "My work: muViewHealthIssuesTracking OvTracking",
                           "casebook: muViewHealthIssues mnuVisa", "casebook: muViewHealthIssuesTracking -",
                           "patient administration: muViewHealthIssues -",
                           "patient administration: muViewHealthIssuesTracking OvTracking"}));
}

// Repeats the fixture's tests for each backend; the menu test above is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, HealthIssuesDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
