/*
 * Checks the prescription watch against a seeded server: how waiting forms are grouped, how they
 * are marked as called in, and how the mini and the overview frame show them. SetUp saves the
 * forms and keeps their ids, from which the expectations are built. Some tests call
 * LoadWatchGroups and MarkCalledIn directly, others drive the widgets; both kinds can then ask the
 * server through Waiting which forms are left. Bus messages go to a recorder, so their content and
 * order can be compared as text.
 */
#include "SqlQuery.h"
#include "BusMessages.h"
#include "BusPoster.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescSVWatchFacade.h"
#include "PrescWatchHandling.h"
#include "PrescWatchList.h"
#include "PrescWatch_Mini.h"
#include "PrescWatch_OverView.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "PrescriptionServerFixture.h"
#include "ZVColorGrid.h"
#include "DataRowLinks.h"
#include "HelpService.h"
#include "ModuleMenuPlaces.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "PrescWatch_Data.h"
#include "PreviewRestyleProbe.h"
#include "RegItem.h"
#include "TestDataModule.h"
#include "TestPartyContainer.h"
#include "ZVActionManager.h"
#include "ZVBusClient.h"
#include "ZVdaModule.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"

#include <QLayout>
#include "ZVCustomSettings.h"
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
namespace watch = PrescSVWatchFacade;

// Turns each post into one string, such as "deleted 115 7", so a single list comparison covers
// message, sender, row and order. A message of another kind is kept as "other" and makes such a
// comparison fail instead of passing unnoticed.
class RecordedBus final : public IBusPoster {
public:
    void Post(quint32 message, int senderModuleId, qintptr lParam) override
    {
        posts << QStringLiteral("%1 %2 %3")
                     .arg(message == WM_DATAROW_DELETED  ? "deleted"
                          : message == WM_DATAROW_SIGNED ? "signed"
                                                         : "other")
                     .arg(senderModuleId)
                     .arg(lParam);
    }
    QStringList posts;
};

