/*
 * Drives the economy nodes of one application in the admin tree through their New, Properties and
 * Delete handlers, then checks the listed rows, the dialogs' behaviour and the stored values. A
 * test first queues what the next modal dialog will do and how message boxes are answered, and
 * then triggers the node, since the dialog runs inside that call. What the dialogs would not
 * produce, such as an inactive article in a profile, is set up with SQL or a direct server call. A
 * node that has already been read must then be refreshed before its rows are compared.
 */
#include "AddItemsPicks.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcProfileFacade.h"
#include "EconomyTreeFixture.h"
#include "EditEcContract.h"
#include "EditEcProfiles.h"
#include "FacadeErrors.h"
#include "ModalDialogs.h"
#include "ProfileNodes.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace profiles = EcProfileFacade;

// The reimbursement nodes of the demo application "Ekonomi Norrby".
class EconomyProfileTest : public EconomyTreeTest {
protected:
    // Keep the order when adding a table: ec_module_profile_articles is emptied before
    // ec_module_profiles, and the summation tables before ec_summation_types, so that no row is
    // left pointing at a deleted one. Agreements are not cleared, which is why the demo's "Region
    // Norr" turns up in expected rows. The table name is put into the text because SQL can't bind
    // an identifier as a parameter.
    void SetUp() override
    {
        // Without the demo's registers (and its summation of a type), each test makes its own.
        for (const char* table :
             {"ec_module_profile_articles", "ec_module_profile_categories", "ec_module_profiles", "ec_price_levels",
              "ec_fee_calculates", "tr_file_export_logs", "tr_summation_sessions", "tr_summations", "ec_summation_types"})
            SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))).Exec();
    }
    // One text per row with the columns joined by a bar. An empty last column still leaves its
    // bar, so an agreement without id reads "Region Väst|".
    QStringList Rows(TScopeItem& node) { return test::ResultRowTexts(node, QStringLiteral("|")); }
    // Reads a single value straight from the database, so a check doesn't depend on what a node or
    // dialog shows.
    QVariant Scalar(const QString& sql) { return SqlQuery(m_world.Db(), sql).ExecScalar(); }
    // Inserts past the nodes and the server facade, so a list that is already open shows the
    // article only after a refresh. RETURNING hands back the new id without a second query.
    int AddArticle(const QString& code, const QString& name, bool active)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, active) VALUES "
                                                     "(:module, :code, :name, :active) RETURNING ec_article_id"))
            .Bind(QStringLiteral("module"), Module().EcModuleID())
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    }
    // Reimbursement level, start month and reset year are fixed values, as no test here looks at
    // them; name, agreement id and activity are what the lists are checked for.
    int AddAgreement(const QString& name, int agreementId, bool active)
    {
        return SqlQuery(m_world.Db(),
                        QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id, active, "
                                       "current_reimb_level, start_month, reset_year) VALUES (:module, :name, :agreement, "
                                       ":active, 1, 1, 2026) RETURNING ec_contract_id"))
            .Bind(QStringLiteral("module"), Module().EcModuleID())
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("agreement"), agreementId)
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    }
    // Writes a number the way the current locale expects it to be typed: with a decimal comma,
    // "12.3456" becomes "12,3456". This keeps the dialog tests independent of the locale they run
    // under.
    static QString Decimal(const char* text)
    {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
};

