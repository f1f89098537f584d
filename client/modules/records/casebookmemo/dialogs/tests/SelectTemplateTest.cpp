/*
 * Runs the template dialog against the embedded server, once for each database backend, with the
 * settings in a tree that the fixture owns. Dialog stores a remembered name if one is given and
 * builds the form; the tests then work the list and the buttons through their object names. They
 * compare the dialog's choice with the selected row, and the settings with what OK or Cancel
 * should leave behind.
 */
#include "frmBookMemo_SelectTemplate.h"

#include "CaseBookMemoServerTest.h"
#include "RegItem.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "Primary care" has the templates "Standard visit", "standard visit" and "Smoking cessation";
// "Child health" has none.
class SelectTemplateTest : public test::CaseBookMemoServerTest {
protected:
    void SetUp() override
    {
        CaseBookMemoServerTest::SetUp();
        // The base class may have skipped the test, and then the database must not be touched.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        m_primary = rows.AddJournalType("Primary care");
        m_child = rows.AddJournalType("Child health");
        rows.SetAccess(norrby, m_primary, 3);
        rows.SetAccess(norrby, m_child, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        m_session = {kEmbeddedServerName, OpenSession(anna, norrby)};
        // Two names differ only in case, which lets the tests tell an exact match from a loose
        // one.
        m_names = {QStringLiteral("Standard visit"), QStringLiteral("standard visit"), QStringLiteral("Smoking cessation")};
        // Each insert returns its new id, so m_ids runs parallel to m_names and IdOf can use one
        // index for both.
        for (const QString& name : m_names)
            m_ids << SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_templates (journal_type_id, template_name) "
                                                   "VALUES (:type, :name) RETURNING template_id"))
                         .Bind(QStringLiteral("type"), m_primary)
                         .Bind(QStringLiteral("name"), name)
                         .ExecScalar()
                         .toInt();
    }

    std::unique_ptr<TfrmBookMemo_SelectTemplate> Dialog(int journalTypeId, const QString& remembered = QString())
    {
        // A null string writes nothing and leaves whatever an earlier call or an OK has stored.
        // The second dialog of the OK and Cancel test builds on that.
        if (!remembered.isNull())
            TemplateDialogDefault(&m_settings, journalTypeId).Write(remembered);
        return std::make_unique<TfrmBookMemo_SelectTemplate>(nullptr, m_session, journalTypeId,
                                                             TemplateDialogDefault(&m_settings, journalTypeId));
    }

    // An unknown name gives index -1, for which value() returns the default of -1.
    int IdOf(const char* name) const { return m_ids.value(m_names.indexOf(QString::fromUtf8(name)), -1); }
    // Finds the row by name because the tests should not depend on the order in which the
    // templates are listed. Returns -1 if the name is not there.
    static int RowOf(QWidget& dialog, const char* name)
    {
        const QList<QListWidgetItem*> found = List(dialog).findItems(QString::fromUtf8(name), Qt::MatchExactly);
        return found.isEmpty() ? -1 : List(dialog).row(found.first());
    }

    // The object names are those set in BuildControls. They must be changed in both places
    // together, since the result is dereferenced without a check.
    static QListWidget& List(QWidget& dialog) { return *dialog.findChild<QListWidget*>(QStringLiteral("ListBox1")); }
    static QPushButton& Ok(QWidget& dialog) { return *dialog.findChild<QPushButton*>(QStringLiteral("btn_OK")); }

    TRegItem m_settings;
    FacadeSession m_session;
    int m_primary = 0;
    int m_child = 0;
    QStringList m_names;
    QList<int> m_ids; // of m_names
};

TEST_P(SelectTemplateTest, TheRememberedTemplateIsPreselectedOnlyWhenItsNameMatchesWithCase)
{
    struct Case {
        const char* remembered;  // nullptr: none stored
        const char* preselected; // nullptr: none, the first item is selected when shown
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"Smoking cessation", "Smoking cessation"},
        {"standard visit", "standard visit"},
        {"SMOKING CESSATION", nullptr},
        {"Removed template", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered ? c.remembered : "none");
        auto dialog = Dialog(m_primary, c.remembered ? QString::fromUtf8(c.remembered) : QString());
        // Checked before show(), because the constructor alone has to make the choice.
        EXPECT_EQ(dialog->TemplateName(), c.preselected ? QString::fromUtf8(c.preselected) : QString());
        EXPECT_EQ(dialog->TemplateID(), c.preselected ? IdOf(c.preselected) : -1);
        dialog->show();
        // Without a match the dialog falls back to the first row when it is shown.
        const int expectedRow = c.preselected ? RowOf(*dialog, c.preselected) : 0;
        EXPECT_EQ(List(*dialog).currentRow(), expectedRow);
        // Once shown, the choice agrees with the selected row even where it was empty and -1 a
        // moment before.
        EXPECT_EQ(dialog->TemplateName(), List(*dialog).item(expectedRow)->text());
        EXPECT_EQ(dialog->TemplateID(), IdOf(List(*dialog).item(expectedRow)->text().toUtf8().constData()));
        EXPECT_TRUE(Ok(*dialog).isEnabled());
        dialog->reject();
    }
}

TEST_P(SelectTemplateTest, OkRemembersTheChoiceAndCancelLeavesTheRememberedOne)
{
    auto dialog = Dialog(m_primary, QStringLiteral("Standard visit"));
    dialog->show();
    List(*dialog).setCurrentRow(RowOf(*dialog, "Smoking cessation"));
    // Selecting a row changes the dialog's choice at once, but the settings keep "Standard visit"
    // until OK is pressed.
    EXPECT_EQ(dialog->TemplateName(), "Smoking cessation");
    dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(TemplateDialogDefault(&m_settings, m_primary).Read(), "Standard visit");

    auto chosen = Dialog(m_primary);
    chosen->show();
    List(*chosen).setCurrentRow(RowOf(*chosen, "Smoking cessation"));
    Ok(*chosen).click();
    EXPECT_EQ(chosen->result(), QDialog::Accepted);
    EXPECT_EQ(TemplateDialogDefault(&m_settings, m_primary).Read(), "Smoking cessation");
    // Each journal type has its own entry, so a choice for one leaves the other empty.
    EXPECT_TRUE(TemplateDialogDefault(&m_settings, m_child).Read().isEmpty());
}

TEST_P(SelectTemplateTest, ADoubleClickChoosesTheItemAndClosesWithOk)
{
    auto dialog = Dialog(m_primary);
    // The dialog has to be shown first, so that the list is laid out and the item has a rectangle
    // to click in.
    dialog->show();
    QListWidget& list = List(*dialog);
    QListWidgetItem* item = list.item(RowOf(*dialog, "standard visit"));
    const QPoint centre = list.visualItemRect(item).center();
    // A real double click begins with an ordinary click, so both are sent in that order.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->TemplateID(), IdOf("standard visit"));
    EXPECT_EQ(TemplateDialogDefault(&m_settings, m_primary).Read(), "standard visit");
}

TEST_P(SelectTemplateTest, AJournalTypeWithoutTemplatesLeavesOkDisabledAndNothingChosen)
{
    // The remembered name is stored for this journal type, yet it finds no item to match because
    // the list is empty.
    auto dialog = Dialog(m_child, QStringLiteral("Standard visit"));
    EXPECT_EQ(dialog->TemplateID(), -1);
    dialog->show();
    EXPECT_EQ(List(*dialog).count(), 0);
    EXPECT_FALSE(Ok(*dialog).isEnabled());
    EXPECT_TRUE(dialog->TemplateName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SelectTemplateTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
