#include "BusPoster.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "IModuleCatalog.h"
#include "ScriptedDialogs.h"
#include "ZVFrameData.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace qor {
namespace {

// Keeps the posts in the order they arrive, so a test can compare the whole sequence and thereby
// also notice a missing or extra post.
class RecordingPoster final : public IBusPoster {
public:
    void Post(quint32 message, int senderModuleId, qintptr lParam) override
    {
        posts.emplace_back(message, senderModuleId, lParam);
    }

    std::vector<std::tuple<quint32, int, qintptr>> posts;
};

// The poster is declared before the list because the list is given its address on construction.
// Members are destroyed in reverse order, so the poster also outlives the list.
class DataRowLinkListTest : public ::testing::Test {
protected:
    RecordingPoster m_poster;
    TZVDataRowLinkList m_links{&m_poster};
};

TEST_F(DataRowLinkListTest, AddLinkAppendsAnEmptyLinkAndPostsTheChange)
{
    TZVDataRowLink& first = m_links.AddLink();
    // The unset value of the ids and the version is -1, not 0.
    EXPECT_EQ(first.JournalTypeID, -1);
    EXPECT_EQ(first.DataRowID, -1);
    EXPECT_EQ(first.PatientID, -1);
    EXPECT_EQ(first.Version, -1);
    EXPECT_EQ(first.ModuleID, TModuleID::miNone);
    EXPECT_TRUE(first.GetDisplayText().isEmpty());
    first.DataRowID = 4711;
    first.JournalTypeID = 3;

    m_links.AddLink().DataRowID = 4712;
    ASSERT_EQ(m_links.Count(), 2);
    // The reference from the first AddLink must still denote the stored link after a second one is
    // added. A list that moved its links while growing would break callers that fill in a link
    // through the returned reference.
    EXPECT_EQ(&m_links.GetLink(0), &first);
    EXPECT_EQ(m_links.GetLink(0).DataRowID, 4711);
    EXPECT_EQ(m_links.GetLink(1).DataRowID, 4712);
    // One message per AddLink, with sender 0 and no parameter. Assigning DataRowID or
    // JournalTypeID afterwards posts nothing, so two additions and three assignments give exactly
    // two posts.
    const std::tuple<quint32, int, qintptr> changed{1046, 0, 0};
    EXPECT_EQ(m_poster.posts, (std::vector{changed, changed}));
}

// A listener may read the list from within Post, so AddLink has to store the values it is given
// before it posts. Filling in the returned reference, as other tests do, comes too late for such a
// listener.
TEST(DataRowLinkListHeard, ALinkAddedWithItsRowCarriesItWhenTheChangeIsHeard)
{
    // Reads the newest link of the list when the change is posted.
    class ReadingPoster final : public IBusPoster {
    public:
        void Post(quint32, int, qintptr) override
        {
            const TZVDataRowLink& last = links->GetLink(links->Count() - 1);
            heard.emplace_back(last.DataRowID, last.JournalTypeID, last.PatientID);
        }
        // Set after construction because the list needs the poster and the poster needs the list.
        // It has to be set before the first AddLink, since Post dereferences it unchecked.
        const TZVDataRowLinkList* links = nullptr;
        std::vector<std::tuple<int, int, int>> heard;
    } poster;
    TZVDataRowLinkList links(&poster);
    poster.links = &links;
    links.AddLink(4711, 3, 12);
    links.AddLink();
    // The second entry shows that AddLink without arguments is heard as a link whose three ids are
    // all -1.
    EXPECT_EQ(poster.heard, (std::vector<std::tuple<int, int, int>>{{4711, 3, 12}, {-1, -1, -1}}));
}

TEST_F(DataRowLinkListTest, GetLinkOutOfRangeThrows)
{
    m_links.AddLink();
    // With one link the only valid index is 0. Both the index below it and the one equal to
    // Count() must throw.
    EXPECT_THROW(m_links.GetLink(-1), Exception);
    EXPECT_THROW(m_links.GetLink(1), Exception);
    EXPECT_NO_THROW(m_links.GetLink(0));
}

TEST_F(DataRowLinkListTest, ClearDropsLinksAndTextsWithoutPosting)
{
    m_links.Subject = "Remiss";
    m_links.Text = "Två länkar";
    m_links.ModuleName = "Diagnosis";
    m_links.AddLink();
    // Forgets the post made by AddLink, so that the check for no posts at the end concerns Clear
    // alone.
    m_poster.posts.clear();

    // Clear is called through the interface, which proves that this route also empties the three
    // texts that are checked on the concrete list.
    IDataRowLinkList& seenByFrameData = m_links;
    seenByFrameData.Clear();
    EXPECT_EQ(seenByFrameData.Count(), 0);
    EXPECT_TRUE(m_links.Subject.isEmpty());
    EXPECT_TRUE(m_links.Text.isEmpty());
    EXPECT_TRUE(m_links.ModuleName.isEmpty());
    EXPECT_TRUE(m_poster.posts.empty());
}

// The kind follows from the ids: a data row id makes a data row link, a journal type without one a
// casebook link, and neither gives no link. The display text is Text when there is one and
// otherwise Caption, so 3/4711 with an empty Text shows "Vaccination".
TEST(DataRowLinkTest, KindAndDisplayText)
{
    const struct {
        int journalType;
        int dataRow;
        const char* caption;
        const char* text;
        TDataRowLinkKind kind;
        const char* display;
    } cases[] = {
        {3, 4711, "Vaccination", "Influenza 2024", TDataRowLinkKind::lkDataRow, "Influenza 2024"},
        {3, 4711, "Vaccination", "", TDataRowLinkKind::lkDataRow, "Vaccination"},
        {3, -1, "Primary care", "", TDataRowLinkKind::lkCasebook, "Primary care"},
        {-1, -1, "", "", TDataRowLinkKind::lkNone, ""},
    };
    for (const auto& c : cases) {
        TZVDataRowLink link;
        link.JournalTypeID = c.journalType;
        link.DataRowID = c.dataRow;
        link.Caption = c.caption;
        link.Text = c.text;
        EXPECT_EQ(link.GetKind(), c.kind) << c.journalType << "/" << c.dataRow;
        EXPECT_EQ(link.GetDisplayText(), c.display) << c.journalType << "/" << c.dataRow;
    }
}

TEST(DataRowLinkTest, ClearEmptiesEveryField)
{
    TZVDataRowLink link;
    link.JournalTypeID = 3;
    link.DataRowID = 4711;
    link.PatientID = 12;
    link.Version = 2;
    link.ModuleID = TModuleID::miDiagnose;
    link.Caption = "Diagnosis";
    link.ModuleCaption = "Diagnosis";
    link.Text = "J45 Astma";
    link.Clear();
    // The kind is checked in place of the two ids it depends on; with both at -1 it is lkNone.
    EXPECT_EQ(link.GetKind(), TDataRowLinkKind::lkNone);
    EXPECT_EQ(link.PatientID, -1);
    EXPECT_EQ(link.Version, -1);
    EXPECT_EQ(link.ModuleID, TModuleID::miNone);
    EXPECT_TRUE(link.Caption.isEmpty() && link.ModuleCaption.isEmpty() && link.Text.isEmpty());
}

// A list constructed without a poster must still accept links, so AddLink may not count on having
// someone to post to.
TEST(DataRowLinkListWithoutListener, AddsLinksSilently)
{
    TZVDataRowLinkList links;
    links.AddLink();
    EXPECT_EQ(links.Count(), 1);
}

// A stored link list: a whole casebook of journal type 3, then a planner row 41 of journal type 1.
class StoredLinksTest : public ::testing::Test {
protected:
    // Builds each name from the module number asked for, so a link's caption reveals which number
    // was looked up.
    class Catalog final : public IModuleCatalog {
    public:
        TModuleID ModuleIdOf(const TZVdaModule&) const override { return TModuleID::miNone; }
        QString ModuleName(int moduleNumber) const override { return QStringLiteral("module %1").arg(moduleNumber); }
        int ModuleContexts(int) const override { return 0; }
    };