// Märta waits at Linden with two forms (one signed) and without a pharmacy with one; Karl at
// Svanen. A form picked up at the pharmacy does not wait.
class PrescWatchTest : public PrescriptionServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionServerCasebookTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // seeding below would run on without its server.
        if (IsSkipped())
            return;
        m_linden = AddPharmacy(QStringLiteral("Linden"), QStringLiteral("7350000000053"));
        m_svanen = AddPharmacy(QStringLiteral("Svanen"), QStringLiteral("7350000000060"));
        m_martaLinden = Phoned({{QStringLiteral("Alvedon"), 1}, {QStringLiteral("Ipren"), 2}}, m_linden, m_marta);
        m_martaSigned = Phoned({{QStringLiteral("Morfin"), 1}}, m_linden, m_marta, true);
        // Pharmacy 0 stands for no pharmacy; the form is then listed under "No pharmacy choosen".
        m_martaNone = Phoned({{QStringLiteral("Kåvepenin"), 1}}, 0, m_marta);
        // The qualifier is needed because the fixture's own m_karl, a form id, hides the patient
        // id of the same name in PrescriptionWorld.
        m_karl = Phoned({{QStringLiteral("Losec"), 1}}, m_svanen, PrescriptionWorld::m_karl);
        // Saved without delivery type "T", so it must stay out of every list and count: the mini's
        // total is 4, not 5.
        SavePrescription({.lines = {{QStringLiteral("Picked up"), 1}}, .pharmacy = m_linden});
    }

    int Phoned(const QList<Line>& lines, int pharmacy, int patient, bool sign = false)
    {
        // Delivery type "T" marks the forms that are to wait; the aid form added in a later test
        // uses it too.
        return SavePrescription(
            {.lines = lines, .deliveryType = QStringLiteral("T"), .pharmacy = pharmacy, .patient = patient, .sign = sign});
    }

    FacadeSession Session() const { return {kEmbeddedServerName, m_anna, m_norrby}; }

    // The callback knows one data id, Anna's, and gives an empty string for others. Initials "AL"
    // on an item therefore show that the right id was looked up.
    QList<TWatchGroup> Groups(TWatchOrder order)
    {
        return LoadWatchGroups(Session(), order,
                               [this](int dataId) { return dataId == m_annaDataId ? QStringLiteral("AL") : QString(); });
    }

    static QStringList Texts(const QList<TWatchGroup>& groups)
    {
        QStringList texts;
        for (const TWatchGroup& group : groups) {
            texts << group.text;
            for (const TWatchItem& item : group.items) {
                texts << QStringLiteral("  ") + item.text;
                for (const TWatchLine& line : item.lines)
                    texts << QStringLiteral("    ") + line.text + u'|' + line.dosage;
            }
        }
        return texts;
    }

    // Asks the server afresh on each call, so it shows what was really stored and not what a
    // widget believes.
    QList<int> Waiting()
    {
        FacadeDataSet list = FacadeProxy::Call(Anna(), watch::GetWatchList, m_norrby);
        QList<int> ids;
        for (const QString& id : Column(*list, kDataRowID))
            ids << id.toInt();
        // Sorted as numbers because the order of the server's list is not under test. Expected
        // lists must be sorted the same way, as ids need not rise in the order the test names
        // them.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The overview of the party, initialised.
    std::unique_ptr<TfrmPrescWatchOverView> OpenOverview()
    {
        // Party, data module and module id are set before InitializeFrame. When this returns the
        // list is already filled, and tests read its rows without a further load.
        auto overview = std::make_unique<TfrmPrescWatchOverView>();
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->SetModuleId(TModuleID::miPrescWatch);
        overview->InitializeFrame();
        return overview;
    }

    // Finds the row by its id text, since row indexes change with the order chosen. The id must be
    // in the list: FindRow gives -1 for one that is not.
    static void Select(TfrmPrescWatchOverView& overview, int dataRowId)
    {
        overview.List()->SetSelectedIndex(
            overview.List()->FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(dataRowId)));
    }

    // The "Row" text of the preview shown; empty without one.
    static QString PreviewedRow(const TfrmPrescWatchOverView& overview)
    {
        // The cast gives null both without a preview and for a preview of another class, so both
        // read as empty. Simplifying the text turns line breaks and runs of blanks into single
        // blanks, which makes "Row" and its id compare as "Row 7".
        const auto* preview = qobject_cast<TfrmPreViewRich*>(overview.Preview());
        return preview ? preview->RichView()->toPlainText().simplified() : QString();
    }

    // The first two are pharmacy ids, the others data row ids of forms. They are filled by SetUp,
    // which runs anew for each test.
    int m_linden = 0;
    int m_svanen = 0;
    int m_martaLinden = 0;
    int m_martaSigned = 0;
    int m_martaNone = 0;
    int m_karl = 0;
};

TEST(PrescWatchMenuTest, TheOverviewItemGoesUnderTrackingInEveryContainer)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVPrescWatchData>({"muViewPrescWatch"}),
              (QStringList{"My work: muViewPrescWatch OvTracking", "casebook: muViewPrescWatch OvTracking",
                           "patient administration: muViewPrescWatch OvTracking"}));
}

TEST(PrescWatchMenuTest, TheOverviewActionIsAnOverview)
{
    TZVPrescWatchData module(nullptr);
    QAction* overview = module.ModuleActions().FindAction(QStringLiteral("act0BViewPrescWatch"));
    ASSERT_NE(overview, nullptr);
    // A property that was not set reads as an empty string, so a missing category fails here as
    // well.
    EXPECT_EQ(overview->property("Category").toString(), QStringLiteral("catOverView"));
}

