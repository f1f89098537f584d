/*
 * Seeds stays through the facade, opens a small grid panel, the inpatient view or the settings
 * page on them, and reads back what the widget shows. OpenMini builds and loads a panel, and Rows
 * flattens its grid into strings that can be compared whole. Effects that leave a widget are read
 * from the fixture: commands from m_executed, print jobs from m_printed, notifications from
 * Posted(). Calling InMyWork() before a widget is opened moves it from the casebook context to My
 * Work, so its place in a test matters.
 */
#include "Error.h"
#include "InPatientCasebookTest.h"
#include "InPatientSettings.h"
#include "InPatient_MiniPatAll.h"
#include "InPatient_MiniPatCurrent.h"
#include "InPatient_MiniUser.h"
#include "InPatient_Settings.h"
#include "InPatient_View.h"
#include "MacroCommand.h"
#include "PreViewRich.h"
#include "PreviewRestyleProbe.h"
#include "ZVMiniStringGrid.h"
#include "frmVersionInfo.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

class InPatientMiniViewTest : public test::InPatientCasebookTest {
protected:
    // Works for any panel with SetParty and LoadData. The data is loaded once, here, so a test
    // that adds stays afterwards opens a new panel instead of reusing the old one.
    template <typename Mini>
    std::unique_ptr<Mini> OpenMini()
    {
        auto mini = std::make_unique<Mini>(nullptr, m_bus);
        // The panel gets the address of the fixture's party, which outlives it because the panel
        // is a local of the test body. The party is set before LoadData so that the load has a
        // patient to work with.
        mini->SetParty(&m_party);
        mini->resize(400, 200);
        mini->LoadData();
        return mini;
    }

    // The grid's non-empty rows, cells joined with "|".
    static QStringList Rows(const TZVMiniStringGrid& grid, int columns)
    {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < columns; ++col)
                cells << grid.Cells(col, row);
            // Joined without a separator on purpose: four blank cells joined with "|" would give
            // "|||" and count as content. An empty cell inside a filled row is kept, as in "[Ward
            // not specified]|1||patient".
            if (!cells.join(QString()).isEmpty())
                rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_P(InPatientMiniViewTest, TheWardSummaryCountsPatientsAndTheUsersOwn)
{
    // Two stays on Ward A give the count 2, and only this one lists Anna as care provider, hence
    // "(1)". Bo's stay names no ward, so it lands in "[Ward not specified]" with an empty own
    // count and the singular "patient".
    AddStay(Anna(), {.wardId = m_wardA, .careProviderDataIds = {m_annaDataId}});
    AddStay(Anna(), {.patientId = m_karl, .wardId = m_wardA});
    AddStay(Bo(), {.patientId = m_karl, .locatedAtUnit = m_norrby});
    InMyWork();
    auto mini = OpenMini<TfrmInPatientMiniUser>();
    EXPECT_EQ(Rows(mini->Grid(), 4), QStringList({"Ward A|2|(1)|patients", "[Ward not specified]|1||patient"}));
}

TEST_P(InPatientMiniViewTest, TheCasebookMinisShowTheCurrentStaysAndMarkThemAmongAll)
{
    // The end date makes this a discharged stay, so the panel of current stays has nothing to list
    // yet, while the panel of all stays shows it later as its second row.
    AddStay(Anna(), {.start = QDateTime(QDate(2026, 1, 5), QTime(8, 0)), .end = QDateTime(QDate(2026, 1, 9), QTime(8, 0))});
    auto empty = OpenMini<TfrmInPatientMiniCurrent>();
    EXPECT_TRUE(Rows(empty->Grid(), 1).isEmpty()) << "no current stay";

    AddStay(Anna(), {.start = QDateTime(QDate(2026, 3, 2), QTime(10, 0)),
                     .outPatient = true,
                     .careProviderDataIds = {m_annaDataId, m_boDataId}});
    auto current = OpenMini<TfrmInPatientMiniCurrent>();
    const QStringList lines = Rows(current->Grid(), 1);
    // Stops the test here on a wrong count, since the lines below index up to 3.
    ASSERT_EQ(lines.size(), 4);
    // Only the start and the end of the line are compared; the text between them is left open.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Admitted "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" at Norrby as outpatient"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Cause: Pneumonia"));
    // The three trailing spaces are part of the expected text, so trimming the line in the panel
    // would fail this check.
    EXPECT_EQ(lines[2], QStringLiteral("Placed at: Norrby   ")) << "a stay without placement";
    EXPECT_EQ(lines[3], QStringLiteral("Care provider: Anna Berg,Bo Ek"));

    auto all = OpenMini<TfrmInPatientMiniPatAll>();
    const QStringList rows = Rows(all->Grid(), 3);
    ASSERT_EQ(rows.size(), 2);
    // The newer, current stay comes first and carries the "*" in column 0. The January stay
    // follows with that cell empty, so its joined row starts with the separator.
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("*|"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("|"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains(QStringLiteral(" - "))) << "a discharged stay shows its period";
}

TEST_P(InPatientMiniViewTest, TheViewShowsThePatientInMyWorkAndEditsOnlyTheNewestVersion)
{
    const QString stay = AddStay(Anna(), {});
    // Storing the loaded recordsets again through SaveStay gives the stay a second version:
    // version 1 lacks the new comment, version 2 has it. The bindings below refer into sets, which
    // therefore has to live until the save.
    StayRecordsets sets = Stored(stay);
    auto& [main, attachments, careProviders] = sets;
    main->First();
    main->Edit();
    main->FieldByName(kComment).SetAsString(QStringLiteral("Second thoughts"));
    main->Post();
    FacadeProxy::Call(Anna(), SaveStay, *main, *attachments, *careProviders);

    // Opened before InMyWork(), so this is the casebook variant, whose preview leaves out the
    // patient. The same stay opened after the switch gets another caption and names the patient.
    auto casebookView = OpenFrame<TfrmInPatientView>(TViewState::vsView, {{QStringLiteral("IPGUID"), stay}});
    EXPECT_EQ(casebookView->Caption(), QStringLiteral("View care episode"));
    EXPECT_FALSE(casebookView->Preview().RichView()->toPlainText().contains(QStringLiteral("Patient")));

    InMyWork();
    auto view = OpenFrame<TfrmInPatientView>(TViewState::vsView, {{QStringLiteral("IPGUID"), stay}});
    EXPECT_EQ(view->Caption(), QStringLiteral("View inpatient"));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Öberg, Märta")));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Second thoughts")));
    EXPECT_TRUE(view->EditButton().isEnabled());
    EXPECT_TRUE(test::PreviewIsRestyledBy(view->Preview(), [&] { view->DoStyleChanged(TModuleID::miInPatient); }));

    view->ShowVersion(1);
    EXPECT_FALSE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Second thoughts")));
    EXPECT_FALSE(view->EditButton().isEnabled()) << "an older version is not edited";
    view->Print();
    // Guards the index 0 below; the print must have produced exactly one job.
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("InPatient_Card1"));
    EXPECT_FALSE(m_printed[0].directPrint);

    // Back to the newest version first: the edit button is disabled on version 1, and click() on a
    // disabled button does nothing.
    view->ShowVersion(2);
    view->EditButton().click();
    ASSERT_EQ(m_executed.size(), 1);
    // The command is a macro because it carries two things: closing the view and opening the stay
    // for editing.
    TZVMacroCommand macro;
    macro.Parse(m_executed.front());
    EXPECT_TRUE(macro.Close());
    EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("IPGUID")), stay);
}

