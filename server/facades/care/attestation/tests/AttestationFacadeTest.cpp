/*
 * Checks the three worklists, their counts, signing and the casebook access list over two modules,
 * a note and a score module. SetUp writes one entry for each reason to be listed and a row of
 * entries that anna must not see, and the tests compare the row ids that come back. Rights come
 * from EntryWorld: Norrby signs in one casebook type and only reads another. Each test runs once
 * per database backend with its own set of entries.
 */
#include "AttestationFacade.h"
#include "AttestationFacadeOperations.h"
#include "DataRowEngine.h"
#include "DataSetField.h"
#include "EntryWorld.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <map>

namespace qor {
namespace {

using namespace AttestationFacade;
using namespace AttestationFacade::Fields;
using test::FacadeErrorCodeOf;

// Anna's worklists at Norrby: what waits for her, and what does not.
class AttestationFacadeTest : public test::EntryWorld {
protected:
    void SetUp() override
    {
        EntryWorld::SetUp();
        if (IsSkipped())
            return;
        // An empty Entry means an unsigned note by anna, owned by her, in the primary care
        // casebook at Norrby.
        m_own = AddEntry({});
        m_ownScore = AddEntry({.scoreModule = true});
        // Norrby has read access only to this casebook type, so the entry is listed but can't be
        // signed.
        m_ownReadOnly = AddEntry({.journalTypeId = m_child});
        // Owned by anna but written by bo, which puts it on the list to contrasign and not among
        // her own unsigned entries.
        m_writtenByBo = AddEntry({.ownedBy = m_annaDataId, .createdBy = m_boDataId});
        // The owner defaults to the writer, so this is bo's own entry at anna's unit. The fixed
        // date is checked again in the tests of the entry's fields and of the counts.
        m_bosAtNorrby = AddEntry({.createdBy = m_boDataId, .dataDate = QDateTime(QDate(2026, 3, 2), QTime(9, 0))});
        // Never listed for anna at Norrby.
        m_notListed = {AddEntry({.journalTypeId = m_school}), AddEntry({.signedEntry = true}), AddEntry({.draft = true}),
                       AddEntry({.createdBy = m_boDataId, .unitId = m_soderby}),
                       AddEntry({.unitId = m_soderby, .privateEntry = true})};
    }

    // Makes a new call each time, so the result shows what was signed since the last one.
    QSet<int> Listed(const FacadeOp<FacadeDataSet()>& list) const { return RowIds(*FacadeProxy::Call(Anna(), list)); }

