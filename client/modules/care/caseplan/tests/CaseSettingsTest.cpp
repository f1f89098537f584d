/*
 * Drives the case template settings page the way a user would, through its buttons and modal
 * dialogs, and then reads the stored template back through the facade to see what was saved. A
 * test picks the session first, then opens the page, and registers the answer to a dialog before
 * the click that opens it. The tests run once for each backend, so the page and the storage behind
 * it must behave alike on all of them.
 */
#include "CaseCasebookTest.h"
#include "CaseTemplateDialogs.h"
#include "Case_Settings.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "OccasionTemplateFacade.h"
#include "RegItem.h"
#include "SessionFacade.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace templates = OccasionTemplateFacade;

// Adds to the casebook fixture an administrator session, a way to open the page, prepared dialog
// answers, and readers for the listed names and the stored items. StartAsAdministrator has to come
// before OpenPage in a test that edits templates, since the page shows just a notice to other
// users.
class CaseSettingsTest : public test::CaseCasebookTest {
protected:
    // Anna's session again, as an administrator of Norrby.
    void StartAsAdministrator()
    {
        // The running casebook session is ended before a new one is opened for the same user with
        // a higher level.
        m_casebook.End();
        const QString ticket = OpenSession(m_annaUserId, m_norrby, kUnitAdminLevel, m_annaDataId);
        LoginResult login;
        login.Ticket = ticket;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        // The same level was given to OpenSession above, so the ticket and the login record
        // describe the same rights.
        login.AdminLevel = kUnitAdminLevel;
        m_session.StartSession(kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        // The frame data holds a ticket of its own, which is replaced here so that it matches the
        // session just started.
        m_casebook.frameData.ticket = ticket;
    }

    // The page as the settings dialog makes it for the settings command with the page text.
    std::unique_ptr<TZVCaseSettingsFrame> OpenPage(const QString& casebook)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::micaseplan));
        command.SetCommand(TModuleCommand::mcSettings);
        // The parameter text is the id of the casebook to select, written as a number; without it
        // the page opens with no casebook chosen.
        command.ParamCommand().SetParamsText(casebook);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(nullptr, made, command);
        // The frame is made without a parent widget, so nothing in Qt would delete it; the
        // unique_ptr takes ownership.
        std::unique_ptr<TZVCaseSettingsFrame> page(qobject_cast<TZVCaseSettingsFrame*>(made));
        page->ActivatePage();
        return page;
    }

    // Prepares the reply to the next dialog of the given type and returns at once. It must be
    // called before the click, because a modal dialog holds up the click handler until it is
    // closed. One call answers one dialog.
    template <typename Dialog>
    static void Answer(const QString& name, const QString& description = QString())
    {
        // Name and description are captured by value, since the handler runs after this function
        // has returned and its arguments may be gone.
        test::OnNextModal<Dialog>([name, description](Dialog& dialog) {
            dialog.NameEdit().setText(name);
            dialog.DescriptionMemo().setPlainText(description);
            // The dialogs differ in how they spell the object name of their OK button, and
            // findChild compares names exactly, so both spellings are tried and a missing one is
            // skipped.
            for (const char* ok : {"btnOK", "btnOk"})
                if (auto* button = dialog.template findChild<QPushButton*>(QString::fromLatin1(ok)))
                    button->click();
        });
    }

    static QStringList Names(const QTreeWidget& list)
    {
        QStringList names;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            names << list.topLevelItem(i)->text(0);
        return names;
    }

    // "name@occasion.activity" of the stored template's items.
    QStringList StoredItems(const QString& templateName)
    {
        // The stored template is found by its name in the list for the casebook, and its id then
        // fetches the contents. The id stays 0 when no template has the name, and the last match
        // wins when several do.
        const FacadeDataSet list = FacadeProxy::Call(Anna(), templates::GetTemplates, m_primary);
        int id = 0;
        for (list->First(); !list->Eof(); list->Next())
            if (list->FieldByName(templates::Fields::kName).AsString() == templateName)
                id = list->FieldByName(templates::Fields::kOccasionTemplateID).AsInteger();
        auto [occasions, activities] = FacadeProxy::Call(Anna(), templates::GetTemplate, id);
        QStringList items;
        for (occasions->First(); !occasions->Eof(); occasions->Next())
            items << occasions->FieldByName(templates::Fields::kName).AsString() + QLatin1Char('@') +
                         occasions->FieldByName(templates::Fields::kSortOrder).AsString();
        for (activities->First(); !activities->Eof(); activities->Next())
            items << activities->FieldByName(templates::Fields::kName).AsString() + QLatin1Char('@') +
                         activities->FieldByName(templates::Fields::kSortOrderOcc).AsString() + QLatin1Char('.') +
                         activities->FieldByName(templates::Fields::kSortOrder).AsString() + QLatin1Char('=') +
                         activities->FieldByName(templates::Fields::kModule).AsString();
        return items;
    }
};