// The group without a pharmacy comes first, then the pharmacies by name. Within a group the test
// does not rely on an order and picks the forms by id.
TEST_P(PrescWatchTest, ByPharmacyEachPharmacyListsItsPatientsForms)
{
    const QList<TWatchGroup> groups = Groups(TWatchOrder::Pharmacy);
    // The size checks that guard indexing are ASSERTs, because going on with too few groups would
    // read past the end of the list.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].text, QStringLiteral("No pharmacy choosen"));
    EXPECT_EQ(groups[1].text, QStringLiteral("Linden, Phone: 08-1234"));
    EXPECT_EQ(groups[2].text, QStringLiteral("Svanen, Phone: 08-1234"));
    ASSERT_EQ(groups[1].items.size(), 2);
    for (const TWatchItem& item : groups[1].items) {
        EXPECT_TRUE(item.text.startsWith(QStringLiteral("Öberg, Märta"))) << item.text.toStdString();
        EXPECT_EQ(item.patientId, m_marta);
        EXPECT_EQ(item.journalTypeId, m_primary);
        EXPECT_EQ(item.initials, QStringLiteral("AL"));
    }
    const TWatchItem& unsignedForm = groups[1].items[0].entry.dataRowId == m_martaLinden ? groups[1].items[0]
                                                                                         : groups[1].items[1];
    EXPECT_TRUE(unsignedForm.entry.neverSigned);
    // An image index of -1 means no signature picture; a signed form has an index from 0 up.
    EXPECT_EQ(unsignedForm.signImage, -1);
    EXPECT_EQ(unsignedForm.entry.moduleId, 1);
    ASSERT_EQ(unsignedForm.lines.size(), 2);
    // Blank parts of the drug text keep their separator, hence the two commas in a row. The dosage
    // is a field of its own and is joined on here with a bar.
    EXPECT_EQ(unsignedForm.lines[0].text + u'|' + unsignedForm.lines[0].dosage, QStringLiteral("Alvedon, , 0 |1x1"));
    const TWatchItem& signedForm = groups[1].items[0].entry.dataRowId == m_martaSigned ? groups[1].items[0] : groups[1].items[1];
    EXPECT_FALSE(signedForm.entry.neverSigned);
    EXPECT_GE(signedForm.signImage, 0);
}

// Headings and entries change places compared with the pharmacy order: the patient is the group
// and the pharmacy the entry. Märta has two forms at Linden, so that text must appear twice
// instead of being merged.
TEST_P(PrescWatchTest, ByPatientEachPatientListsThePharmacyOfEachForm)
{
    const QList<TWatchGroup> groups = Groups(TWatchOrder::Patient);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_TRUE(groups[0].text.startsWith(QStringLiteral("Ek, Karl"))) << groups[0].text.toStdString();
    ASSERT_EQ(groups[0].items.size(), 1);
    EXPECT_EQ(groups[0].items[0].text, QStringLiteral("Svanen, Phone: 08-1234"));
    EXPECT_TRUE(groups[1].text.startsWith(QStringLiteral("Öberg, Märta")));
    QStringList pharmacies;
    for (const TWatchItem& item : groups[1].items)
        pharmacies << item.text;
    pharmacies.sort();
    EXPECT_EQ(pharmacies, QStringList({"Linden, Phone: 08-1234", "Linden, Phone: 08-1234", "No pharmacy choosen"}));
}

// A real comment is added after ", ". One of blanks alone is added as it stands, without the
// comma, so the second case ends in two blanks.
TEST_P(PrescWatchTest, ACommentFollowsTheEntryAfterACommaUnlessItIsBlanksOnly)
{
    const struct {
        const char* comment;
        const char* byPatient;
    } cases[] = {{"Call first", "Svanen, Phone: 08-1234, Call first"}, {"  ", "Svanen, Phone: 08-1234  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        // The comment is written straight to the table. That is enough because each call of Groups
        // loads the list again.
        SqlQuery(Db(), QStringLiteral("UPDATE presc_prescriptions SET m_prescriberscomment = :comment WHERE data_row_id = :id"))
            .Bind(QStringLiteral("comment"), QString::fromLatin1(c.comment))
            .Bind(QStringLiteral("id"), m_karl)
            .Exec();
        const QList<TWatchGroup> byPatient = Groups(TWatchOrder::Patient);
        ASSERT_FALSE(byPatient.isEmpty());
        ASSERT_EQ(byPatient[0].items.size(), 1);
        EXPECT_EQ(byPatient[0].items[0].text, QLatin1String(c.byPatient));
        const QList<TWatchGroup> byPharmacy = Groups(TWatchOrder::Pharmacy);
        ASSERT_EQ(byPharmacy.size(), 3);
        ASSERT_EQ(byPharmacy[2].items.size(), 1);
        // Cutting the 22 characters of the pharmacy text leaves what the comment adds, ", Call
        // first" or two blanks. The same ending is expected after the patient's text.
        EXPECT_TRUE(
            byPharmacy[2].items[0].text.endsWith(QLatin1String(c.byPatient).mid(QStringLiteral("Svanen, Phone: 08-1234").size())))
            << byPharmacy[2].items[0].text.toStdString();
    }
}

TEST_P(PrescWatchTest, ReadySignHandlesEachRowOnceAndSignsOnlyTheUnsigned)
{
    RecordedBus bus;
    // The third value is the module, 1 for a prescription and 28 for an aid form; the last is
    // neverSigned, which decides whether the form gets signed.
    const TWatchEntry unsignedForm{m_martaLinden, 1, 1, true};
    const TWatchEntry signedForm{m_martaSigned, 1, 1, false};
    MarkCalledIn(Session(), {unsignedForm, signedForm, unsignedForm}, bus);

    // Three entries give three posts: the unsigned form is taken off the list and then reported
    // signed, the signed one is just taken off, and the repeated entry adds nothing. A change of
    // order within a form fails here too.
    EXPECT_EQ(bus.posts, QStringList({QStringLiteral("deleted 115 %1").arg(m_martaLinden),
                                      QStringLiteral("signed 115 %1").arg(m_martaLinden),
                                      QStringLiteral("deleted 115 %1").arg(m_martaSigned)}));
    QList<int> expected{m_martaNone, m_karl};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Waiting(), expected);
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescription, m_martaLinden);
    // The signature holds Anna's data id, which is a different value from the user id the session
    // carries.
    EXPECT_EQ(prescription->FieldByName(kSignedBy).AsInteger(), m_annaDataId);
}

