// The demo's private care economy module: its visits are claimed from the region under an
// agreement, so that a claim can be changed at the cash register.
#include "Clock.h"
#include "DemoWriter.h"
#include "EconomyDemoSteps.h"

#include <QDateTime>

namespace qor {

namespace {

constexpr auto kPrivateModule = "Privatvård Norrby";
constexpr auto kPrivateCashRegister = "Kassa Privatvård";
constexpr auto kPrivateSettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcModuleCommonSettings>"
    "<ApplicationType>SWEPRIVATE</ApplicationType><ShowItemList>true</ShowItemList>"
    "<AddDiagnosisToArticle>2</AddDiagnosisToArticle><EcUnitCaption>Mottagning</EcUnitCaption></EcModuleCommonSettings>\n";
// This name, the article list's and the agreement's are also what the selects look rows up by. A
// changed name no longer finds the row stored under the old one, and a second row is added beside
// it.
constexpr auto kPrivateItemType = "Besök";
constexpr auto kPrivateArticleList = "Privatvård";
constexpr auto kPrivateEcUnit = "Privatmottagning Norrby";
constexpr auto kPrivateAgreement = "Region Norr vårdval";
constexpr auto kClaimedPatient = "194803122383";
// The visits: code, name (also of its one item), the patient's fee and the region's
// reimbursement (ten-thousandths); the same fee, so that a claim can move between them.
struct PrivateDemoArticle {
    const char* code;
    const char* name;
    // In ten-thousandths, as is the compensation: 100'0000 is the integer 1000000 and means 100.
    qint64 fee;
    qint64 compensation;
};
// The order matters twice: it becomes the sort order in the article list, and the first entry is
// the visit that AddPrivateClaimedVisit stores as claimed.
const PrivateDemoArticle kPrivateArticles[] = {
    {"100", "Läkarbesök", 100'0000, 900'0000},
    {"110", "Läkarbesök, långt", 100'0000, 1400'0000},
};
// The claimed visit is inserted with ec_payment_type 1, the number paired with Kontant here, so
// the two have to be changed together.
const QList<std::pair<const char*, int>> kPrivatePaymentTypes = {{"Kontant", 1}, {"Kort", 3}};

// Builds the values for a statement's placeholders: the name "module" fills :module. Names are
// read as Latin-1, so they should stay plain ASCII, while texts with Swedish letters are converted
// by the caller with fromUtf8. A name given twice keeps its last value.
QVariantHash Row(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QVariantHash row;
    for (const auto& [name, value] : values)
        row.insert(QString::fromLatin1(name), value);
    return row;
}

// The module's own item type, its visits in an article list of the register, each item with a
// decided reimbursement level that counts towards the agreement.
void AddPrivateCatalogue(DemoWriter& writer, const QVariant& module, const QVariant& category)
{
    // Comes first because both the module and the items below refer to the item type by its id.
    const QVariant itemType =
        writer.Ensure(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name) VALUES (:module, :name)"),
                      Row({{"module", module}, {"name", QString::fromUtf8(kPrivateItemType)}}));
    // The select asks for the state that is wanted, not just for the module, and the statement run
    // otherwise is an update. A module that already has this item type is left alone, while one
    // with another type or none is changed.
    writer.Ensure(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE ec_module_id = :module AND ec_item_type_id = "
                                 ":type"),
                  QStringLiteral("UPDATE ec_modules SET ec_item_type_id = :type WHERE ec_module_id = :module"),
                  Row({{"module", module}, {"type", itemType}}));
    // Raised before use, so the two visits get sort order 1 and 2.
    int order = 0;
    for (const PrivateDemoArticle& article : kPrivateArticles) {
        // One set of values serves all the statements for a visit. It grows on the way: the item
        // and article ids are added once known, because the later inserts link the two.
        QVariantHash row = Row({{"module", module},
                                {"type", itemType},
                                {"code", QString::fromLatin1(article.code)},
                                {"name", QString::fromUtf8(article.name)},
                                {"fee", article.fee},
                                {"comp", article.compensation},
                                {"category", category},
                                {"order", ++order}});
        // Found by name within the module, so two visits with the same name would share one item.
        // The name is stored as the tag too.
        row.insert(QStringLiteral("item"),
                   writer.Ensure(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE ec_module_id = :module AND name = "
                                                ":name"),
                                 QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, tag, fee, "
                                                "compensation, comp_level, ackumulate) VALUES (:module, :type, :name, "
                                                ":name, :fee, :comp, 1, TRUE)"),
                                 row));
        // The article is found by its code, not by its name, so the codes in kPrivateArticles have
        // to differ from each other.
        row.insert(QStringLiteral("article"),
                   writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_articles WHERE ec_module_id = :module AND "
                                                "code = :code"),
                                 QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, tax_percentage) VALUES "
                                                "(:module, :code, :name, 0)"),
                                 row));
        // Looks for the article alone, so an article that already has some item gets no other. The
        // link carries the same fee and compensation as the item.
        writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_article_items WHERE ec_article_id = :article"),
                      QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, compensation, "
                                     "sort_order) VALUES (:article, :item, :fee, :comp, 1)"),
                      row);
        // Looks for the pair, since the same article may also be in other lists.
        writer.Ensure(QStringLiteral("SELECT ec_article_id FROM ec_category_articles WHERE ec_category_id = :category AND "
                                     "ec_article_id = :article"),
                      QStringLiteral("INSERT INTO ec_category_articles (ec_category_id, ec_article_id, sort_order) VALUES "
                                     "(:category, :article, :order)"),
                      row);
    }
}

