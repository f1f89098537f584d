#include "EDkDataSetCombo.h"

#include "DataError.h"
#include "DataSet.h"
#include "DataSetField.h"

#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

std::unique_ptr<TAgreements> Agreements(const QList<std::pair<int, QString>>& rows)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldInfo& info : TAgreements::kOwnFields)
        set->AddFieldDef({QString::fromLatin1(info.name), info.kind == FieldKind::Int    ? FieldType::Integer
                                                          : info.kind == FieldKind::Bool ? FieldType::Boolean
                                                                                         : FieldType::String});
    for (const auto& [id, shortName] : rows) {
        set->Append();
        set->FieldByName(QStringLiteral("AgreementID")).SetAsInteger(id);
        set->FieldByName(QStringLiteral("ShortName")).SetAsString(shortName);
        set->Post();
    }
    return std::make_unique<TAgreements>(std::move(set));
}

TEST(EDkDataSetComboTest, ItemsFollowTheRowsAndTheSelectionFindsItsRow)
{
    TDataSetCombo combo;
    FillAgreementCombo(combo, Agreements({{4, "Region"}, {9, "An insurer with a long name"}, {2, "Local"}}));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "An insur...");
    EXPECT_EQ(SelectedAgreement(combo), nullptr);

    const std::pair<int, int> selections[] = {{2, 2}, {4, 0}, {9, 1}, {7, -1}};
    for (const auto& [agreementId, index] : selections) {
        SCOPED_TRACE(agreementId);
        SelectAgreement(combo, agreementId);
        EXPECT_EQ(combo.currentIndex(), index);
        TAgreements* selected = SelectedAgreement(combo);
        EXPECT_EQ(selected ? selected->Get(TAgreements::AgreementID) : -1, index < 0 ? -1 : agreementId);
    }
}

TEST(EDkDataSetComboTest, AnEmptyOrFailingFillLeavesTheComboEmpty)
{
    TDataSetCombo combo;
    FillAgreementCombo(combo, Agreements({{4, "Region"}}));
    FillAgreementCombo(combo, Agreements({}));
    EXPECT_EQ(combo.count(), 0);
    SelectAgreement(combo, 4);
    EXPECT_EQ(SelectedAgreement(combo), nullptr);

    combo.Fill(Agreements({{4, "Region"}, {5, "Other"}}), [](const TTypedADODataSet& rows) -> QString {
        if (static_cast<const TAgreements&>(rows).Get(TAgreements::AgreementID) == 5)
            throw DataError(QStringLiteral("no text"));
        return QStringLiteral("Region");
    });
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.SelectedRow(), nullptr);
}

} // namespace
} // namespace qor::economydk
