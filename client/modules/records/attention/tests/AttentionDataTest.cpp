/*
 * Tests the attention module's client side: kinds by sex, preview and journal texts, reports, the
 * indicator button, discontinuing, and actions with their navigator item. Most tests store signals
 * through the fixture's helpers, call the module and compare its output as string lists, which
 * Lines and Captions produce so that order and missing lines are checked too. They run once for
 * each backend; the test of the kinds alone needs no server and runs without the fixture.
 */
#include "AttentionCasebookTest.h"
#include "AttentionFacade.h"
#include "AttentionType.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PreviewRecording.h"
#include "ZVActionManager.h"
#include "ZVImageViewList.h"
#include "ZVTreeNavigator.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AttentionFacade;

using test::CellText;

// Each line as "caption|level|text".
QStringList Lines(const test::RecordedLines& recorded)
{
    QStringList lines;
    for (const auto& [caption, level, text] : recorded.lines)
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    return lines;
}

QStringList Captions(TfrmDataRowPreViewRich& preview)
{
    // Reads the caption column from top to bottom, so a comparison also fails when a line is
    // extra, missing or out of place.
    QStringList captions;
    for (int row = 0; row < preview.LayoutTable()->rows(); ++row)
        captions << CellText(*preview.LayoutTable(), row, TfrmPreViewRich::CaptionColumn);
    return captions;
}

TEST(AttentionTypeTest, AMalePatientIsOfferedFourKindsAnyOtherSexAllSix)
{
    // The match is exact: a small "m" and an empty sex get the full list just as "F" does. The
    // short list lacks "P" and "L".
    const struct {
        QString sex;
        QStringList codes;
    } cases[] = {
        {"M", {"A", "I", "B", "N"}},
        {"F", {"A", "I", "B", "P", "L", "N"}},
        {"", {"A", "I", "B", "P", "L", "N"}},
        {"m", {"A", "I", "B", "P", "L", "N"}},
    };
    for (const auto& [sex, codes] : cases) {
        const TAttentionType kinds(sex);
        QStringList offered;
        for (int i = 0; i < kinds.Count(); ++i)
            offered << kinds.GetCode(i);
        EXPECT_EQ(offered, codes) << sex.toStdString();
    }
    const TAttentionType all(QStringLiteral("F"));
    // Position 1 is code "I" in the list above. GetText is static and takes a code, so it needs no
    // sex; an unknown code gives an empty text.
    EXPECT_EQ(all.GetName(1), QStringLiteral("Contamination"));
    EXPECT_EQ(TAttentionType::GetText(QStringLiteral("L")), QStringLiteral("Breast-feeding"));
    EXPECT_EQ(TAttentionType::GetText(QStringLiteral("X")), QString());
}

class AttentionDataTest : public test::AttentionCasebookTest {};

TEST_P(AttentionDataTest, TheKindListAndKindTextsFollowThePatientsSex)
{
    // The sex is set first because the list is filled from it.
    m_party.Patient().SetSex(QStringLiteral("M"));
    QComboBox list;
    // An entry left from before shows that filling replaces the list: the count must be 4, not 5.
    list.addItem(QStringLiteral("old"));
    m_module->FillKindList(list);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(3), QStringLiteral("Unspecified"));
    // The code travels as the item's data beside the visible name; position 2 in the male order A,
    // I, B, N is "B".
    EXPECT_EQ(list.itemData(2).toString(), QStringLiteral("B"));
    EXPECT_EQ(m_module->GetKindText(QStringLiteral("Pregnant")), QStringLiteral("Pregnancy"))
        << "the first character counts, offered or not";
    EXPECT_EQ(m_module->GetKindText(QString()), QString());
}

