/*
 * Drives the radiology order editor through its named child controls and checks its state, its
 * dialogs and the XML it saves. The fixture supplies a host, a party with a male patient and a
 * fake source with two catalogues, one read-only and one editable. NewPart copies the source and
 * initializes the part in the view state a test asks for, so source, address and state have to be
 * prepared before that call. Storage tests save one part, load the bytes into another and compare
 * the orders read from both.
 */
#include "ChildControls.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "RadiologyOrderXML.h"
#include "ReferralPartsTestSupport.h"
#include "ScriptedDialogs.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVHyperLinkLabel.h"
#include "ZVParty.h"
#include "frRadOrder1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using namespace Referrals;

// An address id, used for the host and as key of the source's tables; the next two are ids of
// catalogues that belong to this receiver.
constexpr int kRadiology = 7;
constexpr int kSkeleton = 11;
constexpr int kUltrasound = 12;

// Builds one catalogue row whose fields are found by position, so their order must not change. A
// parent of 0 becomes a null value and puts the item at the top level. Position 6 holds the
// information link and position 8 the description, both empty here and filled in by the detail
// panel test. The closing 60 is the creatinin age limit in days.
QVariantList Item(int id, int parent, bool folder, const char* name, const char* code, const QVariant& price = {},
                  bool requiredLocation = false, bool requiredCreatinin = false, bool requiredMeasure = false)
{
    return {id,
            parent > 0 ? QVariant(parent) : QVariant(),
            folder,
            QString::fromUtf8(name),
            QString::fromUtf8(code),
            price,
            QString(),
            QStringLiteral("N"),
            QString(),
            requiredLocation,
            requiredCreatinin,
            requiredMeasure,
            60};
}

// Sets up one receiver with the skeleton catalogue (a folder, an examination inside it and two at
// the top level) and the ultrasound catalogue with a single examination. Tests adjust m_source and
// m_host and then make their parts.
class RadiologyOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_source.messageTypes[kRadiology] = {{QStringLiteral("QorDocument"), true}, {QStringLiteral("QorRadiologyOrder"), true}};
        // The last value marks a catalogue as read-only: Skeleton takes no typed rows, Ultrasound
        // does.
        m_source.catalogues[kRadiology] = {{kSkeleton, QStringLiteral("Skeleton"), true},
                                           {kUltrasound, QStringLiteral("Ultrasound"), false}};
        m_source.items[kSkeleton] = {Item(1, 0, false, "Thorax", "GAC", 450.0), Item(2, 0, true, "Legs", ""),
                                     Item(3, 2, false, "Knee", "NGC", 650.0, true),
                                     Item(4, 0, false, "CT abdomen", "CTB", 2400.0, false, true, true)};
        m_source.items[kUltrasound] = {Item(5, 0, false, "Abdomen", "UB")};
        // Address 9 is offered as a receiver but has no message types and no catalogues, which
        // makes it the one that accepts no order.
        m_source.receivers = {{kRadiology}, {9}};
        m_host.addressId = kRadiology;
        // The sex has to be set before a part is initialized with this party; the last test relies
        // on it to find the pregnancy box disabled.
        m_party.Patient().SetSex(QStringLiteral("M"));
    }

    // A part as the editor adds it, in the view state given.
    std::unique_ptr<TZVRadiologyOrder1> NewPart(TViewState state = TViewState::vsNew)
    {
        // The host is shared, so from here on it reports this state to parts made earlier in the
        // test as well.
        m_host.viewState = state;
        auto part = std::make_unique<TZVRadiologyOrder1>(&m_host);
        part->SetSource(std::make_unique<test::FakeReferralSource>(m_source));
        part->SetParty(&m_party);
        part->Initialize();
        part->SetOnModified([this](int) { ++m_modifiedNotes; });
        return part;
    }

    // Reads top-level rows in display order; children of a folder are not included.
    static QStringList Names(QTreeWidget* list)
    {
        QStringList names;
        for (int index = 0; index < list->topLevelItemCount(); ++index)
            names << list->topLevelItem(index)->text(0);
        return names;
    }

    // Adds an examination the way a user does, by selecting it and pressing the button. The name
    // must match exactly one row. A failed ASSERT leaves just this helper, and the calling test
    // goes on.
    static void AddFromFlatList(TZVRadiologyOrder1& part, const QString& name)
    {
        auto* list = Control<QTreeWidget>(part, "cxTreeExam1");
        const QList<QTreeWidgetItem*> rows = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        list->setCurrentItem(rows.first());
        Control<QToolButton>(part, "sbtnAddExamFromList")->click();
    }

    // Parts are given pointers to the host and the party, so both live in the fixture, which
    // outlasts the parts local to a test.
    test::FakeEditorHost m_host;
    TZVParty m_party;
    // What each new part's server answers.
    test::FakeReferralSource m_source;
    int m_modifiedNotes = 0;
};

