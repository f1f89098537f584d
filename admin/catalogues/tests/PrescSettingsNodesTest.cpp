/*
 * Checks the prescription settings of the Swedish and the Danish edition: code systems, pharmacy
 * lists and the password setting. A test prepares rows in the database with SQL, works the
 * console's nodes and pickers, and reads the shown rows and the stored columns back. Each edition
 * has a settings table of its own, in which a code system is stored as a term id and a pharmacy
 * list as text with one address id per line. A picker runs inside the call that opens it, so its
 * handler is registered first.
 */
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "CodeSys.h"
#include "CodeSystemPickers.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "MessageDialogs.h"
#include "ModalDialogs.h"
#include "PrescSettingsNodes.h"
#include "RegisterDialogs.h"
#include "SILInfoNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::Child;
using test::ResultRowTexts;

// Where each kind's list stands against its radio button in the shown picker.
QStringList KindPlaces(const TFormEditCodeSys& picker)
{
    // geometry() is relative to the parent widget, so the comparison holds for a button and a list
    // with the same parent. QRect counts its last pixel: a button at 10,20 of 100 by 20 has right
    // 109 and bottom 39. A list at 10,45 is below it, since 45 >= 39 and 10 < 109; a list at
    // 120,20 is beside it, since 120 >= 109 and 20 < 39.
    const auto place = [](const char* kind, const QWidget& radio, const QWidget& list) {
        const QRect button = radio.geometry();
        const QRect items = list.geometry();
        const bool below = items.top() >= button.bottom() && items.left() < button.right();
        const bool beside = items.left() >= button.right() && items.top() < button.bottom();
        // below and beside can't both hold, as one wants the list's left edge before the button's
        // right edge and the other wants it at or past that edge. A list that meets neither test,
        // overlapping or diagonal, counts as over.
        return QStringLiteral("%1 list %2 its button")
            .arg(QLatin1String(kind), QLatin1String(below    ? "below"
                                                    : beside ? "beside"
                                                             : "over"));
    };
    return {place("user", *picker.rbUser, *picker.cbUser), place("unit", *picker.rbUnit, *picker.cbUnit)};
}

// "Prescription (SV)" and "Prescription (DK)" below "Settings" of the logged-in demo server, whose
// settings name "Prescribing workplace" (a unit code system) and "Prescriber code" (a user code
// system) and list the edition's demo pharmacies in the central mailbox.
class PrescSettingsNodesTest : public ::testing::Test {
protected:
    TZVScopeItem& Settings() { return *dynamic_cast<TZVScopeItem*>(m_world.LoggedInServer().FindChild("Settings")); }
    TPrescSVItem& Swedish() { return Child<TPrescSVItem>(Settings(), "Prescription (SV)"); }
    TPrescDKItem& Danish() { return Child<TPrescDKItem>(Settings(), "Prescription (DK)"); }
    template <typename Node>
    Node& Below(TZVScopeItem& edition, const QString& caption)
    {
        return Child<Node>(edition, caption);
    }

