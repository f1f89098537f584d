/*
 * Checks which drafts the facade lists and counts for anna, and which calls it refuses. SetUp
 * stores four drafts she owns or wrote at Norrby and four entries that must not show up, and the
 * tests compare the answers with the ids kept from the first four.
 */
#include "DataSetField.h"
#include "DraftFacade.h"
#include "DraftFacadeOperations.h"
#include "EntryWorld.h"
#include "FacadeError.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DraftFacade;
using namespace DraftFacade::Fields;
using test::FacadeErrorCodeOf;

// Anna's drafts at Norrby among entries that are no drafts of hers.
class DraftFacadeTest : public test::EntryWorld {
protected:
    void SetUp() override
    {
        EntryWorld::SetUp();
        // Without this test a skipped run would go on to add entries.
        if (IsSkipped())
            return;
        m_own = AddEntry({.draft = true});
        m_ownScore = AddEntry({.draft = true, .scoreModule = true});
        m_writtenForBo = AddEntry({.ownedBy = m_boDataId, .draft = true});
        m_bosForAnna = AddEntry({.ownedBy = m_annaDataId, .createdBy = m_boDataId, .draft = true});
        // Not anna's drafts at Norrby.
        AddEntry({});
        // These drafts vary the writer, the journal type and the unit in turn, so a condition that
        // is too wide shows up as an extra id.
        AddEntry({.createdBy = m_boDataId, .draft = true});
        AddEntry({.journalTypeId = m_school, .draft = true});
        AddEntry({.unitId = m_soderby, .draft = true});
    }

    int Count(const FacadeDataSet& result) const
    {
        // Moves to the single count row before its field is read.
        result->First();
        return result->FieldByName(kDraftCount).AsInteger();
    }

    int m_own = 0;
    int m_ownScore = 0;
    int m_writtenForBo = 0;
    int m_bosForAnna = 0;
};

TEST_P(DraftFacadeTest, TheUnitsDraftsOwnedOrWrittenByTheCallerAndTheirCounts)
{
    const FacadeDataSet drafts = FacadeProxy::Call(Anna(), GetDrafts, m_norrby);
    EXPECT_EQ(RowIds(*drafts), (QSet<int>{m_own, m_ownScore, m_writtenForBo, m_bosForAnna}));
    drafts->First();
    EXPECT_TRUE(drafts->FieldByName(kDraft).AsBoolean());
    EXPECT_EQ(drafts->FieldByName(kUnitID).AsInteger(), m_norrby);
    EXPECT_EQ(drafts->FieldByName(QStringLiteral("FirstSignedVersion")).DataType(), FieldType::SmallInt);

    // Written by anna: m_own, m_ownScore and m_writtenForBo. Bo's draft for her is left out, which
    // makes 3.
    EXPECT_EQ(Count(FacadeProxy::Call(Anna(), GetWrittenDraftCount, m_norrby, m_annaDataId)), 3);
    // Owned by anna: m_own, m_ownScore and m_bosForAnna, again 3 but a different set.
    EXPECT_EQ(Count(FacadeProxy::Call(Anna(), GetMyDraftCount, m_norrby)), 3);
}

TEST_P(DraftFacadeTest, OnlyTheCallersUnitsAndCountsAreAnswered)
{
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetDrafts, m_soderby); }), kNotUnitMemberCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetMyDraftCount, m_soderby); }), kNotUnitMemberCode);
    // The unit is anna's own here, so only the foreign user data id can cause the refusal.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetWrittenDraftCount, m_norrby, m_boDataId); }),
              kOtherUsersDraftCountCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, DraftFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