TEST_F(EconomyProfileTest, OnlyASwePrivateApplicationHasAgreementsListedByActivity)
{
    // "Region Mitt" is added after the demo's "Region Norr" but is expected before it below, so
    // the rows do not follow the order of insertion.
    AddAgreement(QStringLiteral("Region Mitt"), 4711, true);
    AddAgreement(QStringLiteral("Region Gammal"), 17, false);
    EXPECT_FALSE(ChildTexts(Module()).contains(QStringLiteral("Agreements"))) << "a STANDARD application has none";

    // Swaps one word inside the settings text and leaves the other settings as they were.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_modules SET settings = REPLACE(settings, 'STANDARD', 'SWEPRIVATE') "
                                          "WHERE name = 'Ekonomi Norrby'"))
        .Exec();
    // The check above has already read the application's children, so the tree must be read again
    // before the new settings show. Nodes are looked up after this point rather than kept across
    // the refresh.
    Root().Refresh();

    auto& agreements = Opened<TEcContractRootItem>(Module(), QStringLiteral("Agreements"));
    EXPECT_EQ(ColumnCaptions(agreements), QStringList({"Name", "Agreement ID"}));
    EXPECT_EQ(ChildTexts(agreements), QStringList({"Inactive"}));
    EXPECT_EQ(Rows(agreements), QStringList({"Region Mitt|4711", "Region Norr|1001"})) << "with the demo's agreement";
    ASSERT_EQ(agreements.ResultItems().Count(), 2);
    EXPECT_EQ(agreements.ResultItems().At(0).ImageIndex(), kNoImage);
    auto& inactive = Opened<TEcInactiveContractRootItem>(agreements, QStringLiteral("Inactive"));
    EXPECT_EQ(ColumnCaptions(inactive), QStringList({"Name", "Agreement ID"}));
    EXPECT_EQ(inactive.ContextMenu, nullptr) << "no New under Inactive";
    EXPECT_FALSE(inactive.HasChildren());
    EXPECT_EQ(Rows(inactive), QStringList({"Region Gammal|17"}));
    EXPECT_FALSE(agreements.OnResultDelete) << "a delete would only hide the stored agreement";
    EXPECT_FALSE(inactive.OnResultDelete);
}

TEST_F(EconomyProfileTest, ANewAgreementIsListedAndDoubleClickEditsOne)
{
    // Done before the test opens a node, so no refresh of the tree is needed here, unlike in the
    // test above.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_modules SET settings = REPLACE(settings, 'STANDARD', 'SWEPRIVATE') "
                                          "WHERE name = 'Ekonomi Norrby'"))
        .Exec();
    auto& agreements = Opened<TEcContractRootItem>(Module(), QStringLiteral("Agreements"));
    EXPECT_EQ(Rows(agreements), QStringList({"Region Norr|1001"}));

    test::OnNextModal<TFormEditEcContract>([](TFormEditEcContract& dialog) {
        EXPECT_TRUE(dialog.cxDBTextEditName->text().isEmpty());
        dialog.cxDBTextEditName->setText(QStringLiteral("Region Syd"));
        dialog.cxMaskEditAgreementID->setText(QStringLiteral("12"));
        dialog.accept();
    });
    TriggerNew(agreements);
    EXPECT_EQ(Rows(agreements), QStringList({"Region Norr|1001", "Region Syd|12"}));
    ASSERT_EQ(agreements.ResultItems().Count(), 2);

    // A handler serves one dialog, so each opening gets its own. This one changes the id and the
    // activity in the same save, and both must reach the database.
    test::OnNextModal<TFormEditEcContract>([](TFormEditEcContract& dialog) {
        EXPECT_EQ(dialog.cxDBTextEditName->text(), "Region Syd");
        dialog.cxMaskEditAgreementID->setText(QStringLiteral("13"));
        dialog.CheckBoxActive->setChecked(false);
        dialog.accept();
    });
    // Index 1 is "Region Syd", as the rows just compared show. The handler is called on the active
    // node alone, yet the agreement must leave that list and appear under Inactive with its new id
    // 13.
    agreements.OnResultProperties(agreements.ResultItems().At(1));
    EXPECT_EQ(Rows(agreements), QStringList({"Region Norr|1001"})) << "the inactivated agreement leaves the active list";
    EXPECT_EQ(Rows(Opened(agreements, QStringLiteral("Inactive"))), QStringList({"Region Syd|13"}));

    test::OnNextModal<TFormEditEcContract>([](TFormEditEcContract& dialog) { dialog.reject(); });
    auto& inactive = Opened<TEcInactiveContractRootItem>(agreements, QStringLiteral("Inactive"));
    ASSERT_EQ(inactive.ResultItems().Count(), 1);
    inactive.OnResultProperties(inactive.ResultItems().At(0));
    EXPECT_EQ(Rows(inactive), QStringList({"Region Syd|13"}));
    // One row with this name shows that the edit updated the stored agreement instead of inserting
    // a second one.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_contracts WHERE name = 'Region Syd'")).toInt(), 1);
    // Counts message boxes; the edit dialogs handled through OnNextModal are not recorded here.
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // An agreement saved without id lists none.
    test::OnNextModal<TFormEditEcContract>([](TFormEditEcContract& dialog) {
        dialog.cxDBTextEditName->setText(QStringLiteral("Region Väst"));
        dialog.accept();
    });
    TriggerNew(agreements);
    EXPECT_EQ(Rows(agreements), QStringList({"Region Norr|1001", "Region Väst|"}));
}

