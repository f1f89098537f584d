/*
 * Opens the Danish prescription settings page over a test server and checks what it shows, what it
 * saves and what it posts on the bus. A typical case writes values through Settings(), opens the
 * page with OpenPage(), works its widgets and calls SavePage(), then reads the values back through
 * Settings(). The order matters, as the page takes its values at activation: whatever it is to
 * show must be stored before OpenPage(). The cases run once for each database backend.
 */
#include "CardTestSupport.h"
#include "GraphSettingsPage.h"
#include "OpenModuleCommand.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDkSettings.h"
#include "PrescriptionDk_Settings.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "ZVBusDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using Page = TZVPrescriptionDkSettingsFrame;

// Adds to the server fixture a bus of its own and short cuts for the settings, the page and the
// user's codes.
class PrescriptionDkSettingsPageTest : public PrescriptionDkServerCasebookTest {
protected:
    // Makes a new accessor on the session's settings root at each call, so a read after SavePage()
    // looks at the stored values and not at the page's widgets.
    TZVPrescriptionDkSettings Settings() const
    {
        return TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(*m_session.Settings()));
    }

    // Activates the page as the dialog would, since the constructor alone loads no values. An
    // exception from the activation destroys the page on its way out, so a case that looks at the
    // page afterwards has to build it itself.
    std::unique_ptr<Page> OpenPage()
    {
        auto page = std::make_unique<Page>(nullptr, m_bus);
        page->ActivatePage();
        return page;
    }

    // Needs to run before OpenPage(), because the labels are filled during activation.
    void AddAnnasCodes()
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_prescribers (user_id, unit_id, authorization_id, workplace_code) "
                                      "VALUES (:user, :unit, 'AUTH-1', 'WP-7')"))
            .Bind(QStringLiteral("user"), m_annaUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
    }

    // Passed to the pages built here in place of the default ApplicationBus(), so a BusRecorder on
    // it sees what they post.
    TZVBusDispatcher m_bus;
};

TEST_P(PrescriptionDkSettingsPageTest, StoredValuesAndTheUsersCodesShow)
{
    TZVPrescriptionDkSettings settings = Settings();
    settings.SetPrescriberType(QStringLiteral("DEN"));
    settings.SetOutputType(2);
    settings.SetShowArticles(true);
    settings.SetGrafBarColor(3, 0x123457); // no named colour
    settings.SetGrafZoom(1);
    settings.SetMsgReminder(true);
    AddAnnasCodes();
    auto page = OpenPage();
    EXPECT_EQ(page->PrescriberType().currentText(), QStringLiteral("Tandlæge"));
    EXPECT_EQ(page->Output().currentText(), QStringLiteral("e-Prescription"));
    EXPECT_TRUE(page->ShowArticles().isChecked());
    EXPECT_FALSE(page->ShowPrinterSettings().isChecked());
    EXPECT_TRUE(page->Reminder().isChecked());
    // The lowest byte of the stored number is red: 0x123457 holds red 57, green 34 and blue 12,
    // which reads "#573412" in the usual order.
    EXPECT_EQ(page->GraphPage().BarColor(3)->currentText(), QStringLiteral("#573412"));
    EXPECT_EQ(page->GraphPage().BarColor(2), nullptr) << "the Danish graph has no when-necessary rows";
    EXPECT_TRUE(page->GraphPage().ZoomButton(1)->isChecked());
    EXPECT_EQ(page->AuthorizationCode().text(), QStringLiteral("AUTH-1"));
    EXPECT_EQ(page->WorkplaceCode().text(), QStringLiteral("WP-7"));
    EXPECT_FALSE(page->IsModified()) << "loading changes nothing";
}

TEST_P(PrescriptionDkSettingsPageTest, OkWithoutChangesWritesAndPostsNothing)
{
    // Stored before the page opens, so that loading meets a code the combo box has no entry for.
    Settings().SetPrescriberType(QStringLiteral("XYZ"));
    auto page = OpenPage();
    BusRecorder recorder(m_bus);
    EXPECT_EQ(page->PrescriberType().currentIndex(), -1) << "an unknown code selects nothing";
    EXPECT_TRUE(page->AuthorizationCode().text().isEmpty()) << "no codes kept for the user";
    page->SavePage();
    EXPECT_TRUE(recorder.Drain().isEmpty());
    // GrafZoom was not stored beforehand, so finding no such item shows that the save was skipped
    // altogether rather than writing the defaults.
    EXPECT_EQ(PrescriptionDkSettingsRoot(*m_session.Settings())->Find(QStringLiteral("GrafZoom")), nullptr);
}