TEST_F(RadiologyOrderTest, ANewOrderOpensWithTheReceiversFirstCatalogueAndAStoredOneWithNone)
{
    auto part = NewPart();
    auto* lists = Control<QComboBox>(*part, "ComboLists");
    // "[None]" plus the two catalogues; Skeleton is therefore at index 1 and Ultrasound at index
    // 2.
    EXPECT_EQ(lists->count(), 3);
    EXPECT_EQ(lists->itemText(0), QStringLiteral("[None]"));
    EXPECT_EQ(lists->currentIndex(), 1);
    EXPECT_TRUE(part->CatalogueReadOnly());
    EXPECT_FALSE(Control<QPushButton>(*part, "ButtonExamNew")->isEnabled()) << "a read-only catalogue takes no typed rows";
    EXPECT_EQ(Names(Control<QTreeWidget>(*part, "cxTreeExam1")),
              (QStringList{QStringLiteral("CT abdomen"), QStringLiteral("Knee"), QStringLiteral("Thorax")}))
        << "examinations by name, folders left out";
    auto* tree = Control<QTreeWidget>(*part, "cxTreeExam2");
    EXPECT_EQ(Names(tree), (QStringList{QStringLiteral("Legs"), QStringLiteral("CT abdomen"), QStringLiteral("Thorax")}))
        << "folders first, then the top-level items";
    // The folder is expanded before its children are counted, so the test does not depend on them
    // being there earlier.
    tree->expandItem(tree->topLevelItem(0));
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Knee"));
    EXPECT_FALSE(part->IsModified());

    // Lower-case "kn" has to find "Knee", so the filter ignores case.
    Control<QLineEdit>(*part, "EditFilter")->setText(QStringLiteral("kn"));
    auto* flat = Control<QTreeWidget>(*part, "cxTreeExam1");
    EXPECT_EQ(Names(flat), QStringList{QStringLiteral("Knee")});
    flat->setCurrentItem(flat->topLevelItem(0));
    // Enter, double-click and the button all add an item, and each is counted separately to catch
    // one action being handled twice: 1 after Enter, 2 after the double-click.
    QTest::keyClick(flat, Qt::Key_Return);
    EXPECT_EQ(part->SelectedExaminations().size(), 1) << "Enter adds the focused item once";
    emit flat->itemDoubleClicked(flat->topLevelItem(0), 0);
    EXPECT_EQ(part->SelectedExaminations().size(), 2) << "a double-click adds it once";
    tree->setCurrentItem(tree->topLevelItem(0));
    // The same button serves both tabs. With the second one shown it has to take the tree's
    // current item, here the folder Legs, so the count stays at 2.
    Control<QTabWidget>(*part, "PageExaminations")->setCurrentIndex(1);
    Control<QToolButton>(*part, "sbtnAddExamFromList")->click();
    EXPECT_EQ(part->SelectedExaminations().size(), 2) << "a folder is no examination";

    auto stored = NewPart(TViewState::vsEdit);
    EXPECT_EQ(Control<QComboBox>(*stored, "ComboLists")->currentIndex(), 0);
    EXPECT_TRUE(Control<QLineEdit>(*stored, "cxTotalCost")->isHidden());
    EXPECT_FALSE(Control<QLineEdit>(*part, "cxTotalCost")->isHidden());
}

