/*
 * Exercises the to-do module without its edit, overview or mini frames: menu places, the indicator
 * button, reports, preview, actions and delete mode, and also the settings page. Most tests store
 * items as Anna, call the module and read the result from a strip, a recorded report, a preview or
 * the list of executed commands. The container kind is switched within tests, because it decides
 * whether items of one patient or of all count. Recorded reports and commands pile up in order, so
 * the checks go by index.
 */
#include "DateUtils.h"
#include "PanelHead.h"
#include "ModuleMenuPlaces.h"
#include "PreViewRich.h"
#include "ToDoCasebookTest.h"
#include "ToDo_Settings.h"
#include "ZVImageViewList.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ToDoFacade::Fields;

class ToDoModuleTest : public test::ToDoCasebookTest {
protected:
    // The module is set before the page is activated, since activation fills the category list
    // from it.
    std::unique_ptr<TZVToDoSettingsFrame> OpenSettingsPage()
    {
        auto page = std::make_unique<TZVToDoSettingsFrame>(nullptr, m_bus);
        page->SetDataModule(m_module.get());
        page->ActivatePage();
        return page;
    }
};

// A plain TEST, outside the backend parameters, as the menu places need neither the fixture nor a
// database.
TEST(ToDoMenuTest, InCasebooksAndPatientAdministrationTheItemsGoUnderOther)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVToDoData>({"muNewToDo", "muViewToDo"}),
              (QStringList{"My work: muNewToDo mnuCreate", "My work: muViewToDo mnuVisa", "casebook: muNewToDo NewOther",
                           "casebook: muViewToDo OvOther", "patient administration: muNewToDo NewOther",
                           "patient administration: muViewToDo OvOther"}));
}

TEST_P(ToDoModuleTest, TheIndicatorCountsThePatientsItemsInACasebookAndAllInMyWork)
{
    // Karl's is the only item at first, so a casebook of Märta counts none and hides the button,
    // while My work counts it and shows it.
    AddItem(Anna(), {.patientId = m_karl});
    const struct {
        const char* name;
        ContainerType container;
        bool visible;
    } cases[] = {{"casebook of Märta", ContainerType::ctCasebook, false},
                 {"patient administration", ContainerType::ctPatientAdm, false},
                 {"my work", ContainerType::ctUser, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_container.kind = c.container;
        // Each case gets a new strip, so a button shown for one container cannot carry over to the
        // next.
        TZVImageViewList strip;
        m_module->AttachModuleList(&strip);
        EXPECT_EQ(strip.IsModuleButtonVisible(TModuleID::miToDo), c.visible);
    }

    m_container.kind = ContainerType::ctCasebook;
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    const int martas = AddItem(Anna(), {.patientId = m_marta});
    // A change makes the module count again: Märta now has one item and the button appears. After
    // the deletion the count is back to none and it goes.
    m_module->DoDataRowChanged(TModuleID::miToDo, martas);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miToDo));
    m_module->DeleteToDo(martas);
    m_module->DoDataRowDeleted(TModuleID::miToDo, martas);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miToDo));
    // Märta has no item at this point, so a count would leave the button hidden; the message alone
    // brings it up.
    m_module->DoDataRowAdded(TModuleID::miToDo, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miToDo)) << "an added item shows the button without a count";
}