// One changed control makes SavePage() write every value, so the values that were not touched must
// come through the round trip unharmed.
TEST_P(PrescriptionDkSettingsPageTest, AChangedZoomIsSavedWithTheRestKeepingAnUnknownPrescriberType)
{
    Settings().SetPrescriberType(QStringLiteral("XYZ"));
    Settings().SetGrafBarColor(1, 0x0000ff);
    auto page = OpenPage();
    BusRecorder recorder(m_bus);
    // A click goes the way of a user's choice and marks the page as modified; without that mark
    // SavePage() would write nothing.
    page->GraphPage().ZoomButton(2)->click();
    ASSERT_TRUE(page->IsModified());
    page->SavePage();
    EXPECT_EQ(Settings().GetGrafZoom(), 2);
    // The combo box has no selection for "XYZ", yet the stored code must not be replaced by an
    // empty one.
    EXPECT_EQ(Settings().GetPrescriberType(), QStringLiteral("XYZ"));
    EXPECT_EQ(Settings().GetGrafBarColor(1), 0x0000ff);
    EXPECT_EQ(Settings().GetOutputType(), 1);
    // Exactly one message is expected for the whole save, however many values it wrote; 77 is
    // kSettingsSaved.
    EXPECT_EQ(recorder.Drain(), QStringList({BusText(WM_MODULE_NOTIFY, TModuleID::miPrescriptionDk, 77)}));
    EXPECT_FALSE(page->IsModified());
}

TEST_P(PrescriptionDkSettingsPageTest, AColourOutsideTheListCanBeTyped)
{
    auto page = OpenPage();
    auto* combo = page->findChild<QComboBox*>(QStringLiteral("cxColorCombo1"));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr) << "no typing";
    // Return commits the text; setting it in the line edit alone would not stand for a finished
    // entry.
    const auto type = [combo](const char* text) {
        combo->lineEdit()->setText(QLatin1String(text));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    };
    // Text that names no colour is dropped on Return: the combo box goes back to its former colour
    // and the page stays unmodified.
    type("not a colour");
    EXPECT_EQ(combo->currentText(), QStringLiteral("blue")) << "the chosen colour stays";
    EXPECT_FALSE(page->IsModified());
    type("#123456");
    EXPECT_EQ(combo->currentText(), QStringLiteral("#123456"));
    ASSERT_TRUE(page->IsModified());
    page->SavePage();
    // Red 12 goes into the lowest byte and blue 56 into the highest, so "#123456" is stored as
    // 0x563412.
    EXPECT_EQ(Settings().GetGrafBarColor(1), 0x563412);
}

// The first page is closed before the second opens, so the choice can only come back from the
// stored settings.
TEST_P(PrescriptionDkSettingsPageTest, NoColourChosenIsShownAgainWhenThePageOpensNextTime)
{
    {
        auto page = OpenPage();
        QComboBox* combo = page->GraphPage().BarColor(4);
        ASSERT_EQ(combo->itemText(0), QStringLiteral("No color choosed"));
        combo->setCurrentIndex(0);
        // Qt sends activated() only for a user's choice, not for setCurrentIndex(), so the test
        // sends it by hand.
        emit combo->activated(0);
        page->SavePage();
    }
    auto page = OpenPage();
    EXPECT_EQ(page->GraphPage().BarColor(4)->currentIndex(), 0);
    EXPECT_EQ(page->GraphPage().BarColor(4)->currentText(), QStringLiteral("No color choosed"));
}

TEST_P(PrescriptionDkSettingsPageTest, SubPagesShowOneAtATimeAndAnotherIndexIsOutOfRange)
{
    auto page = OpenPage();
    EXPECT_EQ(page->SubPageCount(), 2);
    EXPECT_EQ(page->GetPageCaption(0), QStringLiteral("Prescribe"));
    EXPECT_EQ(page->GetPageCaption(1), QStringLiteral("Graph"));
    page->SelectSubPage(1);
    // The page itself is not shown in the test, so isVisible() would be false for both sub-pages;
    // isVisibleTo() tells whether each would show along with the page.
    EXPECT_FALSE(page->SubPage(0).isVisibleTo(page.get()));
    EXPECT_TRUE(page->SubPage(1).isVisibleTo(page.get()));
    try {
        page->SelectSubPage(2);
        ADD_FAILURE() << "sub-page 2 was selected";
    } catch (const Exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Index out of range"));
    }
}

// Goes through the module's command handling instead of the constructor, which shows that the
// registered maker is the one used.
TEST_P(PrescriptionDkSettingsPageTest, TheModuleMakesThePageForItsSettingsCommand)
{
    RegisterPrescriptionDkSettingsPageFrames();
    TZVOpenModuleCommand command;
    command.SetCommand(TModuleCommand::mcSettings);
    QWidget* frame = nullptr;
    m_module->CreateFrameForCommand(nullptr, frame, command);
    // Takes ownership before the check, so the frame is deleted whatever the outcome.
    std::unique_ptr<QWidget> owned(frame);
    // The makers are shared by the whole process; the empty one removes this page's maker again
    // for the cases that follow.
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::Settings, {});
    EXPECT_NE(qobject_cast<Page*>(frame), nullptr);
}

TEST_P(PrescriptionDkSettingsPageTest, AFailureReadingTheCodesPassesOutWithTheCodesEmpty)
{
    // The server cannot answer: its table of prescriber codes is gone.
    SqlQuery(Db(), QStringLiteral("DROP TABLE prescdk_prescribers")).Exec();
    // Built directly and not with OpenPage(), so that the page outlives the exception and its
    // label can still be read.
    Page page(nullptr, m_bus);
    EXPECT_ANY_THROW(page.ActivatePage());
    EXPECT_TRUE(page.AuthorizationCode().text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkSettingsPageTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor::test
