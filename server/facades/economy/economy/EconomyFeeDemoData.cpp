// The demo's second economy module, in fee calculation mode: the treatments are reimbursed and the
// patient's fee is calculated at the cash register by the fee category the cashier chooses.
#include "Clock.h"
#include "DemoWriter.h"
#include "EconomyDemoSteps.h"

#include <QDateTime>

#include <utility>

namespace qor {

namespace {

// Names with letters such as å are turned into QString by fromUtf8; fromLatin1 would read each
// byte as a character, and the name would no longer match in lookups. Article codes, formulas and
// code numbers do go through fromLatin1, which holds only while they stay plain ASCII.
constexpr auto kFeeModule = "Fotvård Norrby";
constexpr auto kFeeCashRegister = "Kassa Fotvård";
// EcFeeCalculate is the element that turns on fee calculation; the fee item and fee categories
// below are there for that mode.
constexpr auto kFeeSettings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcModuleCommonSettings>"
                              "<ApplicationType>STANDARD</ApplicationType><EcFeeCalculate>1</EcFeeCalculate>"
                              "<ShowItemList>true</ShowItemList><EcUnitCaption>Mottagning</EcUnitCaption>"
                              "</EcModuleCommonSettings>\n";
constexpr auto kTreatmentType = "Behandling";
// The type of the fee item, outside the item chain of the articles.
constexpr auto kFeeItemType = "Avgift";
// Given to the fee item's type only; the treatment type is created with a null kind.
constexpr int kFeeItemTypeKind = 1;
// Serves both as the item name that marks the fee article in AddFeeCatalogue and as the article
// name AddFeePayments uses for the fee line. The last row of kFeeArticles must carry the same
// name, or the fee line's insert selects no article and adds nothing.
constexpr auto kFeeItem = "Patientavgift";
// Stored as primary_function on the fee item alone; the treatment items get 0.
constexpr int kFeeCalculationFunction = 101;
constexpr auto kFeeEcUnit = "Fotvård Norrby mottagning";
constexpr auto kFeeArticleList = "Fotvård";

// The articles: code, name, their one item and its reimbursement (ten-thousandths); the last is
// the article the calculated fee becomes a line of.
struct FeeDemoArticle {
    const char* code;
    const char* name;
    const char* item;
    // Four decimals held in a whole number: 600'0000 is 6000000 ten-thousandths, that is 600. The
    // digit separator stands where the decimal point would.
    qint64 compensation;
    // False keeps the article off the article list; it is still created, so that receipt lines can
    // refer to it.
    bool listed;
};
const FeeDemoArticle kFeeArticles[] = {
    {"110", "Fotvård", "Fotvård", 600'0000, true},
    {"120", "Nagelvård", "Nagelvård", 300'0000, true},
    {"900", "Patientavgift", kFeeItem, 0, false},
};
// The fee categories: name, formula and its variables; no VAT.
const char* const kFeeCalculations[][3] = {
    {"Ordinarie avgift", "TotalReimb * Andel", "Andel=0.25"},
    {"Pensionär", "TotalReimb * Andel", "Andel=0.1"},
    {"Frikort", "0", ""},
};
// The numbers are the kinds that FeeDemoPayment::paymentType repeats: 3 is "Kort" and 1 is
// "Kontant".
const QList<std::pair<const char*, int>> kFeePaymentTypes = {{"Kontant", 1}, {"Kort", 3}};

// The day's registrations: patient, payment type, hour, the treatment and the fee category's
// name and fee (ten-thousandths).
struct FeeDemoPayment {
    const char* codeNumber;
    int paymentType;
    // A full hour, later than 8, when AddFeePayments opens the session the receipt belongs to.
    int hour;
    // Must equal an article name in kFeeArticles, since both the reimbursement and the receipt
    // line are found by it.
    const char* treatment;
    // Used as text for the fee line only; it is not looked up among the stored fee categories.
    const char* feeCategory;
    // Worked out beforehand, as the formulas are stored here but not evaluated. "Pensionär" on
    // "Fotvård" is 600 * 0.1 = 60, written 60'0000; "Ordinarie avgift" on "Nagelvård" is 300 *
    // 0.25 = 75. A changed reimbursement or formula needs the fee changed by hand.
    qint64 fee;
};
const FeeDemoPayment kFeePayments[] = {
    {"194803122383", 3, 9, "Fotvård", "Pensionär", 60'0000},
    {"11089012757", 1, 10, "Nagelvård", "Ordinarie avgift", 75'0000},
};

// An item is identified by module and name, so type and function matter only when it is first
// inserted. The name is stored as the tag too. One set of bindings serves both statements,
// although the lookup names just two of the four.
QVariant EnsureItem(DemoWriter& writer, const QVariant& module, const QVariant& type, const QString& name, int function)
{
    return writer.Ensure(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE ec_module_id = :module AND name = :name"),
                         QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, tag, "
                                        "primary_function) VALUES (:module, :type, :name, :name, :function)"),
                         {{QStringLiteral("module"), module},
                          {QStringLiteral("type"), type},
                          {QStringLiteral("name"), name},
                          {QStringLiteral("function"), function}});
}

// The kind is a QVariant, not an int, so that a type can be stored without one.
QVariant EnsureItemType(DemoWriter& writer, const QVariant& module, const QString& name, const QVariant& kind)
{
    return writer.Ensure(QStringLiteral(
                             "SELECT ec_item_type_id FROM ec_item_types WHERE ec_module_id = :module AND name = :name"),
                         QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name, type) VALUES (:module, :name, :type)"),
                         {{QStringLiteral("module"), module}, {QStringLiteral("name"), name}, {QStringLiteral("type"), kind}});
}

// The items and articles, the article list of the treatments and the fee categories.
void AddFeeCatalogue(DemoWriter& writer, const QVariant& module)
{
    // Types come first, then items, then articles, because each item stores the id of its type and
    // each article's item row stores the id of the item.
    const QVariant treatments = EnsureItemType(writer, module, QString::fromUtf8(kTreatmentType), QVariant());
    const QVariant fees = EnsureItemType(writer, module, QString::fromUtf8(kFeeItemType), kFeeItemTypeKind);
    const QVariant category =
        writer.Ensure(QStringLiteral("SELECT ec_category_id FROM ec_categories WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (:module, :name)"),
                      {{QStringLiteral("module"), module}, {QStringLiteral("name"), QString::fromUtf8(kFeeArticleList)}});
    // Counts each article, listed or not, but is stored only for listed ones: the treatments get 1
    // and 2, and the 3 of the fee article goes unused. A listed article placed after an unlisted
    // one would leave a gap, with the order still right.
    int order = 0;
    for (const FeeDemoArticle& article : kFeeArticles) {
        const QString itemName = QString::fromUtf8(article.item);
        // The item's name decides both the type and the function, so an article becomes the fee
        // article by its item and not by its listed flag.
        const bool feeItem = itemName == QString::fromUtf8(kFeeItem);
        const QVariant item = EnsureItem(writer, module, feeItem ? fees : treatments, itemName,
                                         feeItem ? kFeeCalculationFunction : 0);
        const QVariantHash row{{QStringLiteral("module"), module},
                               {QStringLiteral("code"), QString::fromLatin1(article.code)},
                               {QStringLiteral("name"), QString::fromUtf8(article.name)},
                               {QStringLiteral("item"), item},
                               {QStringLiteral("comp"), article.compensation},
                               {QStringLiteral("category"), category},
                               {QStringLiteral("order"), ++order}};
        // The article's id is known only once the article is ensured with row, so a copy takes it
        // up for the two statements that bind :article.
        QVariantHash priced = row;
        priced.insert(QStringLiteral("article"),
                      writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_articles WHERE ec_module_id = :module "
                                                   "AND code = :code"),
                                    QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, tax_percentage) "
                                                   "VALUES (:module, :code, :name, 0)"),
                                    row));
        // Looked up by article alone: an article that already has an item gets no second one, even
        // if the table now names another. The fee is 0 because the patient's charge comes from the
        // fee category, not from the article.
        writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_article_items WHERE ec_article_id = :article"),
                      QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, compensation, "
                                     "sort_order) VALUES (:article, :item, 0, :comp, 1)"),
                      priced);
        if (article.listed)
            writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_category_articles WHERE ec_category_id = "
                                         ":category AND ec_article_id = :article"),
                          QStringLiteral("INSERT INTO ec_category_articles (ec_category_id, ec_article_id, sort_order) "
                                         "VALUES (:category, :article, :order)"),
                          priced);
    }
    // A category is identified by its name, so an edited formula does not reach a database that
    // already holds the category.
    for (const auto& [name, expr, exprVar] : kFeeCalculations)
        writer.Ensure(QStringLiteral("SELECT ec_fee_calculate_id FROM ec_fee_calculates WHERE ec_module_id = :module AND "
                                     "name = :name"),
                      QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, expr_var, vat, "
                                     "fee_includes_vat) VALUES (:module, :name, :expr, :exprVar, 0, FALSE)"),
                      {{QStringLiteral("module"), module},
                       {QStringLiteral("name"), QString::fromUtf8(name)},
                       {QStringLiteral("expr"), QString::fromLatin1(expr)},
                       {QStringLiteral("exprVar"), QString::fromLatin1(exprVar)}});
}