// Aid forms share the watch list with prescriptions, and the module id of the entry tells them
// apart. The entry loaded from the list is passed on unchanged, so the test also shows that the
// list fills in what MarkCalledIn needs.
TEST_P(PrescWatchTest, AnAidFormIsListedWithItsArticlesAndHandledAsAidForm)
{
    const int aidForm = AddAidForm({.deliveryType = QStringLiteral("T"), .pharmacy = m_svanen});
    const QList<TWatchGroup> groups = Groups(TWatchOrder::Pharmacy);
    ASSERT_EQ(groups.size(), 3);
    ASSERT_EQ(groups[2].items.size(), 2);
    const TWatchItem& item = groups[2].items[0].entry.dataRowId == aidForm ? groups[2].items[0] : groups[2].items[1];
    EXPECT_EQ(item.entry.moduleId, 28);
    // This test gives no comment itself; the text comes with the form that AddAidForm makes.
    EXPECT_TRUE(item.text.endsWith(QStringLiteral(", Call before noon"))) << item.text.toStdString();
    ASSERT_EQ(item.lines.size(), 1);
    EXPECT_EQ(item.lines[0].text, QStringLiteral("Test strips, Glucose, 50 pcs"));
    EXPECT_EQ(item.initials, QStringLiteral("AL"));

    RecordedBus bus;
    MarkCalledIn(Session(), {item.entry}, bus);
    EXPECT_FALSE(Waiting().contains(aidForm));
    EXPECT_EQ(bus.posts.first(), QStringLiteral("deleted 115 %1").arg(aidForm));
}

TEST_P(PrescWatchTest, AFailureStopsTheRestAndKeepsWhatWasHandled)
{
    RecordedBus bus;
    // Karl's form is a prescription, but the entry claims module 28. Handling it as an aid form
    // fails, which puts the error in the middle of the three entries.
    const TWatchEntry asAidForm{m_karl, 1, 28, false};
    EXPECT_THROW(MarkCalledIn(Session(), {{m_martaNone, 1, 1, false}, asAidForm, {m_martaLinden, 1, 1, true}}, bus), Exception);
    // The first row was posted before the second failed, so posts go out row by row and not at the
    // end. There is no "signed" post although that form is unsigned, because the entry says false:
    // the caller's flag counts, not the stored state.
    EXPECT_EQ(bus.posts, QStringList{QStringLiteral("deleted 115 %1").arg(m_martaNone)});
    QList<int> expected{m_martaLinden, m_martaSigned, m_karl};
    std::sort(expected.begin(), expected.end());
    // The failed form and the one after it still wait, along with the signed form that was not
    // passed in. Only the first row's change was kept.
    EXPECT_EQ(Waiting(), expected);
}