    // Goes straight to the database, past the console. The QVariant is kept as it is so that a
    // test can tell a null column from 0.
    QVariant Query(const QString& select) { return SqlQuery(m_world.Db(), select).ExecScalar(); }
    int Term(const QString& name)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = ?"))
            .Bind(0, name)
            .ExecScalar()
            .toInt();
    }
    // A new code system of the scope ("person", "unit").
    int CodeSystem(const QString& name, const QString& scope)
    {
        const int termId = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (?) RETURNING term_id"))
                               .Bind(0, name)
                               .ExecScalar()
                               .toInt();
        // The scope row is what makes the term a code system; the settings rows treat the id of a
        // term without one as unknown.
        AddScope(termId, scope);
        return termId;
    }
    // Also called by itself to give a term a second scope, which puts it in both of the picker's
    // lists.
    void AddScope(int termId, const QString& scope)
    {
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (?, ?)"))
            .Bind(0, scope)
            .Bind(1, termId)
            .Exec();
    }
    int Address(const QString& name)
    {
        return SqlQuery(m_world.Db(),
                        QStringLiteral("INSERT INTO addresses (name, active) VALUES (?, TRUE) RETURNING address_id"))
            .Bind(0, name)
            .ExecScalar()
            .toInt();
    }
    QString SwedishList(const QString& column)
    {
        // The column name goes into the statement as text, because SQL binds values and not
        // identifiers.
        return Query(QStringLiteral("SELECT %1 FROM presc_sv_settings").arg(column)).toString();
    }

    // Double-clicks the row; the picker is answered by choose.
    void Choose(TCodeSys& node, int row, const std::function<void(TFormEditCodeSys&)>& choose)
    {
        test::OnNextModal<TFormEditCodeSys>(choose);
        node.OnResultProperties(node.ResultItems().At(row));
    }
    // "Add pharmacy" with the address of that name focused.
    void AddPharmacy(TPrescPharmacyRoot& node, const QString& name)
    {
        test::OnNextModal<TZVAddAddress>([name](TZVAddAddress& picker) {
            picker.EditFilter->setText(name);
            // The filter must leave one address, otherwise item 0 might be another pharmacy; the
            // names used here have to be unique in the address register.
            ASSERT_EQ(picker.cxTreeAddress->topLevelItemCount(), 1) << qPrintable(name);
            picker.cxTreeAddress->setCurrentItem(picker.cxTreeAddress->topLevelItem(0));
            picker.btnOKClick();
        });
        test::Trigger(node, node.ActionAddPharmacy());
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PrescSettingsNodesTest, EachEditionShowsItsNodesInOrderWithTheDemoSettings)
{
    EXPECT_EQ(test::ChildTexts(Swedish()),
              (QStringList{"Code systems", "Central mailbox", "Delegate pharamacy", "SIL", "Settings"}));
    EXPECT_EQ(test::ChildTexts(Danish()), (QStringList{"Code systems", "Central mailbox", "Delegate pharamacy", "VEX"}));

    auto& swedishCodes = Below<TCodeSys>(Swedish(), "Code systems");
    EXPECT_EQ(swedishCodes.Columns.at(1).Caption, "Code system");
    // The rows are fixed: Plusgiro and Bankgiro have no code system in the demo settings and still
    // show, with an empty second column.
    EXPECT_EQ(ResultRowTexts(swedishCodes, "|"),
              (QStringList{"Workplace code|Prescribing workplace", "Prescriber code|Prescriber code", "Plusgiro|", "Bankgiro|"}));
    EXPECT_EQ(ResultRowTexts(Below<TCodeSys>(Danish(), "Code systems"), "|"),
              (QStringList{"Workplace code|Prescribing workplace", "AuthorizationID|Prescriber code"}));
    EXPECT_EQ(ResultRowTexts(Below<TPrescSVSetting>(Swedish(), "Settings"), "|"),
              QStringList{"E-prescription : Password required |No"});
    EXPECT_FALSE(test::RowCaptions(Below<TPrescSVPharmacyRoot>(Swedish(), "Central mailbox")).isEmpty());
    EXPECT_TRUE(test::RowCaptions(Below<TPrescSVPharmacyRoot>(Swedish(), "Delegate pharamacy")).isEmpty());
    EXPECT_NE(test::RowCaptions(Below<TPrescDKPharmacyRoot>(Danish(), "Central mailbox")),
              test::RowCaptions(Below<TPrescSVPharmacyRoot>(Swedish(), "Central mailbox")));
}

