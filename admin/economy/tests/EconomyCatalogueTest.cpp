/*
 * Tests the economy catalogue of the admin console: items, articles, article lists, combined
 * articles and payment items. A typical test queues message answers in m_dialogs, registers a
 * function for the next modal dialog with OnNextModal, and then triggers a menu action or calls an
 * edit function. The registered function runs while the dialog is open, fills in its widgets and
 * closes it. A dialog opened from another is registered inside the outer function, before the
 * click that opens it. Results are checked in the tree's rows and, through Stored, in the
 * database, where amounts are whole ten-thousandths.
 */
#include "AddItemsPicks.h"
#include "ArticleNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcArticleLists.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EcFunctionDetails.h"
#include "EcFunctionParams.h"
#include "EcMemberList.h"
#include "EcMoney.h"
#include "EconomyFunctions.h"
#include "EconomyTreeFixture.h"
#include "EditEcArticle.h"
#include "EditEcCategory.h"
#include "EditEcItem.h"
#include "EditEcPaymentType.h"
#include "EditEcStructureArticle.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "PaymentTypeNodes.h"
#include "ServerVersion.h"
#include "ScopedDefaultLocale.h"
#include "SessionFacade.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcAdminFacade::Fields;

// Money as the demo's user types it: the decimal separator of the locale.
QString Typed(const char* amount)
{
    // The default locale is read at the call: with Swedish set, "350.50" gives "350,50". Call it
    // after the test has set its locale.
    return QString::fromLatin1(amount).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The catalogue of the demo application "Ekonomi Norrby": the item type "Besök" with its
// three visit items and the articles of "Kassa 1".
class EconomyCatalogueTest : public EconomyTreeTest {
protected:
    // The SQL must call its parameter :name. A null result turns into 0, so a name that is not
    // found gives id 0.
    int Id(const QString& sql, const QString& name) { return Stored(sql, name).toInt(); }
    int ItemTypeId(const QString& name)
    {
        return Id(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = :name"), name);
    }
    int ItemId(const QString& name) { return Id(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE name = :name"), name); }
    int ArticleId(const QString& name)
    {
        return Id(QStringLiteral("SELECT ec_article_id FROM ec_articles WHERE name = :name"), name);
    }
    // Looked up again at each call, so no reference is kept over a refresh of the tree.
    TEcItemTypeItem& Besok() { return Child<TEcItemTypeItem>(ItemTypes(), QStringLiteral("Besök")); }
    TEcArticleRootItem& Articles() { return Child<TEcArticleRootItem>(Module(), QStringLiteral("Articles")); }
    // A node has no rows to read until it is populated. Marking it expanded keeps the next call
    // from filling it a second time.
    static QStringList RowTexts(TScopeItem& node)
    {
        if (auto* list = dynamic_cast<TZVScopeItem*>(&node); list && !list->Expanded()) {
            list->Populate();
            list->SetExpanded(true);
        }
        return test::ResultRowTexts(node, QStringLiteral("|"));
    }
    // RowTexts is called for its effect of filling the node. The match is on the first column, and
    // with several equal texts the first row wins. No match throws, so a caller never gets a row
    // that is not there.
    TResultItem& Row(TScopeItem& node, const QString& text)
    {
        RowTexts(node);
        for (int i = 0; i < node.ResultItems().Count(); ++i) {
            if (node.ResultItems().At(i).Text() == text)
                return node.ResultItems().At(i);
        }
        throw std::runtime_error("no row " + text.toStdString());
    }
    // The item dialog's OK on a new item of "Besök" named name with the fee typed.
    void NewBesokItem(const QString& name, const QString& fee)
    {
        test::OnNextModal<TZVEditEcItem>([name, fee](TZVEditEcItem& dialog) {
            EXPECT_EQ(dialog.ComboBoxItemType->currentText(), "Besök");
            dialog.DBEditItem->setText(name);
            dialog.cxDBCurrencyEditFee->setText(fee);
            dialog.ButtonFunctionDetails->isEnabled();
            dialog.accept();
        });
        // The function for the dialog has to be registered by now, since the trigger opens the
        // dialog and returns after it is closed.
        Trigger(Besok(), QStringLiteral("New item"));
    }
    QString AnnaTicket() { return m_world.ClientTicket(QStringLiteral("anna")); }
};

// Money in the catalogue's rows is in the workstation's currency format, here Swedish crowns.
TEST_F(EconomyCatalogueTest, AnArticleMadeInTheConsoleIsSoldAtTheCashRegisterWithItsPrice)
{
    // Set before Typed and before the rows are read, as both the typed and the shown amounts
    // follow the default locale.
    const test::ScopedDefaultLocale swedish("sv_SE");
    // The character between the amount and "kr" is a no-break space; an ordinary space would not
    // compare equal.
    const QString fee = QStringLiteral("350,50\u00a0kr");
    const QString none = QStringLiteral("0,00\u00a0kr");
    NewBesokItem(QStringLiteral("Vaccination"), Typed("350.50"));
    EXPECT_TRUE(RowTexts(Besok()).contains(
        QStringLiteral("0|%1|Vaccination|%2|%3").arg(ItemId(QStringLiteral("Vaccination"))).arg(fee, none)))
        << RowTexts(Besok()).join(QLatin1Char(' ')).toStdString();

    // The wizard's one step for "Besök", then the article dialog on the item picked.
    test::OnNextModal<TFormEcArticleWiz>([this](TFormEcArticleWiz& step) {
        EXPECT_EQ(step.LabelItemType->text(), "Select item for itemtype: Besök");
        const QList<QTreeWidgetItem*> rows = step.GridItems->findItems(QStringLiteral("Vaccination"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        step.GridItems->setCurrentItem(rows.first());
        // Registered inside the step's function because the click on Next opens the article dialog
        // while the step is still running.
        test::OnNextModal<TZVEditArticle>([](TZVEditArticle& dialog) {
            EXPECT_EQ(dialog.DBEditEcArticleName->text(), "Vaccination") << "named after its one item";
            EXPECT_EQ(dialog.ItemIds().size(), 1);
            EXPECT_TRUE(dialog.GridItems->isColumnHidden(5)) << "no main item type: no Ext. code";
            dialog.DBEditEcArticleCode->setText(QStringLiteral("700"));
            dialog.DBEditShortName->setText(QStringLiteral("VAC"));
            dialog.accept();
        });
        step.ButtonNext->click();
    });
    Trigger(Articles(), QStringLiteral("New article"));
    EXPECT_TRUE(ChildTexts(Articles()).contains(QStringLiteral("Vaccination")));
    TZVScopeItem& article = Child(Articles(), QStringLiteral("Vaccination"));
    EXPECT_EQ(RightAlignedCaptions(article), QStringList({"Fee", "Reimbursement"}));
    EXPECT_EQ(article.SubItems(), QStringList({"700", "VAC"}));
    // The article's row repeats the item's id, name and amounts, so the price of the item has come
    // along with it.
    EXPECT_EQ(RowTexts(article),
              QStringList({QStringLiteral("%1|Vaccination|%2|%3").arg(ItemId(QStringLiteral("Vaccination"))).arg(fee, none)}));

    // What the cash register "Kassa 1" shows to its user anna.
    const FacadeSession anna{QStringLiteral("embedded"), AnnaTicket()};
    // The ids are fetched by name because the client calls below take the module and the cash
    // register by id.
    const int module = Id(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"), "Ekonomi Norrby");
    const int kassa = Id(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = :name"), "Kassa 1");
    using namespace EcClientFacade;
    // These calls run with anna's client ticket and not with the console's session, so they show
    // what a cash register user gets.
    const FacadeDataSet all = FacadeProxy::Call(anna, GetEcArticles, module);
    const FacadeDataSet sellable = FacadeProxy::Call(anna, GetCashRegisterArticles, kassa);
    const FacadeDataSet prices = FacadeProxy::Call(anna, GetEcArticleItemPrices, module);
    const FacadeDataSet lists = FacadeProxy::Call(anna, GetCashRegisterCategoryArticles, kassa);
    const FacadeDataSet items = FacadeProxy::Call(anna, EcClientFacade::GetEcItems, module);
    // The order of the five data sets matters: the list is positional, and each set is told apart
    // by its place.
    TEcArticleLists cashRegister({*all, *sellable, *prices, *lists, *items}, ItemTypeId(QStringLiteral("Besök")));
    ASSERT_TRUE(cashRegister.BuildCurrentArticles(0));
    TZVADODataset& shown = cashRegister.CurrentArticles();
    // Without this flag the test would pass when the article is missing, as the loop would then
    // check nothing.
    bool found = false;
    for (shown.First(); !shown.Eof(); shown.Next()) {
        if (shown.FieldByName(kEcArticleID).AsInteger() != ArticleId(QStringLiteral("Vaccination")))
            continue;
        found = true;
        EXPECT_EQ(shown.FieldByName(kName).AsString(), "Vaccination");
        // The digit separator stands where the decimals begin: 350'5000 ten-thousandths are
        // 350.50.
        EXPECT_EQ(shown.FieldByName(kFee).AsCurrencyRaw(), 350'5000);
    }
    EXPECT_TRUE(found) << "the new article is for sale";
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyCatalogueTest, MoneyIsTypedAndShownAsExactTenThousandths)
{
    // Holds the default locale as it was, to be put back at the end, because the loops below
    // change it for the whole process.
    const QLocale kept;
    struct Case {
        const char* locale;
        const char* typed;
        std::optional<qint64> raw;
    };
    // No value means that the text is refused. Five decimals are refused and not rounded, blanks
    // read as 0, and Swedish takes a point as well as a comma. 922337203685477.5808 would be
    // 9223372036854775808 ten-thousandths, one more than a qint64 holds, and is refused instead of
    // wrapping.
    const Case cases[] = {
        {"C", "350.50", 350'5000},       {"C", "0.0001", 1},       {"C", "1,234.5", 1234'5000},
        {"C", "-3.25", -3'2500},         {"C", "  ", 0},           {"C", "12.34567", std::nullopt},
        {"C", "12a", std::nullopt},      {"C", ".", std::nullopt}, {"sv_SE", "350,50", 350'5000},
        {"sv_SE", "1 234,5", 1234'5000}, {"sv_SE", "0.5", 5000},   {"C", "922337203685477.5808", std::nullopt},
    };
    for (const Case& check : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(check.locale)));
        EXPECT_EQ(EcMoneyFromText(QString::fromUtf8(check.typed)), check.raw) << check.locale << " " << check.typed;
    }
    // At least two decimals are shown, and up to four when they are needed: 200'0000 gives
    // "200,00" and 12'3456 gives "12,3456". The minus sign stays even when the whole part is 0, as
    // in "-0,50".
    const std::pair<qint64, const char*> shown[] = {
        {350'5000, "350,50"}, {12'3456, "12,3456"}, {1, "0,0001"}, {-5000, "-0,50"}, {200'0000, "200,00"}};
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    for (const auto& [raw, text] : shown) {
        EXPECT_EQ(EcMoneyEditText(raw), QString::fromLatin1(text));
        EXPECT_EQ(EcMoneyFromText(EcMoneyEditText(raw)), raw) << "an edit gives back what it showed";
    }
    QLocale::setDefault(kept);
}

TEST_F(EconomyCatalogueTest, TheItemDialogRefusesWhatIsMissingAndStoresWhatItShows)
{
    // One answer for each of the two refused attempts to save below.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        EXPECT_FALSE(dialog.LabelID->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.LabelIDCaption->isVisibleTo(&dialog)) << "a new item shows no \"ID:\"";
        EXPECT_TRUE(dialog.DBCheckBoxActive->isChecked());
        EXPECT_FALSE(dialog.ComboBoxPaymentItem->isEnabled());
        // Refused for want of a name. The dialog stays open, so the same function can go on
        // filling it in.
        dialog.accept();
        dialog.DBEditItem->setText(QStringLiteral("Free visit"));
        // This choice enables the payment item and makes it required, so the next accept is
        // refused until one is chosen.
        dialog.ComboBoxSecFunction->setCurrentIndex(1);
        EXPECT_TRUE(dialog.ComboBoxPaymentItem->isEnabled());
        EXPECT_EQ(dialog.ComboBoxPaymentItem->count(), 3) << "the demo's payment items";
        dialog.accept();
        dialog.ComboBoxPaymentItem->setCurrentIndex(dialog.ComboBoxPaymentItem->findText(QStringLiteral("Kort")));
        // "Add" is checked after the function is chosen, so the replace_fee read below comes from
        // the function and not from the button.
        dialog.ComboBoxFunction->setCurrentIndex(4);
        dialog.RadioButtonAdd->setChecked(true);
        dialog.cxDBCurrencyEditFee->setText(Typed("99.9999"));
        dialog.cxDBCurrencyEditCompensation->setText(Typed("12.5"));
        dialog.MaskEditTaxPercentage->setText(QStringLiteral("25"));
        dialog.accept();
    });
    // Passed as 0 for a new item and filled with the new id, which the second EditEcItem call uses
    // to open the same item.
    int itemId = 0;
    int activeChange = 0;
    ASSERT_TRUE(EditEcItem(itemId, Module().GetSessionTicket(), Module().GetServerName(), true, Module().EcModuleID(),
                           activeChange, Module().Settings(), ItemTypeId(QStringLiteral("Besök")), QString()));
    // Tells the caller how the number of active items changed: 1 for a new active item, and -1
    // below when the item is inactivated.
    EXPECT_EQ(activeChange, 1);
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList({"No name has been entered.", "You must choose payment item when using the trigg payment function"}));
    const QString stored = QStringLiteral("SELECT %1 FROM ec_items WHERE name = :name");
    // The column is put into the SQL text because a column name cannot be bound as a parameter.
    const auto value = [&](const char* column) { return Stored(stored.arg(QLatin1String(column)), "Free visit"); };
    EXPECT_EQ(value("fee").toLongLong(), 99'9999);
    EXPECT_EQ(value("compensation").toLongLong(), 12'5000);
    EXPECT_TRUE(value("replace_fee").toBool()) << "Set fee to zero replaces, whatever was checked";
    EXPECT_EQ(value("tax_percentage").toDouble(), 25.0);
    EXPECT_TRUE(value("sub_ec_item_type_id").isNull()) << "None";
    EXPECT_EQ(value("primary_function").toInt(), 4);
    // The second choice of the list is stored as 99, so this value is not the position in the
    // list. The primary function above is stored as 4, the same as its index.
    EXPECT_EQ(value("secondary_function").toInt(), 99);
    // The payment item is kept by its tag and not by its id.
    EXPECT_EQ(value("sec_func_para").toString(),
              Stored(QStringLiteral("SELECT tag FROM ec_payment_types WHERE name = :name"), "Kort").toString());

    // Opened again, it shows what it stored; an empty VAT rate stores none.
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        EXPECT_TRUE(dialog.LabelID->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.LabelIDCaption->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.ComboBoxItemType->isEnabled()) << "an item keeps its type";
        EXPECT_EQ(dialog.cxDBCurrencyEditFee->text(), Typed("99.9999"));
        EXPECT_EQ(dialog.ComboBoxPaymentItem->currentText(), "Kort");
        // The rate typed as "25" is shown with its percent sign once it has been stored.
        EXPECT_EQ(dialog.MaskEditTaxPercentage->text(), "25%");
        dialog.MaskEditTaxPercentage->clear();
        dialog.DBCheckBoxActive->setChecked(false);
        dialog.accept();
    });
    // The item type is passed as 0 here, since a stored item has its own.
    ASSERT_TRUE(EditEcItem(itemId, Module().GetSessionTicket(), Module().GetServerName(), false, Module().EcModuleID(),
                           activeChange, Module().Settings(), 0, QString()));
    EXPECT_EQ(activeChange, -1);
    EXPECT_TRUE(value("tax_percentage").isNull());
}

TEST_F(EconomyCatalogueTest, ChoosingAFunctionSetsReplaceAndATriggerOpensThePaymentList)
{
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        // Walked down by the keyboard from "Normal": which primary functions check "Replace".
        const bool replaces[] = {false, true, false, false, true, false, false};
        // The table is indexed by the function's number. Functions 1 and 4 check "Replace"; the
        // others walked through leave "Add" as it was.
        for (int function = 1; function < int(std::size(replaces)); ++function) {
            // Set back at each step, or the "Replace" checked by function 1 would still be there
            // at function 2.
            dialog.RadioButtonAdd->setChecked(true);
            // A key press makes the combo box send the signals of a user's choice, activated among
            // them, which setCurrentIndex does not send.
            QTest::keyClick(dialog.ComboBoxFunction, Qt::Key_Down);
            ASSERT_EQ(dialog.ComboBoxFunction->currentData().toInt(), function);
            EXPECT_EQ(dialog.RadioButtonReplace->isChecked(), replaces[function]) << "function " << function;
        }
        QTest::keyClick(dialog.ComboBoxSecFunction, Qt::Key_Down);
        EXPECT_TRUE(dialog.ComboBoxPaymentItem->view()->isVisible()) << "a trigger opens the payment list";
        // Closed here so that the check further down tells whether going back to no trigger opens
        // the list again.
        dialog.ComboBoxPaymentItem->hidePopup();
        QTest::keyClick(dialog.ComboBoxSecFunction, Qt::Key_Up);
        EXPECT_FALSE(dialog.ComboBoxPaymentItem->isEnabled());
        EXPECT_FALSE(dialog.ComboBoxPaymentItem->view()->isVisible());
        dialog.reject();
    });
    int itemId = 0;
    int activeChange = 0;
    EXPECT_FALSE(EditEcItem(itemId, Module().GetSessionTicket(), Module().GetServerName(), true, Module().EcModuleID(),
                            activeChange, Module().Settings(), ItemTypeId(QStringLiteral("Besök")), QString()));

    // Opening a stored free-pass item keeps the fee kind it was stored with.
    itemId = Stored(QStringLiteral("UPDATE ec_items SET primary_function = 1, replace_fee = false WHERE ec_item_id = "
                                   "(SELECT min(ec_item_id) FROM ec_items WHERE ec_module_id = (SELECT ec_module_id FROM "
                                   "ec_modules WHERE name = :name)) RETURNING ec_item_id"),
                    QStringLiteral("Ekonomi Norrby"))
                 .toInt();
    ASSERT_GT(itemId, 0);
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        EXPECT_EQ(dialog.ComboBoxFunction->currentData().toInt(), 1);
        EXPECT_TRUE(dialog.RadioButtonAdd->isChecked());
        dialog.reject();
    });
    EXPECT_FALSE(EditEcItem(itemId, Module().GetSessionTicket(), Module().GetServerName(), false, Module().EcModuleID(),
                            activeChange, Module().Settings(), 0, QString()));
}

TEST_F(EconomyCatalogueTest, OnlyTheMainItemTypeOfASwePrivateApplicationHasReimbursementDetails)
{
    const int besok = ItemTypeId(QStringLiteral("Besök"));
    const int extra = AddItemType(QStringLiteral("Extra"), QVariant(), true);
    struct Case {
        bool swePrivate;
        int itemType;
        bool shown;
    };
    // The main item type is "Besök" in each case. The first case lacks the private kind, the
    // second has the kind but another item type, and the third has both.
    for (const Case& check : {Case{false, besok, false}, Case{true, extra, false}, Case{true, besok, true}}) {
        // The inner REPLACE first brings the settings to STANDARD, whichever word they hold, and
        // the outer one then puts in the wanted kind. SWEPRIVATE thus goes by way of STANDARD back
        // to SWEPRIVATE.
        SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_modules SET ec_item_type_id = :type, settings = REPLACE(REPLACE("
                                              "settings, 'SWEPRIVATE', 'STANDARD'), 'STANDARD', :kind)"))
            .Bind(QStringLiteral("type"), besok)
            .Bind(QStringLiteral("kind"), check.swePrivate ? QStringLiteral("SWEPRIVATE") : QStringLiteral("STANDARD"))
            .Exec();
        // Needed after the UPDATE, because the settings passed to EditEcItem come from the tree's
        // module node and not straight from the table.
        Root().Refresh();
        test::OnNextModal<TZVEditEcItem>([check](TZVEditEcItem& dialog) {
            EXPECT_EQ(dialog.GroupBoxReimbursement->isVisibleTo(&dialog), check.shown) << check.itemType;
            EXPECT_EQ(dialog.DBCBAckumulate->isChecked(), true);
            EXPECT_EQ(dialog.MaskEditExtFilterValue->text(), "F1") << "the filter value given, trimmed";
            dialog.DBEditItem->setText(QStringLiteral("Item %1").arg(check.itemType));
            // The code is typed even when its group is hidden. It must then be stored as NULL, as
            // checked below, so a hidden field leaves nothing behind.
            dialog.MaskEditExtCode->setText(QStringLiteral(" AB1 "));
            dialog.accept();
        });
        int itemId = 0;
        int activeChange = 0;
        ASSERT_TRUE(EditEcItem(itemId, Module().GetSessionTicket(), Module().GetServerName(), true, Module().EcModuleID(),
                               activeChange, Module().Settings(), check.itemType, QStringLiteral(" F1 ")));
        const QVariant code = SqlQuery(m_world.Db(), QStringLiteral("SELECT external_code FROM ec_items WHERE ec_item_id = :id"))
                                  .Bind(QStringLiteral("id"), itemId)
                                  .ExecScalar();
        EXPECT_EQ(code.isNull(), !check.shown) << check.itemType;
        if (check.shown) {
            EXPECT_EQ(code.toString(), "AB1");
            // The main item type's rows carry the reimbursement columns.
            EXPECT_TRUE(RowTexts(Child(ItemTypes(), QStringLiteral("Besök (Main)")))
                            .contains(QStringLiteral("0|%1|Item %2|%3|%3|AB1|1|Yes|F1")
                                          .arg(itemId)
                                          .arg(check.itemType)
                                          .arg(EcCurrencyText(0))));
        }
        // Two cases make an item named after "Besök", so the item is removed before the next case
        // starts.
        SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ec_items WHERE ec_item_id = :id"))
            .Bind(QStringLiteral("id"), itemId)
            .Exec();
    }
}

TEST_F(EconomyCatalogueTest, FunctionParameterTextsReadTheirDefaultsAndAreWrittenWhole)
{
    // Fixes the point as decimal separator for the amounts that are read and written here.
    QLocale::setDefault(QLocale::c());
    const QString example = QStringLiteral("NumberMode|N;ToDateMode|V;ShowFee|N;Filter|N;<F>500.00</F>;AlertLevel|0;<I></I>");
    // The example holds each key in the order in which it is written, so reading and writing it
    // must give back the same text.
    EXPECT_EQ(FreePassParamsText(ReadFreePassParams(example)), example);
    const TFreePassParams noAlert = ReadFreePassParams(QStringLiteral("NumberMode|M;ShowFee|Y;AlertLevel;<I>I7</I>"));
    EXPECT_EQ(noAlert.numberMode, QLatin1Char('M'));
    EXPECT_EQ(noAlert.toDateMode, QLatin1Char('V')) << "a missing key reads as its default";
    EXPECT_TRUE(noAlert.showFee);
    EXPECT_FALSE(noAlert.alert);
    EXPECT_EQ(noAlert.itemTag, "I7");
    // Writing fills in the keys that were missing: ToDateMode and Filter come out with their
    // defaults, and an AlertLevel without a value comes out as 0.
    EXPECT_EQ(FreePassParamsText(noAlert), "NumberMode|M;ToDateMode|V;ShowFee|Y;Filter|N;<F></F>;AlertLevel|0;<I>I7</I>");

    const TKilometerParams km = ReadKilometerParams(QStringLiteral("<A>1.25</A><T>100.00</T><S>1</S>"));
    EXPECT_EQ(km.amountPerKm, "1.25");
    EXPECT_EQ(km.threshold, "100.00");
    EXPECT_TRUE(km.subtractFromFee);
    // The flag decides how much is written: true gives the amount per kilometre, the threshold and
    // the subtract mark, false the threshold alone.
    EXPECT_EQ(KilometerParamsText(km, true), "<A>1.25</A><T>100.00</T><S>1</S>");
    EXPECT_EQ(KilometerParamsText(km, false), "<T>100.00</T>");
    // Without an <S> part the amount is not subtracted from the fee.
    EXPECT_FALSE(ReadKilometerParams(QStringLiteral("<T>5</T>")).subtractFromFee);

    // 0.125 is rounded up to 0.13, and text that is no number gives an empty result and not 0.00.
    for (const auto& [typed, written] : {std::pair{"500", "500.00"}, {"0.125", "0.13"}, {"12.3", "12.30"}, {"x", ""}, {"", ""}})
        EXPECT_EQ(TwoDecimals(QString::fromLatin1(typed)), QString::fromLatin1(written)) << typed;

    // A limit of 0 writes no limit.
    TFormFreepassSeetings settings({{QStringLiteral("Free pass"), QStringLiteral("I9")}});
    // The stored text holds the tag I9, and the form finds the entry with that tag in the list it
    // was built with and shows its name.
    settings.Load(ReadFreePassParams(QStringLiteral("<F>300.00</F><I>I9</I>")));
    EXPECT_EQ(settings.ComboBoxSaveTo->currentText(), "Free pass");
    settings.EditLimitFee->setText(QStringLiteral("0"));
    EXPECT_EQ(settings.Stored().limitFee, "");
    EXPECT_EQ(settings.Stored().itemTag, "I9");
    QLocale::setDefault(QLocale::system());
}

TEST_F(EconomyCatalogueTest, AnItemOfAnArticleIsInactivatedAndThenReportedInUseByItsId)
{
    const int doctor = ItemId(QStringLiteral("Läkarbesök"));
    // The first Yes is for the deletion; the second accepts the inactivation that is offered
    // because the item is in use.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    // Rows among the active items have "0" as first text, so Row finds the first of them, and the
    // messages name the row by that text.
    Besok().OnResultDelete(Row(Besok(), QStringLiteral("0")));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Do you want to delete 0 ?");
    EXPECT_EQ(m_dialogs.Calls().at(1).text, "0 is in use. Do you want to inactivate instead ?");
    // The first row is that of the first item by name, which the demo's articles hold.
    EXPECT_FALSE(Stored(QStringLiteral("SELECT active FROM ec_items WHERE name = :name"), "Läkarbesök").toBool());
    EXPECT_EQ(RowTexts(Besok()).size(), 2) << "the row left the item type's active rows";
    const int inactivated = doctor;

    TZVScopeItem& inactive = Child(ItemTypes(), QStringLiteral("Inactive items"));
    // Among the inactive items the first column is the item's id, so this row is found by it and
    // its messages name the id.
    TResultItem& row = Row(inactive, QString::number(inactivated));
    // An inactive item in use gets a plain notice after the question, since there is nothing left
    // to inactivate. That is why the second answer is OK and not Yes.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    inactive.OnResultDelete(row);
    ASSERT_EQ(m_dialogs.Calls().size(), 4u);
    EXPECT_EQ(m_dialogs.Calls().at(3).text, QStringLiteral("%1 is in use and can not be deleted.").arg(inactivated));
    // The refused deletion leaves the row in place.
    EXPECT_EQ(RowTexts(inactive).size(), 1);
}

TEST_F(EconomyCatalogueTest, AWizardThatSkipsEveryItemTypeGivesAnArticleThatFinishRefuses)
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ec_articles WHERE name <> :name");
    const int before = Stored(count, QString()).toInt();
    // The one message expected comes from the article dialog's refused accept; the second wizard
    // run below must raise none.
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TFormEcArticleWiz>([](TFormEcArticleWiz& first) {
        // Back in the first step opens a step dialog again, so the inner function has to be
        // registered before the click on Back.
        test::OnNextModal<TFormEcArticleWiz>([](TFormEcArticleWiz& again) {
            EXPECT_EQ(again.LabelItemType->text(), "Select item for itemtype: Besök") << "Back in the first step";
            test::OnNextModal<TZVEditArticle>([](TZVEditArticle& dialog) {
                EXPECT_TRUE(dialog.ItemIds().isEmpty());
                // Refused because no item was picked. The dialog is still visible afterwards and
                // has to be closed with reject.
                dialog.accept();
                EXPECT_TRUE(dialog.isVisible());
                dialog.reject();
            });
            again.ButtonSkip->click();
        });
        first.ButtonBack->click();
    });
    Trigger(Articles(), QStringLiteral("New article"));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"An article must have at least one item."}));

    // Cancel in a step ends the wizard without the article dialog.
    test::OnNextModal<TFormEcArticleWiz>([](TFormEcArticleWiz& step) { step.ButtonCancel->click(); });
    Trigger(Articles(), QStringLiteral("New article"));
    EXPECT_EQ(Stored(count, QString()).toInt(), before);
    // Still the single message from the first run, so Cancel asked nothing.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);

    // A step whose item type has no active items offers nothing to go on with.
    Stored(QStringLiteral("UPDATE ec_items SET active = FALSE WHERE ec_item_type_id = (SELECT ec_item_type_id FROM "
                          "ec_item_types WHERE name = :name)"),
           QStringLiteral("Besök"));
    // Next has nothing to take from an empty list, but Skip still lets the wizard pass over the
    // item type.
    test::OnNextModal<TFormEcArticleWiz>([](TFormEcArticleWiz& step) {
        EXPECT_EQ(step.GridItems->topLevelItemCount(), 0);
        EXPECT_FALSE(step.ButtonNext->isEnabled());
        EXPECT_TRUE(step.ButtonSkip->isEnabled());
        step.ButtonCancel->click();
    });
    Trigger(Articles(), QStringLiteral("New article"));
}

// Every shown column of the list is as wide as its caption and texts, and none lies out of view.
void ExpectColumnsWhole(QTreeWidget& grid)
{
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        // The width as the dialog set it. The column is then sized to its contents to learn the
        // width needed, compared, and set back, so the scroll bar check at the end sees the
        // dialog's own layout.
        const int given = grid.columnWidth(column);
        grid.resizeColumnToContents(column);
        EXPECT_GE(given, grid.columnWidth(column)) << grid.headerItem()->text(column).toStdString();
        grid.setColumnWidth(column, given);
    }
    // A maximum of 0 means that there is nothing to scroll to sideways.
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << grid.window()->windowTitle().toStdString();
}

