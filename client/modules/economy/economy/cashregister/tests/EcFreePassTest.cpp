/*
 * Checks the dialogs that come up when an item with a function is chosen: the free pass dialog
 * with its stored cards, and the dialog for choosing sub items. The fixture tags one item as the
 * card item and loads the item list after that, so that the list holds the tag. Choose then runs a
 * free pass item through the dialog runner while a prepared action fills in the form. The tests
 * compare the chosen item's data and fees with the rows of ec_patient_rebates.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EcFreePassDialog.h"
#include "EcItemFunctionDialogs.h"
#include "EconomySessionTest.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Märta at Desk 1 of the clinic; the free pass item "Free pass" carries the card item tagged "FK".
class EcFreePassTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        m_card = AddItem(m_clinic, QStringLiteral("Free card"));
        SqlQuery(Db(), QStringLiteral("UPDATE ec_items SET tag = 'FK' WHERE ec_item_id = :item"))
            .Bind(QStringLiteral("item"), m_card)
            .Exec();
        m_items = FacadeProxy::Call(Anna(), GetEcItems, m_clinic);
        m_session->EcModuleID = qint16(m_clinic);
        m_session->EcCashRegID = m_desk1;
        // The work date decides which card counts as valid: on 1 June 2026 a card that ended on 31
        // December 2025 no longer does.
        m_session->WorkDate = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
        m_session->Patient.PatientID = m_marta;
    }

    // Stores a card directly, bypassing the dialog. An invalid end date is written as NULL,
    // meaning that the card has no end; created_by is left out, so Stored shows 0 for it and a
    // card issued through the dialog can be told apart.
    void AddCard(const QString& number, const QDate& from, const QDate& to)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_patient_rebates (patient_id, ec_module_id, ec_item_id, data, "
                                      "valid_from, valid_to) VALUES (:patient, :module, :item, :data, :from, :to)"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("item"), m_card)
            .Bind(QStringLiteral("data"), number)
            .Bind(QStringLiteral("from"), QDateTime(from, QTime(0, 0)))
            .Bind(QStringLiteral("to"), to.isValid() ? QVariant(QDateTime(to, QTime(0, 0))) : QVariant())
            .Exec();
    }

    // The free pass chosen with the dialog filled in by act; whether the choice succeeded.
    bool Choose(std::function<void(TFormFreePass&)> act)
    {
        // The cards are fetched again on each call, since the tests change the table between calls
        // and the dialog is filled from the session's copy.
        m_session->SetPatientRebates(FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta));
        TEcItemFunctionDialogs runner(nullptr);
        runner.SetContext({m_session.get(), m_items.get(), nullptr});
        m_pass = TSelectedItem{};
        // The pass has an id different from the card item's. A card stored under m_card therefore
        // proves that the item was found by the tag "FK" in the parameters below.
        m_pass.ItemID = m_card + 1000;
        m_pass.Name = QStringLiteral(" Free pass ");
        m_pass.PrimaryFunction = ifFreePass;
        m_pass.PrimFuncPara = QStringLiteral("NumberMode|Y<I>FK</I>");
        // The action must be registered first, as ApplyItemFunction does not return until the
        // dialog is closed.
        test::OnNextModal<TFormFreePass>(std::move(act));
        return runner.ApplyItemFunction(m_pass, 300'0000, 0);
    }

    // Gives one text per card with the columns number, "to" or "-" for the end date, creator and
    // issued_here, parted by "|". The rows are sorted by id, so a newly issued card comes last.
    QStringList Stored()
    {
        return Rows(QStringLiteral("SELECT data, CASE WHEN valid_to IS NULL THEN '-' ELSE 'to' END, COALESCE(created_by, 0), "
                                   "issued_here FROM ec_patient_rebates ORDER BY tr_rebate_status_id"));
    }

    int m_card = 0;
    FacadeDataSet m_items;
    TSelectedItem m_pass;
};

TEST_P(EcFreePassTest, AValidCardFillsTheDialogAndIsAlteredWithItsNewDates)
{
    AddCard(QStringLiteral("OLD1"), QDate(2025, 1, 1), QDate(2025, 12, 31));
    AddCard(QStringLiteral("NEW2"), QDate(2026, 1, 1), QDate());
    // The old rows are kept for their issued_here value, which is taken from here in the final
    // comparison, so its text form does not have to be written out for each backend.
    const QStringList before = Stored();
    ASSERT_TRUE(Choose([](TFormFreePass& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Free pass"));
        EXPECT_EQ(form.NumberEdit().text(), QStringLiteral("NEW2"));
        EXPECT_EQ(form.ValidFromEdit().GetDate(), QDate(2026, 1, 1));
        EXPECT_TRUE(form.ValidToEdit().IsDateEmpty());
        form.ValidToEdit().SetDate(QDate(2026, 12, 31));
        form.OkButton().click();
    }));
    // The number comes first, followed by the year, month and day of the end date. A card without
    // an end date gets zeros there, as in "N:FK2TY:0TM:0TD:0".
    EXPECT_EQ(m_pass.FuncData, QStringLiteral("N:NEW2TY:2026TM:12TD:31"));
    EXPECT_EQ(m_pass.AccumulatedFee, 300'0000) << "without a limit the pass adds its fee of 0";
    EXPECT_EQ(Stored(), QStringList({"OLD1|to|0|" + before.at(0).section(u'|', 3), "NEW2|to|0|" + before.at(1).section(u'|', 3)}))
        << "the card is altered with its new valid-to date";
}

// With a valid card NEW2 stored, entering NEW3 is ambiguous: it may be a new card or a correction.
// Yes leaves two rows, No renames the existing one, and Cancel changes nothing and makes the
// choice fail.
TEST_P(EcFreePassTest, AChangedNumberAsksWhetherToIssueANewCard)
{
    const struct Case {
        const char* what;
        ModalResult answer;
        bool chosen;
        QStringList stored;
    } cases[] = {
        {"Yes issues a new card", mrYes, true, {"NEW2|-|0|", "NEW3|-|%1|"}},
        {"No alters the card", mrNo, true, {"NEW3|-|0|"}},
        {"Cancel fails the choice", mrCancel, false, {"NEW2|-|0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is emptied for each case, or the cards of the former answer would still be
        // there.
        SqlQuery(Db(), QStringLiteral("DELETE FROM ec_patient_rebates")).Exec();
        AddCard(QStringLiteral("NEW2"), QDate(2026, 1, 1), QDate());
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(c.answer);
        EXPECT_EQ(Choose([](TFormFreePass& form) {
                      form.NumberEdit().setText(QStringLiteral("NEW3"));
                      form.OkButton().click();
                  }),
                  c.chosen);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        // The message uses the item's name with its surrounding spaces, while the dialog's title
        // is the trimmed "Free pass".
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral(" Free pass "));
        EXPECT_EQ(dialogs.Calls().front().text,
                  QStringLiteral("Do you want to issue a new  Free pass ?\r\nChoose Yes for new, No to alter existing NEW2."));
        QStringList expected;
        // Anna's id replaces %1, which stands just in the row of the newly issued card; the other
        // rows have no place marker and stay as they are.
        for (const QString& row : c.stored)
            expected << row.arg(m_annaDataId);
        QStringList stored;
        // Columns 0 to 2 are kept and issued_here is cut off, which leaves rows such as
        // "NEW3|-|0|".
        for (const QString& row : Stored())
            stored << row.section(u'|', 0, 2) + u'|';
        EXPECT_EQ(stored, expected);
    }
}

// With no stored card there is nothing to alter, so the card is issued without a question. With
// patient id 0 the choice still succeeds and fills FuncData, but there is nobody to store a card
// for.
TEST_P(EcFreePassTest, WithoutACardANewOneIsIssuedAndWithoutAPatientNothingIsStored)
{
    test::ScriptedDialogs dialogs;
    ASSERT_TRUE(Choose([](TFormFreePass& form) {
        form.NumberEdit().setText(QStringLiteral("FK1"));
        form.ValidFromEdit().SetDate(QDate(2026, 5, 1));
        form.IssueNewCheck().setChecked(true);
        form.OkButton().click();
    }));
    EXPECT_TRUE(dialogs.Calls().empty()) << "nothing to ask";
    const FacadeDataSet cards = FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta);
    ASSERT_EQ(cards->RecordCount(), 1);
    cards->First();
    EXPECT_EQ(cards->FieldByName(kEcItemID).AsInteger(), m_card) << "the card item named by the tag";
    EXPECT_EQ(cards->FieldByName(kData).AsString(), QStringLiteral("FK1"));
    EXPECT_EQ(cards->FieldByName(kValidFrom).AsDateTime().date(), QDate(2026, 5, 1));
    EXPECT_TRUE(cards->FieldByName(kValidTo).IsNull());
    EXPECT_EQ(cards->FieldByName(kEcCashRegID).AsInteger(), m_desk1);
    EXPECT_EQ(cards->FieldByName(kFuncID).AsInteger(), 1);
    // The "issue new" box checked in the dialog is expected back as the card's New flag.
    EXPECT_TRUE(cards->FieldByName(kNew).AsBoolean());

    m_session->Patient.PatientID = 0;
    // The card stored above is removed, so an empty table afterwards shows that the second choice
    // wrote nothing.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_patient_rebates")).Exec();
    ASSERT_TRUE(Choose([](TFormFreePass& form) {
        EXPECT_TRUE(form.NumberEdit().text().isEmpty());
        form.NumberEdit().setText(QStringLiteral("FK2"));
        form.ValidFromEdit().SetDate(QDate(2026, 5, 1));
        form.OkButton().click();
    }));
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_EQ(m_pass.FuncData, QStringLiteral("N:FK2TY:0TM:0TD:0"));
}

// "Visit" asks for its aids: with Type 2 those checked, with Type 1 the current one.
TEST_P(EcFreePassTest, SubItemsAreChosenInTheirDialogByTheirTypesMode)
{
    for (const int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        // Each mode gets an item type and aids of its own, so the second round's dialog again
        // lists two entries and not the four that exist by then.
        const int aids = AddItemType(m_clinic, QStringLiteral("Aids %1").arg(mode), mode);
        const auto addAid = [&](const QString& name, qint64 fee, bool replace) {
            SqlQuery(Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, fee, replace_fee, "
                                          "compensation) VALUES (:module, :type, :name, :fee, :replace, 10000)"))
                .Bind(QStringLiteral("module"), m_clinic)
                .Bind(QStringLiteral("type"), aids)
                .Bind(QStringLiteral("name"), name)
                .Bind(QStringLiteral("fee"), fee)
                .Bind(QStringLiteral("replace"), replace)
                .Exec();
        };
        addAid(QStringLiteral("Cast"), 200000, false);
        addAid(QStringLiteral("Splint"), 100000, false);
        // The items and types are fetched after the aids are added, because the dialog is filled
        // from these data sets.
        const FacadeDataSet items = FacadeProxy::Call(Anna(), GetEcItems, m_clinic);
        const FacadeDataSet types = FacadeProxy::Call(Anna(), EcAdminFacade::GetEcItemTypes, m_clinic);
        TEcItemFunctionDialogs runner(nullptr);
        runner.SetContext({m_session.get(), items.get(), types.get()});
        TSelectedItem visit;
        visit.ItemID = 77;
        visit.Name = QStringLiteral("Visit");
        visit.Fee = 500000;
        visit.SubItemTypeID = aids;
        test::OnNextModal<TFormSubSelectItem>([mode](TFormSubSelectItem& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Visit"));
            EXPECT_EQ(dialog.Grid().topLevelItemCount(), 2);
            // The dialog's own visibility should not matter here, so the label is asked whether it
            // would be visible within it.
            EXPECT_EQ(dialog.SpaceLabel().isVisibleTo(&dialog), mode == 2);
            if (mode == 2) {
                dialog.Grid().topLevelItem(0)->setCheckState(0, Qt::Checked);
                dialog.Grid().topLevelItem(1)->setCheckState(0, Qt::Checked);
            } else {
                // With type 1 the current row counts and no box is checked. The second row is
                // taken, so that falling back to the first would be noticed.
                dialog.Grid().setCurrentItem(dialog.Grid().topLevelItem(1));
            }
            dialog.accept();
        });
        ASSERT_TRUE(runner.ApplyItemFunction(visit, 0, 0));
        QStringList names;
        for (const TSelectedItem& sub : runner.SubItems) {
            names << sub.Name;
            EXPECT_EQ(sub.ParentItemID, 77);
            EXPECT_EQ(sub.TypeName, QStringLiteral("Aids %1").arg(mode));
        }
        EXPECT_EQ(names, mode == 2 ? QStringList({"Cast", "Splint"}) : QStringList({"Splint"}));
        // Neither aid replaces the fee, so the fees add up: 500000 + 200000 + 100000 = 800000 with
        // both, and 500000 + 100000 = 600000 with "Splint" alone. Each chosen aid adds 10000 in
        // compensation.
        EXPECT_EQ(visit.AccumulatedFee, mode == 2 ? 800000 : 600000);
        EXPECT_EQ(visit.AccumulatedComp, mode == 2 ? 20000 : 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EcFreePassTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