    int m_own = 0;
    int m_ownScore = 0;
    int m_ownReadOnly = 0;
    int m_writtenByBo = 0;
    int m_bosAtNorrby = 0;
    // The tests use positions 3 (bo's entry at Söderby) and 4 (anna's private entry at Söderby),
    // so new entries belong at the end.
    QList<int> m_notListed;
};

TEST_P(AttestationFacadeTest, EachListHoldsOnlyItsEntriesOfEveryModule)
{
    // The score entry among the others shows that the list spans both module tables.
    EXPECT_EQ(Listed(GetOwnUnsigned), (QSet<int>{m_own, m_ownScore, m_ownReadOnly}));
    EXPECT_EQ(Listed(GetToContrasign), QSet<int>{m_writtenByBo});
    EXPECT_EQ(Listed(GetToSignForOthers), QSet<int>{m_bosAtNorrby});
    // Bo at Söderby: his own wherever written, and the private entry of his unit that anna owns.
    EXPECT_EQ(RowIds(*FacadeProxy::Call(Bo(), GetOwnUnsigned)), (QSet<int>{m_bosAtNorrby, m_notListed[3]}));
    // Only entries written at the session's unit are offered for signing on behalf of others:
    // anna's entries at Norrby are missing here, her private one at Söderby is listed.
    EXPECT_EQ(RowIds(*FacadeProxy::Call(Bo(), GetToSignForOthers)), QSet<int>{m_notListed[4]});
}

TEST_P(AttestationFacadeTest, AnEntryCarriesItsModulePatientAndCasebook)
{
    // This list holds exactly one entry after SetUp, so the fields below can be compared with
    // known values.
    const FacadeDataSet entries = FacadeProxy::Call(Anna(), GetToSignForOthers);
    ASSERT_EQ(entries->RecordCount(), 1);
    entries->First();
    EXPECT_EQ(entries->FieldByName(kModuleID).AsInteger(), kNoteModuleID);
    EXPECT_EQ(entries->FieldByName(kVersion).DataType(), FieldType::SmallInt);
    EXPECT_EQ(entries->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_EQ(entries->FieldByName(kPatientID).AsInteger(), kPatient);
    EXPECT_EQ(entries->FieldByName(kPatientName).AsString(), QStringLiteral("Lindqvist, Björn"));
    EXPECT_EQ(entries->FieldByName(kCodeNumber).AsString(), QStringLiteral("201509012383"));
    EXPECT_EQ(entries->FieldByName(kBirthDate).AsDateTime().date(), QDate(2015, 9, 1));
    EXPECT_EQ(entries->FieldByName(kJournalTypeName).AsString(), QStringLiteral("Primary care"));
    EXPECT_EQ(entries->FieldByName(kDataDate).AsDateTime(), QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    EXPECT_EQ(entries->FieldByName(kOwnedBy).AsInteger(), m_boDataId);
    // An unsigned entry has null here, not 0.
    EXPECT_TRUE(entries->FieldByName(kSignedBy).IsNull());
}

TEST_P(AttestationFacadeTest, CountsFollowTheLists)
{
    const FacadeDataSet own = FacadeProxy::Call(Anna(), GetOwnCounts);
    std::map<QString, std::pair<int, int>> perType;
    for (own->First(); !own->Eof(); own->Next())
        perType[own->FieldByName(kJournalTypeName).AsString()] = {own->FieldByName(kSignCount).AsInteger(),
                                                                  own->FieldByName(kCreatedByOther).AsInteger()};
    // Primary care counts m_own, m_ownScore and m_writtenByBo, the last of them also as written by
    // another: {3, 1}. Child health has only m_ownReadOnly: {1, 0}. So these counts take in the
    // entries to contrasign, which GetOwnUnsigned leaves out.
    EXPECT_EQ(perType, (std::map<QString, std::pair<int, int>>{{QStringLiteral("Primary care"), {3, 1}},
                                                               {QStringLiteral("Child health"), {1, 0}}}));

    // A second entry of bo's at Norrby, a week after the first, gives the date range two different
    // ends.
    AddEntry({.createdBy = m_boDataId, .dataDate = QDateTime(QDate(2026, 3, 9), QTime(9, 0))});
    // Each of the two calls gives one row per person. The row carries the user id, not the user
    // data id that the entries store as owner and writer.
    for (const auto& [counts, user] : {std::pair{GetContrasignCounts, m_boUserId}, std::pair{GetSignForCounts, m_boUserId}}) {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), counts);
        ASSERT_EQ(rows->RecordCount(), 1) << counts.Name().toStdString();
        rows->First();
        EXPECT_EQ(rows->FieldByName(kSignForID).AsInteger(), user);
    }
    const FacadeDataSet signFor = FacadeProxy::Call(Anna(), GetSignForCounts);
    signFor->First();
    // Both of bo's entries fall into one row: count 2, from 2 March to 9 March.
    EXPECT_EQ(signFor->FieldByName(kSignCount).AsInteger(), 2);
    EXPECT_EQ(signFor->FieldByName(kFromDate).AsDateTime().date(), QDate(2026, 3, 2));
    EXPECT_EQ(signFor->FieldByName(kToDate).AsDateTime().date(), QDate(2026, 3, 9));
}

TEST_P(AttestationFacadeTest, SigningEveryListedEntryEmptiesTheListsThroughTheirModules)
{
    for (const auto* list : {&GetOwnUnsigned, &GetToContrasign, &GetToSignForOthers}) {
        const FacadeDataSet entries = FacadeProxy::Call(Anna(), *list);
        for (entries->First(); !entries->Eof(); entries->Next()) {
            const int id = entries->FieldByName(kDataRowID).AsInteger();
            // The read-only casebook refuses the signature and the call would throw, so this entry
            // is left out and must be the one that remains.
            if (id != m_ownReadOnly)
                FacadeProxy::Call(Anna(), SignDataRow, id, entries->FieldByName(kVersion).AsInteger());
        }
    }
    EXPECT_EQ(Listed(GetOwnUnsigned), QSet<int>{m_ownReadOnly});
    EXPECT_TRUE(Listed(GetToContrasign).isEmpty());
    EXPECT_TRUE(Listed(GetToSignForOthers).isEmpty());
    // Reads the score module's own table to show that the signature was stored there, under anna's
    // user data id.
    const int signer = SqlQuery(Db(), QStringLiteral("SELECT signed_by FROM entry_score_rows WHERE data_row_id = :id"))
                           .Bind(QStringLiteral("id"), m_ownScore)
                           .ExecScalar()
                           .toInt();
    EXPECT_EQ(signer, m_annaDataId);
}

TEST_P(AttestationFacadeTest, SigningIsRefusedUnderTheRulesOfTheEntrysModule)
{
    // A head alone is enough, because the module is found by the table name in data_rows; neither
    // registered module has this table.
    SqlQuery(Db(), QStringLiteral("INSERT INTO data_rows (module_table, newest_version) VALUES ('other_rows', 1)")).Exec();
    const int foreignRow = SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM data_rows")).ExecScalar().toInt();
    // Signed once here, so that the same call in the second case meets a signed entry.
    FacadeProxy::Call(Anna(), SignDataRow, m_own, 1);
    struct Case {
        const char* name;
        int dataRowId;
        int version;
        int code;
    };
    // Each case breaks one rule. m_ownScore exists only in version 1, so version 2 is not its
    // newest. An id without a head gives "not found", while a head with an unknown table gives the
    // code for entries not signable here.
    for (const Case& c : {Case{"read-only casebook", m_ownReadOnly, 1, kNoSignAccessCode},
                          Case{"signed already", m_own, 1, kDataRowSignedAlreadyCode},
                          Case{"not the newest version", m_ownScore, 2, kNotLatestVersionCode},
                          Case{"no such row", 987654, 1, kDataRowNotFoundCode},
                          Case{"row of another module", foreignRow, 1, kEntryNotSignableHereCode}}) {
        // Names the case in a failure message, since all of them share one check.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignDataRow, c.dataRowId, c.version); }), c.code);
    }
    // The private entry of Söderby is none of Norrby's business.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignDataRow, m_notListed[4], 1); }), kNoReadAccessCode);
}

TEST_P(AttestationFacadeTest, TheAccessListIsThatOfAUnitOfTheCaller)
{
    const FacadeDataSet access = FacadeProxy::Call(Anna(), GetJournalTypeAccess, m_norrby);
    std::map<int, int> levels;
    for (access->First(); !access->Eof(); access->Next())
        levels[access->FieldByName(kJournalTypeID).AsInteger()] = access->FieldByName(kAccessType).AsInteger();
    // The school casebook type is absent rather than listed with level 0, because Norrby has no
    // access to it.
    EXPECT_EQ(levels, (std::map<int, int>{{m_primary, kSignAccess}, {m_child, 1}}));
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetJournalTypeAccess, m_soderby); }), kNotUnitMemberCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, AttestationFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
