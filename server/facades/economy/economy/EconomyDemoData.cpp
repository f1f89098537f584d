/*
 * Fills a database with a demo economy module: items, articles, a cash register, three sessions
 * with their payments, pending lines, report definitions and a period summation.
 * AddEconomyDemoData finds the demo unit and user and then runs the steps in an order that
 * matters, since many inserts pick up the ids of earlier rows by name or code. The writes made
 * here go through DemoWriter::Ensure, which takes a lookup and an insert for the same row and
 * returns the row's id. Amounts are whole ten-thousandths, so 200'0000 means 200.
 */
#include "Clock.h"
#include "Database.h"
#include "DemoWriter.h"
#include "EcClientFacade.h"
#include "EconomyClaimBases.h"
#include "EconomyCodeSystems.h"
#include "EconomyDemoSteps.h"
#include "EconomyStore.h"
#include "EconomyStoredCodes.h"
#include "EconomyUpdateTags.h"

#include <QDateTime>

#include <tuple>
#include <utility>

namespace qor {

namespace {

// The unit and the user below are looked up and not created here, so they have to be in the
// database already.
constexpr auto kDemoUnit = "Vårdcentralen Norrby";
constexpr auto kDemoUser = "anna";
constexpr auto kDemoModule = "Ekonomi Norrby";
constexpr auto kDemoCashRegister = "Kassa 1";
constexpr auto kDemoSettings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcModuleCommonSettings>"
                               "<ApplicationType>STANDARD</ApplicationType><ShowItemList>true</ShowItemList>"
                               "<EcUnitCaption>Mottagning</EcUnitCaption></EcModuleCommonSettings>\n";
// The visit items with their fees (ten-thousandths); each item's name is its tag.
const std::pair<const char*, qint64> kDemoItems[] = {{"Läkarbesök", 200'0000},
                                                     {"Sjuksköterskebesök", 100'0000},
                                                     {"Provtagning", 100'0000}};
// The combined article of the article list and the codes of its articles.
constexpr auto kDemoCombinedArticle = "Besök med provtagning";
// Codes from kDemoArticles; their position here becomes the sort order, so 100 comes first and 300
// second. A code without an article would add no link, because the insert selects from
// ec_articles.
const char* const kDemoCombinedArticles[] = {"100", "300"};
// The articles of the cash register: code, name, tax rate, account, their one priced item and
// its fee (ten-thousandths).
struct DemoArticle {
    const char* code;
    const char* name;
    double taxPercentage;
    const char* account;
    // Must be the name of an item in kDemoItems: the price row is inserted by a SELECT on that
    // name, which inserts nothing when no item matches.
    const char* item;
    // The price of the item within this article, which can differ from the item's own fee: article
    // 900 charges 500 for an item that costs 200 in kDemoItems.
    qint64 fee;
};
// The first three articles bear the same name as their item, and payments and pending lines rely
// on it: they find the article by the item's name. Article 900 is named differently, so no demo
// line picks it, although it shares its item with article 100.
const DemoArticle kDemoArticles[] = {
    {"100", "Läkarbesök", 0, "3010", "Läkarbesök", 200'0000},
    {"200", "Sjuksköterskebesök", 0, "3011", "Sjuksköterskebesök", 100'0000},
    {"300", "Provtagning", 0, "3012", "Provtagning", 100'0000},
    {"900", "Intyg", 25, "3040", "Läkarbesök", 500'0000},
};
// The same word names two things: this item type in ec_item_types and, below, the article list in
// ec_categories.
constexpr auto kDemoItemType = "Besök";
constexpr auto kDemoEcUnit = "Mottagning Norrby";
constexpr auto kDemoArticleList = "Besök";
// Article 900 is left out, so it exists in the module without being on the list.
const char* const kDemoListArticles[] = {"100", "200", "300"};
// The payment types of the module: name and kind (1 cash, 2 invoice, 3 card), in their order.
const QList<std::pair<const char*, int>> kDemoPaymentTypes = {{"Kontant", 1}, {"Kort", 3}, {"Faktura", 2}};
constexpr int kIncomingBalanceEvent = 2;

// A session's payments at the cash register: patient, payment type, hour, then fee and item of
// each line (fees in ten-thousandths).
struct DemoLine {
    qint64 fee;
    // Used as a key twice, for the article of that name and for the item of that name, so both
    // must exist in the module.
    const char* item;
};
struct DemoPayment {
    // Looked up in patients; a payment whose patient is not found is skipped.
    const char* codeNumber;
    // The kind number, not the position in kDemoPaymentTypes: 3 is card, although card stands
    // second in that list.
    int paymentType;
    // A full hour on the session's day. The closed sessions run from 8 to 17, and the hours of
    // their payments lie within that.
    int hour;
    // An item may occur once per payment. A line is looked up by receipt and article name, so a
    // repeated item would find the first line again while its fee still counted in the receipt's
    // total.
    QList<DemoLine> lines;
};
const QList<DemoPayment> kWeekOldPayments = {
    {"194803122383", 3, 9, {{200'0000, "Läkarbesök"}, {100'0000, "Provtagning"}}},
    {"11089012757", 1, 14, {{100'0000, "Sjuksköterskebesök"}}},
};
const QList<DemoPayment> kYesterdaysPayments = {
    {"194803122383", 1, 9, {{200'0000, "Läkarbesök"}}},
    {"11089012757", 3, 11, {{100'0000, "Sjuksköterskebesök"}, {100'0000, "Provtagning"}}},
};
// Kept in order of the hour, because receipts are numbered in list order. The third payment has a
// single line with fee 0, which still gives a receipt and an article line, both with the amount 0.
const QList<DemoPayment> kTodaysPayments = {
    {"194803122383", 3, 9, {{200'0000, "Läkarbesök"}, {100'0000, "Provtagning"}}},
    {"11089012757", 1, 10, {{100'0000, "Sjuksköterskebesök"}}},
    {"201509014419", 3, 11, {{0, "Läkarbesök"}}},
    {"194803122383", 2, 13, {{100'0000, "Sjuksköterskebesök"}, {100'0000, "Provtagning"}}},
};
constexpr int kClosedEvent = 7;
// Registered at the day's start and not paid yet: patient and the article named after its item.
const std::pair<const char*, const char*> kDemoPendingLines[] = {{"11089012757", "Provtagning"}};

// Gives each article one priced item. The items must already be in place, and an article that has
// an item row keeps it, since the lookup asks for the article alone and not for the item or the
// fee.
void AddDemoArticles(DemoWriter& writer, const QVariant& module)
{
    for (const DemoArticle& article : kDemoArticles) {
        const QVariantHash row{{QStringLiteral("module"), module},
                               {QStringLiteral("code"), QString::fromLatin1(article.code)},
                               {QStringLiteral("name"), QString::fromUtf8(article.name)},
                               {QStringLiteral("tax"), article.taxPercentage},
                               {QStringLiteral("account"), QString::fromLatin1(article.account)}};
        // The article's own values are copied and extended, because the price insert also needs
        // the module to find the item by name. The nested Ensure supplies the article's id before
        // the price row is written.
        QVariantHash price = row;
        price.insert(QStringLiteral("article"),
                     writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_articles WHERE ec_module_id = :module AND "
                                                  "code = :code"),
                                   QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, tax_percentage, "
                                                  "account) VALUES (:module, :code, :name, :tax, :account)"),
                                   row));
        price.insert(QStringLiteral("item"), QString::fromUtf8(article.item));
        price.insert(QStringLiteral("fee"), article.fee);
        writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_article_items WHERE ec_article_id = :article"),
                      QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, sort_order) SELECT "
                                     ":article, ec_item_id, :fee, 1 FROM ec_items WHERE ec_module_id = :module AND "
                                     "name = :item"),
                      price);
    }
}

// What the cash register view needs: the register's unit with anna as its care provider and the
// clinic as its unit, an article list of the visits, and the module's payment types. Returns the
// register's unit.
QVariant AddDemoCashRegisterSetup(DemoWriter& writer, const QVariant& module, const QVariant& cashRegister, const QVariant& unit,
                                  const QVariant& user)
{
    const QVariant category =
        writer.Ensure(QStringLiteral("SELECT ec_category_id FROM ec_categories WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (:module, :name)"),
                      {{QStringLiteral("module"), module}, {QStringLiteral("name"), QString::fromUtf8(kDemoArticleList)}});
    // Counts up for links that are already there too, so the sort order follows the array, from 1
    // for article 100 to 3 for article 300, even if only some of the links are new.
    int order = 0;
    for (const char* code : kDemoListArticles)
        writer.Ensure(QStringLiteral("SELECT c.ec_article_id FROM ec_category_articles c JOIN ec_articles a ON "
                                     "a.ec_article_id = c.ec_article_id WHERE c.ec_category_id = :category AND "
                                     "a.code = :code"),
                      QStringLiteral("INSERT INTO ec_category_articles (ec_category_id, ec_article_id, sort_order) "
                                     "SELECT :category, ec_article_id, :order FROM ec_articles WHERE ec_module_id = "
                                     ":module AND code = :code"),
                      {{QStringLiteral("category"), category},
                       {QStringLiteral("module"), module},
                       {QStringLiteral("code"), QString::fromLatin1(code)},
                       {QStringLiteral("order"), ++order}});
    // Needs the category created above, and its result is the economy unit that the payment lines
    // are later stamped with.
    const QVariant ecUnit = EconomyDemoSteps::AddRegisterUnit(writer, module, cashRegister, category,
                                                              QString::fromUtf8(kDemoEcUnit), user, unit);
    const QVariantHash combinedRow{{QStringLiteral("module"), module},
                                   {QStringLiteral("name"), QString::fromUtf8(kDemoCombinedArticle)},
                                   {QStringLiteral("category"), category}};
    // One hash serves both the member links and the link to the article list below. The combined
    // article's id goes in once, while code and order are replaced on each pass of the loop.
    QVariantHash memberRow = combinedRow;
    memberRow.insert(QStringLiteral("combined"),
                     writer.Ensure(QStringLiteral("SELECT ec_structure_article_id FROM ec_structure_articles WHERE "
                                                  "ec_module_id = :module AND name = :name"),
                                   QStringLiteral("INSERT INTO ec_structure_articles (ec_module_id, name) VALUES (:module, "
                                                  ":name)"),
                                   combinedRow));
    order = 0;
    for (const char* code : kDemoCombinedArticles) {
        memberRow.insert(QStringLiteral("code"), QString::fromLatin1(code));
        memberRow.insert(QStringLiteral("order"), ++order);
        writer.Ensure(QStringLiteral("SELECT l.ec_article_id FROM ec_structure_article_links l JOIN ec_articles a ON "
                                     "a.ec_article_id = l.ec_article_id WHERE l.ec_structure_article_id = :combined AND "
                                     "a.code = :code"),
                      QStringLiteral("INSERT INTO ec_structure_article_links (ec_structure_article_id, ec_article_id, "
                                     "sort_order) SELECT :combined, ec_article_id, :order FROM ec_articles WHERE "
                                     "ec_module_id = :module AND code = :code"),
                      memberRow);
    }
    // Puts the combined article itself on the article list; memberRow still holds the category and
    // the combined id needed for it.
    writer.Ensure(QStringLiteral("SELECT ec_category_id FROM ec_category_structure_articles WHERE ec_category_id = "
                                 ":category AND ec_structure_article_id = :combined"),
                  QStringLiteral("INSERT INTO ec_category_structure_articles (ec_category_id, ec_structure_article_id, "
                                 "sort_order) VALUES (:category, :combined, 1)"),
                  memberRow);
    EconomyDemoSteps::AddPaymentTypes(writer, module, kDemoPaymentTypes);
    return ecUnit;
}

// Where the payments are registered: the module, its cash register, the clinic and the register's
// economy unit.
struct DemoRegister {
    QVariant module;
    QVariant cashRegister;
    // The clinic from the units table, stored on the receipt as well as on its lines.
    QVariant unit;
    // Its id is written on the paid lines next to the name in kDemoEcUnit, so the two have to
    // belong to the same economy unit.
    QVariant ecUnit;
};

// A session's payments on its day, unless the session holds payments already, numbered on from the
// module's last receipt; anna is the care provider of every line, registered at the register's unit.
void AddDemoPayments(DemoWriter& writer, const DemoRegister& at, const QVariant& session, const QDate& day,
                     const QList<DemoPayment>& payments)
{
    // This check is what makes the step repeatable. Receipts below are looked up by a number one
    // above the highest in use, which finds nothing, so without the check another run would add
    // the same payments again under new numbers.
    if (!writer
             .Find(QStringLiteral("SELECT tr_main_id FROM tr_mains WHERE tr_session_id = :session"),
                   {{QStringLiteral("session"), session}})
             .isNull())
        return;
    // If the login has several user_data rows, MAX settles on the one with the highest id.
    const QVariant creator = writer.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON "
                                                        "u.user_id = d.user_id WHERE u.login_name = :login"),
                                         {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // A module without receipts gives 0, so its first receipt gets number 1; with 7 as the highest
    // number the next one gets 8.
    int number = writer
                     .Find(QStringLiteral("SELECT COALESCE(MAX(number), 0) FROM tr_mains WHERE ec_module_id = :module"),
                           {{QStringLiteral("module"), at.module}})
                     .toInt();
    for (const DemoPayment& payment : payments) {
        const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                             {{QStringLiteral("code"), QString::fromLatin1(payment.codeNumber)}});
        // Skipped before the number is raised, so a missing patient leaves no gap in the receipt
        // numbers.
        if (patient.isNull())
            continue;
        // The receipt carries the sum of its lines: 200'0000 and 100'0000 give 300'0000, that is
        // 300. sub_comp and sub_tax are stored as 0 on the receipt and on its lines.
        qint64 total = 0;
        for (const DemoLine& line : payment.lines)
            total += line.fee;
        const QDateTime paid(day, QTime(payment.hour, 0));
        const QVariantHash main{{QStringLiteral("module"), at.module},
                                {QStringLiteral("number"), ++number},
                                {QStringLiteral("register"), at.cashRegister},
                                {QStringLiteral("session"), session},
                                {QStringLiteral("unit"), at.unit},
                                {QStringLiteral("date"), paid},
                                {QStringLiteral("user"), creator},
                                {QStringLiteral("type"), payment.paymentType},
                                {QStringLiteral("patient"), patient},
                                {QStringLiteral("fee"), total}};
        // The receipt has to exist before its lines, which store its id as tr_main_id; a null
        // there would mean that they are not paid yet.
        const QVariant trMain = writer.Ensure(
            QStringLiteral("SELECT tr_main_id FROM tr_mains WHERE ec_module_id = :module AND number = :number"),
            QStringLiteral("INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, tr_session_id, unit_id, tr_date, "
                           "created_by, ec_payment_type, patient_id, sub_fee, sub_comp, sub_tax) VALUES (:module, "
                           ":number, :register, :session, :unit, :date, :user, :type, :patient, :fee, 0, 0)"),
            main);
        for (const DemoLine& line : payment.lines) {
            // The creator is also stored as the line's owner, and the time of payment serves as
            // both article date and creation time.
            const QVariantHash row{{QStringLiteral("main"), trMain},
                                   {QStringLiteral("fee"), line.fee},
                                   {QStringLiteral("module"), at.module},
                                   {QStringLiteral("user"), creator},
                                   {QStringLiteral("date"), paid},
                                   {QStringLiteral("patient"), patient},
                                   {QStringLiteral("item"), QString::fromUtf8(line.item)},
                                   {QStringLiteral("unit"), at.unit},
                                   {QStringLiteral("ecunitid"), at.ecUnit},
                                   {QStringLiteral("ecunitname"), QString::fromUtf8(kDemoEcUnit)}};
            // The line of the article named after its item.
            const QVariant trArticle = writer.Ensure(
                QStringLiteral("SELECT a.tr_article_id FROM tr_articles a JOIN ec_articles e ON e.ec_article_id = "
                               "a.ec_article_id WHERE a.tr_main_id = :main AND e.name = :item"),
                QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, sub_fee, sub_comp, sub_tax, "
                               "ec_module_id, ec_article_code, article_name, article_date, created_by, created, "
                               "patient_id, owned_by, unit_id, ec_unit_id, ec_unit_name) SELECT :main, ec_article_id, "
                               ":fee, 0, 0, :module, code, name, :date, :user, :date, :patient, :user, :unit, :ecunitid, "
                               ":ecunitname FROM ec_articles WHERE ec_module_id = :module AND name = :item"),
                row);
            // The item row repeats the line's fee and takes its name from ec_items; it needs the
            // same values as the line, plus the line's id.
            QVariantHash itemRow = row;
            itemRow.insert(QStringLiteral("line"), trArticle);
            writer.Ensure(QStringLiteral("SELECT tr_article_item_id FROM tr_article_items WHERE tr_article_id = :line"),
                          QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, "
                                         "sub_tax, name, sort_order) SELECT :line, ec_item_id, :fee, 0, 0, name, 1 FROM "
                                         "ec_items WHERE ec_module_id = :module AND name = :item"),
                          itemRow);
        }
    }
}

// Adds lines with tr_main_id left null, which is what makes them pending. Unlike a paid demo line,
// the fee comes from the item in ec_items, so Provtagning is entered at 100'0000 when the item has
// its fee from kDemoItems.
void AddDemoPendingLines(DemoWriter& writer, const QVariant& module, const QDateTime& at)
{
    const QVariant creator = writer.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON "
                                                        "u.user_id = d.user_id WHERE u.login_name = :login"),
                                         {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    for (const auto& [codeNumber, item] : kDemoPendingLines) {
        const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                             {{QStringLiteral("code"), QString::fromLatin1(codeNumber)}});
        if (patient.isNull())
            continue;
        const QVariantHash row{{QStringLiteral("module"), module},
                               {QStringLiteral("patient"), patient},
                               {QStringLiteral("user"), creator},
                               {QStringLiteral("date"), at},
                               {QStringLiteral("item"), QString::fromUtf8(item)}};
        QVariantHash itemRow = row;
        // Any pending line of the patient in the module satisfies the lookup, whatever its
        // article, so a patient listed twice in kDemoPendingLines would still get one line. The
        // join requires an article and an item with the same name.
        itemRow.insert(QStringLiteral("line"),
                       writer.Ensure(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id IS NULL AND "
                                                    "ec_module_id = :module AND patient_id = :patient"),
                                     QStringLiteral("INSERT INTO tr_articles (ec_article_id, sub_fee, sub_comp, sub_tax, "
                                                    "ec_module_id, ec_article_code, article_name, article_date, "
                                                    "created_by, created, patient_id) SELECT a.ec_article_id, i.fee, 0, 0, "
                                                    ":module, a.code, a.name, :date, :user, :date, :patient FROM "
                                                    "ec_articles a JOIN ec_items i ON i.ec_module_id = a.ec_module_id AND "
                                                    "i.name = a.name WHERE a.ec_module_id = :module AND a.name = :item"),
                                     row));
        writer.Ensure(QStringLiteral("SELECT tr_article_item_id FROM tr_article_items WHERE tr_article_id = :line"),
                      QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, sub_tax, "
                                     "name) SELECT :line, ec_item_id, fee, 0, 0, name FROM ec_items WHERE "
                                     "ec_module_id = :module AND name = :item"),
                      itemRow);
    }
}

// A report of the day's payments by payment type (count, fee, VAT) and a list of them all.
QString DemoReportDefinition()
{
    // Rows and columns alike get this filter, which lets in ordinary payments as well as refunds,
    // cancellations and the receipts they undo.
    const QString everyClass = QStringLiteral(
        "<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel><Refunded>true</Refunded><Refunds>true</Refunds>"
        "<Canceled>true</Canceled><Cancellations>true</Cancellations></RefundCancelFilter>");
    QString rows;
    QString cells;
    int order = 0;
    // Row ids count from 1 and are unrelated to the payment kind: the second pass writes Kort with
    // ID 2, SortOrder 2 and EcPaymentType 3.
    for (const auto& [name, type] : kDemoPaymentTypes) {
        ++order;
        rows += QStringLiteral("<RowCond><Name>%1</Name><ID>%2</ID><SortOrder>%2</SortOrder><EcPaymentType>%3"
                               "</EcPaymentType>%4</RowCond>")
                    .arg(QString::fromUtf8(name))
                    .arg(order)
                    .arg(type)
                    .arg(everyClass);
        // Pairs of column id and output type. The ids must match those in columnNames below; three
        // payment types and three columns give nine cells.
        const std::pair<int, int> columns[] = {{11, 1}, {12, 2}, {13, 7}};
        for (const auto& [column, outputType] : columns)
            cells += QStringLiteral("<OutputCell><Row>%1</Row><Col>%2</Col><OutputType>%3</OutputType></OutputCell>")
                         .arg(order)
                         .arg(column)
                         .arg(outputType);
    }
    QString columns;
    // Ids from 11 keep the columns apart from the row ids 1 to 3. The id is also the sort order,
    // which puts Antal before Avgift and Moms.
    const std::pair<int, const char*> columnNames[] = {{11, "Antal"}, {12, "Avgift"}, {13, "Moms"}};
    for (const auto& [id, name] : columnNames)
        columns += QStringLiteral("<ColCond><Name>%1</Name><ID>%2</ID><SortOrder>%2</SortOrder>%3</ColCond>")
                       .arg(QString::fromUtf8(name))
                       .arg(id)
                       .arg(everyClass);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcReport>") + rows + columns + cells +
           QStringLiteral("</EcReport>");
}

// Builds a list with a single row and a single column condition. Neither names a payment type, so
// payments are not told apart by how they were paid, and there are no output cells.
QString DemoListDefinition()
{
    // %1 is the element name, filled into both the opening and the closing tag, and %2 the id.
    // Since arg returns a new string, the same template yields the RowCond with ID 1 and the
    // ColCond with ID 2.
    const QString condition = QStringLiteral(
        "<%1><Name>Alla</Name><ID>%2</ID><SortOrder>1</SortOrder><RefundCancelFilter><AllNoRefundCancel>true"
        "</AllNoRefundCancel><Refunded>true</Refunded><Refunds>true</Refunds><Canceled>true</Canceled><Cancellations>true"
        "</Cancellations></RefundCancelFilter></%1>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcReport>") +
           condition.arg(QStringLiteral("RowCond")).arg(1) + condition.arg(QStringLiteral("ColCond")).arg(2) +
           QStringLiteral("</EcReport>");
}

// A sample for the school's pupils, registered with the school as payer and not invoiced yet.
void AddDemoCompanyLine(DemoWriter& writer, const QVariant& module, const QDateTime& at)
{
    // The payer is found by name, and nothing is added when it is missing. AddEconomyDemoData
    // calls this function only if the addresses table exists, as this query would fail without it.
    const QVariant company = writer.Find(QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
                                         {{QStringLiteral("name"), QStringLiteral("Norrby skola")}});
    if (company.isNull())
        return;
    QVariantHash row{{QStringLiteral("module"), module},
                     {QStringLiteral("company"), company},
                     {QStringLiteral("date"), at},
                     {QStringLiteral("article"), QStringLiteral("Provtagning")}};
    // The payer goes into address_id and no patient is set, which makes this a company line. The
    // fee 1000000 is 100, the same as the item's own fee in kDemoItems.
    row.insert(QStringLiteral("line"),
               writer.Ensure(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id IS NULL AND "
                                            "ec_module_id = :module AND address_id = :company"),
                             QStringLiteral("INSERT INTO tr_articles (ec_article_id, sub_fee, sub_comp, sub_tax, "
                                            "ec_module_id, ec_article_code, article_name, article_date, created, "
                                            "address_id) SELECT ec_article_id, 1000000, 0, 0, :module, code, name, :date, "
                                            ":date, :company FROM ec_articles WHERE ec_module_id = :module AND name = "
                                            ":article"),
                             row));
    // Its item, so that the line reads back with its fee when it is invoiced.
    writer.Ensure(QStringLiteral("SELECT tr_article_item_id FROM tr_article_items WHERE tr_article_id = :line"),
                  QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, sub_tax, "
                                 "name) SELECT :line, ec_item_id, 1000000, 0, 0, name FROM ec_items WHERE ec_module_id = "
                                 ":module AND name = :article"),
                  row);
}

// Yesterday's session, closed, for the session history and a new period summation; the first
// closed session of the register.
QVariant AddDemoClosedSession(DemoWriter& writer, const QVariant& cashRegister, const QVariant& user, const QDate& today)
{
    const QDateTime start(today.addDays(-1), QTime(8, 0));
    const QDateTime closed(today.addDays(-1), QTime(17, 0));
    // Any closed session of the register satisfies the lookup, whatever its day. On a new register
    // this therefore has to run before AddDemoWeekOldSession; otherwise it would return the
    // week-old session, and yesterday's would not be created.
    const QVariant session = writer.Ensure(
        QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE ec_cash_reg_id = :register AND "
                       "closed_time IS NOT NULL ORDER BY tr_session_id"),
        QStringLiteral("INSERT INTO ec_cash_sessions (ec_cash_reg_id, start_time, closed_time) VALUES (:register, "
                       ":start, :closed)"),
        {{QStringLiteral("register"), cashRegister}, {QStringLiteral("start"), start}, {QStringLiteral("closed"), closed}});
    // The closing event is looked up by session and type, so a session that already has one gets
    // no second.
    writer.Ensure(QStringLiteral("SELECT tr_session_event_id FROM ec_session_events WHERE tr_session_id = :session AND "
                                 "event_type = :type"),
                  QStringLiteral("INSERT INTO ec_session_events (tr_session_id, ec_cash_reg_id, event_date, event_type, "
                                 "user_id, amount) VALUES (:session, :register, :closed, :type, :user, 0)"),
                  {{QStringLiteral("session"), session},
                   {QStringLiteral("register"), cashRegister},
                   {QStringLiteral("closed"), closed},
                   {QStringLiteral("type"), kClosedEvent},
                   {QStringLiteral("user"), user}});
    return session;
}

// The closed session of the day a week ago, with its incoming balance.
QVariant AddDemoWeekOldSession(DemoWriter& writer, const QVariant& cashRegister, const QVariant& user, const QDate& day)
{
    const QDateTime start(day, QTime(8, 0));
    const QDateTime closed(day, QTime(17, 0));
    // Looked up by its exact start time, 08:00 on the given day, so yesterday's session is not
    // mistaken for this one. A run on a later date asks for another day and can add a further
    // session.
    const QVariant session = writer.Ensure(
        QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE ec_cash_reg_id = :register AND start_time = "
                       ":start"),
        QStringLiteral("INSERT INTO ec_cash_sessions (ec_cash_reg_id, start_time, closed_time) VALUES (:register, "
                       ":start, :closed)"),
        {{QStringLiteral("register"), cashRegister}, {QStringLiteral("start"), start}, {QStringLiteral("closed"), closed}});
    // Both events go through the same statements: the incoming balance of 5000000, that is 500, at
    // 08:00, and the closing with amount 0 at 17:00.
    for (const auto& [eventType, amount, at] :
         {std::tuple{kIncomingBalanceEvent, qint64(5000000), start}, std::tuple{kClosedEvent, qint64(0), closed}})
        writer.Ensure(QStringLiteral("SELECT tr_session_event_id FROM ec_session_events WHERE tr_session_id = :session "
                                     "AND event_type = :type"),
                      QStringLiteral("INSERT INTO ec_session_events (tr_session_id, ec_cash_reg_id, event_date, event_type, "
                                     "user_id, amount) VALUES (:session, :register, :at, :type, :user, :amount)"),
                      {{QStringLiteral("session"), session},
                       {QStringLiteral("register"), cashRegister},
                       {QStringLiteral("at"), at},
                       {QStringLiteral("type"), eventType},
                       {QStringLiteral("user"), user},
                       {QStringLiteral("amount"), amount}});
    return session;
}

// A period summation of the type "Alla kassor" made the evening of the week-old session, which it
// took, for the summation views.
void AddDemoSummation(DemoWriter& writer, const QVariant& module, const QVariant& session, const QVariant& user, const QDate& day)
{
    // The type is only looked up here, which is why the summation is added after
    // AddEconomyAdminDemoData, the step that provides the module's summation type.
    const QVariant type = writer.Find(QStringLiteral("SELECT ec_summation_type_id FROM ec_summation_types WHERE "
                                                     "ec_module_id = :module AND name = :name"),
                                      {{QStringLiteral("module"), module},
                                       {QStringLiteral("name"), QStringLiteral("Alla kassor")}});
    const QVariant creator = writer.Find(QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"),
                                         {{QStringLiteral("user"), user}});
    // MAX over no rows gives null, so a user without user_data ends here just as a missing type
    // does, before anything is written.
    if (type.isNull() || creator.isNull())
        return;
    // Made at 17:30, half an hour after the session closed, while to_date is midnight at the start
    // of the same day.
    const QVariantHash summationRow{{QStringLiteral("module"), module},
                                    {QStringLiteral("type"), type},
                                    {QStringLiteral("to"), QDateTime(day, QTime(0, 0))},
                                    {QStringLiteral("created"), QDateTime(day, QTime(17, 30))},
                                    {QStringLiteral("by"), creator}};
    const QVariant summation = writer.Ensure(
        QStringLiteral("SELECT tr_summation_id FROM tr_summations WHERE ec_module_id = :module AND ec_summation_type_id "
                       "= :type AND created = :created"),
        QStringLiteral("INSERT INTO tr_summations (ec_module_id, ec_summation_type_id, to_date, created, created_by) "
                       "VALUES (:module, :type, :to, :created, :by)"),
        summationRow);
    // The lookup asks for the session and the type but not for the summation, so a session already
    // taken by another summation of this type is not taken again.
    writer.Ensure(
        QStringLiteral("SELECT tr_summation_id FROM tr_summation_sessions WHERE tr_session_id = :session AND "
                       "ec_summation_type_id = :type"),
        QStringLiteral("INSERT INTO tr_summation_sessions (tr_summation_id, ec_summation_type_id, tr_session_id) "
                       "VALUES (:summation, :type, :session)"),
        {{QStringLiteral("summation"), summation}, {QStringLiteral("type"), type}, {QStringLiteral("session"), session}});
}

// The reasons a cashier chooses from when a receipt is refunded or cancelled.
void AddDemoUndoTypes(DemoWriter& writer)
{
    // These reasons are entries in two term lists and carry no module id, so they don't belong to
    // the demo module alone.
    const std::pair<int, const char*> kTypes[] = {{EcClientFacade::kRefundTypeTermList, "Felaktig debitering"},
                                                  {EcClientFacade::kCancellationTypeTermList, "Felregistrering"}};
    // The text is made into a term first, as the list entry stores the term's id and not the text.
    for (const auto& [list, name] : kTypes)
        writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                      QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"),
                      {{QStringLiteral("list"), list}, {QStringLiteral("term"), writer.EnsureTerm(QString::fromUtf8(name))}});
}

void AddDemoReportDefinitions(DemoWriter& writer, const QVariant& module)
{
    // Name, kind and XML document. The lookup below goes by name within the module, so a stored
    // definition with one of these names keeps its document even if the text built here has
    // changed.
    const std::tuple<const char*, int, QString> definitions[] = {
        {"Dagens betalningar", EcReportFacade::kReportKind, DemoReportDefinition()},
        {"Alla betalningar", EcReportFacade::kListKind, DemoListDefinition()}};
    for (const auto& [name, type, document] : definitions)
        writer.Ensure(QStringLiteral("SELECT ec_report_id FROM ec_reports WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_reports (ec_module_id, name, type, report_def) VALUES (:module, "
                                     ":name, :type, :document)"),
                      {{QStringLiteral("module"), module},
                       {QStringLiteral("name"), QString::fromUtf8(name)},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("document"), document}});
}

} // namespace