    void SetUp() override
    {
        for (const char* field : {"JournalTypeID", "ModuleID", "DataRowID"})
            m_rows.AddFieldDef({QString::fromLatin1(field), FieldType::Integer});
        // A default-constructed QVariant is null. Stored as DataRowID it marks the first row as a
        // link to a whole casebook instead of a single data row.
        const QVariant noRow;
        for (const auto& [journalType, module, dataRow] :
             {std::tuple{3, QVariant(0), noRow}, {1, QVariant(ModuleIDToInt(TModuleID::miPlanner)), QVariant(41)}}) {
            m_rows.Append();
            m_rows.FieldByName(QStringLiteral("JournalTypeID")).SetValue(journalType);
            m_rows.FieldByName(QStringLiteral("ModuleID")).SetValue(module);
            m_rows.FieldByName(QStringLiteral("DataRowID")).SetValue(dataRow);
            m_rows.Post();
        }
        m_frameData.SetModuleCatalog(&m_catalog);
    }

    // The frame data receives a pointer to the catalog in SetUp, so the catalog is declared before
    // it and is destroyed after it.
    DataSet m_rows;
    Catalog m_catalog;
    TZVFrameData m_frameData;
};

TEST_F(StoredLinksTest, ARowNamesItsCasebookModuleAndDataRowForThePatient)
{
    // LinkOfRow reads the row the dataset stands on, so the cursor is moved between the calls. The
    // patient is not a field of the row and is passed in by the caller.
    m_rows.First();
    const TZVDataRowLink casebook = LinkOfRow(m_rows, 12);
    EXPECT_EQ(casebook.GetKind(), TDataRowLinkKind::lkCasebook);
    EXPECT_EQ(casebook.JournalTypeID, 3);
    EXPECT_EQ(casebook.PatientID, 12);
    m_rows.Next();
    const TZVDataRowLink row = LinkOfRow(m_rows, 12);
    EXPECT_EQ(row.GetKind(), TDataRowLinkKind::lkDataRow);
    EXPECT_EQ(row.DataRowID, 41);
    EXPECT_EQ(row.ModuleID, TModuleID::miPlanner);
}

// With patient 12 a link of journal type 0 is put before the stored ones, giving the types 0, 3,
// 1, and each link carries patient 12. Patient id 0 means no patient: only 3 and 1 appear, and
// their PatientID keeps the value of a new link instead of becoming 0.
TEST_F(StoredLinksTest, ThePatientsOwnLinkLeadsTheStoredOnesWhenThereIsAPatient)
{
    const struct {
        int patientId;
        QList<int> journalTypes;
        int linkPatient;
    } cases[] = {{12, {0, 3, 1}, 12}, {0, {3, 1}, TZVDataRowLink().PatientID}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patientId);
        TZVDataRowLinkList links;
        AddStoredLinks(links, m_rows, c.patientId, m_frameData);
        QList<int> journalTypes;
        for (int index = 0; index < links.Count(); ++index) {
            journalTypes << links.GetLink(index).JournalTypeID;
            EXPECT_EQ(links.GetLink(index).PatientID, c.linkPatient);
        }
        EXPECT_EQ(journalTypes, c.journalTypes);
        // The planner row is last in both cases, with or without the leading link, so it is
        // addressed from the end of the list.
        EXPECT_EQ(links.GetLink(links.Count() - 1).Caption, QStringLiteral("module %1").arg(ModuleIDToInt(TModuleID::miPlanner)));
        EXPECT_EQ(links.GetLink(links.Count() - 1).DataRowID, 41);
    }
}