TEST_P(PrescWatchTest, TheMiniCountsPerPharmacyAsFarAsRowsFit)
{
    const auto rows = [](TZVMiniColorGrid& grid) {
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            texts << grid.GetCell(0, row).Text() + u'|' + grid.GetCell(1, row).Text();
        return texts;
    };
    TfrmPrescWatchMini mini;
    mini.SetParty(&m_party);
    mini.resize(401, 200);
    // A widget that is not shown does not lay out its children by itself. The grid needs its real
    // height before LoadData, as the number of rows depends on it.
    mini.layout()->activate();
    mini.LoadData();
    QStringList shown = rows(*mini.Grid());
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QStringLiteral("Total|4"));
    EXPECT_TRUE(mini.Grid()->GetCell(0, 0).GetFont().bold());
    // The total is fixed as the first row and is checked apart; the pharmacies are sorted because
    // their order is not under test here.
    shown.removeFirst();
    shown.sort();
    EXPECT_EQ(shown, QStringList({"Linden|2", "No pharmacy choosen|1", "Svanen|1"}));

    // Taking 16 pixels a row, there is room for the total and one pharmacy. One more pharmacy is
    // still added, which makes 3 rows, and the last pharmacy is left out. The total stays 4, so it
    // counts all waiting forms and not just those shown.
    mini.Grid()->resize(401, 2 * 16);
    mini.RefreshData();
    EXPECT_EQ(mini.Grid()->RowCount(), 3) << "the first pharmacy that does not fit is the last row";
    EXPECT_EQ(rows(*mini.Grid()).first(), QStringLiteral("Total|4"));
}

TEST_P(PrescWatchTest, TheOverviewListsMarksCalledInAndOpensTheRow)
{
    auto opened = OpenOverview();
    TfrmPrescWatchOverView& overview = *opened;
    TZVTreeList& list = *overview.List();
    // Each row becomes "level|first cell|name|initials", with the first two texts cut to 12
    // characters. "No pharmacy choosen" thus reads "No pharmacy " with its trailing blank, and a
    // group row leaves the last two parts empty.
    const auto rows = [&list] {
        QStringList texts;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            texts << QString::number(row.GetLevel()) + u'|' + row.GetCell(0)->GetText().left(12) + u'|' +
                         row.GetCell(TfrmPrescWatchOverView::colName)->GetText().left(12) + u'|' +
                         row.GetCell(TfrmPrescWatchOverView::colInit)->GetText();
        }
        return texts;
    };
    const QStringList byPharmacy = rows();
    EXPECT_EQ(byPharmacy.first(), QStringLiteral("0|No pharmacy ||"));
    EXPECT_EQ(byPharmacy.filter(QRegularExpression(QStringLiteral("^1\\|"))).size(), 4) << byPharmacy.join(u'\n').toStdString();
    // Märta's first form has two drugs and the three others one each, which gives 5 lines below 4
    // entries.
    EXPECT_EQ(byPharmacy.filter(QRegularExpression(QStringLiteral("^2\\|"))).size(), 5) << "a line per drug";

    // Checking the button reloads the list at once; the top level goes from three pharmacies to
    // two patients.
    overview.PatientOrder()->setChecked(true);
    EXPECT_EQ(rows().filter(QRegularExpression(QStringLiteral("^0\\|"))).size(), 2);

    // Looked up after the change of order, since a row index from the pharmacy order would now
    // point at another row.
    const int karl = list.FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(m_karl));
    ASSERT_GE(karl, 0);
    list.SetSelectedIndex(karl);
    overview.ViewButton()->click();
    // Viewing goes through one executed command, which the fixture records as text with the row's
    // id in it.
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].contains(QString::number(m_karl))) << m_executed[0].toStdString();

    // Checked rows take precedence over the selected one. Karl's form is still selected when the
    // button is clicked, yet it must go on waiting.
    list.GetRow(list.FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(m_martaLinden)))->SetChecked(true);
    list.GetRow(list.FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(m_martaNone)))->SetChecked(true);
    overview.ReadyButton()->click();
    QList<int> expected{m_martaSigned, m_karl};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Waiting(), expected);
    // The list drops handled rows without a refresh from the test.
    EXPECT_EQ(list.FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(m_martaLinden)), -1);
    // Märta's form without a pharmacy was unsigned, so the button must also have signed it, just
    // as MarkCalledIn does when called directly.
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescription, m_martaNone);
    EXPECT_EQ(prescription->FieldByName(kSignedBy).AsInteger(), m_annaDataId);
}