TEST_F(RadiologyOrderTest, ChosenExaminationsCarryTheirRequirementsAndCostAndAnotherCatalogueDropsThem)
{
    auto part = NewPart();
    AddFromFlatList(*part, QStringLiteral("Thorax"));
    AddFromFlatList(*part, QStringLiteral("CT abdomen"));
    AddFromFlatList(*part, QStringLiteral("Thorax"));
    const QList<SelectedExamination> chosen = part->SelectedExaminations();
    ASSERT_EQ(chosen.size(), 3) << "the same item may be chosen twice";
    EXPECT_EQ(chosen[1].code, QStringLiteral("CTB"));
    EXPECT_TRUE(chosen[1].creatininRequired);
    EXPECT_TRUE(chosen[1].measureRequired);
    EXPECT_EQ(chosen[1].creatininDays, 60);
    EXPECT_EQ(chosen[1].locationCaption, QStringLiteral("None"));
    // 450 for each of the two Thorax rows plus 2400 for the CT makes 3300; the text is compared in
    // the current locale's format.
    EXPECT_EQ(Control<QLineEdit>(*part, "cxTotalCost")->text(), QLocale().toString(3300.0, 'f', 2));
    EXPECT_TRUE(part->IsModified());
    EXPECT_EQ(m_modifiedNotes, 1) << "the editor is told at the first change only";
    EXPECT_TRUE(Control<QPushButton>(*part, "ButtonExamRemove")->isEnabled());

    auto* chosenList = Control<QTreeWidget>(*part, "cxTLExam");
    // Asks the list's delegate for an editor in the first row; a null result means that the cell
    // cannot be edited. The editor is deleted at once because no view manages it. The row is
    // looked up on each call, so the lambda also works after the catalogue has changed, provided
    // that the list has a row.
    const auto editorOf = [&](int column) {
        const QModelIndex index = chosenList->model()->index(0, column);
        QWidget* editor = chosenList->itemDelegate()->createEditor(chosenList->viewport(), {}, index);
        const bool made = editor != nullptr;
        delete editor;
        return made;
    };
    EXPECT_FALSE(editorOf(0)) << "a read-only catalogue's names are not edited";
    EXPECT_FALSE(editorOf(1));
    EXPECT_TRUE(editorOf(2)) << "the location always is";

    // Moves from the read-only catalogue to Ultrasound, the editable one.
    Control<QComboBox>(*part, "ComboLists")->setCurrentIndex(2);
    EXPECT_TRUE(part->SelectedExaminations().isEmpty());
    EXPECT_FALSE(part->CatalogueReadOnly());
    EXPECT_TRUE(Control<QPushButton>(*part, "ButtonExamNew")->isEnabled());
    Control<QPushButton>(*part, "ButtonExamNew")->click();
    ASSERT_EQ(part->SelectedExaminations().size(), 1);
    EXPECT_TRUE(editorOf(0)) << "an editable catalogue's names are";
    // A typed row has no catalogue item behind it: its age limit is 30 days instead of the 60 that
    // Item sets, and its cost is absent rather than zero.
    EXPECT_EQ(part->SelectedExaminations()[0].creatininDays, 30);
    EXPECT_FALSE(part->SelectedExaminations()[0].cost.has_value());
}