TEST_F(PrescSettingsNodesTest, WithoutSettingsTheRowsAreEmptyAndTheFirstChoiceCreatesTheRow)
{
    // With the settings row gone, reading has to cope with no row at all and the first choice has
    // to insert one instead of updating.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM presc_sv_settings")).Exec();
    const int giro = CodeSystem(QStringLiteral("Giro number"), QStringLiteral("unit"));
    auto& node = Below<TCodeSys>(Swedish(), "Code systems");
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"Workplace code|", "Prescriber code|", "Plusgiro|", "Bankgiro|"}));
    EXPECT_EQ(ResultRowTexts(Below<TPrescSVSetting>(Swedish(), "Settings"), "|"),
              QStringList{"E-prescription : Password required |No"});

    Choose(node, 2, [](TFormEditCodeSys& picker) {
        EXPECT_EQ(picker.windowTitle(), "Plusgiro");
        EXPECT_NE(picker.findChild<QPushButton*>("btnHelp"), nullptr) << "the Swedish picker offers help";
        EXPECT_EQ(KindPlaces(picker), (QStringList{"user list below its button", "unit list below its button"}));
        // No stored choice means no kind either: both buttons are clear and both lists disabled.
        EXPECT_FALSE(picker.rbUser->isChecked());
        EXPECT_FALSE(picker.rbUnit->isChecked());
        EXPECT_FALSE(picker.cbUser->isEnabled());
        EXPECT_FALSE(picker.cbUnit->isEnabled());
        picker.rbUnit->setChecked(true);
        picker.cbUnit->setCurrentIndex(picker.cbUnit->findText("Giro number"));
        picker.accept();
    });
    EXPECT_EQ(ResultRowTexts(node, "|").at(2), "Plusgiro|Giro number");
    // One row, with the chosen column filled: the workplace code stays null and doesn't become 0
    // or -1.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM presc_sv_settings").toInt(), 1);
    EXPECT_EQ(Query("SELECT plusgiro_code_sys FROM presc_sv_settings").toInt(), giro);
    EXPECT_TRUE(Query("SELECT workplace_code_sys FROM presc_sv_settings").isNull());
}

TEST_F(PrescSettingsNodesTest, AnIdInBothListsIsAUnitCodeSystemAndOkWithoutAChoiceClearsTheSetting)
{
    const int both = CodeSystem(QStringLiteral("Shared code"), QStringLiteral("person"));
    AddScope(both, QStringLiteral("unit"));
    // This term has no scope, so its id fits neither list.
    const int unknown = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('No code system') "
                                                              "RETURNING term_id"))
                            .ExecScalar()
                            .toInt();
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE presc_dk_settings SET workplace_code_sys = ?, authorization_id_sys = ?"))
        .Bind(0, both)
        .Bind(1, unknown)
        .Exec();
    auto& node = Below<TCodeSys>(Danish(), "Code systems");
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"Workplace code|Shared code", "AuthorizationID|"}));
    // An id found in neither list reads as no choice: the text is empty and TermID is -1, though
    // the column still holds the id.
    EXPECT_EQ(dynamic_cast<TCodeSysItem&>(node.ResultItems().At(1)).TermID(), -1);

    Choose(node, 0, [](TFormEditCodeSys& picker) {
        EXPECT_EQ(picker.windowTitle(), "Code system");
        EXPECT_EQ(picker.findChild<QPushButton*>("btnHelp"), nullptr);
        EXPECT_EQ(KindPlaces(picker), (QStringList{"user list beside its button", "unit list beside its button"}));
        // The setting stores an id without its kind; for an id in both lists the unit list wins.
        EXPECT_TRUE(picker.rbUnit->isChecked());
        EXPECT_TRUE(picker.cbUnit->isEnabled());
        EXPECT_FALSE(picker.cbUser->isEnabled());
        EXPECT_EQ(picker.cbUnit->currentText(), "Shared code");
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so
        // setChecked(false) would do nothing while the property is on.
        picker.rbUnit->setAutoExclusive(false);
        picker.rbUnit->setChecked(false);
        picker.accept();
    });
    EXPECT_EQ(ResultRowTexts(node, "|").at(0), "Workplace code|");
    EXPECT_TRUE(Query("SELECT workplace_code_sys FROM presc_dk_settings").isNull());

    // The next facade after a refresh of the edition's node serves the new node.
    Danish().Refresh();
    // Looked up again, since node refers to the tree as it was before the refresh.
    auto& renewed = Below<TCodeSys>(Danish(), "Code systems");
    Choose(renewed, 1, [](TFormEditCodeSys& picker) {
        picker.rbUser->setChecked(true);
        picker.cbUser->setCurrentIndex(picker.cbUser->findText("Shared code"));
        picker.accept();
    });
    EXPECT_EQ(Query("SELECT authorization_id_sys FROM presc_dk_settings").toInt(), both);
}