TEST_P(PrescWatchTest, GroupAndEntryRowsStandExpandedSoEveryLineShows)
{
    auto opened = OpenOverview();
    TfrmPrescWatchOverView& overview = *opened;
    TZVTreeList& list = *overview.List();
    // The tree view knows rows by model index, so the flat list index is translated through the
    // row first.
    const auto expanded = [&list](int index) { return list.GetGrid().isExpanded(list.GetModel().IndexOf(*list.GetRow(index))); };
    for (const bool patientOrder : {false, true}) {
        overview.PatientOrder()->setChecked(patientOrder);
        int headings = 0;
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (list.GetRow(index)->GetLevel() < 2) {
                ++headings;
                EXPECT_TRUE(expanded(index)) << "row " << index << (patientOrder ? " by patient" : " by pharmacy");
            }
        // There are 4 entries in either order, plus 3 pharmacies or 2 patients. More than 4
        // therefore proves that both heading levels were visited and the loop did not pass on an
        // empty list.
        EXPECT_GT(headings, 4);
    }
}

// With the seeded forms the rows start with a group, its entry and that entry's first drug line,
// so the third row is selected. That line carries a form's id, which gives the buttons something
// to act on from the start.
TEST_P(PrescWatchTest, TheOverviewOpensOnTheFirstLineBelowTheHeadings)
{
    auto opened = OpenOverview();
    const TZVTreeList& list = *opened->List();
    ASSERT_GE(list.GetSelectedIndex(), 0);
    const TZVTreeListRow& selected = *list.GetRow(list.GetSelectedIndex());
    EXPECT_EQ(selected.GetLevel(), TfrmPrescWatchOverView::kLineLevel);
    for (int index = 0; index < list.GetSelectedIndex(); ++index)
        EXPECT_LT(list.GetRow(index)->GetLevel(), TfrmPrescWatchOverView::kLineLevel) << "row " << index;
    EXPECT_FALSE(selected.GetCell(TfrmPrescWatchOverView::colDataRowID)->GetText().isEmpty());
}

TEST_P(PrescWatchTest, ReadySignAndViewNeedASelectedPrescription)
{
    auto opened = OpenOverview();
    TfrmPrescWatchOverView& overview = *opened;
    TZVTreeList& list = *overview.List();
    ASSERT_TRUE(list.GetRow(0)->GetIsGroup());
    const struct {
        int index;
        // Row 0 is a group heading and belongs to no form, so both buttons must be off there and
        // on again for Karl's row.
        bool enabled;
    } cases[] = {{0, false}, {list.FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(m_karl)), true}};
    for (const auto& selection : cases) {
        SCOPED_TRACE(selection.index);
        list.SetSelectedIndex(selection.index);
        // Brings the buttons in line with the row selected in code before they are read.
        overview.RefreshData();
        EXPECT_EQ(overview.ReadyButton()->isEnabled(), selection.enabled);
        EXPECT_EQ(overview.ViewButton()->isEnabled(), selection.enabled);
    }
}

TEST_P(PrescWatchTest, ThePreviewShowsTheSelectedRowAsItsModuleRendersIt)
{
    // The overview gets its previews from the prescription module in the party's container. A
    // container with a test module in it makes the expected text predictable.
    TestPartyContainer myWork(ContainerType::ctUser);
    // Prescriptions in "My work" that preview a row as "Row" and its id.
    TTestDataModule prescriptions(nullptr, TModuleID::miPrescription, kContextMyWork);
    prescriptions.PreviewRowsAs([](QWidget* owner, int id) -> QWidget* {
        auto* preview = new TfrmPreViewRich(owner);
        preview->BeginLoad();
        preview->AddTextRow(QStringLiteral("Row"), QString::number(id));
        preview->EndLoad();
        return preview;
    });
    myWork.modules = {&prescriptions};
    m_party.SetContainer(&myWork);
    auto overview = OpenOverview();
    Select(*overview, m_karl);
    overview->RefreshData();
    EXPECT_EQ(overview->Preview(), nullptr) << "minimised at start";

    // Opening the slide loads the preview of the row already selected, with no refresh in between.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_EQ(PreviewedRow(*overview), QStringLiteral("Row %1").arg(m_karl));
    Select(*overview, m_martaLinden);
    overview->RefreshData();
    EXPECT_EQ(PreviewedRow(*overview), QStringLiteral("Row %1").arg(m_martaLinden));
    // The style change is sent through the bus client base class, and the preview already on show
    // must take it up.
    EXPECT_TRUE(PreviewIsRestyledBy(*qobject_cast<TfrmPreViewRich*>(overview->Preview()),
                                    [&] { static_cast<TZVBusClient&>(*overview).DoStyleChanged(TModuleID::miPrescWatch); }));
    overview->List()->SetSelectedIndex(0);
    overview->RefreshData();
    EXPECT_EQ(overview->Preview(), nullptr) << "a group row has no preview";

    TRegItem settings(QStringLiteral("local"));
    // The open slide is stored as "0". A new overview starts minimised, so finding it open after
    // loading proves that the setting was applied.
    overview->SaveLocalSettings(settings);
    EXPECT_EQ(TZVCustomSettings(&settings).ReadString(QStringLiteral("PreView"), QString()), QStringLiteral("0"));
    auto again = OpenOverview();
    again->LoadLocalSettings(settings);
    EXPECT_FALSE(again->PreViewSlide()->IsMiniMized());
    // The container is a local of this test while the party belongs to the fixture, so the pointer
    // is cleared before the container goes away.
    m_party.SetContainer(nullptr);
}