TEST_F(RadiologyOrderTest, TheDetailPanelShowsTheFocusedItemAndFollowsTheShownTab)
{
    // A reference into the fixture's source, changed before NewPart copies it. Index 3 is CT
    // abdomen, 6 its link and 8 its description.
    QVariantList& ct = m_source.items[kSkeleton][3];
    ct[6] = QStringLiteral("<a href=\"https://x.example/ct\">Preparing for CT</a>");
    ct[8] = QStringLiteral("one\ntwo\nthree\nfour");
    auto part = NewPart();
    auto* flat = Control<QTreeWidget>(*part, "cxTreeExam1");
    // Focus passes over Knee first, so the panel has to follow a change of item and not just show
    // the first one.
    flat->setCurrentItem(flat->findItems(QStringLiteral("Knee"), Qt::MatchExactly).first());
    flat->setCurrentItem(flat->findItems(QStringLiteral("CT abdomen"), Qt::MatchExactly).first());
    EXPECT_EQ(Control<QLineEdit>(*part, "cxCurrencyCost")->text(), QLocale().toString(2400.0, 'f', 2));
    auto* description = Control<QPlainTextEdit>(*part, "MemoDesc");
    EXPECT_EQ(description->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour"));
    EXPECT_EQ(description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << "four lines get a scroll bar";
    auto* link = Control<TZVHyperLinkLabel>(*part, "HyperLinkInfo");
    EXPECT_TRUE(link->isEnabled());
    // The anchor is split: its text becomes the caption, and its address is what the host is asked
    // to open.
    EXPECT_EQ(link->Caption(), QStringLiteral("Preparing for CT"));
    emit link->Click();
    EXPECT_EQ(m_host.openedLinks, QStringList{QStringLiteral("https://x.example/ct")}) << "the editor opens the link";

    // Thorax has neither link nor description, and the two differ: the link is disabled, while the
    // description text stays.
    flat->setCurrentItem(flat->findItems(QStringLiteral("Thorax"), Qt::MatchExactly).first());
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(description->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour")) << "an item without one keeps it";

    auto* pages = Control<QTabWidget>(*part, "PageExaminations");
    pages->setCurrentIndex(1);
    // There is one detail panel for both tabs, and it is moved to the page being shown, so its
    // parent changes with the tab.
    EXPECT_EQ(Control<QWidget>(*part, "PreViewSlideExams")->parentWidget(), pages->currentWidget());
    auto* tree = Control<QTreeWidget>(*part, "cxTreeExam2");
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(Control<QToolButton>(*part, "sbtnAddExamFromList")->isEnabled()) << "a folder";
}

TEST_F(RadiologyOrderTest, SendingNeedsAnAcceptingReceiverAndAnExaminationAndSavingStopsWithoutOne)
{
    // The first case meets every condition, and each of the others breaks exactly one, so a
    // failure points to the condition named in its text.
    struct Case {
        const char* what;
        int addressId;
        bool active;
        bool examination;
        bool canSend;
    };
    const Case cases[] = {
        {"complete", kRadiology, true, true, true},
        {"no examination", kRadiology, true, false, false},
        {"inactive order type", kRadiology, false, true, false},
        {"no receiver", -1, true, true, false},
    };
    for (const Case& test : cases) {
        // [1][1] is the active flag of the order type, the second entry in SetUp. It is set before
        // NewPart, which copies the source.
        m_source.messageTypes[kRadiology][1][1] = test.active;
        m_host.addressId = test.addressId;
        auto part = NewPart();
        // With "[None]" selected, rows can be typed in; the read-only catalogue that a new order
        // opens with would keep the button disabled.
        Control<QComboBox>(*part, "ComboLists")->setCurrentIndex(0);
        if (test.examination)
            Control<QPushButton>(*part, "ButtonExamNew")->click();
        EXPECT_EQ(part->CanSend(), test.canSend) << test.what;
    }

    // The last case left the address at -1. Its active flag was true, so the order type needs no
    // reset.
    m_host.addressId = kRadiology;
    auto part = NewPart();
    test::ScriptedDialogs dialogs;
    // The answer is queued beforehand because ConfirmSave opens its message box during the call.
    dialogs.AnswerMessage(mrOk);
    QString message = QStringLiteral("Save not allowed, data is missing");
    bool show = true;
    EXPECT_FALSE(part->ConfirmSave(message, show));
    EXPECT_FALSE(show) << "the part shows its message itself";
    EXPECT_EQ(message, QStringLiteral("Examination required"));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
}

TEST_F(RadiologyOrderTest, MissingRequirementsAskBeforeSavingAndNoLeadsToTheFirstProblem)
{
    // A fixed clock keeps the outcome independent of the day the test runs.
    test::ManualClock clock(QDateTime(QDate(2026, 12, 27), QTime(12, 0)));
    auto part = NewPart();
    AddFromFlatList(*part, QStringLiteral("CT abdomen"));
    test::ScriptedDialogs dialogs;
    // Answers are used in order: No for the first ConfirmSave, Yes for the second. None is left
    // for CanSend, which must not ask.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    QString message;
    bool show = true;
    EXPECT_FALSE(part->ConfirmSave(message, show));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("Mandatory fields missing"));
    // CT abdomen is marked as needing creatinin and measures but no location, hence two lines and
    // no third.
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Creatinin required\nLength and Weight required\n\nContinue anyway?"));
    EXPECT_EQ(Control<QTabWidget>(*part, "PageRadiologyOrder")->currentIndex(), 1) << "the patient's values";
    EXPECT_TRUE(part->ConfirmSave(message, show)) << "Yes saves anyway";
    EXPECT_TRUE(part->CanSend()) << "sending checks silently";
}

TEST_F(RadiologyOrderTest, TheReceiverMayChangeOnlyInANewUnchangedOrderAndAChangeReloadsTheCatalogues)
{
    test::ScriptedDialogs dialogs;
    auto edited = NewPart(TViewState::vsEdit);
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(edited->CanChangeReceiver());
    EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("Changing Address is not allowed in edit mode"));

    auto part = NewPart();
    EXPECT_TRUE(part->CanChangeReceiver());
    EXPECT_TRUE(part->ReceiverAcceptsOrder());
    int sendChecks = 0;
    // Attached after setup, so the count covers just the change of receiver that follows.
    part->SetOnSendStateChanged([&] { ++sendChecks; });
    // The host's address is changed first, so that the host and the argument of ReceiverChanged
    // agree while the part reloads.
    m_host.addressId = 9;
    part->ReceiverChanged(9, nullptr, nullptr);
    EXPECT_FALSE(part->ReceiverAcceptsOrder());
    EXPECT_EQ(Control<QComboBox>(*part, "ComboLists")->count(), 1) << "only [None] for a receiver without catalogues";
    EXPECT_EQ(sendChecks, 1);

    // The view state is still that of a new order; this time the edit itself blocks the change,
    // and the message differs accordingly.
    Control<QCheckBox>(*part, "CheckUrgent")->click();
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(part->CanChangeReceiver());
    EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("Order is edited, changing address not allowed"));
    EXPECT_EQ(part->GetReceiverAddressFilter(), (QList<int>{kRadiology, 9}));
}