TEST_F(EconomyCatalogueTest, TheWizardStepAndTheArticleDialogShowEveryColumnWhole)
{
    // A long name makes the column need more room than the demo's names do.
    Stored(QStringLiteral("UPDATE ec_items SET name = :name WHERE name = 'Läkarbesök'"),
           QStringLiteral("Läkarbesök, längre besök med provtagning"));
    m_dialogs.AnswerMessage(mrYes); // the article "Intyg" has this one item too
    test::OnNextModal<TFormEcArticleWiz>([](TFormEcArticleWiz& step) {
        ExpectColumnsWhole(*step.GridItems);
        const QList<QTreeWidgetItem*> rows = step.GridItems->findItems(QStringLiteral("Läkarbesök, längre besök med provtagning"),
                                                                       Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        step.GridItems->setCurrentItem(rows.first());
        test::OnNextModal<TZVEditArticle>([](TZVEditArticle& dialog) {
            ExpectColumnsWhole(*dialog.GridItems);
            // Measured on a real row, so the check holds for whatever font and style the test runs
            // with.
            const int rowHeight = dialog.GridItems->visualItemRect(dialog.GridItems->topLevelItem(0)).height();
            EXPECT_GE(dialog.GridItems->viewport()->height(), 4 * rowHeight) << "four items show at once";
            dialog.reject();
        });
        step.ButtonNext->click();
    });
    Trigger(Articles(), QStringLiteral("New article"));
}

TEST_F(EconomyCatalogueTest, ANewArticleWithTheItemsOfAnotherIsOnlyMadeAfterYes)
{
    const int doctor = ItemId(QStringLiteral("Läkarbesök"));
    // One pair of item id and item type id, in the form the wizard hands over, so the test can go
    // past the wizard.
    const TEcWizardItems items{{doctor, ItemTypeId(QStringLiteral("Besök"))}};
    // After No the edit function returns without opening the article dialog, so none is registered
    // for this call.
    m_dialogs.AnswerMessage(mrNo);
    int articleId = 0;
    EXPECT_FALSE(
        EditEcArticle(articleId, Module().GetSessionTicket(), Module().GetServerName(), true, Module().EcModuleID(), items));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text,
              "The article Läkarbesök, with the same items, already exists. Do you want to proceed anyway?");
    EXPECT_EQ(m_dialogs.Calls().at(0).caption, "Save Article");

    m_dialogs.AnswerMessage(mrYes);
    test::OnNextModal<TZVEditArticle>([](TZVEditArticle& dialog) {
        dialog.DBEditEcArticleName->setText(QStringLiteral("Läkarbesök akut"));
        dialog.accept();
    });
    ASSERT_TRUE(
        EditEcArticle(articleId, Module().GetSessionTicket(), Module().GetServerName(), true, Module().EcModuleID(), items));
    EXPECT_EQ(Stored(QStringLiteral("SELECT code FROM ec_articles WHERE name = :name"), "Läkarbesök akut").toString(),
              QString::number(articleId))
        << "an article without a number is numbered by its id";
    // The fee stands on the article's own item row, taken from the item: 200'0000 ten-thousandths
    // are 200.00.
    EXPECT_EQ(Stored(QStringLiteral("SELECT fee FROM ec_article_items i JOIN ec_articles a ON a.ec_article_id = "
                                    "i.ec_article_id WHERE a.name = :name"),
                     "Läkarbesök akut")
                  .toLongLong(),
              200'0000)
        << "priced as its item";
}

TEST_F(EconomyCatalogueTest, GenerateArticleCodeNumbersAnArticleWithoutNumberByItsIdAndKeepsATypedOne)
{
    const TEcWizardItems items{{ItemId(QStringLiteral("Läkarbesök")), ItemTypeId(QStringLiteral("Besök"))}};
    // Opens the article dialog for a new article when articleId is 0, otherwise for the stored
    // one. The id is taken by value, so EditEcArticle puts the new id into this copy, which is
    // then returned.
    const auto edit = [&](int articleId, const QString& name, bool generate, const QString& typed) {
        test::OnNextModal<TZVEditArticle>([&](TZVEditArticle& dialog) {
            EXPECT_TRUE(dialog.CheckBoxGenerateCode->isChecked()) << "checked when the dialog opens";
            dialog.DBEditEcArticleName->setText(name);
            dialog.DBEditEcArticleCode->setText(typed);
            dialog.CheckBoxGenerateCode->setChecked(generate);
            dialog.accept();
        });
        // Worked out before the call, because EditEcArticle changes articleId for a new article.
        const bool isNew = articleId == 0;
        if (isNew)
            m_dialogs.AnswerMessage(mrYes); // "Läkarbesök" has this one item too
        EXPECT_TRUE(EditEcArticle(articleId, Module().GetSessionTicket(), Module().GetServerName(), isNew, Module().EcModuleID(),
                                  isNew ? items : TEcWizardItems()));
        return articleId;
    };
    const auto number = [&](const QString& name) {
        return Stored(QStringLiteral("SELECT code FROM ec_articles WHERE name = :name"), name).toString();
    };
    struct Case {
        const char* name;
        bool generate;
        const char* typed;
        bool numberedById;
    };
    // The id becomes the number when the box is checked and no number was typed. Otherwise the
    // typed text is kept without its spaces, so " " gives an empty number.
    const Case cases[] = {
        {"Generated", true, "", true},
        {"Without number", false, " ", false},
        {"Also without number", false, "", false},
        {"Typed", true, "701", false},
        {"Typed without generating", false, "702", false},
    };
    QHash<QString, int> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // The id is kept because the code expected in the next line is built from it, and the
        // later edits open the article by it.
        ids[name] = edit(0, name, c.generate, QString::fromLatin1(c.typed));
        EXPECT_EQ(number(name), c.numberedById ? QString::number(ids[name]) : QString::fromLatin1(c.typed).trimmed());
    }
    // A stored article without number is numbered when saved with the box checked; a cleared
    // number stays cleared without it.
    edit(ids[QStringLiteral("Without number")], QStringLiteral("Without number"), true, QString());
    EXPECT_EQ(number(QStringLiteral("Without number")), QString::number(ids[QStringLiteral("Without number")]));
    // Clearing the number of "Typed" with the box unchecked leaves it empty; with the box checked
    // the id would take its place.
    edit(ids[QStringLiteral("Typed")], QStringLiteral("Typed"), false, QString());
    EXPECT_EQ(number(QStringLiteral("Typed")), QString());
}

