/*
 * Saves economy rows through the admin and profile facades and checks what the database then
 * holds. SetUp opens one system administrator session on top of the EconomyWorld data, and the
 * tests make their facade calls with it. A test asks the facade for an empty data set, appends and
 * posts a row, and sends the change as a FacadeDelta. The result is read back either by direct SQL
 * or through the matching get call.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcProfileFacade.h"
#include "EconomyWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The tags of the catalogue rows that economy updates match rows by.
class EconomyUpdateTagsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // here before the database is used.
        if (IsSkipped())
            return;
        m_adminTicket = OpenSystemAdminSession();
    }
    // Built anew on each call from the stored ticket, so it is only useful once SetUp has filled
    // that in.
    FacadeSession Admin() const { return {kEmbeddedServerName, m_adminTicket, m_norrby}; }

    QString m_adminTicket;
};

TEST_P(EconomyUpdateTagsTest, ARowSavedWithoutATagGetsItsLetterAndKeyAndAGivenTagStays)
{
    struct Kind {
        const char* table;
        const char* key;
        const char* letter;
        const FacadeOp<FacadeDataSet()>& empty;
        const FacadeOp<int(FacadeDelta)>& save;
    };
    const Kind kinds[] = {
        {"ec_item_types", "ec_item_type_id", "T", EcAdminFacade::GetNewEcItemType, EcAdminFacade::SaveEcItemType},
        {"ec_articles", "ec_article_id", "A", EcAdminFacade::GetNewEcArticle, EcAdminFacade::SaveEcArticle},
        {"ec_structure_articles", "ec_structure_article_id", "S", EcAdminFacade::GetNewEcStructureArticle,
         EcAdminFacade::SaveEcStructureArticle},
        {"ec_categories", "ec_category_id", "C", EcAdminFacade::GetNewEcCategory, EcAdminFacade::SaveEcCategory},
        {"ec_price_levels", "ec_price_level_id", "L", EcProfileFacade::GetNewEcPriceLevel, EcProfileFacade::SaveEcPriceLevel},
        {"ec_fee_calculates", "ec_fee_calculate_id", "F", EcProfileFacade::GetNewEcFeeCalculate,
         EcProfileFacade::SaveEcFeeCalculate},
        {"ec_summation_types", "ec_summation_type_id", "U", EcProfileFacade::GetNewEcSummationType,
         EcProfileFacade::SaveEcSummationTypes},
    };
    for (const Kind& kind : kinds) {
        // The null string stands for a row saved without a tag. The seven kinds times two tags
        // give fourteen saves per backend.
        for (const QString& given : {QString(), QStringLiteral("From elsewhere")}) {
            const FacadeDataSet row = FacadeProxy::Call(Admin(), kind.empty);
            row->Append();
            row->FieldByName(QStringLiteral("EcModuleID")).SetAsInteger(m_clinic);
            row->FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Tagged"));
            row->FieldByName(QStringLiteral("Tag")).SetAsString(given);
            row->Post();
            // The save returns the key of the new row, which both the lookup and the expected tag
            // depend on.
            const int id = FacadeProxy::Call(Admin(), kind.save, FacadeDelta(*row));
            // Table and column names can't be bound as parameters, so they are put into the text
            // with arg; the id is bound.
            const QString stored = SqlQuery(Db(), QStringLiteral("SELECT tag FROM %1 WHERE %2 = :id")
                                                      .arg(QLatin1String(kind.table), QLatin1String(kind.key)))
                                       .Bind(QStringLiteral("id"), id)
                                       .ExecScalar()
                                       .toString();
            // An article saved with key 12 and no tag must hold "A12", while "From elsewhere" must
            // come back untouched. The table name tells which kind failed.
            EXPECT_EQ(stored, given.isEmpty() ? QLatin1String(kind.letter) + QString::number(id) : given) << kind.table;
        }
    }
}

TEST_P(EconomyUpdateTagsTest, AFeeCalculationKeepsItsIndicatorAndActivity)
{
    const FacadeDataSet row = FacadeProxy::Call(Admin(), EcProfileFacade::GetNewEcFeeCalculate);
    row->Append();
    row->FieldByName(QStringLiteral("EcModuleID")).SetAsInteger(m_clinic);
    row->FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Half"));
    row->FieldByName(QStringLiteral("Indicator")).SetAsInteger(3);
    row->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
    row->Post();
    const int id = FacadeProxy::Call(Admin(), EcProfileFacade::SaveEcFeeCalculate, FacadeDelta(*row));
    // Reading back through the facade means that both the save and the load must carry the two
    // fields.
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), EcProfileFacade::GetEcFeeCalculate, id);
    stored->First();
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Indicator")).AsInteger(), 3);
    EXPECT_FALSE(stored->FieldByName(QStringLiteral("Active")).AsBoolean());
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyUpdateTagsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