TEST_F(EconomyProfileTest, AProfileIncludesActiveArticlesOfItsApplicationOnly)
{
    auto& profilesNode = Opened<TEcModuleProfileRootItem>(Module(), QStringLiteral("Application profiles"));
    // A refused accept() leaves the dialog open, so one handler can test the refusal, correct the
    // field and accept again. The visibility check between the two calls is what proves the
    // refusal.
    test::OnNextModal<TFormEditEcModuleProfile>([](TFormEditEcModuleProfile& dialog) {
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "no name, no OK";
        dialog.DBEditProfileName->setText(QStringLiteral("Barn"));
        dialog.accept();
    });
    TriggerNew(profilesNode);
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "the empty name is refused without a message";
    TZVScopeItem& barn = Child(profilesNode, QStringLiteral("Barn"));
    EXPECT_EQ(ChildTexts(barn), QStringList({"Included articles", "Included articles lists"}));
    auto& articles = Opened<TEcProfileMemberRootItem>(barn, QStringLiteral("Included articles"));

    // The code is stored with two trailing blanks, while the rows and the delete question below
    // expect plain "R1".
    const int retired = AddArticle(QStringLiteral("R1  "), QStringLiteral("Retired"), false);
    AddArticle(QStringLiteral("A1"), QStringLiteral("Alpha"), true);
    const int profileId =
        Scalar(QStringLiteral("SELECT ec_module_profile_id FROM ec_module_profiles WHERE name = 'Barn'")).toInt();
    // The pick list does not offer an inactive article, as checked further down, so this one is
    // included by calling the server directly. The node knows nothing of that call, hence the
    // refresh after it.
    CoEcAdmin::CreateRemote(Module().GetServerName())
        .Call(Module().GetSessionTicket(), profiles::AddEcModuleProfileArticle, profileId, retired);
    articles.Refresh();
    EXPECT_EQ(Rows(articles), QStringList({"R1|Retired"})) << "an inactive article already included stays listed";

    QStringList offered;
    // The handler fills "offered" by reference while TriggerNew runs, and the checks wait until
    // afterwards. The list must therefore be declared outside the handler.
    test::OnNextModal<TZVAddItemList>([&offered](TZVAddItemList& picker) {
        EXPECT_EQ(picker.windowTitle(), "Add included articles");
        offered = test::Offered(picker);
        test::ChooseAndAccept(picker, {QStringLiteral("Alpha")});
    });
    TriggerNew(articles);
    EXPECT_TRUE(offered.contains("Alpha"));
    EXPECT_FALSE(offered.contains("Retired"));
    EXPECT_EQ(Rows(articles), QStringList({"A1|Alpha", "R1|Retired"}));

    // No keeps the row, Yes removes it.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Index 1 is used twice on purpose: the first answer is No, so "R1" is still in the same place
    // for the second question.
    articles.OnResultDelete(articles.ResultItems().At(1));
    EXPECT_EQ(articles.ResultItems().Count(), 2);
    articles.OnResultDelete(articles.ResultItems().At(1));
    EXPECT_EQ(Rows(articles), QStringList({"A1|Alpha"}));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Do you want to delete R1 ?", "Do you want to delete R1 ?"}));

    // The server keeps an article of another application out.
    int otherModule = 0;
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_modules (name) VALUES ('Other')")).Exec();
    otherModule = Scalar(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Other'")).toInt();
    const int foreign = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name) VALUES "
                                                              "(:module, 'F', 'Foreign') RETURNING ec_article_id"))
                            .Bind(QStringLiteral("module"), otherModule)
                            .ExecScalar()
                            .toInt();
    // A try block instead of EXPECT_THROW, because the error code matters too: the call must fail
    // with kOtherModuleCode and not for some other reason. ADD_FAILURE is reached only if the
    // server accepts the article.
    try {
        CoEcAdmin::CreateRemote(Module().GetServerName())
            .Call(Module().GetSessionTicket(), profiles::AddEcModuleProfileArticle, profileId, foreign);
        ADD_FAILURE() << "an article of another application was included";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), EcAdminFacade::kOtherModuleCode);
    }
}