// The register's article list, its unit with anna as care provider and the clinic as its unit,
// and the payment types.
void AddFeeCashRegisterSetup(DemoWriter& writer, const QVariant& module, const QVariant& cashRegister, const QVariant& unit,
                             const QVariant& user)
{
    // Finds the list and does not create it, so AddFeeCatalogue must have run for this module
    // first.
    const QVariant category =
        writer.Find(QStringLiteral("SELECT ec_category_id FROM ec_categories WHERE ec_module_id = :module AND name = :name"),
                    {{QStringLiteral("module"), module}, {QStringLiteral("name"), QString::fromUtf8(kFeeArticleList)}});
    // The user goes before the unit here, the reverse of this function's own parameters; both are
    // QVariant, so a swap would compile.
    EconomyDemoSteps::AddRegisterUnit(writer, module, cashRegister, category, QString::fromUtf8(kFeeEcUnit), user, unit);
    EconomyDemoSteps::AddPaymentTypes(writer, module, kFeePaymentTypes);
}

// One line of the article of that name, with its one item.
void AddFeeLine(DemoWriter& writer, const QVariantHash& receipt, const QString& article, const QString& name, qint64 fee,
                qint64 compensation)
{
    // The receipt's fee and comp are its totals. The copy replaces them with the line's own
    // amounts and leaves the caller's hash intact for the next line. The receipt must already hold
    // "main", the id the line is tied to.
    QVariantHash row = receipt;
    row.insert(QStringLiteral("article"), article);
    row.insert(QStringLiteral("name"), name);
    row.insert(QStringLiteral("fee"), fee);
    row.insert(QStringLiteral("comp"), compensation);
    // The lookup goes by the article's name and not by the line's text, since a fee line is named
    // after its category. A receipt thus gets one line per article. The insert takes id and code
    // from the article row, so an unknown article name adds no line.
    row.insert(QStringLiteral("line"),
               writer.Ensure(QStringLiteral("SELECT a.tr_article_id FROM tr_articles a JOIN ec_articles e ON "
                                            "e.ec_article_id = a.ec_article_id WHERE a.tr_main_id = :main AND e.name = "
                                            ":article"),
                             QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, sub_fee, sub_comp, "
                                            "sub_tax, ec_module_id, ec_article_code, article_name, article_date, "
                                            "created_by, created, patient_id) SELECT :main, ec_article_id, :fee, :comp, "
                                            "0, :module, code, :name, :date, :user, :date, :patient FROM ec_articles "
                                            "WHERE ec_module_id = :module AND name = :article"),
                             row));
    // The item comes from the article's own item row, so the catalogue must hold it; the amounts
    // are those of the line, as the line has this one item.
    writer.Ensure(QStringLiteral("SELECT tr_article_item_id FROM tr_article_items WHERE tr_article_id = :line"),
                  QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, sub_tax, "
                                 "name, sort_order) SELECT :line, i.ec_item_id, :fee, :comp, 0, :name, 1 FROM "
                                 "ec_article_items i JOIN ec_articles e ON e.ec_article_id = i.ec_article_id WHERE "
                                 "e.ec_module_id = :module AND e.name = :article"),
                  row);
}