TEST_F(PrescSettingsNodesTest, PharmaciesAreAddedOnceInTextOrderAndRemovedAfterAQuestion)
{
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM presc_sv_settings")).Exec();
    auto& delegates = Below<TPrescSVPharmacyRoot>(Swedish(), "Delegate pharamacy");
    const int first = Address(QStringLiteral("Apotek Zeta"));
    AddPharmacy(delegates, QStringLiteral("Apotek Zeta"));
    EXPECT_EQ(SwedishList("delegate_pharmacy_list"), QString::number(first));
    EXPECT_EQ(SwedishList("central_pharmacy_list"), "") << "a new row holds just the one pharmacy";
    AddPharmacy(delegates, QStringLiteral("Apotek Zeta"));
    EXPECT_EQ(SwedishList("delegate_pharmacy_list"), QString::number(first));

    // An id of more digits sorts first as text.
    const QString lowId = Query("SELECT MAX(address_id) FROM addresses WHERE address_id < 10").toString();
    const QString lowName = Query("SELECT name FROM addresses WHERE address_id = " + lowId).toString();
    // Written to the table past the node: Apotek Zeta is absent from the list expected below, so
    // the addition has to start from the stored list and not from the rows shown.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE presc_sv_settings SET delegate_pharmacy_list = ?")).Bind(0, lowId).Exec();
    const int alpha = Address(QStringLiteral("Apotek Alfa"));
    // With a lowId of 9 and a new id of 12, "12" < "9" because '1' comes before '9', although 12
    // is the larger number. The assertion stops the test when the data doesn't give such a pair; 1
    // and 10 would not, as a prefix sorts first.
    ASSERT_LT(QString::number(alpha), lowId) << "the new id sorts first as text";
    AddPharmacy(delegates, QStringLiteral("Apotek Alfa"));
    // The ids are joined by CR LF with none at the end, and the list is kept in text order.
    EXPECT_EQ(SwedishList("delegate_pharmacy_list"), QString::number(alpha) + "\r\n" + lowId);
    EXPECT_EQ(test::RowCaptions(delegates), (QStringList{"Apotek Alfa", lowName}));

    m_dialogs.AnswerMessage(mrNo);
    delegates.OnResultDelete(test::Row(delegates, lowName));
    EXPECT_EQ(m_dialogs.Texts().back(), "Remove pharamacy " + lowName);
    EXPECT_EQ(delegates.ResultItems().Count(), 2);
    m_dialogs.AnswerMessage(mrYes);
    delegates.OnResultDelete(test::Row(delegates, lowName));
    EXPECT_EQ(test::RowCaptions(delegates), QStringList{"Apotek Alfa"});
    // Taking out the last line also takes out its separator, so the other id stands bare again.
    EXPECT_EQ(SwedishList("delegate_pharmacy_list"), QString::number(alpha));

    // The same pharmacy may stand in the other list; a removed address stays listed unseen.
    auto& central = Below<TPrescSVPharmacyRoot>(Swedish(), "Central mailbox");
    AddPharmacy(central, QStringLiteral("Apotek Alfa"));
    EXPECT_EQ(SwedishList("central_pharmacy_list"), QString::number(alpha));
    // The id now has no address behind it: the node shows no row for it, but reading must not
    // write the list, which keeps the id.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM addresses WHERE address_id = ?")).Bind(0, alpha).Exec();
    central.Refresh();
    EXPECT_EQ(central.ResultItems().Count(), 0);
    EXPECT_EQ(SwedishList("central_pharmacy_list"), QString::number(alpha));
}

