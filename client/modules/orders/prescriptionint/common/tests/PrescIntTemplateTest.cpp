/*
 * Tests the conversion between template records and template items: the values of a new item,
 * reading an item from a record, and writing it into another record. The data sets are built in
 * memory from the facade's field list, so no server or database takes part.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescFacade.h"
#include "PrescIntTemplate.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;

TEST(PrescIntTemplateTest, ANewItemIsEmptyAndReadsAtLeastOneIteration)
{
    const IZVPrescTemplateInt item = NewPrescTemplate();
    EXPECT_EQ(item->GetItemID(), 0);
    EXPECT_EQ(item->GetName(), QString());
    EXPECT_FALSE(item->GetIsCommon());
    EXPECT_EQ(item->GetIteration(), 1);
    // Values below 1 are expected to read back as 1, while 1 and 3 come back unchanged.
    const struct {
        int written;
        int read;
    } iterations[] = {{0, 1}, {-2, 1}, {1, 1}, {3, 3}};
    for (const auto& iteration : iterations) {
        item->SetIteration(iteration.written);
        EXPECT_EQ(item->GetIteration(), iteration.read) << iteration.written;
    }
}

void AddFields(DataSet& rows, const QList<FieldDef>& fields)
{
    for (const FieldDef& field : fields)
        rows.AddFieldDef(field);
}

TEST(PrescIntTemplateTest, AnItemTravelsFromARecordAndBackIntoAnother)
{
    DataSet record;
    // The user id is added by hand for the source record; the copy further down does without it.
    AddFields(record, PrescFacade::TemplateItemFields() << FieldDef{kUserID, FieldType::Integer});
    record.Append();
    record.FieldByName(kItemID).SetAsInteger(12);
    record.FieldByName(kParentItemID).SetAsInteger(4);
    record.FieldByName(kName).SetAsString(QStringLiteral("Paramol when necessary"));
    record.FieldByName(kDrugName).SetAsString(QStringLiteral("Paramol"));
    record.FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
    record.FieldByName(kForm).SetAsString(QStringLiteral("Tablet"));
    record.FieldByName(kShortForm).SetAsString(QStringLiteral("TAB"));
    record.FieldByName(kWhenNecessary).SetAsBoolean(true);
    record.FieldByName(kIteration).SetAsInteger(2);
    record.FieldByName(kTreatmentPeriod).SetAsInteger(10);
    record.FieldByName(kPrescRegID).SetAsInteger(3);
    // User id 0 is what makes the item common; the end of this test changes it to 7 and expects
    // the opposite.
    record.FieldByName(kUserID).SetAsInteger(0);
    record.Post();

    const IZVPrescTemplateInt item = PrescTemplateOfRecord(record);
    EXPECT_EQ(item->GetItemID(), 12);
    EXPECT_EQ(item->GetParentItemID(), 4);
    EXPECT_EQ(item->GetShortForm(), QStringLiteral("TAB"));
    EXPECT_TRUE(item->GetWhenNecessary());
    EXPECT_TRUE(item->GetIsCommon());
    // The package number was never set in the record, so this covers a null field.
    EXPECT_EQ(item->GetPackageNum(), 0) << "a null number reads 0";

    DataSet copy;
    AddFields(copy, PrescFacade::TemplateItemFields());
    copy.Append();
    // The target must already be in its appended state here, because the function only fills
    // fields; Append and Post are left to the caller.
    WritePrescTemplateToRecord(*item, copy);
    copy.Post();
    // Comparing as text lets one loop cover string, boolean and integer fields.
    for (const QString& field :
         {kName, kDrugName, kStrength, kForm, kShortForm, kWhenNecessary, kIteration, kTreatmentPeriod, kPrescRegID})
        EXPECT_EQ(copy.FieldByName(field).AsString(), record.FieldByName(field).AsString()) << field.toStdString();
    EXPECT_TRUE(copy.FieldByName(kItemID).IsNull()) << "where the template lies is the caller's";

    // The same record is changed and converted anew, so the user id is the only difference between
    // the two results.
    record.Edit();
    record.FieldByName(kUserID).SetAsInteger(7);
    record.Post();
    EXPECT_FALSE(PrescTemplateOfRecord(record)->GetIsCommon());
}

} // namespace
} // namespace qor::test