// This morning's visit of the patient, paid in cash and claimed from the region, preliminary.
void AddPrivateClaimedVisit(DemoWriter& writer, const QVariantHash& setup)
{
    // The patient is only looked up here, not created, so the demo's patients have to be in place
    // before this runs.
    const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         Row({{"code", QString::fromLatin1(kClaimedPatient)}}));
    // A user_id may have several rows in user_data, and the one with the highest id is taken. MAX
    // without GROUP BY gives one row even when nothing matches, with a null in it, which the check
    // below relies on.
    const QVariant creator = writer.Find(QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"), setup);
    // Without the patient or the user there is nobody to put on the receipt, so the visit is left
    // out while the module and its catalogue stay.
    if (patient.isNull() || creator.isNull())
        return;
    const PrivateDemoArticle& visit = kPrivateArticles[0];
    QVariantHash row = setup;
    row.insert(QStringLiteral("patient"), patient);
    row.insert(QStringLiteral("creator"), creator);
    // Half past nine is later than the session's start at eight, so the receipt falls within the
    // session it belongs to.
    row.insert(QStringLiteral("date"), QDateTime(CurrentClock().Now().date(), QTime(9, 30)));
    // The line's article_date is the day at midnight, while the receipt and the line's creation
    // time keep half past nine.
    row.insert(QStringLiteral("day"), QDateTime(CurrentClock().Now().date(), QTime(0, 0)));
    row.insert(QStringLiteral("fee"), visit.fee);
    row.insert(QStringLiteral("comp"), visit.compensation);
    row.insert(QStringLiteral("code"), QString::fromLatin1(visit.code));
    row.insert(QStringLiteral("name"), QString::fromUtf8(visit.name));
    // Found by its number, not by its date: a run on a later day finds the receipt from the first
    // day and adds none for the new one. The receipt's sums are those of its single line, fee 100
    // and compensation 900 with no tax, so they have to change together with the line's.
    row.insert(QStringLiteral("main"),
               writer.Ensure(QStringLiteral("SELECT tr_main_id FROM tr_mains WHERE ec_module_id = :module AND number = 1"),
                             QStringLiteral("INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, tr_session_id, "
                                            "unit_id, tr_date, created_by, ec_payment_type, patient_id, sub_fee, sub_comp, "
                                            "sub_tax) VALUES (:module, 1, :register, :session, :unit, :date, :creator, 1, "
                                            ":patient, :fee, :comp, 0)"),
                             row));
    // The article's id, code and name are copied from the catalogue in the same statement. If the
    // module had no article with that code the insert would add no row, so the catalogue has to be
    // filled first. The article has one code in the module, so one line results.
    row.insert(QStringLiteral("line"),
               writer.Ensure(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id = :main"),
                             QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, sub_fee, sub_comp, "
                                            "sub_tax, ec_module_id, ec_article_code, article_name, article_date, "
                                            "created_by, created, owned_by, unit_id, ec_unit_id, ec_unit_name, patient_id) "
                                            "SELECT :main, ec_article_id, :fee, :comp, 0, :module, code, name, :day, "
                                            ":creator, :date, :creator, :unit, :ecunit, :ecunitname, :patient FROM "
                                            "ec_articles WHERE ec_module_id = :module AND code = :code"),
                             row));
    // The item is found by the visit's name, which works because AddPrivateCatalogue gives an item
    // the same name as its article. A single unit makes the item's sums equal to the line's.
    writer.Ensure(QStringLiteral("SELECT tr_article_item_id FROM tr_article_items WHERE tr_article_id = :line"),
                  QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, sub_tax, "
                                 "name, sort_order, units) SELECT :line, ec_item_id, :fee, :comp, 0, :name, 1, 1 FROM "
                                 "ec_items WHERE ec_module_id = :module AND name = :name"),
                  row);
    // The level 1 and the accumulation repeat what the catalogue sets on the item. The claim
    // points to the agreement through the setup values, so the agreement must exist before the
    // visit is added.
    writer.Ensure(QStringLiteral("SELECT tr_article_claim_id FROM tr_article_claims WHERE tr_article_id = :line"),
                  QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, reimbursement_level, "
                                 "preliminary, ackumulate, net_compensation) VALUES (:line, :agreement, 1, TRUE, TRUE, "
                                 "FALSE)"),
                  row);
}

} // namespace