TEST_P(CaseSettingsTest, AUserWhoIsNoAdministratorSeesOnlyTheNotice)
{
    auto page = OpenPage(QString::number(m_primary));
    EXPECT_TRUE(page->TemplateLabel().text().startsWith(QStringLiteral("You are not authorized to create case templates")));
    // The page is not shown yet, so isVisible would be false for every child; isVisibleTo tells
    // whether the child would appear once the page does.
    EXPECT_FALSE(page->CaseBooks().isVisibleTo(page.get()));
    EXPECT_FALSE(page->TemplateList().isVisibleTo(page.get()));
    EXPECT_EQ(page->CaseBooks().count(), 0) << "nothing is loaded";
    page->resize(600, 500);
    page->show();
    // Lets the pending layout and paint events run before the page is grabbed.
    QCoreApplication::processEvents();
    const QImage shown = page->grab().toImage();
    // Scans the image row by row from the top and stops at the first dark pixel, with a grey value
    // below 100. The row found is the upper edge of the text; -1 means that nothing dark was
    // drawn.
    int firstInk = -1;
    for (int y = 0; y < shown.height() && firstInk < 0; ++y)
        for (int x = 0; x < shown.width() && firstInk < 0; ++x)
            if (qGray(shown.pixel(x, y)) < 100)
                firstInk = y;
    // Needed besides the next check, because -1 for an empty page would also be less than 40.
    EXPECT_GE(firstInk, 0) << "the notice is drawn";
    EXPECT_LT(firstInk, 40) << "the notice stands at the top of the page";
}

