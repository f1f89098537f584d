/*
 * Exercises the node that assigns a code system to the organization type and the organization
 * number of addresses. The tests prepare and read the settings table directly by SQL, while
 * choices go through the node's result rows and its modal dialog. They then compare what the node
 * shows with what is stored, since the two differ on purpose when a stored id is not a code system
 * or when there is more than one settings row.
 */
#include "EconomyTreeFixture.h"
#include "AdminServerWorld.h"
#include "CodeSystemPickers.h"
#include "ComputerModule.h"
#include "EDkAddressCodeSys.h"
#include "EDkCatalogueNodes.h"
#include "ModalDialogs.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "Economy (DK)" > "Code systems" of the logged-in demo server, whose addresses carry codes of
// "Organisation number" and "Workplace code".
class EDkAddressCodeSysTest : public EconomyTreeTest {
protected:
    TAddressCodeSys& Node() { return DanishNode<TAddressCodeSys>(QStringLiteral("Code systems")); }

    // Looks the id up by name, so the tests do not depend on the numbers the database gave out.
    int Term(const QString& name)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = ?"))
            .Bind(0, name)
            .ExecScalar()
            .toInt();
    }

    // "type|nr" of each settings row, "-" for null.
    QStringList Stored()
    {
        // Ordering by the settings id fixes which row is first, which the test with two rows
        // relies on. A row with only the second column set to 12 reads "-|12".
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT organizationtypeaddresscodesys, organizationnraddresscodesys "
                                                    "FROM edk_address_codesys_settings ORDER BY addresscodesyssettingsid"));
        query.Exec();
        QStringList rows;
        const auto text = [](const QVariant& value) { return value.isNull() ? QStringLiteral("-") : value.toString(); };
        while (query.Next())
            rows << text(query.Value(0)) + QLatin1Char('|') + text(query.Value(1));
        return rows;
    }

    // Writes past the node to create states the dialog would not produce; an empty QVariant stores
    // null.
    void InsertSettings(const QVariant& type, const QVariant& nr)
    {
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO edk_address_codesys_settings (organizationtypeaddresscodesys, "
                                              "organizationnraddresscodesys) VALUES (?, ?)"))
            .Bind(0, type)
            .Bind(1, nr)
            .Exec();
    }

    // Double-clicks the kind's row; the dialog is answered by choose.
    void Choose(int row, const std::function<void(TfrmCodeSystem&)>& choose)
    {
        // The answer has to be registered before the row is opened, because the modal dialog holds
        // up the call that opens it.
        test::OnNextModal<TfrmCodeSystem>(choose);
        Node().OnResultProperties(Node().ResultItems().At(row));
    }
};

TEST_F(EDkAddressCodeSysTest, TheKindsComeInOrderAndAChoiceIsStoredInANewRow)
{
    TAddressCodeSys& node = Node();
    ASSERT_EQ(node.Columns.size(), 2);
    EXPECT_EQ(node.Columns.at(0).Caption, "Name");
    EXPECT_EQ(node.Columns.at(1).Caption, "Code system");
    EXPECT_EQ(test::ResultRowTexts(node, "|"), (QStringList{"Organization Type|", "Organization Nr|"}));
    EXPECT_EQ(node.ContextMenu, nullptr);

    Choose(1, [](TfrmCodeSystem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Code system");
        EXPECT_EQ(dialog.cbCodeSystem->currentIndex(), -1);
        dialog.cbCodeSystem->setCurrentIndex(dialog.cbCodeSystem->findText("Organisation number"));
        dialog.accept();
    });
    const QString organisation = QString::number(Term("Organisation number"));
    // Row 1 is the organization number, so the id lands in the second column and the first stays
    // null.
    EXPECT_EQ(Stored(), QStringList{"-|" + organisation});
    EXPECT_EQ(test::ResultRowTexts(Node(), "|"), (QStringList{"Organization Type|", "Organization Nr|Organisation number"}));
    EXPECT_EQ(dynamic_cast<TCodeSysItem&>(Node().ResultItems().At(1)).TermID(), organisation.toInt());

    // Cancelled: nothing changes.
    Choose(1, [](TfrmCodeSystem& dialog) {
        EXPECT_EQ(dialog.cbCodeSystem->currentText(), "Organisation number");
        dialog.cbCodeSystem->setCurrentIndex(dialog.cbCodeSystem->findText("Workplace code"));
        dialog.reject();
    });
    EXPECT_EQ(Stored(), QStringList{"-|" + organisation});
}

TEST_F(EDkAddressCodeSysTest, AnUnknownCodeSystemShowsUnsetAndOkWithoutAChoiceClearsIt)
{
    // This term exists but is not among the code systems offered, so its id is valid in the table
    // and still has no entry in the combo box.
    const int unknown = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Not an address "
                                                              "code') RETURNING term_id"))
                            .ExecScalar()
                            .toInt();
    const int workplace = Term("Workplace code");
    InsertSettings(unknown, workplace);
    EXPECT_EQ(test::ResultRowTexts(Node(), "|"), (QStringList{"Organization Type|", "Organization Nr|Workplace code"}));

    Choose(0, [](TfrmCodeSystem& dialog) {
        EXPECT_EQ(dialog.cbCodeSystem->currentIndex(), -1) << "the stored id is no code system";
        dialog.accept();
    });
    // OK with index -1 writes null for the opened kind only; the organization number beside it is
    // kept.
    EXPECT_EQ(Stored(), QStringList{"-|" + QString::number(workplace)});
    EXPECT_EQ(test::ResultRowTexts(Node(), "|"), (QStringList{"Organization Type|", "Organization Nr|Workplace code"}));
}

TEST_F(EDkAddressCodeSysTest, WithTwoRowsBothKindsShowUnsetAndTheChoiceEditsTheFirst)
{
    const int workplace = Term("Workplace code");
    InsertSettings(workplace, QVariant());
    InsertSettings(QVariant(), workplace);
    // Each column has a value in one of the two rows, yet neither is shown: with two rows the node
    // treats both kinds as unset.
    EXPECT_EQ(test::ResultRowTexts(Node(), "|"), (QStringList{"Organization Type|", "Organization Nr|"}));

    Choose(1, [](TfrmCodeSystem& dialog) {
        dialog.cbCodeSystem->setCurrentIndex(dialog.cbCodeSystem->findText("Workplace code"));
        dialog.accept();
    });
    const QString id = QString::number(workplace);
    // Only the first row changes, from "id|-" to "id|id"; the second stays "-|id".
    EXPECT_EQ(Stored(), (QStringList{id + "|" + id, "-|" + id}));
}

} // namespace
} // namespace qor