TEST_P(AttentionDataTest, ThePreviewShowsKindAtcCommentAndDiscontinuation)
{
    const int id = AddAttentionId({.category = "A", .text = "Penicillin", .atcCode = "J01CE", .comment = "rash"});
    // Discontinuing stores a new version whose comment replaces "rash", which is why the preview
    // below shows "tolerated".
    DiscontinueAttention(id, QStringLiteral("tolerated"));
    TfrmDataRowPreViewRich preview;
    m_module->FillPreview(preview, id, -1);
    EXPECT_EQ(Captions(preview), (QStringList{"Text:", "Category:", "ATC:", "Comment:", "Discontinued"}));
    EXPECT_EQ(CellText(*preview.LayoutTable(), 1, TfrmPreViewRich::ValueColumn), QStringLiteral("Hypersensitivity"));
    EXPECT_EQ(CellText(*preview.LayoutTable(), 3, TfrmPreViewRich::ValueColumn), QStringLiteral("tolerated"));
    // Only the end is compared, since the time in front of the name depends on when the test runs.
    EXPECT_TRUE(CellText(*preview.LayoutTable(), 4, TfrmPreViewRich::ValueColumn).endsWith(QStringLiteral(" by Anna Berg")));

    TfrmDataRowPreViewRich first;
    // Asking for version 1 rather than -1 must show the signal as it was before it was
    // discontinued.
    m_module->FillPreview(first, id, 1);
    EXPECT_EQ(Captions(first), (QStringList{"Text:", "Category:", "ATC:", "Comment:"})) << "version 1 was current";

    TfrmDataRowPreViewRich unspecified;
    m_module->FillPreview(unspecified, AddAttentionId({.category = "N", .text = "Pacemaker"}), -1);
    // Kind "N" gets no category line, and the ATC and comment lines are left out because those
    // fields are empty.
    EXPECT_EQ(Captions(unspecified), (QStringList{"Text:"}));
}

TEST_P(AttentionDataTest, TheJournalShowsTheKindAsCaptionUnlessUnspecified)
{
    const int hypersensitivity = AddAttentionId({.category = "A", .text = "Penicillin", .atcCode = "J01CE"});
    test::RecordedLines withKind(hypersensitivity);
    m_module->RenderDataRowPreview(withKind);
    // With a named kind the heading has no text of its own, and the signal's text moves down to
    // level 1 under the kind's name.
    EXPECT_EQ(Lines(withKind), (QStringList{"Attention|0|", "Hypersensitivity|1|Penicillin", "ATC|1|J01CE"}));

    const int unspecified = AddAttentionId({.category = "N", .text = "Pacemaker"});
    DiscontinueAttention(unspecified, QStringLiteral("DDD"));
    test::RecordedLines plain(unspecified);
    m_module->RenderDataRowPreview(plain);
    const QStringList lines = Lines(plain);
    // An assertion that stops the test, because the lines are indexed right after it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Attention|0|Pacemaker"));
    EXPECT_EQ(lines[1], QStringLiteral("|1|DDD"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Discontinued|1|")));

    // An id that no signal has must give no lines at all, not even the heading.
    test::RecordedLines unknown(unspecified + 100);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.lines.isEmpty());
}

TEST_P(AttentionDataTest, TheListPrintsByKindTextNewestFirstAndTheCardAnswersThePrint)
{
    AddAttentionId({.category = "A", .text = "old", .dataDate = QDateTime(QDate(2024, 1, 1), QTime(9, 0))});
    AddAttentionId({.category = "A", .text = "new", .dataDate = QDateTime(QDate(2024, 2, 1), QTime(9, 0))});
    AddAttentionId({.category = "L", .text = "nursing"});
    // "X" is no known kind, so its kind text is empty and it sorts ahead of the named ones in the
    // expected rows.
    AddAttentionId({.category = "X", .text = "odd"});
    const auto rows = m_module->Facade().GetDataRows();
    // Makes the simulated print answer false. The card passes that answer on, while the list gives
    // true regardless.
    m_printAnswer = false;
    EXPECT_TRUE(m_module->PrintAttentions(kAttentionListReport, *rows, true));
    EXPECT_FALSE(m_module->PrintAttentions(kAttentionCardReport, *rows, true));
    EXPECT_TRUE(m_module->PrintAttentions(QStringLiteral("Other"), *rows, false));
    // Three calls but two prints: the unknown report name gives true without printing anything.
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].name, kAttentionListReport);
    // The list was called with direct printing on, yet it is recorded as off; the card below keeps
    // the flag.
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Attention"));
    EXPECT_EQ(PrintedRows(m_printed[0]),
              (QStringList{"|odd", "Breast-feeding|nursing", "Hypersensitivity|new", "Hypersensitivity|old"}));
    EXPECT_EQ(m_printed[1].name, kAttentionCardReport);
    EXPECT_TRUE(m_printed[1].directPrint);
}