TEST_F(EconomyCatalogueTest, ASoldArticleIsInactivatedAndMovesToInactive)
{
    TZVScopeItem& article = Child(Articles(), QStringLiteral("Provtagning"));
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    // True tells the tree to take the node away, although the article was inactivated and not
    // deleted.
    EXPECT_TRUE(article.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList({"Do you want to delete Provtagning ?", "Provtagning is in use. Do you want to inactivate instead ?"}));
    // The two lists are read again from the server before they are compared.
    Articles().Refresh();
    EXPECT_FALSE(ChildTexts(Articles()).contains(QStringLiteral("Provtagning")));
    EXPECT_EQ(ChildTexts(Child(Articles(), QStringLiteral("Inactive"))), QStringList({"Provtagning"}));
}

TEST_F(EconomyCatalogueTest, OneItemArticlesAreRenamedAfterTheirItemOnlyOnYes)
{
    // "Intyg" holds only "Läkarbesök"; the other demo articles are named as their items.
    for (const auto& [answer, name] : {std::pair{mrNo, "Intyg"}, {mrYes, "Läkarbesök"}}) {
        m_dialogs.AnswerMessage(answer);
        Trigger(Articles(), QStringLiteral("Update name of articles with one item"));
        EXPECT_EQ(m_dialogs.Calls().back().text,
                  "Do you want to confirm updating the name of 1 articles according to its main item?");
        // Found by its code, as the name is what changes.
        EXPECT_EQ(Stored(QStringLiteral("SELECT name FROM ec_articles WHERE code = :name"), "900").toString(),
                  QString::fromUtf8(name));
    }
}