// Today's open session with its registrations: each treatment with the fee calculated for it.
void AddFeePayments(DemoWriter& writer, const QVariant& module, const QVariant& cashRegister, const QVariant& unit,
                    const QVariant& user)
{
    // The date comes from the program's clock, and the receipts below take their date from this
    // same value, so session and receipts fall on one day.
    const QDateTime opened(CurrentClock().Now().date(), QTime(8, 0));
    const QVariant session = EconomyDemoSteps::EnsureOpenSession(writer, cashRegister, user, opened);
    // Receipts and lines store a user_data id as their creator, while the session is opened with
    // the user's own id. MAX picks the highest such row and gives null when the user has none.
    const QVariant creator = writer.Find(QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"),
                                         {{QStringLiteral("user"), user}});
    int number = 0;
    for (const FeeDemoPayment& payment : kFeePayments) {
        const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                             {{QStringLiteral("code"), QString::fromLatin1(payment.codeNumber)}});
        const QString treatment = QString::fromUtf8(payment.treatment);
        // Read back from the catalogue instead of repeated in kFeePayments, so receipt and article
        // agree on the reimbursement.
        const QVariant compensation =
            writer.Find(QStringLiteral("SELECT i.compensation FROM ec_article_items i JOIN ec_articles e ON e.ec_article_id = "
                                       "i.ec_article_id WHERE e.ec_module_id = :module AND e.name = :article"),
                        {{QStringLiteral("module"), module}, {QStringLiteral("article"), treatment}});
        // A database without this patient, or without user data for the user, gets no such
        // receipt. The skip comes before ++number, so a skipped entry uses up no receipt number.
        if (patient.isNull() || creator.isNull())
            continue;
        const QDateTime at(opened.date(), QTime(payment.hour, 0));
        QVariantHash receipt{{QStringLiteral("module"), module},
                             {QStringLiteral("number"), ++number},
                             {QStringLiteral("register"), cashRegister},
                             {QStringLiteral("session"), session},
                             {QStringLiteral("unit"), unit},
                             {QStringLiteral("date"), at},
                             {QStringLiteral("user"), creator},
                             {QStringLiteral("type"), payment.paymentType},
                             {QStringLiteral("patient"), patient},
                             {QStringLiteral("fee"), payment.fee},
                             {QStringLiteral("comp"), compensation}};
        // A receipt is identified by module and number, and the number follows from the position
        // in kFeePayments. New registrations therefore belong at the end of the table. The id goes
        // into the hash before AddFeeLine is called, which binds it as :main.
        receipt.insert(QStringLiteral("main"),
                       writer.Ensure(QStringLiteral("SELECT tr_main_id FROM tr_mains WHERE ec_module_id = :module AND "
                                                    "number = :number"),
                                     QStringLiteral("INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, "
                                                    "tr_session_id, unit_id, tr_date, created_by, ec_payment_type, "
                                                    "patient_id, sub_fee, sub_comp, sub_tax) VALUES (:module, :number, "
                                                    ":register, :session, :unit, :date, :user, :type, :patient, :fee, "
                                                    ":comp, 0)"),
                                     receipt));
        // The two lines split the receipt's totals: the treatment carries the whole reimbursement
        // and no fee, the fee line the whole fee and no reimbursement. For the first entry that is
        // 0 and 600, then 60 and 0, matching the receipt's 60 and 600.
        AddFeeLine(writer, receipt, treatment, treatment, 0, compensation.toLongLong());
        // The fee line is named after the fee category, in quotes, as the cash register names it.
        AddFeeLine(writer, receipt, QString::fromUtf8(kFeeItem),
                   QLatin1Char('"') + QString::fromUtf8(payment.feeCategory) + QLatin1Char('"'), payment.fee, 0);
    }
}

} // namespace

void AddFeeCalculationDemoModule(DemoWriter& writer, const QVariant& unit, const QVariant& user)
{
    // The names bind by position to the members of CashRegister, module first. Both are QVariant,
    // so reversing them would compile and mix up the two ids.
    const auto [module, cashRegister] = EconomyDemoSteps::EnsureCashRegister(writer, QString::fromUtf8(kFeeModule),
                                                                             QString::fromUtf8(kFeeSettings), unit,
                                                                             QString::fromUtf8(kFeeCashRegister), user);
    // The order matters: the register setup finds the article list the catalogue made, and the
    // payments read the catalogue's articles, items and reimbursements.
    AddFeeCatalogue(writer, module);
    AddFeeCashRegisterSetup(writer, module, cashRegister, unit, user);
    AddFeePayments(writer, module, cashRegister, unit, user);
}

} // namespace qor
