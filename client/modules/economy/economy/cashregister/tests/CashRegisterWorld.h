/*
 * Fills the test database with a small price list, one article list, two units and a payment type,
 * and keeps the ids of the main rows in members for the tests. SetUp inserts parents before the
 * rows that refer to them, and the small helpers at the end run the SQL and return new ids.
 * Amounts are whole numbers in ten-thousandths, so 2000000 is a fee of 200. A derived fixture must
 * call this SetUp before it uses an id or adds rows.
 */
#pragma once

#include "EconomySessionTest.h"
#include "SqlQuery.h"

namespace qor::test {

// The economy world with the patient register and the article lists of "Desk 1": two item levels (visit, patient group),
// the unit "Reception" of Desk 1 with the article list "Visits", the unit "Lab" of the module
// under the agreement "Region", and the payment type "Cash".
//   Doctor adult  (code 101, short "10"): Doctor 200 + Adult 100, reimbursed 50
//   Nurse child   (code 102, short "11"): Nurse 150, then Child replacing the fee with 80
//   Doctor        (code 201, short "2A"): Doctor only, so it needs a patient group
//   Excluded lab  (code 301, short "30"): not sold at Desk 1
class CashRegisterWorld : public EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // When the base set-up has skipped the test, nothing is inserted and the ids stay 0. The
        // return ends only this method, so a derived SetUp has to repeat the check after calling
        // this one.
        if (IsSkipped())
            return;
        m_visitType = AddItemType(m_clinic, QStringLiteral("Visit"));
        m_groupType = AddItemType(m_clinic, QStringLiteral("Patient group"));
        const int doctor = Item(m_visitType, QStringLiteral("Doctor"));
        const int nurse = Item(m_visitType, QStringLiteral("Nurse"));
        const int adult = Item(m_groupType, QStringLiteral("Adult"));
        const int child = Item(m_groupType, QStringLiteral("Child"));
        // The two items add up: 2000000 + 1000000 gives a fee of 3000000 (300), of which 500000
        // (50) is reimbursed through the Adult item.
        m_doctorAdult = Article(QStringLiteral("101"), QStringLiteral("10"), QStringLiteral("Doctor adult"),
                                {{doctor, 2000000, 0, false}, {adult, 1000000, 500000, false}});
        // The last value of Child is the replace flag: the article costs 800000 (80), not 1500000
        // + 800000, since Child takes the place of the Nurse fee.
        m_nurseChild = Article(QStringLiteral("102"), QStringLiteral("11"), QStringLiteral("Nurse child"),
                               {{nurse, 1500000, 0, false}, {child, 800000, 0, true}});
        m_doctor = Article(QStringLiteral("201"), QStringLiteral("2A"), QStringLiteral("Doctor"), {{doctor, 2000000, 0, false}});
        m_excluded = Article(QStringLiteral("301"), QStringLiteral("30"), QStringLiteral("Excluded lab"),
                             {{doctor, 100000, 0, false}});
        // The exclusion is stored for Desk 1 alone; the article itself stays in the module, which
        // lets tests tell the module's articles from those of the register.
        Exec(QStringLiteral("INSERT INTO ec_cash_register_excluded_articles (ec_cash_reg_id, ec_article_id) VALUES (%1, %2)")
                 .arg(m_desk1)
                 .arg(m_excluded));
        m_visits = Id(QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (%1, 'Visits') RETURNING "
                                     "ec_category_id")
                          .arg(m_clinic));
        Exec(QStringLiteral("INSERT INTO ec_cash_register_categories (ec_cash_reg_id, ec_category_id) VALUES (%1, %2)")
                 .arg(m_desk1)
                 .arg(m_visits));
        // Nurse child gets sort order 1 although it was created after Doctor adult and has the
        // higher code, so a list that ignores sort_order comes out in a visibly different order.
        for (const int article : {m_nurseChild, m_doctorAdult})
            Exec(QStringLiteral("INSERT INTO ec_category_articles (ec_category_id, ec_article_id, sort_order) VALUES "
                                "(%1, %2, %3)")
                     .arg(m_visits)
                     .arg(article)
                     .arg(article == m_nurseChild ? 1 : 2));
        // Reception carries the article list in its own row, while the insert into
        // ec_cash_register_categories above ties the same list to Desk 1.
        m_reception = Id(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_category_id) VALUES (%1, "
                                        "'Reception', %2) RETURNING ec_unit_id")
                             .arg(m_clinic)
                             .arg(m_visits));
        const int region = Id(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (%1, 'Region') "
                                             "RETURNING ec_contract_id")
                                  .arg(m_clinic));
        m_lab = Id(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_contract_id) VALUES (%1, 'Lab', %2) "
                                  "RETURNING ec_unit_id")
                       .arg(m_clinic)
                       .arg(region));
        // Only Reception is tied to the register. Lab gets no such row, so it belongs to the
        // module and its agreement but not to Desk 1.
        Exec(QStringLiteral("INSERT INTO ec_cash_register_units (ec_cash_reg_id, ec_unit_id) VALUES (%1, %2)")
                 .arg(m_desk1)
                 .arg(m_reception));
        // Anna is made an owner of Reception, and the next insert ties it to the unit Norrby.
        Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)")
                 .arg(m_reception)
                 .arg(m_annaUserId));
        Exec(QStringLiteral("INSERT INTO ec_unit_units (ec_unit_id, unit_id) VALUES (%1, %2)").arg(m_reception).arg(m_norrby));
        Exec(QStringLiteral("INSERT INTO ec_payment_types (ec_module_id, name, type, sort_order) VALUES (%1, 'Cash', 1, 1)")
                 .arg(m_clinic));
    }

    // One item of an article as Article stores it. Both amounts are in ten-thousandths; with
    // replaceFee set, the fee stands instead of those of the items before it, so the place in the
    // list matters.
    struct PricedItem {
        int ecItemId;
        qint64 fee;
        qint64 compensation;
        bool replaceFee;
    };

    // Fee calculation mode's configuration: the item "Patient fee" with the fee calculation
    // function (of an item type outside the chain) in the article "Patient fee" (code 900), and the
    // fee calculation "Half fee", half the patient's fees plus 25% VAT. The id of the article.
    int AddFeeCalculation()
    {
        const int feeType = AddItemType(m_clinic, QStringLiteral("Fee"), 1);
        const int feeItem = Item(feeType, QStringLiteral("Patient fee"));
        // Item writes only the module, the type and the name, so the function of the item has to
        // be set by a separate update.
        Exec(QStringLiteral("UPDATE ec_items SET primary_function = 101 WHERE ec_item_id = %1").arg(feeItem));
        // The rate is a variable of the expression: patient fees of 100 give 100 * 0.5 = 50, and
        // as the fee does not include VAT, 25% comes on top, making 62.50.
        Exec(QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, expr_var, vat, fee_includes_vat) "
                            "VALUES (%1, 'Half fee', 'TotalFee * Rate', 'Rate=0.5', 25, FALSE)")
                 .arg(m_clinic));
        // The article's own item has fee 0, so it adds nothing by itself; the amount is left to
        // the fee calculation.
        return Article(QStringLiteral("900"), QStringLiteral("90"), QStringLiteral("Patient fee"), {{feeItem, 0, 0, false}});
    }

    void Exec(const QString& sql) { SqlQuery(Db(), sql).Exec(); }
    // Reads the first value of the result as a number, which serves both an INSERT with RETURNING
    // and a plain SELECT of one id.
    int Id(const QString& sql) { return SqlQuery(Db(), sql).ExecScalar().toInt(); }
    int Item(int itemTypeId, const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name) VALUES (:module, "
                                             ":type, :name) RETURNING ec_item_id"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("type"), itemTypeId)
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }
    // Inserts the article first, because each item row needs its id, then the items in the order
    // of the list. The texts are bound as parameters, so a name may contain a quote without
    // breaking the SQL.
    int Article(const QString& code, const QString& shortName, const QString& name, const QList<PricedItem>& items)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, short_name, name) VALUES "
                                                     "(:module, :code, :short, :name) RETURNING ec_article_id"))
                           .Bind(QStringLiteral("module"), m_clinic)
                           .Bind(QStringLiteral("code"), code)
                           .Bind(QStringLiteral("short"), shortName)
                           .Bind(QStringLiteral("name"), name)
                           .ExecScalar()
                           .toInt();
        // The list position sets the sort order, counted from 1: in Nurse child the Nurse gets 1
        // and Child gets 2, which puts the replacing item after the fee it replaces.
        for (int i = 0; i < items.size(); ++i)
            SqlQuery(Db(), QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, compensation, "
                                          "sort_order, replace_fee) VALUES (:article, :item, :fee, :comp, :sort, :replace)"))
                .Bind(QStringLiteral("article"), id)
                .Bind(QStringLiteral("item"), items.at(i).ecItemId)
                .Bind(QStringLiteral("fee"), items.at(i).fee)
                .Bind(QStringLiteral("comp"), items.at(i).compensation)
                .Bind(QStringLiteral("sort"), i + 1)
                .Bind(QStringLiteral("replace"), items.at(i).replaceFee)
                .Exec();
        return id;
    }

    // The ids are 0 until SetUp has run.
    int m_visitType = 0;
    int m_groupType = 0;
    int m_doctorAdult = 0;
    int m_nurseChild = 0;
    int m_doctor = 0;
    int m_excluded = 0;
    int m_visits = 0;
    int m_reception = 0;
    int m_lab = 0;
};

} // namespace qor::test