TEST_F(EconomyCatalogueTest, AnArticleListKeepsTheOrderItIsGivenAndOffersActiveArticlesOnly)
{
    // Takes "Intyg" out of the active articles, which leaves three to offer.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_articles SET active = FALSE WHERE code = '900'")).Exec();
    // For the first accept below, which is refused because the list has no name yet.
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditCategory>([](TZVEditCategory& dialog) {
        EXPECT_TRUE(dialog.cxDBCheckBoxActive->isChecked());
        test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
            const QStringList offered = test::Offered(picker);
            EXPECT_FALSE(offered.contains(QStringLiteral("Intyg"))) << "an inactive article";
            EXPECT_EQ(offered.size(), 3);
            for (int i = 0; i < picker.SrcList().count(); ++i)
                picker.SrcList().item(i)->setSelected(picker.SrcList().item(i)->text() != QStringLiteral("Provtagning"));
            picker.accept();
        });
        dialog.Articles->ButtonAdd->click();
        EXPECT_EQ(dialog.Articles->Members().size(), 2);
        // The first row becomes the current one, as the Up and Down buttons move the current row.
        dialog.Articles->Grid->setCurrentItem(dialog.Articles->Grid->topLevelItem(0));
        dialog.Articles->BitBtnUp->click();
        const QList<int> unmoved = dialog.Articles->Ids();
        dialog.Articles->BitBtnDown->click();
        EXPECT_NE(dialog.Articles->Ids(), unmoved);
        // The row is already the last of two. A move that wrapped round would bring back the first
        // order, so the order must still differ from it.
        dialog.Articles->BitBtnDown->click();
        EXPECT_NE(dialog.Articles->Ids(), unmoved) << "the last row stays last";
        dialog.accept();
        dialog.DBEditName->setText(QStringLiteral("Favoriter"));
        dialog.accept();
    });
    TZVScopeItem& lists = Child(Module(), QStringLiteral("Article lists"));
    Trigger(lists, QStringLiteral("New"));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Article list must have a name"}));
    EXPECT_EQ(ChildTexts(lists), QStringList({"Besök", "Favoriter"}));
    // The rows stand in the order set with Down and not in name order, so the order was stored.
    EXPECT_EQ(RowTexts(Child(lists, QStringLiteral("Favoriter"))), QStringList({"Sjuksköterskebesök|200", "Läkarbesök|100"}));
    // A combined article is marked as such in its name and has no code in its second column, hence
    // the bar at the end.
    EXPECT_EQ(RowTexts(Child(lists, QStringLiteral("Besök"))).last(), "Besök med provtagning (Combined)|");
}