TEST_P(AttentionDataTest, TheIndicatorFollowsTheCurrentSignals)
{
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miAttention));

    // No signal has been stored, so a visible button proves that the message alone was enough. The
    // changed message then counts the signals, finds none and hides it.
    m_module->DoDataRowAdded(TModuleID::miAttention, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miAttention)) << "shown without asking the server";
    m_module->DoDataRowChanged(TModuleID::miAttention, 0);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miAttention)) << "recounted";

    const int id = AddAttentionId({.category = "B", .text = "Hepatitis"});
    // The signal was stored without a message to the module, so the button has to be brought up to
    // date by a change of party filter.
    m_module->DoPartyFilterChanged();
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miAttention));
    DiscontinueAttention(id);
    // The signal still exists but is no longer current, so the recount after this message must
    // find nothing.
    m_module->DoDataRowDeleted(TModuleID::miAttention, id);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miAttention));
}

TEST_P(AttentionDataTest, DiscontinuingTakesThePartysCareProviderAndWorkingDate)
{
    const int id = AddAttentionId({.category = "P", .text = "Week 12"});
    // A fixed working date, set before the call, shows that the discontinuing date comes from the
    // party and not from the clock.
    m_party.SetDataDate(QDateTime(QDate(2024, 3, 20), QTime(8, 0)));
    m_module->DiscontinueAttention(id, 1, QStringLiteral("born"));
    // Read back through Anna's own server call, so the stored row is checked and not something the
    // module keeps.
    const auto row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    EXPECT_EQ(row->FieldByName(Fields::kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(Fields::kCanceledDate).AsDateTime().date(), QDate(2024, 3, 20));
    EXPECT_EQ(row->FieldByName(Fields::kComment).AsString(), QStringLiteral("born"));
    // The one signal is discontinued now, and such signals don't count.
    EXPECT_FALSE(m_module->HasAttentions());
}

TEST_P(AttentionDataTest, TheActionsNavigatorItemAndPreviewFrame)
{
    m_module->ModuleActions().findChild<QAction*>("act07Newattention")->trigger();
    m_module->ModuleActions().findChild<QAction*>("act07Viewattention")->trigger();
    // The view action opens the overview, not a single signal; both commands carry -1 because no
    // row is meant.
    EXPECT_EQ(m_executed, (QStringList{"miAttention;mcNew;vsNew:-1:", "miAttention;mcOverView;-1:"}));

    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetModuleID(), ModuleIDToInt(TModuleID::miAttention));
    // The very same action object is expected, not a second one with equal text.
    EXPECT_EQ(item->GetNewAction(), m_module->ModuleActions().findChild<QAction*>("act07Newattention"));
    EXPECT_EQ(item->text(0), QStringLiteral("Attentions"));

    const int id = AddAttentionId({.category = "I", .text = "MRSA"});
    auto* preview = Open<TfrmDataRowPreViewRich>(TModuleCommand::mcPreView, TViewState::vsNone, id);
    ASSERT_NE(preview, nullptr);
    // The frame becomes a child of the given owner, which deletes it under Qt's parent rule, so
    // the test doesn't.
    EXPECT_EQ(preview->parentWidget(), &m_owner);
    EXPECT_EQ(Captions(*preview), (QStringList{"Text:", "Category:"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AttentionDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