void AddEconomyDemoData(Database& database)
{
    DemoWriter writer(database);
    const QVariant unit = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    const QVariant user = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                      {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // Checked before the first write, so a database that lacks the demo unit or user gets no
    // economy demo data.
    if (unit.isNull() || user.isNull())
        return;
    const auto [module, cashRegister] = EconomyDemoSteps::EnsureCashRegister(writer, QString::fromUtf8(kDemoModule),
                                                                             QString::fromUtf8(kDemoSettings), unit,
                                                                             QString::fromUtf8(kDemoCashRegister), user);
    // The items need the type's id, and the articles and lines further down find the items by
    // name, so the type and the items come first.
    const QVariant itemType =
        writer.Ensure(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name) VALUES (:module, :name)"),
                      {{QStringLiteral("module"), module}, {QStringLiteral("name"), QString::fromUtf8(kDemoItemType)}});
    for (const auto& [item, fee] : kDemoItems)
        writer.Ensure(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, fee, tag) VALUES (:module, "
                                     ":type, :name, :fee, :name)"),
                      {{QStringLiteral("module"), module},
                       {QStringLiteral("type"), itemType},
                       {QStringLiteral("name"), QString::fromUtf8(item)},
                       {QStringLiteral("fee"), fee}});
    // The days are counted from the application clock's date. On 8 March the sessions fall on 1, 7
    // and 8 March, and today's opens at 08:00.
    const QDateTime opened(CurrentClock().Now().date(), QTime(8, 0));
    const QDate today = opened.date();
    const QDate weekAgo = today.addDays(-7);
    const QVariant session = EconomyDemoSteps::EnsureOpenSession(writer, cashRegister, user, opened);
    const QVariant yesterdays = AddDemoClosedSession(writer, cashRegister, user, today);
    const QVariant weekOld = AddDemoWeekOldSession(writer, cashRegister, user, weekAgo);
    // Articles come before the register setup, whose article list and combined article select them
    // by code.
    AddDemoArticles(writer, module);
    const QVariant ecUnit = AddDemoCashRegisterSetup(writer, module, cashRegister, unit, user);
    // Oldest first, so that the receipts are numbered in the order they were paid.
    const DemoRegister at{module, cashRegister, unit, ecUnit};
    AddDemoPayments(writer, at, weekOld, weekAgo, kWeekOldPayments);
    AddDemoPayments(writer, at, yesterdays, today.addDays(-1), kYesterdaysPayments);
    AddDemoPayments(writer, at, session, today, kTodaysPayments);
    // Dated at the opening time, 08:00, which puts the pending lines ahead of today's first
    // payment at 9.
    AddDemoPendingLines(writer, module, opened);
    if (writer.HasTable(QStringLiteral("addresses")))
        AddDemoCompanyLine(writer, module, opened);
    AddDemoAgreement(writer, module);
    AddDemoReportDefinitions(writer, module);
    AddDemoUndoTypes(writer);
    AddEconomyAdminDemoData(database, module, cashRegister);
    AddStoredCodeDemoData(database, module, ecUnit);
    AddDemoSummation(writer, module, weekOld, user, weekAgo);
    AddFeeCalculationDemoModule(writer, unit, user);
    AddPrivateCareDemoModule(writer, unit, user);
    // Comes last, when the rows of this module and of the two demo modules added just above are in
    // place.
    NumberEveryEmptyTag(database);
}

} // namespace qor