TEST_F(EconomyCatalogueTest, AnArticleListInUseIsInactivatedAndStaysListed)
{
    TZVScopeItem& lists = Child(Module(), QStringLiteral("Article lists"));
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    EXPECT_FALSE(Child(lists, QStringLiteral("Besök")).OnScopeDelete()) << "the node stays";
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList({"Do you want to delete Besök ?", "Besök is in use. Do you want to inactivate instead ?"}));
    EXPECT_FALSE(Stored(QStringLiteral("SELECT active FROM ec_categories WHERE name = :name"), "Besök").toBool());
    // After a fresh read the inactive list is still under the same node, whereas an inactive
    // article moves to a node of its own.
    lists.Refresh();
    EXPECT_EQ(ChildTexts(lists), QStringList({"Besök"}));
}

TEST_F(EconomyCatalogueTest, ACombinedArticleOfAnArticleListIsNotDeletedAndKeepsWhoPays)
{
    TZVScopeItem& combined = Child(Child(Module(), QStringLiteral("Combined articles")), QStringLiteral("Besök med provtagning"));
    EXPECT_EQ(RowTexts(combined), QStringList({"Läkarbesök", "Provtagning"}));
    // Yes to the question, then OK to the error. A combined article in use is refused and not
    // offered to be inactivated.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(combined.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts(), QStringList({"Do you want to delete Besök med provtagning ?",
                                              "Besök med provtagning is in use and can not be deleted."}));
    EXPECT_EQ(m_dialogs.Calls().at(1).type, MsgDlgType::mtError);

    test::OnNextModal<TZVEditStructureArticle>([](TZVEditStructureArticle& dialog) {
        QTreeWidget& grid = *dialog.IncludedArticles->Grid;
        ASSERT_EQ(grid.topLevelItemCount(), 2);
        // The check box in column 1 decides who pays: checked, it is stored as paying_part 1 for
        // this article, and the row left unchecked keeps 0.
        grid.topLevelItem(1)->setCheckState(1, Qt::Checked);
        dialog.accept();
    });
    combined.OnScopeProperties();
    EXPECT_EQ(Stored(QStringLiteral("SELECT l.paying_part FROM ec_structure_article_links l JOIN ec_articles a ON "
                                    "a.ec_article_id = l.ec_article_id WHERE a.name = :name"),
                     "Provtagning")
                  .toInt(),
              1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT l.paying_part FROM ec_structure_article_links l JOIN ec_articles a ON "
                                    "a.ec_article_id = l.ec_article_id WHERE a.name = :name"),
                     "Läkarbesök")
                  .toInt(),
              0);
}