TEST_F(EconomyProfileTest, AUnitPriceNeedsANameAndOneInUseIsNotDeleted)
{
    auto& prices = Opened<TEcRecordListRootItem>(Module(), QStringLiteral("Reimbursement unit price"));
    m_dialogs.AnswerMessage(mrOk);
    // A name of three blanks counts as empty. The message box it causes takes the mrOk queued
    // above; without a queued answer the refusal would have nothing to reply with.
    test::OnNextModal<TFormEditPriceLevel>([](TFormEditPriceLevel& dialog) {
        dialog.cxDBTextEditName->setText(QStringLiteral("   "));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.cxDBTextEditName->setText(QStringLiteral("Standard"));
        dialog.cxDBCurrencyEditPrice->setText(Decimal("12.3456"));
        dialog.accept();
    });
    TriggerNew(prices);
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Reimbursement unit price must have a name."}));
    EXPECT_EQ(Rows(prices), QStringList({"Standard"}));
    // The price is stored as a whole number of ten-thousandths: 12.3456 becomes 123456, written
    // 12'3456 here so that the digit separator stands where the decimal point was.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT comp_unit_price FROM ec_price_levels WHERE name = 'Standard'")).toLongLong(),
              12'3456);

    // Used by the demo unit, it stays without a word; unused, it goes.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_units SET ec_price_level_id = (SELECT ec_price_level_id FROM "
                                          "ec_price_levels WHERE name = 'Standard')"))
        .Exec();
    m_dialogs.AnswerMessage(mrYes);
    prices.OnResultDelete(prices.ResultItems().At(0));
    EXPECT_EQ(Rows(prices), QStringList({"Standard"}));
    // Without a WHERE this clears the price from each unit, just as the update above set it on
    // each, so nothing refers to it when the second delete is tried.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_units SET ec_price_level_id = NULL")).Exec();
    m_dialogs.AnswerMessage(mrYes);
    prices.OnResultDelete(prices.ResultItems().At(0));
    EXPECT_TRUE(Rows(prices).isEmpty());
    EXPECT_EQ(m_dialogs.Calls().size(), 3u) << "the name refusal and two questions";
}

TEST_F(EconomyProfileTest, VatRatesAreReadInEitherSeparatorAndNoneIsNull)
{
    // A text without digits, whether empty or just the mask's separator and percent sign, means no
    // rate at all, which differs from a rate of 0. The other cases cover a comma, a point and the
    // locale's own separator, with and without the percent sign.
    struct Case {
        QString typed;
        std::optional<double> rate;
    } cases[] = {{QString(), std::nullopt},       {QStringLiteral(" , %"), std::nullopt},
                 {QStringLiteral("25"), 25.0},    {QStringLiteral("25,00%"), 25.0},
                 {QStringLiteral("12.5%"), 12.5}, {Decimal("6.25") + QLatin1Char('%'), 6.25}};
    for (const Case& c : cases)
        EXPECT_EQ(VatFromText(c.typed), c.rate) << c.typed.toStdString();
    // Two separators make no number. The text must throw and not pass as 1.2 or as no rate, since
    // either would store something the user didn't type.
    EXPECT_THROW(VatFromText(QStringLiteral("1,2,3")), std::runtime_error);
    // Compares through VatText instead of a fixed string, so the shown format may change as long
    // as it can be read back.
    EXPECT_EQ(VatFromText(VatText(25)), 25.0) << "what is shown reads back";
}