// Follows an order through save, read, load and second save, then loads it again under a catalogue
// id that the receiver does not have.
TEST_F(RadiologyOrderTest, AnOrderIsStoredAndReadBackUnchanged)
{
    auto part = NewPart();
    AddFromFlatList(*part, QStringLiteral("Knee"));
    AddFromFlatList(*part, QStringLiteral("Thorax"));
    Control<QPlainTextEdit>(*part, "MemoQuestion")->setPlainText(QStringLiteral("Fracture?\nSince Monday"));
    Control<QCheckBox>(*part, "CheckImagesWanted")->setChecked(true);
    Control<QDoubleSpinBox>(*part, "cxSpinLength")->setValue(72.3);
    Control<QPushButton>(*part, "ButtonAddDia")->click();
    Control<QTreeWidget>(*part, "cxTLDia")->topLevelItem(0)->setText(1, QStringLiteral("S82"));
    // The new medication row is left blank on purpose; it must not reach the stored order.
    Control<QPushButton>(*part, "ButtonAddMedi")->click();
    part->SetTitleSuffix(QStringLiteral("to Röntgen"));
    // The ampersand marks the tab's shortcut letter and is part of the text, so the suffix has to
    // leave it in place.
    EXPECT_EQ(Control<QTabWidget>(*part, "PageRadiologyOrder")->tabText(0), QStringLiteral("Radi&ology order, to Röntgen"));

    const QByteArray content = test::SavedContent(*part);
    const RadiologyOrder order = ReadRadiologyOrder(content);
    EXPECT_EQ(order.catId, kSkeleton);
    ASSERT_EQ(order.examinations.size(), 2);
    EXPECT_EQ(order.examinations[0].name, QStringLiteral("Knee"));
    EXPECT_TRUE(order.examinations[0].requestedLocation);
    EXPECT_EQ(order.examinations[0].maxCreatininAge, 60);
    EXPECT_TRUE(order.images);
    ASSERT_TRUE(order.patientInfo.length.has_value());
    // The spin box works in double and the order stores a float, so the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(*order.patientInfo.length, 72.3f);
    // The weight was never entered and has to come back as absent, not as 0.
    EXPECT_FALSE(order.patientInfo.weight.has_value());
    EXPECT_EQ(order.diagnoses, (QList<Diagnosis>{{QStringLiteral("S82"), QString()}})) << "a code alone is written";
    EXPECT_TRUE(order.medications.isEmpty()) << "a row without a medicine is left out";
    EXPECT_FALSE(order.requestedExaminationDate.isValid());

    auto stored = NewPart(TViewState::vsEdit);
    // Taken after the first part's edits, so the check below sees notes caused by loading alone.
    int notes = m_modifiedNotes;
    test::LoadContent(*stored, content);
    EXPECT_FALSE(stored->IsModified());
    EXPECT_EQ(m_modifiedNotes, notes) << "reading is no change";
    // A part in edit state starts on "[None]", index 0, so index 1 shows that the stored catalogue
    // id made the selection.
    EXPECT_EQ(Control<QComboBox>(*stored, "ComboLists")->currentIndex(), 1);
    EXPECT_EQ(stored->SelectedExaminations().size(), 2);
    EXPECT_FALSE(stored->SelectedExaminations()[0].cost.has_value()) << "stored examinations have no cost";
    EXPECT_EQ(Control<QPlainTextEdit>(*stored, "MemoQuestion")->toPlainText(), QStringLiteral("Fracture?\nSince Monday"));
    EXPECT_EQ(ReadRadiologyOrder(test::SavedContent(*stored)), order);

    // Id 99 matches neither catalogue. The examinations survive loading, but with nothing selected
    // the next save writes no catalogue id.
    RadiologyOrder elsewhere = order;
    elsewhere.catId = 99;
    auto moved = NewPart(TViewState::vsEdit);
    test::LoadContent(*moved, WriteRadiologyOrder(elsewhere));
    EXPECT_EQ(Control<QComboBox>(*moved, "ComboLists")->currentIndex(), -1) << "a catalogue the receiver lacks";
    EXPECT_EQ(moved->SelectedExaminations().size(), 2);
    EXPECT_FALSE(ReadRadiologyOrder(test::SavedContent(*moved)).catId.has_value());
}