TEST_P(ToDoModuleTest, ACardPrintsDaysLeftPriorityNumberOwnerCategoryAndPatient)
{
    const int category = AddCategory(Anna(), QStringLiteral("Call back"));
    AddItem(Anna(), {.subject = QStringLiteral("ahead"),
                     .priority = QStringLiteral("H"),
                     .patientId = m_marta,
                     .categoryId = category,
                     .due = Day(3)});
    AddItem(Anna(), {.subject = QStringLiteral("late"), .priority = QStringLiteral("L"), .due = Day(-2)});
    FacadeDataSet items = m_module->GetToDos();
    // Descending by due date puts the item due in 3 days in row 0 and the one 2 days late in row
    // 1, the order the checks below rely on.
    items->SetSort(QStringLiteral("DueDate DESC"));

    EXPECT_TRUE(m_module->PrintToDos(TZVToDoData::kCardReport, *items, true));
    // This refusal is used up by the list report. PrintToDos still returns true, so its result
    // does not tell whether the user confirmed.
    m_printAnswers = {false};
    EXPECT_TRUE(m_module->PrintToDos(TZVToDoData::kListReport, *items, true));
    // An unknown report name also gives true but runs no report, which is why two are recorded
    // after three calls.
    EXPECT_TRUE(m_module->PrintToDos(QStringLiteral("Other"), *items, true));

    ASSERT_EQ(m_printed.size(), 2);
    const test::TRecordedReport& card = m_printed[0];
    EXPECT_EQ(card.mainName, QStringLiteral("Todo"));
    EXPECT_TRUE(card.directPrint);
    ASSERT_EQ(card.rows.size(), 2);
    EXPECT_EQ(card.rows[0].value(QStringLiteral("DayLeft")), QStringLiteral("3"));
    // The report prints the priority as a number: H becomes 1 and L becomes 3.
    EXPECT_EQ(card.rows[0].value(kPriority), QStringLiteral("1"));
    EXPECT_EQ(card.rows[0].value(kCategoryName), QStringLiteral("Call back"));
    EXPECT_EQ(card.rows[0].value(kPatientName), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(card.rows[0].value(kOwner), QStringLiteral("Anna Berg"));
    EXPECT_EQ(card.rows[1].value(QStringLiteral("DayLeft")), QStringLiteral("-2"));
    EXPECT_EQ(card.rows[1].value(kPriority), QStringLiteral("3"));
    const test::TRecordedReport& list = m_printed[1];
    // Direct printing was asked for here as well, but the list goes through the dialog; only the
    // card honours the request.
    EXPECT_FALSE(list.directPrint);
    EXPECT_FALSE(list.rows.value(0).contains(kOwner)) << "the list has no owner column";
}

// One preview object is rendered twice, first for the casebook and then for My work, and the
// patient line may appear only in the second. The initials AB in the head come from the user data
// the fixture sets.
TEST_P(ToDoModuleTest, ThePreviewShowsTheItemAndItsPatientOnlyInMyWork)
{
    const int id = AddItem(Anna(), {.subject = QStringLiteral("Call"), .patientId = m_marta, .done = Day(-1)});
    TfrmPreViewRich preview;
    for (const ContainerType container : {ContainerType::ctCasebook, ContainerType::ctUser}) {
        m_container.kind = container;
        m_module->RenderPreview(preview, id);
        const QString shown = preview.RichView()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("text of Call"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Completed:")));
        EXPECT_EQ(shown.contains(QStringLiteral("Patient:")), container == ContainerType::ctUser) << shown.toStdString();
        EXPECT_EQ(preview.Head()->GetColumn(2)->Text(), QStringLiteral("AB"));
        auto [item, links] = m_module->GetToDo(id);
        item->First();
        EXPECT_EQ(preview.Head()->GetColumn(1)->Text(), DateTimeToStr(item->FieldByName(kCreatedDate).AsDateTime()))
            << "the creation as the locale writes it";
        EXPECT_TRUE(shown.contains(DateTimeToStr(item->FieldByName(kDoneDate).AsDateTime()))) << shown.toStdString();
    }
}

TEST_P(ToDoModuleTest, TheActionsOpenTheOverviewAndNewItemsWithTheCopiedLinks)
{
    m_module->ViewAction()->trigger();
    m_module->NewAction()->trigger();
    m_module->SendToAction()->trigger();

    ASSERT_EQ(m_executed.size(), 3);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miToDo;mcOverView;"))) << m_executed[0].toStdString();
    // The view state comes first and then the item id, where -1 means a new item.
    EXPECT_TRUE(m_executed[1].startsWith(QStringLiteral("miToDo;mcEdit;vsNew:-1:"))) << m_executed[1].toStdString();
    EXPECT_FALSE(m_executed[1].contains(QStringLiteral("PasteLink")));
    EXPECT_TRUE(m_executed[2].contains(QStringLiteral("PasteLink"))) << m_executed[2].toStdString();
}

// AutoQuest matters only once AutoDelete is true. With "0" and "-1" the mode is Never although
// asking is on; with "-1" and no AutoQuest it is Always, so an absent value counts as not asking.
TEST_P(ToDoModuleTest, TheDeleteModeFollowsTheStoredSettings)
{
    const struct {
        const char* autoDelete; // nullptr: absent
        const char* autoQuest;
        TToDoAutoDelete mode;
    } cases[] = {{nullptr, nullptr, TToDoAutoDelete::Never},
                 {"0", "-1", TToDoAutoDelete::Never},
                 {"-1", nullptr, TToDoAutoDelete::Always},
                 {"-1", "0", TToDoAutoDelete::Always},
                 {"-1", "-1", TToDoAutoDelete::Ask}};
    for (const auto& c : cases) {
        // A settings tree made for each case keeps absent values really absent, which the
        // session's shared settings could not ensure.
        TRegItem tree(QStringLiteral("settings"));
        TZVToDoSettings settings(&tree);
        if (c.autoDelete)
            settings.WriteString(QStringLiteral("AutoDelete"), QString::fromLatin1(c.autoDelete));
        if (c.autoQuest)
            settings.WriteString(QStringLiteral("AutoQuest"), QString::fromLatin1(c.autoQuest));
        EXPECT_EQ(settings.DeleteMode(), c.mode);
    }
}

TEST_P(ToDoModuleTest, TheSettingsPageShowsItsDefaultsUntilSavedAndStoresBooleanText)
{
    auto page = OpenSettingsPage();
    EXPECT_TRUE(page->AutoDelete().isChecked());
    EXPECT_TRUE(page->Question().isChecked());
    EXPECT_FALSE(page->IsModified());
    EXPECT_EQ(Settings().DeleteMode(), TToDoAutoDelete::Never) << "nothing stored yet";

    // One click marks the page as modified, and saving then writes both settings, including the
    // AutoDelete default that was not touched.
    page->Always().click();
    page->SavePage();
    EXPECT_EQ(Settings().ReadString(QStringLiteral("AutoDelete"), QString()), QStringLiteral("-1"));
    EXPECT_EQ(Settings().ReadString(QStringLiteral("AutoQuest"), QString()), QStringLiteral("0"));

    // This change is not saved, so it ends with the page, and the page opened next shows the
    // stored values again: delete, without asking.
    page->AutoDelete().click();
    EXPECT_FALSE(page->Always().isEnabled());
    page.reset();
    auto again = OpenSettingsPage();
    EXPECT_TRUE(again->AutoDelete().isChecked());
    EXPECT_TRUE(again->Always().isChecked());
}

TEST_P(ToDoModuleTest, CategoriesAreAddedAndDeletedAtOnceAndTheFramesAreToldWhenThePageGoes)
{
    auto page = OpenSettingsPage();
    // The answers are used in order, one for each NewCategory call below: an empty name, a real
    // one and a cancel.
    m_dialogs.AnswerText(QString()).AnswerText(QStringLiteral("Follow-up")).AnswerText(std::nullopt);
    page->NewCategory();
    page->NewCategory();
    page->NewCategory();
    ASSERT_EQ(page->Categories().count(), 2) << "an empty name is stored, a cancelled one not";
    EXPECT_EQ(m_dialogs.Calls().front().caption, QStringLiteral("New category"));

    // Row 1 is the second of the two stored categories. The page's list and the module's own count
    // must both fall to one.
    page->Categories().setCurrentRow(1);
    page->DeleteCategory();
    EXPECT_EQ(page->Categories().count(), 1);
    EXPECT_EQ(m_module->GetCategories()->RecordCount(), 1);
    DrainBus();
    // Two additions and a deletion are stored by now, but nothing is posted while the page exists.
    EXPECT_TRUE(m_recorder.messages.isEmpty());

    page.reset();
    DrainBus();
    // The three changes arrive as a single notification, posted by the page's destructor.
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("notify:-1")});
}

INSTANTIATE_TEST_SUITE_P(Backends, ToDoModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