TEST_F(EconomyProfileTest, AFeeCalculationStoresItsVariablesAsLinesAndRefusesAnEmptyFormula)
{
    auto& fees = Opened<TEcRecordListRootItem>(Module(), QStringLiteral("Fee calculation"));
    // One answer for each refusal below: the missing formula and the repeated variable.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TFormEditFeeCalculate>([](TFormEditFeeCalculate& dialog) {
        dialog.cxDBTextEditName->setText(QStringLiteral("Half fee"));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "no formula";
        dialog.DBMemoFormula->setPlainText(QStringLiteral("TotalFee * Share"));
        // The two names differ only in case and must still count as the same variable.
        for (const auto& [name, value] : {std::pair{"Share", "0.5"}, {"share", "1"}}) {
            dialog.AddVariable();
            // AddVariable puts its row last, so the row to fill is found from the count after the
            // call.
            const int row = dialog.ValueListEditor1->rowCount() - 1;
            dialog.ValueListEditor1->item(row, 0)->setText(QString::fromLatin1(name));
            dialog.ValueListEditor1->item(row, 1)->setText(QString::fromLatin1(value));
        }
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "a name given twice";
        // Renames the second row and leaves its value, so "share" with 1 becomes "Min" with 1 and
        // the stored text is "Share=0.5\nMin=1", in the order of the rows.
        dialog.ValueListEditor1->item(1, 0)->setText(QStringLiteral("Min"));
        dialog.accept();
    });
    TriggerNew(fees);
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Name or formula must not be empty.", "The variable share is given twice."}));
    // The placeholder stands for the column, so the same query serves expr_var, vat and
    // fee_includes_vat.
    const QString stored = QStringLiteral("SELECT %1 FROM ec_fee_calculates WHERE name = 'Half fee'");
    EXPECT_EQ(Scalar(stored.arg(QLatin1String("expr_var"))).toString(), "Share=0.5\nMin=1");
    EXPECT_TRUE(Scalar(stored.arg(QLatin1String("vat"))).isNull()) << "no VAT entered";

    // Reopening tests the way back: the stored lines must split into two rows again, and a null
    // VAT must show as an empty field rather than 0.
    test::OnNextModal<TFormEditFeeCalculate>([](TFormEditFeeCalculate& dialog) {
        ASSERT_EQ(dialog.ValueListEditor1->rowCount(), 2);
        EXPECT_EQ(dialog.ValueListEditor1->item(1, 1)->text(), "1");
        EXPECT_TRUE(dialog.MaskEditTaxPercentage->text().isEmpty());
        dialog.MaskEditTaxPercentage->setText(QStringLiteral("25"));
        dialog.cxDBCheckBoxFeeInclVat->setChecked(true);
        dialog.accept();
    });
    fees.OnResultProperties(fees.ResultItems().At(0));
    EXPECT_EQ(Scalar(stored.arg(QLatin1String("vat"))).toDouble(), 25.0);
    EXPECT_TRUE(Scalar(stored.arg(QLatin1String("fee_includes_vat"))).toBool());
    // A third opening shows that the 25 saved by the second is presented in the format of VatText.
    test::OnNextModal<TFormEditFeeCalculate>([](TFormEditFeeCalculate& dialog) {
        EXPECT_EQ(dialog.MaskEditTaxPercentage->text(), VatText(25));
        dialog.reject();
    });
    fees.OnResultProperties(fees.ResultItems().At(0));
}

TEST_F(EconomyProfileTest, ASummationTypeNeedsANameAndOneMadeUnderInactiveIsActive)
{
    auto& types = Opened<TEcSummationTypeRootItem>(Module(), QStringLiteral("Summation types"));
    auto& inactive = Opened<TInactiveEcSummationTypeRootItem>(types, QStringLiteral("Inactive"));
    m_dialogs.AnswerMessage(mrOk);
    // The active box is checked even though New was chosen under Inactive. After the refused blank
    // name the handler must reject, or the dialog would stay open.
    test::OnNextModal<TFormEditSummationType>([](TFormEditSummationType& dialog) {
        EXPECT_TRUE(dialog.cxDBCheckBoxActive->isChecked());
        dialog.cxDBTextEditName->setText(QStringLiteral("  "));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    TriggerNew(inactive);
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Summation type must have a name."}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_summation_types")).toInt(), 0) << "Cancel saves nothing";

    test::OnNextModal<TFormEditSummationType>([](TFormEditSummationType& dialog) {
        dialog.cxDBTextEditName->setText(QStringLiteral("Per kassa"));
        // Index 1 in the combo box has to be stored as kOneCashRegister, which is checked below,
        // so the order of the choices matters.
        dialog.ComboBoxMode->setCurrentIndex(1);
        dialog.accept();
    });
    TriggerNew(inactive);
    // The type is active, so it does not show under the node where it was made. The active list is
    // refreshed by hand before it is compared, as New ran on the other node.
    EXPECT_TRUE(Rows(inactive).isEmpty());
    types.Refresh();
    EXPECT_EQ(Rows(types), QStringList({"Per kassa"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT mode FROM ec_summation_types")).toInt(), profiles::kOneCashRegister);

    // Unused, it is deleted after the question.
    m_dialogs.AnswerMessage(mrYes);
    types.OnResultDelete(types.ResultItems().At(0));
    EXPECT_TRUE(Rows(types).isEmpty());
}

} // namespace
} // namespace qor