// The order follows the references: module and cash register first, then the article list and its
// catalogue, the agreement, the unit that is tied to it, the payment types, the open session and
// last the visit, which needs nearly all the ids before it.
void AddPrivateCareDemoModule(DemoWriter& writer, const QVariant& unit, const QVariant& user)
{
    const auto [module, cashRegister] = EconomyDemoSteps::EnsureCashRegister(writer, QString::fromUtf8(kPrivateModule),
                                                                             QString::fromUtf8(kPrivateSettings), unit,
                                                                             QString::fromUtf8(kPrivateCashRegister), user);
    const QVariant category =
        writer.Ensure(QStringLiteral("SELECT ec_category_id FROM ec_categories WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (:module, :name)"),
                      Row({{"module", module}, {"name", QString::fromUtf8(kPrivateArticleList)}}));
    AddPrivateCatalogue(writer, module, category);
    // Both limits are larger than a 32-bit integer can hold, so their columns have to be wider
    // than that.
    const QVariant agreement = writer.Ensure(
        QStringLiteral("SELECT ec_contract_id FROM ec_contracts WHERE ec_module_id = :module AND name = :name"),
        QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id, agreement_code, reimbursement_limit1, "
                       "reimbursement_limit2) VALUES (:module, :name, 1002, 'RNV', 5000000000, 8000000000)"),
        Row({{"module", module}, {"name", QString::fromUtf8(kPrivateAgreement)}}));
    const QVariant ecUnit = EconomyDemoSteps::AddRegisterUnit(writer, module, cashRegister, category,
                                                              QString::fromUtf8(kPrivateEcUnit), user, unit);
    // Works like the item type of the module: the select looks for the unit already tied to the
    // agreement, and only if that fails does the update tie it.
    writer.Ensure(QStringLiteral("SELECT ec_unit_id FROM ec_units WHERE ec_unit_id = :ecunit AND ec_contract_id = "
                                 ":agreement"),
                  QStringLiteral("UPDATE ec_units SET ec_contract_id = :agreement WHERE ec_unit_id = :ecunit"),
                  Row({{"ecunit", ecUnit}, {"agreement", agreement}}));
    EconomyDemoSteps::AddPaymentTypes(writer, module, kPrivatePaymentTypes);
    // Today at eight, which has to stay earlier than the time of the visit in
    // AddPrivateClaimedVisit.
    const QVariant session = EconomyDemoSteps::EnsureOpenSession(writer, cashRegister, user,
                                                                 QDateTime(CurrentClock().Now().date(), QTime(8, 0)));
    // The names here are the placeholders of the statements in AddPrivateClaimedVisit, so renaming
    // one means changing both places. The unit goes in both as id and as name, because the line
    // stores its unit's name as text.
    AddPrivateClaimedVisit(writer, Row({{"module", module},
                                        {"register", cashRegister},
                                        {"session", session},
                                        {"unit", unit},
                                        {"user", user},
                                        {"ecunit", ecUnit},
                                        {"ecunitname", QString::fromUtf8(kPrivateEcUnit)},
                                        {"agreement", agreement}}));
}

} // namespace qor