TEST_F(EconomyCatalogueTest, AStoredPaymentItemKeepsItsNameAndTypeAndStoresNoneAsNull)
{
    // Cash and card share one report item; the two invoice kinds have one each.
    for (const auto& [type, item] : {std::pair{kPaymentCash, "Economy_card"},
                                     {kPaymentCard, "Economy_card"},
                                     {kPaymentInvoice, "Economy_Invoice"},
                                     {kPaymentInvoiceBasis, "Economy_InvoiceBasis"}})
        EXPECT_EQ(PrintReportItemOf(type), QString::fromLatin1(item)) << type;

    TZVScopeItem& payments = Child(Module(), QStringLiteral("Payment items"));
    // Opens the stored payment item "Kort" by its row, picks the article by name and saves. The
    // name and the type are locked, so the article is what changes here.
    const auto edit = [&](const QString& article) {
        test::OnNextModal<TZVEditPaymenyType>([article](TZVEditPaymenyType& dialog) {
            EXPECT_FALSE(dialog.DBEditEcUnitName->isEnabled());
            EXPECT_FALSE(dialog.ComboBoxPaymentType->isEnabled());
            EXPECT_EQ(dialog.ComboBoxPaymentType->currentText(), "Card");
            EXPECT_EQ(dialog.ComboBoxPrintDef->itemText(0), "No print definition");
            EXPECT_EQ(dialog.ComboBoxEcArticle->itemText(0), "None");
            dialog.ComboBoxEcArticle->setCurrentIndex(dialog.ComboBoxEcArticle->findText(article));
            dialog.accept();
        });
        payments.OnResultProperties(Row(payments, QStringLiteral("Kort")));
    };
    const QString articleOf = QStringLiteral("SELECT ec_article_id FROM ec_payment_types WHERE name = :name");
    edit(QStringLiteral("Intyg"));
    EXPECT_EQ(Stored(articleOf, "Kort").toInt(), ArticleId(QStringLiteral("Intyg")));
    // The entry "None" is stored as NULL and so takes away the article set just before.
    edit(QStringLiteral("None"));
    EXPECT_TRUE(Stored(articleOf, "Kort").isNull());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The item dialog on a demo item and the article dialog on a demo article, saved as
// economy-item-dialog.png and economy-article-dialog.png.
TEST_F(EconomyCatalogueTest, TheItemAndArticleDialogsShowTheirFields)
{
    test::OnNextModal<TZVEditEcItem>([](TZVEditEcItem& dialog) {
        EXPECT_EQ(dialog.DBEditItem->text(), "Läkarbesök");
        EXPECT_EQ(dialog.cxDBCurrencyEditFee->text(), Typed("200.00"));
        // The picture goes to the working directory of the test run and replaces one of the same
        // name. A failed save fails the test.
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("economy-item-dialog.png"), "PNG"));
        dialog.reject();
    });
    int itemId = ItemId(QStringLiteral("Läkarbesök"));
    int activeChange = 0;
    // The dialog was cancelled, so the function returns false and the demo item keeps its values.
    EXPECT_FALSE(EditEcItem(itemId, Module().GetSessionTicket(), Module().GetServerName(), false, Module().EcModuleID(),
                            activeChange, Module().Settings(), 0, QString()));
    test::OnNextModal<TZVEditArticle>([](TZVEditArticle& dialog) {
        EXPECT_EQ(dialog.DBEditEcArticleCode->text(), "900");
        EXPECT_EQ(dialog.MaskEditpercentage->text(), "25%");
        ASSERT_EQ(dialog.GridItems->topLevelItemCount(), 1);
        EXPECT_EQ(dialog.GridItems->topLevelItem(0)->text(1), "Läkarbesök");
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("economy-article-dialog.png"), "PNG"));
        dialog.reject();
    });
    int articleId = ArticleId(QStringLiteral("Intyg"));
    EXPECT_FALSE(
        EditEcArticle(articleId, Module().GetSessionTicket(), Module().GetServerName(), false, Module().EcModuleID(), {}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

} // namespace
} // namespace qor