// Nothing is shown unless at least one link belongs to another patient, so an empty list is
// silent. The wording then depends on whether any link is the patient's own: 12, 40, 12 loses some
// links, while 40, 41 loses them all.
TEST(ReportLinkPasteProblemTest, WarnsAboutLinksOfOtherPatients)
{
    const QString mixed = "The clipboard contains links from another patient. Those links could not be pasted.";
    const QString foreign = "The clipboard contains another patient. The links cannot be pasted.";
    const struct {
        const char* name;
        std::vector<int> patients;
        QString warning; // empty: none
    } cases[] = {
        {"all the patient's", {12, 12}, {}},
        {"no links", {}, {}},
        {"mixed", {12, 40, 12}, mixed},
        {"none the patient's", {40, 41}, foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZVDataRowLinkList links;
        for (int patient : c.patients)
            links.AddLink().PatientID = patient;
        test::ScriptedDialogs dialogs;
        // An answer is scripted just for the cases that expect a dialog; the recorded calls are
        // checked below in both situations.
        if (!c.warning.isEmpty())
            dialogs.AnswerMessage(mrOk);

        ReportLinkPasteProblem(12, links);

        if (c.warning.isEmpty()) {
            EXPECT_TRUE(dialogs.Calls().empty());
            continue;
        }
        // Asserted, not merely expected, because the lines below index the first call.
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, c.warning);
        EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtWarning);
        EXPECT_EQ(dialogs.Calls()[0].buttons, MsgDlgButtons(mbOK));
    }
}

} // namespace
} // namespace qor
