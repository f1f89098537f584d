#include "ChildControls.h"
#include "DateUtils.h"
#include "PatientFinder.h"
#include "ReportPluginFakeServer.h"
#include "ReportPlugin_Settings.h"
#include "ScriptedDialogs.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using Patient = test::ReportPluginFakeServer::Patient;

class ChosenPatient final : public PatientFinder {
public:
    std::optional<TDynIntegerArray> chosen;
    std::optional<TDynIntegerArray> ChoosePatients(bool offerNewPatient) override
    {
        EXPECT_FALSE(offerNewPatient);
        return chosen;
    }
};

QDateTime Born(int year)
{
    return QDateTime(QDate(year, 3, 1), QTime());
}

// The page at an administrator level on a server with three test patients.
class SettingsPageFixture {
public:
    explicit SettingsPageFixture(int adminLevel) : m_adminLevel(adminLevel), m_server(adminLevel)
    {
        m_server.testPatients = {{7, "Berg, Nils", "M", "B", "", Born(1980)},
                                 {5, "Alm, Eva", "F", "B", "", Born(1950)},
                                 {9, "Test, X", "U", "B", "", Born(1980)}};
        m_server.knownPatients = {{12, "Dahl, Ove", "M", "B", "", Born(1990)}};
        InstallPatientFinder(&m_finder);
        m_page.ActivatePage();
    }
    ~SettingsPageFixture() { InstallPatientFinder(nullptr); }

    QString Cell(int column, int row) const { return m_page.PatientList().GetCell(column, row)->GetText(); }
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < m_page.PatientList().GetRowCount(); ++row)
            names << Cell(TZVReportPluginSettingsFrame::colName, row);
        return names;
    }
    void Click(int row)
    {
        m_page.resize(600, 400);
        m_page.show();
        m_page.layout()->activate();
        TZVCustomcxTreeList& grid = m_page.PatientList().GetGrid();
        m_page.PatientList().SetSelectedIndex(row);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.currentIndex()).center());
    }
    QPushButton* Button(const char* name) { return Control<QPushButton>(m_page, name); }
    bool IsAdministrator() const { return m_adminLevel != 0; }

    int m_adminLevel;
    test::ReportPluginFakeServer m_server;
    ChosenPatient m_finder;
    test::ScriptedDialogs m_dialogs;
    TZVReportPluginSettingsFrame m_page;
};

class ReportPluginSettingsTest : public SettingsPageFixture, public ::testing::TestWithParam<int> {
protected:
    ReportPluginSettingsTest() : SettingsPageFixture(GetParam()) {}
};

class ReportPluginSettingsAdminTest : public SettingsPageFixture, public ::testing::Test {
protected:
    ReportPluginSettingsAdminTest() : SettingsPageFixture(1) {}
};

TEST_P(ReportPluginSettingsTest, TheTestPatientsAreListedByBirthDateAndName)
{
    EXPECT_EQ(Names(), QStringList({"Alm, Eva", "Berg, Nils", "Test, X"}));
    const struct {
        int row;
        int picture;
        const char* id;
    } rows[] = {{0, TZVReportPluginSettingsFrame::kFemalePicture, "5"},
                {1, TZVReportPluginSettingsFrame::kMalePicture, "7"},
                {2, -1, "9"}};
    for (const auto& r : rows) {
        EXPECT_EQ(m_page.PatientList().GetCell(TZVReportPluginSettingsFrame::colSex, r.row)->GetImageIndex(), r.picture);
        EXPECT_EQ(Cell(TZVReportPluginSettingsFrame::colId, r.row), r.id);
    }
    EXPECT_EQ(Cell(TZVReportPluginSettingsFrame::colPatientID, 0), DateToShortStr(false, Born(1950)))
        << "a code number type other than \"C\" shows the birth date";
    EXPECT_EQ(Button("btnNew")->isEnabled(), IsAdministrator());
    EXPECT_FALSE(Button("btnDelete")->isEnabled());
    EXPECT_FALSE(Button("btnOpen")->isEnabled());
}

TEST_P(ReportPluginSettingsTest, TheNameTakesTheFreeWidth)
{
    TZVTreeList& list = m_page.PatientList();
    for (const int width : {400, 900}) {
        m_page.resize(width, 400);
        m_page.show();
        m_page.layout()->activate();
        QApplication::processEvents();
        EXPECT_EQ(list.GetColumn(TZVReportPluginSettingsFrame::colPatientID)->GetWidth(), 100) << width;
        EXPECT_EQ(list.GetColumn(TZVReportPluginSettingsFrame::colSex)->GetWidth() +
                      list.GetColumn(TZVReportPluginSettingsFrame::colPatientID)->GetWidth() +
                      list.GetColumn(TZVReportPluginSettingsFrame::colName)->GetWidth(),
                  list.GetGrid().viewport()->width())
            << width;
    }
}

TEST_P(ReportPluginSettingsTest, OnlyAnAdministratorMayRemoveButEveryoneMayOpen)
{
    Click(1);
    EXPECT_TRUE(Button("btnOpen")->isEnabled());
    EXPECT_EQ(Button("btnDelete")->isEnabled(), IsAdministrator());
    if (!IsAdministrator())
        return;
    Button("btnDelete")->click();
    EXPECT_EQ(m_server.removed, std::vector<int>{7});
    EXPECT_EQ(Names(), QStringList({"Alm, Eva", "Test, X"}));
    EXPECT_FALSE(Button("btnOpen")->isEnabled());
}

TEST_F(ReportPluginSettingsAdminTest, AddingAPatientStoresItOnceAndRefusesATestPatientAgain)
{
    m_finder.chosen = TDynIntegerArray{12};
    Button("btnNew")->click();
    EXPECT_EQ(m_server.added, std::vector<int>{12});
    EXPECT_EQ(Names().last(), "Dahl, Ove");

    m_finder.chosen = TDynIntegerArray{5};
    m_dialogs.AnswerMessage(mrOk);
    Button("btnNew")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, "This patient is already a testpatient.");
    EXPECT_EQ(m_server.added, std::vector<int>{12});
    EXPECT_EQ(Names().size(), 4);

    m_finder.chosen.reset();
    Button("btnNew")->click();
    EXPECT_EQ(m_server.added.size(), 1u) << "a cancelled search adds nothing";
}

INSTANTIATE_TEST_SUITE_P(AdminLevels, ReportPluginSettingsTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "User" : "Administrator"; });

TEST(ReportPluginSettingsIdTest, AnIdTextNamesAPatientWhenItSortsAfterZero)
{
    const struct {
        const char* text;
        bool patient;
    } cases[] = {{"7", true}, {"12", true}, {"0", false}, {"", false}, {"-1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TZVReportPluginSettingsFrame::IsPatientIdText(c.text), c.patient) << c.text;
}

} // namespace
} // namespace qor