TEST_P(CaseSettingsTest, TemplatesAreBuiltOccasionByOccasionAndStoredAtOnce)
{
    StartAsAdministrator();
    auto other = OpenPage(QString());
    EXPECT_EQ(other->CaseBooks().currentIndex(), -1) << "no casebook without the casebook overview's";
    EXPECT_FALSE(other->Button(QStringLiteral("btnNewTemplate")).isEnabled());

    auto page = OpenPage(QString::number(m_primary));
    EXPECT_EQ(page->CaseBooks().currentData().toInt(), m_primary);
    Answer<TfrmTemplates>(QStringLiteral("Asthma"), QStringLiteral("Yearly"));
    page->btnNewTemplateClick();
    EXPECT_EQ(Names(page->TemplateList()), QStringList({"Asthma"}));
    for (const char* occasion : {"A", "B", "C"}) {
        Answer<TfrmOccasionTemplate>(QString::fromLatin1(occasion));
        page->btnNewOccasionClick();
    }
    EXPECT_EQ(Names(page->OccasionList()), QStringList({"A", "B", "C"})) << "the same template is found again by its name";
    for (const auto& [occasion, activity] : {std::pair{0, "a1"}, {1, "b1"}, {2, "c1"}}) {
        // A new activity goes to the focused occasion, so the focus has to be set before each one
        // is added.
        page->FocusOccasion(occasion);
        // Answer fills in just the name and description; here the module command must be set as
        // well, so the dialog is handled directly.
        test::OnNextModal<TfrmActivityTemplate>([activity](TfrmActivityTemplate& dialog) {
            dialog.NameEdit().setText(QString::fromLatin1(activity));
            dialog.CommandText = QStringLiteral("miGrowth;mcNew;vsNew:-1:");
            dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        page->btnNewActivityClick();
    }
    EXPECT_EQ(StoredItems(QStringLiteral("Asthma")),
              QStringList({"A@0", "B@1", "C@2", "a1@0.0=miGrowth;mcNew;vsNew:-1:", "b1@1.0=miGrowth;mcNew;vsNew:-1:",
                           "c1@2.0=miGrowth;mcNew;vsNew:-1:"}));

    page->FocusOccasion(0);
    EXPECT_FALSE(page->Button(QStringLiteral("btnOccasionUp")).isEnabled());
    // Deletes the focused occasion A along with a1. B goes from 1 to 0 and C from 2 to 1, so b1 is
    // stored as 0.0 and c1 as 1.0.
    page->btnDeleteOccasionClick();
    EXPECT_EQ(StoredItems(QStringLiteral("Asthma")),
              QStringList({"B@0", "C@1", "b1@0.0=miGrowth;mcNew;vsNew:-1:", "c1@1.0=miGrowth;mcNew;vsNew:-1:"}))
        << "the later occasions move up with their activities";

    // After the deletion, index 1 is C and its activity 0 is c1. The dialog is confirmed without a
    // change, which must not lose the module.
    page->FocusOccasion(1);
    page->FocusActivity(0);
    test::OnNextModal<TfrmActivityTemplate>(
        [](TfrmActivityTemplate& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    page->btnEditActivityClick();
    page->FocusOccasion(0);
    page->FocusActivity(0);
    test::OnNextModal<TfrmActivityTemplate>([](TfrmActivityTemplate& dialog) {
        dialog.ButtonClearClick();
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page->btnEditActivityClick();
    EXPECT_EQ(StoredItems(QStringLiteral("Asthma")), QStringList({"B@0", "C@1", "b1@0.0=", "c1@1.0=miGrowth;mcNew;vsNew:-1:"}))
        << "an untouched module is kept, a cleared one removed";
    // A save that added a template instead of replacing it would list Asthma more than once.
    EXPECT_EQ(Names(page->TemplateList()), QStringList({"Asthma"})) << "each save replaces the stored template";
}

TEST_P(CaseSettingsTest, MovedItemsAreStoredInTheirNewPlaceAndKeepTheFocus)
{
    StartAsAdministrator();
    auto page = OpenPage(QString::number(m_primary));
    Answer<TfrmTemplates>(QStringLiteral("Flu"));
    page->btnNewTemplateClick();
    for (const char* occasion : {"A", "B"}) {
        Answer<TfrmOccasionTemplate>(QString::fromLatin1(occasion));
        page->btnNewOccasionClick();
    }
    // Adding B came last, so the focus is put back on A; both activities belong there and B stays
    // empty.
    page->FocusOccasion(0);
    for (const char* activity : {"a1", "a2"}) {
        Answer<TfrmActivityTemplate>(QString::fromLatin1(activity));
        page->btnNewActivityClick();
    }
    // Gives an empty string when no item is current, so a lost focus fails the comparison instead
    // of crashing the test.
    const auto focused = [](const QTreeWidget& list) { return list.currentItem() ? list.currentItem()->text(0) : QString(); };
    const auto enabled = [&page](const char* name) { return page->Button(QString::fromLatin1(name)).isEnabled(); };
    // An assertion that stops the test, because the button states and the moves below act on the
    // focused activity and would mean nothing with another one.
    ASSERT_EQ(focused(page->ActivityList()), QStringLiteral("a2")) << "a new activity is focused";
    EXPECT_TRUE(enabled("btnActivityUp"));
    EXPECT_FALSE(enabled("btnActivityDown")) << "the last activity";

    // Moves the focused a2 from 0.1 to 0.0 and pushes a1 to 0.1. The template is read back with no
    // other call in between, so the move itself has to save.
    page->MoveActivity(-1);
    EXPECT_EQ(StoredItems(QStringLiteral("Flu")), QStringList({"A@0", "B@1", "a2@0.0=", "a1@0.1="}));
    EXPECT_EQ(focused(page->OccasionList()), QStringLiteral("A"));
    EXPECT_EQ(focused(page->ActivityList()), QStringLiteral("a2")) << "the moved activity stays focused";

    EXPECT_FALSE(enabled("btnOccasionUp")) << "the first occasion";
    EXPECT_TRUE(enabled("btnOccasionDown"));
    // Moves the focused A from 0 to 1. Its activities change from 0.0 and 0.1 to 1.0 and 1.1, and
    // the focus follows A to its new index instead of staying on index 0, where B now stands.
    page->MoveOccasion(1);
    EXPECT_EQ(StoredItems(QStringLiteral("Flu")), QStringList({"B@0", "A@1", "a2@1.0=", "a1@1.1="}))
        << "the activities follow their occasion";
    EXPECT_EQ(focused(page->OccasionList()), QStringLiteral("A"));
    EXPECT_EQ(focused(page->ActivityList()), QStringLiteral("a2")) << "the activity position is kept";
    EXPECT_TRUE(enabled("btnOccasionUp"));
    EXPECT_FALSE(enabled("btnOccasionDown")) << "now the last occasion";
}

INSTANTIATE_TEST_SUITE_P(Backends, CaseSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