TEST_F(RadiologyOrderTest, MedicationDatesAreEditedAsDatesAndStoredAsShortDates)
{
    auto part = NewPart();
    Control<QPushButton>(*part, "ButtonAddMedi")->click();
    auto* list = Control<QTreeWidget>(*part, "cxTLMedi");
    QTreeWidgetItem* row = list->topLevelItem(0);
    // Made with the short date function instead of a literal, so the test does not fix the date
    // format.
    const QString start = DateToShortStr(false, QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    row->setText(0, QStringLiteral("Ibuprofen"));
    row->setText(2, start);
    // The delegate is called directly, in the order a view would use: create the editor, fill it
    // from the cell, write it back.
    QAbstractItemDelegate* delegate = list->itemDelegate();
    const QModelIndex startCell = list->model()->index(0, 2);
    QWidget* editor = delegate->createEditor(list->viewport(), {}, startCell);
    auto* date = dynamic_cast<TZVCustomDropDownMonthCalendar*>(editor);
    ASSERT_NE(date, nullptr);
    delegate->setEditorData(editor, startCell);
    EXPECT_EQ(date->GetDate(), QDate(2026, 3, 4));
    // The same editor is reused for the end date: filled from the start cell, then cleared and
    // written to column 3, so a leftover date would show up there.
    const QModelIndex endCell = list->model()->index(0, 3);
    date->Clear();
    delegate->setModelData(editor, list->model(), endCell);
    EXPECT_EQ(row->text(3), QString()) << "no date";
    // No view opened this editor, so the test deletes it itself.
    delete editor;

    const RadiologyOrder order = ReadRadiologyOrder(test::SavedContent(*part));
    ASSERT_EQ(order.medications.size(), 1);
    EXPECT_EQ(order.medications[0].startDate, start) << "the cell's text";
}

TEST_F(RadiologyOrderTest, AnEmptyOrderStoresOnlyTheFlagsAndAMaleHasNoPregnancyFields)
{
    auto part = NewPart();
    EXPECT_FALSE(Control<QCheckBox>(*part, "CheckPregnant")->isEnabled());
    // The catalogue id is the one value that differs from a default order, because a new order
    // opens with the receiver's first catalogue selected.
    RadiologyOrder expected;
    expected.catId = kSkeleton;
    EXPECT_EQ(ReadRadiologyOrder(test::SavedContent(*part)), expected);
}

} // namespace
} // namespace qor
