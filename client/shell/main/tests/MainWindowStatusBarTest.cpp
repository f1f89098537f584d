#include "MainWindowFixture.h"

namespace qor::test {
namespace {

// The status bar's panels 2 (open casebooks) and 3 (casebook types) open their menus on a click.
class StatusBarMenuTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
    }

    QMenu& ClickPanel(const char* panel, const char* menu)
    {
        QTest::mouseClick(Control<QLabel>(Window(), panel), Qt::LeftButton);
        return *Control<QMenu>(Window(), menu);
    }
    static QStringList Entries(const QMenu& menu)
    {
        QStringList entries;
        for (const QAction* entry : menu.actions())
            entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        return entries;
    }
    static QAction* Entry(const QMenu& menu, const QString& text)
    {
        for (QAction* entry : menu.actions()) {
            if (entry->text() == text)
                return entry;
        }
        return nullptr;
    }
};

TEST_F(StatusBarMenuTest, TheOpenCasebooksAreListedByPatientWithTheShownOneChecked)
{
    const int other = EnsurePatient(QStringLiteral("199001012384"));
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, other));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const QString maertaName = Window().ActiveContainer()->Party().Patient().Name();

    QMenu& menu = ClickPanel("StatusBarPanel2", "OpenCaseBooksMenu");
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    const QStringList entries = Entries(menu);
    ASSERT_EQ(entries.size(), 4) << entries.join(u'|').toStdString();
    EXPECT_EQ(entries[0], Action("act03GetPatient").text());
    EXPECT_EQ(entries[2], maertaName) << "the patient's two casebooks are grouped";
    QAction* group = Entry(menu, maertaName);
    ASSERT_NE(group->menu(), nullptr);
    EXPECT_EQ(Entries(*group->menu()), (QStringList{"Child health", "Primary care"}));
    EXPECT_TRUE(Entry(*group->menu(), QStringLiteral("Primary care"))->isChecked());
    EXPECT_FALSE(Entry(*group->menu(), QStringLiteral("Child health"))->isChecked());
    EXPECT_TRUE(group->isChecked()) << "a group with the shown casebook is checked";
    EXPECT_FALSE(menu.actions().value(3)->isChecked());

    Entry(*group->menu(), QStringLiteral("Child health"))->trigger();
    EXPECT_EQ(Window().ActiveContainer()->Party().JournalTypeID(), m_childHealth);
}

TEST_F(StatusBarMenuTest, TheCasebookTypesOpenTheShownPatientsCasebookOfThatType)
{
    QMenu& menu = *Control<QMenu>(Window(), "CaseBookTypesMenu");
    ClickPanel("StatusBarPanel3", "CaseBookTypesMenu");
    EXPECT_FALSE(menu.isVisible()) << "nothing while My work is shown";

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    ClickPanel("StatusBarPanel3", "CaseBookTypesMenu");
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    const QStringList entries = Entries(menu);
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.mid(0, 2), (QStringList{"Patientadministration", "-"}));
    ASSERT_TRUE(entries.contains(QStringLiteral("Child health")));

    const int before = Window().ContainerCount();
    Entry(menu, QStringLiteral("Child health"))->trigger();
    EXPECT_EQ(Window().ContainerCount(), before + 1);
    EXPECT_EQ(Window().ActiveContainer()->Party().JournalTypeID(), m_childHealth);
    EXPECT_EQ(Window().ActiveContainer()->Party().Patient().ID(), m_maerta);
}

} // namespace
} // namespace qor::test
