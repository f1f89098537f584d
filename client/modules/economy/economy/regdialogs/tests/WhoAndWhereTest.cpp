/*
 * Drives the who-and-where dialog with key presses, both modally through SelectWhoAndWhere and as
 * a prepared form that the test holds. The fixture fills two in-memory data sets and a settings
 * document. Tests that expect a dialog first call Ask to decide which steps follow the unit, and
 * ChooseRow then walks through them. The outcome is read from the form, from the unit id handed
 * back and from the current record of the data sets.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomySelectWhomAndWhere.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The clinic (unit 10) has two care providers and one Qor unit; the lab (unit 20) has none.
class WhoAndWhereTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_settings = CreateEcModuleSettingsDoc();
        DefaultEcModuleSettings(*m_settings);
        AddRow(m_owners, QStringLiteral("UserID"), 10, 7, QStringLiteral("Dr Berg"));
        AddRow(m_owners, QStringLiteral("UserID"), 10, 8, QStringLiteral("Dr Lund"));
        AddRow(m_qorUnits, QStringLiteral("UnitID"), 10, 3, QStringLiteral("Vårdcentralen"));
    }

    // The columns are defined on the first call only, told by a field count of zero. Both data
    // sets can therefore share this helper, as they differ only in the name of their id field.
    static void AddRow(DataSet& rows, const QString& idField, int ecUnitId, int id, const QString& name)
    {
        if (rows.FieldCount() == 0) {
            rows.AddFieldDef({QStringLiteral("EcUnitID"), FieldType::Integer});
            rows.AddFieldDef({idField, FieldType::Integer});
            rows.AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
        }
        rows.Append();
        rows.FieldByName(QStringLiteral("EcUnitID")).SetAsInteger(ecUnitId);
        rows.FieldByName(idField).SetAsInteger(id);
        rows.FieldByName(QStringLiteral("Name")).SetAsString(name);
        rows.Post();
    }

    void Ask(bool showLiable, bool askQorUnit)
    {
        m_settings->SetShowLiable(showLiable);
        m_settings->SetShowQorUnit(askQorUnit);
        m_settings->SetResetAndPopQorUnit(askQorUnit);
    }

    // The form is prepared but not run modally, so a test can press keys and then still read
    // result() and the labels from the form it owns.
    std::unique_ptr<TFormWhoAndWhere> Prepared(int defaultUserId)
    {
        auto form = std::make_unique<TFormWhoAndWhere>(m_settings, m_owners, m_qorUnits);
        form->Prepare(m_units, defaultUserId);
        return form;
    }

    static QStringList Shown(const TFormWhoAndWhere& form)
    {
        QStringList rows;
        for (int i = 0; i < form.Grid().topLevelItemCount(); ++i)
            rows << form.Grid().topLevelItem(i)->text(0);
        return rows;
    }

    static void ChooseRow(TFormWhoAndWhere& form, int row)
    {
        // Return acts on the current row, so the row has to be made current first. Afterwards the
        // grid may hold the next step's rows, so the same row number can pick from another list.
        form.Grid().setCurrentItem(form.Grid().topLevelItem(row));
        QTest::keyClick(&form.Grid(), Qt::Key_Return);
    }

    IXMLEcModuleCommonSettings m_settings;
    DataSet m_owners;
    DataSet m_qorUnits;
    const QList<TWhoAndWhereUnit> m_units = {{QStringLiteral("Mottagningen"), 10}, {QStringLiteral("Labbet"), 20}};
};

TEST_F(WhoAndWhereTest, NeitherCareProviderNorQorUnitAsksNothing)
{
    // 42 marks the variable as untouched: it survives when nothing is asked, whereas a cancelled
    // dialog sets it to 0.
    int ecUnitId = 42;
    EXPECT_FALSE(SelectWhoAndWhere(m_settings, m_owners, m_qorUnits, ecUnitId, m_units, 8));
    EXPECT_EQ(ecUnitId, 42);
}

TEST_F(WhoAndWhereTest, TheUnitsOwnersFollowWithTheDefaultCareProviderAndOkAsDefault)
{
    Ask(true, false);
    int ecUnitId = 0;
    // The handler must be in place before SelectWhoAndWhere, which runs the dialog and returns
    // only once it has closed.
    test::OnNextModal<TFormWhoAndWhere>([](TFormWhoAndWhere& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("By whom and where"));
        EXPECT_EQ(form.ListPrompt().text(), QStringLiteral("Cash register unit:"));
        EXPECT_EQ(Shown(form), QStringList({"Mottagningen", "Labbet"}));
        EXPECT_FALSE(form.QorUnitPrompt().isVisibleTo(&form));
        ChooseRow(form, 0);
        EXPECT_EQ(form.UnitLabel().text(), QStringLiteral("Mottagningen"));
        EXPECT_TRUE(form.UnitLabel().font().bold());
        EXPECT_EQ(form.ListPrompt().text(), QStringLiteral("Resp. care provider:"));
        EXPECT_EQ(Shown(form), QStringList({"Dr Berg", "Dr Lund"}));
        // Default user 8 is the second owner, so this preselection cannot be mistaken for the
        // first row simply being current.
        EXPECT_EQ(form.Grid().currentItem()->text(0), QStringLiteral("Dr Lund"));
        EXPECT_TRUE(form.OkButton().isDefault());
        // Row 0 is Dr Berg, chosen against the preselected Dr Lund; the 7 expected below thus
        // comes from the choice and not from the default.
        ChooseRow(form, 0);
    });
    EXPECT_TRUE(SelectWhoAndWhere(m_settings, m_owners, m_qorUnits, ecUnitId, m_units, 8));
    EXPECT_EQ(ecUnitId, 10);
    EXPECT_EQ(m_owners.FieldByName(QStringLiteral("UserID")).AsInteger(), 7) << "the owner chosen stays current";
    EXPECT_EQ(m_owners.RecordCount(), 2) << "filtered on the chosen unit";
}

TEST_F(WhoAndWhereTest, NoOwnersToOfferCloseRightAfterTheUnit)
{
    Ask(true, false);
    // Row 1 is unit 20, which has no owners at all. Row 0 is unit 10, which has two, yet a default
    // user id of 0 skips the owner step as well.
    const struct Case {
        const char* what;
        int unitRow;
        int defaultUserId;
        int ecUnitId;
    } cases[] = {
        {"a unit without owners", 1, 8, 20},
        {"no default care provider", 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = Prepared(c.defaultUserId);
        ChooseRow(*form, c.unitRow);
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(form->ChosenEcUnitID(), c.ecUnitId);
    }
}

TEST_F(WhoAndWhereTest, BackReopensTheOwnersThenTheUnits)
{
    Ask(true, true);
    auto form = Prepared(7);
    ChooseRow(*form, 0);
    ChooseRow(*form, 1);
    EXPECT_EQ(form->OwnerLabel().text(), QStringLiteral("Dr Lund"));
    EXPECT_EQ(form->ListPrompt().text(), QStringLiteral("Qor unit:"));
    EXPECT_EQ(Shown(*form), QStringList({"Vårdcentralen"}));
    QTest::keyClick(&form->Grid(), Qt::Key_Backspace);
    EXPECT_TRUE(form->OwnerLabel().text().isEmpty());
    // Here a further step follows the owners; with the Qor unit switched off, the same step is the
    // last one and has OK as its default.
    EXPECT_FALSE(form->OkButton().isDefault()) << "the Qor unit is still asked for";
    EXPECT_EQ(Shown(*form), QStringList({"Dr Berg", "Dr Lund"}));
    QTest::keyClick(&form->Grid(), Qt::Key_Backspace);
    EXPECT_TRUE(form->UnitLabel().text().isEmpty());
    EXPECT_EQ(Shown(*form), QStringList({"Mottagningen", "Labbet"}));
    // Row 0 three times picks Mottagningen, Dr Berg and Vårdcentralen, because each choice
    // replaces the rows.
    ChooseRow(*form, 0);
    ChooseRow(*form, 0);
    ChooseRow(*form, 0);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->QorUnitLabel().text(), QStringLiteral("Vårdcentralen"));
    EXPECT_EQ(m_qorUnits.FieldByName(QStringLiteral("UnitID")).AsInteger(), 3);
}

TEST_F(WhoAndWhereTest, CancelGivesNoUnit)
{
    Ask(false, true);
    int ecUnitId = 42;
    test::OnNextModal<TFormWhoAndWhere>([](TFormWhoAndWhere& form) {
        EXPECT_FALSE(form.OwnerPrompt().isVisibleTo(&form));
        form.reject();
    });
    EXPECT_FALSE(SelectWhoAndWhere(m_settings, m_owners, m_qorUnits, ecUnitId, m_units, 8));
    EXPECT_EQ(ecUnitId, 0);
}

} // namespace
} // namespace qor