TEST_P(PrescWatchTest, LinksAreTheCheckedRowsElseTheSelectedOne)
{
    auto overview = OpenOverview();
    // A link is written as form id, patient id, journal type and module, the values needed to open
    // the row elsewhere.
    const auto links = [&overview] {
        TZVDataRowLinkList list(nullptr);
        overview->GetDataRowLinks(list, 0);
        QStringList texts;
        for (int index = 0; index < list.Count(); ++index) {
            const TZVDataRowLink& link = list.GetLink(index);
            texts << QStringLiteral("%1 %2 %3 %4")
                         .arg(link.DataRowID)
                         .arg(link.PatientID)
                         .arg(link.JournalTypeID)
                         .arg(ModuleIDToInt(link.ModuleID));
        }
        return texts;
    };
    Select(*overview, m_karl);
    EXPECT_EQ(links(), QStringList{QStringLiteral("%1 %2 %3 1").arg(m_karl).arg(PrescriptionWorld::m_karl).arg(m_primary)});
    for (int id : {m_martaLinden, m_martaNone})
        overview->List()
            ->GetRow(overview->List()->FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(id)))
            ->SetChecked(true);
    QStringList checked = links();
    // Both sides are sorted as text, so the order in which checked rows are collected does not
    // matter.
    checked.sort();
    QStringList expected{QStringLiteral("%1 %2 %3 1").arg(m_martaLinden).arg(m_marta).arg(m_primary),
                         QStringLiteral("%1 %2 %3 1").arg(m_martaNone).arg(m_marta).arg(m_primary)};
    expected.sort();
    EXPECT_EQ(checked, expected) << "the checked rows, not the selected one";
    // With the checks gone the selection counts again, and now it is a heading without a form.
    overview->List()->SetSelectedIndex(0);
    for (int id : {m_martaLinden, m_martaNone})
        overview->List()
            ->GetRow(overview->List()->FindRow(TfrmPrescWatchOverView::colDataRowID, QString::number(id)))
            ->SetChecked(false);
    EXPECT_TRUE(links().isEmpty()) << "a group row has no link";
}

TEST_P(PrescWatchTest, TheOverviewBandsAsTheSchemaSaysHasItsHelpTopicAndTheModuleItsPicture)
{
    // Set before the frame is opened, as nothing later in the test asks the list to take new
    // colours.
    m_session.FramesetColor().SetUseTableColor(true);
    auto overview = OpenOverview();
    const TZVDivWorkSpaceColor& schema = m_session.FramesetColor().GetDivWorkSpaceColor();
    EXPECT_TRUE(overview->List()->GetColors().bandedRows);
    EXPECT_EQ(overview->List()->GetColors().bandRow, schema.GetTabulatorColor());
    EXPECT_EQ(overview->List()->GetColors().gridLine, schema.GetGridLineColor());
    EXPECT_EQ(HelpContextOf(overview.get()), 115001);
    TZVPrescWatchData watch(nullptr);
    const TModuleImage image = watch.GetModuleImage(QString());
    ASSERT_NE(image.list, nullptr);
    const QImage unnamed = image.list->value(2).pixmap(32).toImage(); // a module without a picture of its own
    // QIcon has no comparison of its own, so both icons are drawn at the same size and compared as
    // images.
    EXPECT_NE(image.Icon().pixmap(32).toImage(), unnamed) << "the module has its own picture";
}

// Runs each TEST_P of the fixture once per backend. The two menu tests are plain TESTs without a
// database and run once.
INSTANTIATE_TEST_SUITE_P(Backends, PrescWatchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
