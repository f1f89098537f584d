/*
 * Exercises the status-check operations through the facade proxy against an embedded server:
 * templates, versions, item order, signing, deletion, refusals and the casebook types of a unit. A
 * test usually saves a check with AddLungCheck, changes the returned recordsets, saves again and
 * reads the result back in a new call, so that it sees stored data and not its own copy. Anna's
 * session may write and sign in Primary care, while Bo's may only read there, which gives the
 * refused cases. The helpers here flatten a column to a list of texts and make a further version
 * of a check.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "StatusCheckFacade.h"
#include "StatusCheckServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace StatusCheckFacade;
using test::FacadeErrorCodeOf;

// Collects one field over all rows, in row order, so that a single comparison checks number, order
// and content. It moves the recordset's cursor and leaves it at the end; callers go back with
// First() before they read single fields. A null is collected as its text form, an empty string,
// so null and empty cannot be told apart here.
QStringList Column(DataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows.First(); !rows.Eof(); rows.Next())
        texts << rows.FieldByName(field).AsString();
    return texts;
}

class StatusCheckFacadeTest : public test::StatusCheckWorld {
protected:
    StatusCheckRecord Check(int dataRowId) { return FacadeProxy::Call(Anna(), GetStatusCheck, dataRowId); }
    StatusCheckRecord Version(int dataRowId, int version)
    {
        return FacadeProxy::Call(Anna(), GetStatusCheckVersion, dataRowId, version);
    }

    // Saves the status check's newest version with the values and comment as Anna.
    void Edit(int dataRowId, const QList<test::StatusItemValue>& values, bool sign)
    {
        // The edit starts from the stored row, which carries the DataRowID and version that make
        // the save a further version and not a new check.
        auto [row, items] = Check(dataRowId);
        row->Edit();
        row->FieldByName(Fields::kComment).SetAsString(QStringLiteral("edited"));
        row->Post();
        // The items come from an empty recordset, not from the ones just read, because the items
        // sent are the complete set of the new version. With the old ones left in, version 2 would
        // hold them as well.
        auto [fresh, newItems] = FacadeProxy::Call(Anna(), GetNewStatusCheck);
        test::FillStatusItems(Db(), *newItems, values);
        FacadeProxy::Call(Anna(), SaveStatusCheck, *row, *newItems, sign);
    }

    // The first item fills every member, with a line break in its comment to show that CR LF
    // survives the round trip. The second leaves comment and remark at their defaults, empty and
    // false.
    const QList<test::StatusItemValue> m_values = {{QStringLiteral("Breath sounds"), QStringLiteral("Absent"),
                                                    QStringLiteral("left\r\nbase"), true},
                                                   {QStringLiteral("Respiratory rate"), QStringLiteral("18")}};
};

TEST_P(StatusCheckFacadeTest, TemplatesListTheirItemsWithDefaultAndRemarkValues)
{
    const FacadeDataSet templates = FacadeProxy::Call(Anna(), GetTemplates, m_primary);
    EXPECT_EQ(Column(*templates, TemplateFields::kTermName),
              (QStringList{QStringLiteral("Lung status"), QStringLiteral("Heart status")}));

    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetTemplateItems, m_lung);
    EXPECT_EQ(Column(*items, TemplateFields::kTermName),
              (QStringList{QStringLiteral("Breath sounds"), QStringLiteral("Respiratory rate")}));
    items->First();
    // The default and remark values are term ids, not texts, so they are compared with the ids of
    // the terms of those names.
    EXPECT_EQ(items->FieldByName(TemplateFields::kDefaultValue).AsInteger(), test::StatusTermId(Db(), "Normal"));
    EXPECT_EQ(items->FieldByName(TemplateFields::kRemarkValue).AsInteger(), test::StatusTermId(Db(), "Absent"));
    items->Next();
    // Respiratory rate is a number without listed values, so both ids are null and not 0.
    EXPECT_TRUE(items->FieldByName(TemplateFields::kDefaultValue).IsNull());
    EXPECT_TRUE(items->FieldByName(TemplateFields::kRemarkValue).IsNull());
    // An id that belongs to no template gives an empty recordset and not an error.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetTemplateItems, m_lung + 1000)->IsEmpty());
}

TEST_P(StatusCheckFacadeTest, AnEditIsANewVersionWithItsOwnItemsAndTheOldOnesStay)
{
    // Version 1 holds two items, Absent and 18. The edit saves a single item, Normal, so version 2
    // has one item while version 1 still answers both with its old comment.
    const int check = AddLungCheck(m_values, QStringLiteral("cough"));
    {
        auto [row, items] = Check(check);
        // An assertion that stops the test, as the field reads below need a current row.
        ASSERT_EQ(row->RecordCount(), 1);
        EXPECT_EQ(row->FieldByName(Fields::kSectionName).AsString(), QStringLiteral("Lung status"));
        EXPECT_EQ(row->FieldByName(Fields::kComment).AsString(), QStringLiteral("cough"));
        EXPECT_TRUE(row->FieldByName(QStringLiteral("SignedBy")).IsNull());
        EXPECT_EQ(Column(*items, ItemFields::kItemValue), (QStringList{QStringLiteral("Absent"), QStringLiteral("18")}));
        items->First();
        EXPECT_EQ(items->FieldByName(ItemFields::kItemID).AsInteger(), test::StatusTermId(Db(), "Breath sounds"));
        EXPECT_EQ(items->FieldByName(ItemFields::kComment).AsString(), QStringLiteral("left\r\nbase"));
        EXPECT_TRUE(items->FieldByName(ItemFields::kRemark).AsBoolean());
        EXPECT_EQ(items->FieldByName(ItemFields::kDataRowID).AsInteger(), check);
    }

    Edit(check, {{QStringLiteral("Breath sounds"), QStringLiteral("Normal")}}, false);

    auto [row, items] = Check(check);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(Column(*items, ItemFields::kItemValue), QStringList{QStringLiteral("Normal")});
    items->First();
    // The items carry the version they were saved with, which ties them to version 2 and not just
    // to the check.
    EXPECT_EQ(items->FieldByName(ItemFields::kVersion).AsInteger(), 2);
    auto [first, firstItems] = Version(check, 1);
    EXPECT_EQ(first->FieldByName(Fields::kComment).AsString(), QStringLiteral("cough"));
    EXPECT_EQ(Column(*firstItems, ItemFields::kItemValue), (QStringList{QStringLiteral("Absent"), QStringLiteral("18")}));
    // A version that does not exist is answered with two empty recordsets, not with an error.
    auto [none, noItems] = Version(check, 3);
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_TRUE(noItems->IsEmpty());
}

TEST_P(StatusCheckFacadeTest, ItemsAreStoredInTheirSortOrderNumberedFromZero)
{
    auto [row, items] = FacadeProxy::Call(Anna(), GetNewStatusCheck);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(Fields::kSectionID).SetAsInteger(m_lung);
    row->Post();
    test::FillStatusItems(Db(), *items, m_values);
    items->First();
    items->Edit();
    // FillStatusItems numbered the items 0 and 1. With 9 on Breath sounds the orders are 9 and 1,
    // so Respiratory rate comes first. The server keeps that order but stores 0 and 1, closing the
    // gap.
    items->FieldByName(ItemFields::kSortOrder).SetAsInteger(9);
    items->Post();
    const int check = FacadeProxy::Call(Anna(), SaveStatusCheck, *row, *items, false);

    auto [saved, savedItems] = Check(check);
    EXPECT_EQ(Column(*savedItems, ItemFields::kItemName),
              (QStringList{QStringLiteral("Respiratory rate"), QStringLiteral("Breath sounds")}));
    EXPECT_EQ(Column(*savedItems, ItemFields::kSortOrder), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

TEST_P(StatusCheckFacadeTest, TheSessionsUserSignsWhateverSignedByTheRowCarries)
{
    // Signing as part of the save makes version 1 the first signed version, and the signer is the
    // user of the session.
    const int signedOnSave = AddLungCheck(m_values, {}, true);
    auto [row, items] = Check(signedOnSave);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(), 1);

    const int unsignedCheck = AddLungCheck(m_values);
    auto [changed, changedItems] = Check(unsignedCheck);
    changed->Edit();
    // Bo's id is written into the row while the save's sign argument is false. The stored version
    // must come back unsigned, which shows that the signature follows from the call and the
    // session alone.
    changed->FieldByName(QStringLiteral("SignedBy")).SetAsInteger(m_boDataId);
    changed->Post();
    FacadeProxy::Call(Anna(), SaveStatusCheck, *changed, *changedItems, false);
    auto [stored, storedItems] = Check(unsignedCheck);
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("SignedBy")).IsNull()) << "a client's SignedBy is not a signature";
    // Here the items that were read are sent back unchanged, and version 2 holds both again.
    EXPECT_EQ(storedItems->RecordCount(), 2);

    // The save above made version 2, so that is the version to sign. Naming version 1 afterwards
    // is refused with 207, although the check itself exists.
    FacadeProxy::Call(Anna(), SignStatusCheck, unsignedCheck, 2);
    auto [signedRow, signedItems] = Check(unsignedCheck);
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignStatusCheck, unsignedCheck, 1); }), 207);
}

TEST_P(StatusCheckFacadeTest, TheCasebookListsLeaveDeletedChecksOutUnlessAskedAndAnswerTheCommentAsSectionComment)
{
    const int kept = AddLungCheck(m_values, QStringLiteral("kept"));
    const int deleted = AddLungCheck({{QStringLiteral("Breath sounds"), QStringLiteral("Normal")}});
    auto [row, items] = Check(deleted);
    // The row is deleted only in the client's recordset; it takes the save to carry the deletion
    // to the server, where it becomes a further version marked Deleted. The check can therefore
    // still be read by its id.
    row->Delete();
    FacadeProxy::Call(Anna(), SaveStatusCheck, *row, *items, false);
    auto [gone, goneItems] = Check(deleted);
    EXPECT_TRUE(gone->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    EXPECT_EQ(Column(*goneItems, ItemFields::kItemValue), QStringList{QStringLiteral("Normal")})
        << "the deleted version keeps the items";

    // Bo reads the lists to show that read access to the casebook type is enough, although Anna
    // wrote the checks.
    const FacadeDataSet checks = FacadeProxy::Call(Bo(), GetPatientStatusChecks, kPatient, m_primary);
    EXPECT_EQ(Column(*checks, QStringLiteral("DataRowID")), QStringList{QString::number(kept)});
    EXPECT_EQ(Column(*checks, Fields::kSectionComment), QStringList{QStringLiteral("kept")});
    // FindField answers null for a field the recordset lacks, so this proves that the comment
    // comes under the section comment's name only and not under both.
    EXPECT_EQ(checks->FindField(Fields::kComment), nullptr);
    const FacadeDataSet withDeleted = FacadeProxy::Call(Bo(), GetPatientStatusChecksWithDeleted, kPatient, m_primary);
    EXPECT_EQ(Column(*withDeleted, QStringLiteral("DataRowID")), (QStringList{QString::number(kept), QString::number(deleted)}));
    EXPECT_EQ(Column(*withDeleted, QStringLiteral("Deleted")), (QStringList{QStringLiteral("False"), QStringLiteral("True")}));
    // The kept check is still at version 1, while the deletion has taken the other to version 2.
    EXPECT_EQ(Column(*withDeleted, QStringLiteral("Version")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(withDeleted->FindField(Fields::kComment), nullptr);

    // The item list runs over all of the patient's checks in the casebook type and leaves the
    // deleted check's item out. Its rows repeat the DataRowID and comment of their check, hence
    // "kept" twice for the two items.
    const FacadeDataSet allItems = FacadeProxy::Call(Anna(), GetPatientStatusItems, kPatient, m_primary);
    EXPECT_EQ(Column(*allItems, ItemFields::kItemName),
              (QStringList{QStringLiteral("Breath sounds"), QStringLiteral("Respiratory rate")}));
    EXPECT_EQ(Column(*allItems, ItemFields::kComment), (QStringList{QStringLiteral("left\r\nbase"), QString()}));
    EXPECT_EQ(Column(*allItems, Fields::kSectionComment), (QStringList{QStringLiteral("kept"), QStringLiteral("kept")}));
    EXPECT_EQ(Column(*allItems, QStringLiteral("DataRowID")), (QStringList{QString::number(kept), QString::number(kept)}));
    // Anna may read School health, so a casebook type without checks is an empty answer for her,
    // not a refusal.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPatientStatusItems, kPatient, m_school)->IsEmpty());
}

TEST_P(StatusCheckFacadeTest, RefusedCalls)
{
    // One valid check is needed as the target of the refused signing, and it is the one row that
    // the count at the end expects.
    const int check = AddLungCheck(m_values);
    struct Case {
        const char* what;
        std::function<void()> call;
        int code;
    };
    // Builds a save with the given number of rows, 0 to 2 in the cases below. The item recordset
    // stays empty, so a refusal cannot come from the items.
    const auto saveNew = [this](const FacadeSession& session, int journalType, int templateId, int rows) {
        auto [row, items] = FacadeProxy::Call(session, GetNewStatusCheck);
        for (int i = 0; i < rows; ++i) {
            row->Append();
            row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
            row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalType);
            row->FieldByName(Fields::kSectionID).SetAsInteger(templateId);
            row->Post();
        }
        FacadeProxy::Call(session, SaveStatusCheck, *row, *items, false);
    };
    // The calls are stored and not run yet; they capture by reference and must run while this
    // test's locals live. The lung template in School health is both not offered there and in a
    // casebook type Anna only reads. The expected 242, the same as for Bo's read-only save, shows
    // that the right to write decides before the template does.
    const QList<Case> cases = {
        {"two rows in one save", [&] { saveNew(Anna(), m_primary, m_lung, 2); }, kOneStatusCheckPerSaveCode},
        {"no row in a save", [&] { saveNew(Anna(), m_primary, m_lung, 0); }, kOneStatusCheckPerSaveCode},
        {"a template of no casebook type", [&] { saveNew(Anna(), m_primary, m_lung + 1000, 1); }, kUnknownTemplateCode},
        {"the lung template in school health", [&] { saveNew(Anna(), m_school, m_lung, 1); }, 242},
        {"Söderby only reads", [&] { saveNew(Bo(), m_primary, m_lung, 1); }, 242},
        {"Söderby signs", [&] { FacadeProxy::Call(Bo(), SignStatusCheck, check, 1); }, 243},
        {"another unit's casebook types", [&] { FacadeProxy::Call(Anna(), GetStatusJournalTypes, m_soderby); },
         kNotSessionUnitCode},
        {"templates of a casebook type Söderby cannot read", [&] { FacadeProxy::Call(Bo(), GetTemplates, m_school); }, 15},
        {"checks of a casebook type Söderby cannot read",
         [&] { FacadeProxy::Call(Bo(), GetPatientStatusChecks, kPatient, m_school); }, 15},
        {"checks with the deleted of a casebook type Söderby cannot read",
         [&] { FacadeProxy::Call(Bo(), GetPatientStatusChecksWithDeleted, kPatient, m_school); }, 15},
    };
    // Expectations rather than assertions, so one wrong code does not hide the cases after it, and
    // the label tells which case failed.
    for (const Case& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;
    // Each pair has one overlong text and one short one, first the name with 201 characters, then
    // the value with 401, so that the two length checks are tested apart.
    for (const auto& [name, value] : {std::pair{QString(201, u'n'), QStringLiteral("1")},
                                      std::pair{QStringLiteral("Respiratory rate"), QString(401, u'9')}}) {
        auto [row, items] = FacadeProxy::Call(Anna(), GetNewStatusCheck);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
        row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        row->FieldByName(Fields::kSectionID).SetAsInteger(m_lung);
        row->Post();
        DataSet unbounded; // a caller that does not keep to the item layout's sizes
        for (FieldDef field : ItemFieldDefs()) {
            // The layout's own field sizes would limit the texts on the client's side. Size 0
            // lifts the limit, so the overlong text reaches the server and its check has to refuse
            // it.
            field.size = 0;
            unbounded.AddFieldDef(field);
        }
        unbounded.Append();
        unbounded.FieldByName(ItemFields::kItemName).SetAsString(name);
        unbounded.FieldByName(ItemFields::kItemValue).SetAsString(value);
        unbounded.Post();
        const EOleException refused = test::CallError(
            [&] { FacadeProxy::Call(Anna(), SaveStatusCheck, *row, unbounded, false); });
        EXPECT_EQ(refused.ErrorCode(), kFacadeProtocolViolation);
        // The error code is shared by other protocol errors, so the message is searched too, to be
        // sure that the length was the reason.
        EXPECT_TRUE(QString::fromUtf8(refused.what()).contains(QStringLiteral("characters")))
            << "an item text longer than its column: " << refused.what();
    }
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM status_check_rows")).ExecScalar().toInt(), 1)
        << "a refused save leaves nothing";
}

TEST_P(StatusCheckFacadeTest, TheUnitsCasebookTypesAreThoseWithTemplatesItMayRead)
{
    // Both casebook types have a heart template and Norrby may read both. Söderby has no access to
    // School health, so the same templates give it Primary care alone.
    const FacadeDataSet norrby = FacadeProxy::Call(Anna(), GetStatusJournalTypes, m_norrby);
    EXPECT_EQ(Column(*norrby, JournalTypeFields::kName),
              (QStringList{QStringLiteral("Primary care"), QStringLiteral("School health")}));
    const FacadeDataSet soderby = FacadeProxy::Call(Bo(), GetStatusJournalTypes, m_soderby);
    EXPECT_EQ(Column(*soderby, JournalTypeFields::kJournalTypeID), QStringList{QString::number(m_primary)});
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusCheckFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