TEST_P(InPatientMiniViewTest, TheSettingsPageLoadsAndSavesTheColumnsAndTellsTheModuleOnlyWhenChanged)
{
    // Three characters for six items: "101" checks items 0 and 2, and items 3 to 5 have no
    // character.
    InPatientUserSettings().SetColumnsToShow(QStringLiteral("101"));
    {
        TZVInPatientSettingsFrame page(nullptr, m_bus);
        page.ActivatePage();
        QList<bool> checked;
        for (int row = 0; row < page.ColumnsToShow().count(); ++row)
            checked << (page.ColumnsToShow().item(row)->checkState() == Qt::Checked);
        EXPECT_EQ(checked, QList<bool>({true, false, true, false, false, false})) << "missing characters leave items unchecked";
        // Filling the check boxes during the load must not count as a change by the user.
        EXPECT_FALSE(page.IsModified());
    }
    // Read after the block has ended, so a notification sent while the page is destroyed would be
    // caught too.
    EXPECT_TRUE(Posted().isEmpty()) << "an unchanged page posts nothing";

    {
        TZVInPatientSettingsFrame page(nullptr, m_bus);
        page.ActivatePage();
        // Item 1 turns "101" into "111", and saving writes a character for each of the six items,
        // which gives "111000".
        page.ColumnsToShow().item(1)->setCheckState(Qt::Checked);
        page.PreSelectMyself().setChecked(true);
        EXPECT_TRUE(page.IsModified());
        page.SavePage();
    }
    EXPECT_EQ(InPatientUserSettings().ColumnsToShow(), QStringLiteral("111000"));
    EXPECT_TRUE(InPatientUserSettings().PreSelectMyself());
    // Two settings changed, yet one save posts a single entry.
    EXPECT_EQ(Posted(), QStringList({"1039:1"}));

    InPatientUserSettings().SetColumnsToShow(QStringLiteral("1x1111"));
    TZVInPatientSettingsFrame broken(nullptr, m_bus);
    // Construction succeeds even with the bad value stored; it is ActivatePage that reads the "x"
    // and throws.
    EXPECT_THROW(broken.ActivatePage(), Exception) << "a character that is no digit fails the load";
}

INSTANTIATE_TEST_SUITE_P(Backends, InPatientMiniViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