TEST_F(PrescSettingsNodesTest, TheDanishListsNameTheirPharmaciesFromTheAddressRegister)
{
    const int pharmacy = Address(QStringLiteral("Apotek Nord"));
    // The second id is 1000 past the newest address and belongs to none, so the list yields one
    // row for two ids.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE presc_dk_settings SET delegate_pharmacy_list = ?"))
        .Bind(0, QString::number(pharmacy) + "\r\n" + QString::number(pharmacy + 1000))
        .Exec();
    auto& delegates = Below<TPrescDKPharmacyRoot>(Danish(), "Delegate pharamacy");
    EXPECT_EQ(test::RowCaptions(delegates), QStringList{"Apotek Nord"});
    EXPECT_EQ(dynamic_cast<TPrescPharmacyItem&>(delegates.ResultItems().At(0)).AddressID(), pharmacy);
}

TEST_F(PrescSettingsNodesTest, AnAddressWithoutANameStillShowsItsRowSoThatItCanBeRemoved)
{
    const int unnamed = Address(QStringLiteral(""));
    const QString list = QString::number(unnamed);
    for (const char* table : {"presc_sv_settings", "presc_dk_settings"})
        SqlQuery(m_world.Db(), QStringLiteral("UPDATE %1 SET delegate_pharmacy_list = ?").arg(QLatin1String(table)))
            .Bind(0, list)
            .Exec();
    const std::pair<const char*, TPrescPharmacyRoot*> lists[] = {
        {"Swedish", &Below<TPrescSVPharmacyRoot>(Swedish(), "Delegate pharamacy")},
        {"Danish", &Below<TPrescDKPharmacyRoot>(Danish(), "Delegate pharamacy")}};
    for (const auto& [edition, node] : lists) {
        ASSERT_EQ(node->ResultItems().Count(), 1) << edition;
        auto& row = dynamic_cast<TPrescPharmacyItem&>(node->ResultItems().At(0));
        EXPECT_EQ(row.AddressID(), unnamed);
        EXPECT_EQ(row.Text(), "");
        m_dialogs.AnswerMessage(mrYes);
        node->OnResultDelete(row);
        EXPECT_EQ(node->ResultItems().Count(), 0);
    }
    EXPECT_EQ(Query("SELECT delegate_pharmacy_list FROM presc_sv_settings").toString(), "");
    EXPECT_EQ(Query("SELECT delegate_pharmacy_list FROM presc_dk_settings").toString(), "");
}

TEST_F(PrescSettingsNodesTest, AlternateValueTurnsThePasswordSetting)
{
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM presc_sv_settings")).Exec();
    auto& node = Below<TPrescSVSetting>(Swedish(), "Settings");
    // Without a row the setting counts as No, so the first turn gives Yes and has to insert the
    // row; the next two update it. Three turns from No end on Yes, which the stored value
    // confirms.
    for (const char* shown : {"Yes", "No", "Yes"}) {
        // The tag tells the action which node and row it works on. It is set again on each pass
        // with the row as it then stands, so no row from before the last change is used.
        SetMenuTag(*node.ResultItemsContextMenu, {&node, {&node.ResultItems().At(0)}});
        node.ActionAlternate()->trigger();
        EXPECT_EQ(ResultRowTexts(node, "|"), QStringList{QStringLiteral("E-prescription : Password required |") + shown});
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM presc_sv_settings").toInt(), 1);
    EXPECT_TRUE(Query("SELECT password_required FROM presc_sv_settings").toBool());
}

} // namespace
} // namespace qor
