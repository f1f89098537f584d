/*
 * Drives the lab module through its public calls and checks what comes out: the kind of frame made
 * for a command, the menu entries, the sent message, the printed datasets and the preview text.
 * LabDataTest swaps the frame makers for ones that return a marked widget, so a routing test can
 * read from the widget which maker ran. LabOrderSendingTest builds on that fixture and adds a
 * stored order set to send, print and preview. The makers are registered by static calls and
 * outlive a single test, so what SetUp or a test registers has to be cleared again.
 */
#include "AttentionServer.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "LabCasebookTest.h"
#include "LabSettings.h"
#include "ModuleCommandList.h"
#include "ModuleMenuMerge.h"
#include "ModuleMenuPlaces.h"
#include "OpenModuleCommand.h"
#include "QorMessage.h"
#include "SqlQuery.h"
#include "XmlDocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// A frame that tells which maker made it.
class TMadeFrame : public QWidget {
public:
    TMadeFrame(QWidget* owner, TLabFrame frame) : QWidget(owner), made(frame) {}
    // The frame kind its maker was registered for, not one worked out from the command; FrameFor
    // reads it back.
    TLabFrame made;
};

// SetUp and TearDown both walk this list. A frame kind that is routed to but not listed here would
// not yield a TMadeFrame, and the cast in FrameFor relies on getting one.
const TLabFrame kAllFrames[] = {TLabFrame::Settings,  TLabFrame::OrderOverView, TLabFrame::ResultOverView,
                                TLabFrame::OrderEdit, TLabFrame::ResultEdit,    TLabFrame::QuickResultEdit,
                                TLabFrame::View,      TLabFrame::OrderWatch,    TLabFrame::ResultWatch};

class LabDataTest : public test::LabCasebookTest {
protected:
    void SetUp() override
    {
        LabCasebookTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        // The lambda copies the loop variable, because the module calls the maker long after the
        // loop has ended. The lab data and the command are ignored: only the choice of maker is
        // under test.
        for (TLabFrame frame : kAllFrames)
            LabFrameMakers::Set(frame, [frame](TZVLabData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                return new TMadeFrame(owner, frame);
            });
    }

    void TearDown() override
    {
        // gtest calls TearDown after a skipped SetUp too, so the makers are cleared whether or not
        // they were set.
        for (TLabFrame frame : kAllFrames)
            LabFrameMakers::Set(frame, {});
        LabCasebookTest::TearDown();
    }

    // The frame the module makes for the command, nullopt for none.
    std::optional<TLabFrame> FrameFor(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        // CreateFrame reports through this reference; a pointer that is still null afterwards
        // means the module made no frame for the command.
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        if (!frame)
            return std::nullopt;
        // Deleting the frame here also takes it out of m_owner's children, so frames do not pile
        // up over a table of cases.
        std::unique_ptr<QWidget> made(frame);
        // The cast is unchecked. It holds only for commands that lead to a maker set in SetUp, so
        // the preview and mini commands are tested without this helper.
        return static_cast<TMadeFrame*>(frame)->made;
    }

    // Writing the setting does not reach the module by itself: it keeps the values it has read
    // until notification 1 makes it read them again.
    void SetSimpleResultMode(bool on)
    {
        TZVLabSettings(LabSettingsRoot(*m_session.Settings())).SetSimpleResultMode(on);
        m_module->DoModuleNotify(1);
    }

    QWidget m_owner;
};

// Without a filled Results parameter a command gets an order frame, whatever the mode. For
// results, Simple|True gives the quick editor even with simple mode off. Otherwise simple mode
// gives it for a plain new result and for an edit coming from the watch list, while DataRowId,
// FromOverView or a plain edit keep the full editor.
TEST_P(LabDataTest, ResultCommandsChooseTheQuickOrTheFullEditor)
{
    struct Case {
        const char* command;
        bool simpleMode;
        // nullopt stands for a command that must make no frame at all.
        std::optional<TLabFrame> frame;
    };
    // Neighbouring rows mostly differ in one parameter or in the mode, so a failure points at the
    // rule that broke. The row with "Results| " shows that a blank value counts as no result: it
    // expects OrderEdit.
    const Case cases[] = {
        {"miLab;mcNew;vsNew:-1:", true, TLabFrame::OrderEdit},
        {"miLab;mcEdit;vsEdit:5:", true, TLabFrame::OrderEdit},
        {"miLab;mcNew;vsNew:-1:Results|True", true, TLabFrame::QuickResultEdit},
        {"miLab;mcNew;vsNew:-1:Results|True", false, TLabFrame::ResultEdit},
        {"miLab;mcNew;vsNew:-1:Results|True:DataRowId|7", true, TLabFrame::ResultEdit},
        {"miLab;mcNew;vsNew:-1:Results|True:DataRowId|7:Simple|True", false, TLabFrame::QuickResultEdit},
        {"miLab;mcNew;vsNew:-1:Results|True:FromOverView|True", true, TLabFrame::ResultEdit},
        {"miLab;mcEdit;vsEdit:5:Results|True:FromWatch|True", true, TLabFrame::QuickResultEdit},
        {"miLab;mcEdit;vsEdit:5:Results|True:FromWatch|True", false, TLabFrame::ResultEdit},
        {"miLab;mcEdit;vsEdit:5:Results|True", true, TLabFrame::ResultEdit},
        {"miLab;mcEdit;vsEdit:5:Results|True:Simple|True", false, TLabFrame::QuickResultEdit},
        {"miLab;mcEdit;vsEdit:5:Results| ", true, TLabFrame::OrderEdit},
        {"miLab;mcOverView;-1:", true, TLabFrame::OrderOverView},
        {"miLab;mcOverView;-1:Results|True", true, TLabFrame::ResultOverView},
        {"miLab;mcView;vsView:5:", true, TLabFrame::View},
        {"miLab;mcSettings;-1:", true, TLabFrame::Settings},
        {"miLab;mcCustom1;-1:", true, std::nullopt},
    };
    for (const Case& c : cases) {
        // The module keeps its settings from one case to the next, so the mode is set anew for
        // each row.
        SetSimpleResultMode(c.simpleMode);
        EXPECT_EQ(FrameFor(QString::fromLatin1(c.command)), c.frame) << c.command << " simple " << c.simpleMode;
    }
}

TEST_P(LabDataTest, WithoutAQuickEditorTheFullOneServes)
{
    // Takes away the maker that SetUp has just registered. Both commands below would otherwise
    // give QuickResultEdit, the first through simple mode and the second through Simple|True.
    LabFrameMakers::Set(TLabFrame::QuickResultEdit, {});
    SetSimpleResultMode(true);
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcNew;vsNew:-1:Results|True")), TLabFrame::ResultEdit);
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcEdit;vsEdit:5:Results|True:Simple|True")), TLabFrame::ResultEdit);
}

TEST_P(LabDataTest, TheUsersContainerGetsTheTrackingFramesOnly)
{
    test::TestPartyContainer user(ContainerType::ctUser);
    // The party is given the address of a local, so the fixture's own container has to be put back
    // before this test ends. The checks in between are EXPECTs, which do not leave the function
    // when they fail.
    m_party.SetContainer(&user);
    bool trackingMiniMade = false;
    // This maker captures a local by reference and is not in kAllFrames, so the test clears it
    // itself further down; TearDown would not.
    SetLabMiniMaker(TLabMini::Tracking, [&](QWidget* owner, TZVBusDispatcher&) -> QWidget* {
        trackingMiniMade = true;
        return new QWidget(owner);
    });
    // The same command gives no frame in the table of the first test, which runs with the
    // fixture's container; here it opens the order watch.
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcCustom1;-1:")), TLabFrame::OrderWatch);
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcCustom2;-1:")), TLabFrame::ResultWatch);
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcNew;vsNew:-1:")), std::nullopt);
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcOverView;-1:")), std::nullopt);
    EXPECT_EQ(FrameFor(QStringLiteral("miLab;mcSettings;-1:")), TLabFrame::Settings);
    TZVOpenModuleCommand mini;
    mini.Parse(QStringLiteral("miLab;mcMini;-1:"));
    QWidget* frame = nullptr;
    m_module->CreateFrame(&m_owner, frame, mini);
    EXPECT_TRUE(trackingMiniMade);
    // CreateFrame may have left the pointer null, which delete accepts.
    delete frame;
    SetLabMiniMaker(TLabMini::Tracking, {});
    QString caption;
    bool visible = true;
    QStringList items;
    m_module->GetMiniVariants(ContainerType::ctUser, caption, visible, items);
    EXPECT_EQ(caption, QStringLiteral("Lab tracking"));
    EXPECT_TRUE(items.isEmpty());
    m_party.SetContainer(&m_container);
}

TEST_P(LabDataTest, OnlyTheSettingsNotificationReloadsTheSettings)
{
    TZVLabSettings settings(LabSettingsRoot(*m_session.Settings()));
    // Both values are the opposite of what the module holds at this point, order off and result
    // on, so an unwanted reload on notification 2 would show in either check.
    settings.SetNavOrder(true);
    settings.SetNavResult(false);
    m_module->DoModuleNotify(2);
    EXPECT_FALSE(m_module->ShowOrderNavItem());
    EXPECT_TRUE(m_module->ShowResultNavItem());
    m_module->DoModuleNotify(1);
    EXPECT_TRUE(m_module->ShowOrderNavItem());
    EXPECT_FALSE(m_module->ShowResultNavItem());
}

TEST_P(LabDataTest, ActionsAndCommandsNameOrdersAndResults)
{
    // Triggering an action ends in a command text in m_executed. The texts are parsed again
    // instead of compared as strings, so the order of their parameters does not matter.
    m_module->ModuleActions().FindAction(QStringLiteral("act07NewLabResult"))->trigger();
    m_module->ModuleActions().FindAction(QStringLiteral("act00OverViewLabO"))->trigger();
    // An ASSERT, because the lines below index both entries; they stand in the order of
    // triggering, the new result first.
    ASSERT_EQ(m_executed.size(), 2);
    TZVOpenModuleCommand newResult;
    newResult.Parse(m_executed[0]);
    EXPECT_EQ(newResult.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(newResult.ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(newResult.ParamCommand().ParamList().GetParam(QStringLiteral("Results")), QStringLiteral("True"));
    TZVOpenModuleCommand overview;
    overview.Parse(m_executed[1]);
    EXPECT_EQ(overview.GetCommand(), TModuleCommand::mcOverView);
    // An order command is told from a result command by the missing Results parameter alone; the
    // command value is the same kind for both.
    EXPECT_TRUE(overview.ParamCommand().ParamList().GetParam(QStringLiteral("Results")).isEmpty());

    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miLab));
    m_module->GetModuleCommands(ContainerType::ctCasebook, list);
    QStringList captions;
    for (int i = 0; i < list.Count(); ++i)
        captions << list.GetItem(i).caption;
    // Compares the order of the entries as well as their captions: overviews before new, and the
    // order before the result in each pair.
    EXPECT_EQ(captions, QStringList({"Overview - Lab order", "Overview - Lab result", "New - Lab order", "New - Lab result"}));
}

// The entry of the menu reached through the captions, nullptr when there is none.
QAction* EntryAt(const QMenu& menu, const QStringList& path)
{
    // Walks down one caption per level: {"Lab", "Order"} finds "Lab" here, then calls itself on
    // its submenu with {"Order"}. The path must not be empty, since first() is called on it.
    for (QAction* entry : menu.actions()) {
        if (entry->text() != path.first())
            continue;
        if (path.size() == 1)
            return entry;
        // The first entry with the right caption decides. If it has no submenu, or the rest of the
        // path is not in it, a later entry with the same caption is not tried.
        return entry->menu() ? EntryAt(*entry->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

// With the default settings the casebook navigator has no "Lab orders" item; the module's menu
// still brings "Lab > Order" into the bar's "New", and it starts a new order.
TEST_P(LabDataTest, TheMainMenuBarsNewMenuStartsAnOrderWithTheDefaultSettings)
{
    // Secures the premise: if the navigator item were shown by default, the test would no longer
    // cover the case it is meant for.
    ASSERT_FALSE(m_module->ShowOrderNavItem());
    QMenuBar bar;
    QMenu& newMenu = *bar.addMenu(QStringLiteral("&New"));
    // The two bar menus get different group values, so the checks below can tell whether view
    // entries and create entries each landed in their own menu.
    newMenu.menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    QMenu& overviews = *bar.addMenu(QStringLiteral("&Overviews"));
    overviews.menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    TModuleMenuMerge merge;
    QMenu* moduleMenu = m_module->GetMainMenu();
    ASSERT_NE(moduleMenu, nullptr);
    merge.Merge(bar, *moduleMenu, TModuleID::miLab);

    EXPECT_NE(EntryAt(overviews, {QStringLiteral("Lab"), QStringLiteral("Orders")}), nullptr);
    EXPECT_NE(EntryAt(newMenu, {QStringLiteral("Lab"), QStringLiteral("Result")}), nullptr);
    QAction* order = EntryAt(newMenu, {QStringLiteral("Lab"), QStringLiteral("Order")});
    // Must stop the test on null, as the next line triggers the entry.
    ASSERT_NE(order, nullptr);
    order->trigger();

    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed[0]);
    EXPECT_EQ(command.GetModuleID(), int(TModuleID::miLab));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsNew);
    // The result entry in the same submenu would also give mcNew and vsNew; only the empty Results
    // parameter shows that an order was started.
    EXPECT_TRUE(command.ParamCommand().ParamList().GetParam(QStringLiteral("Results")).isEmpty()) << "an order, no result";
}

// My work has the watch menu, its two lists under "Tracking"; casebooks the module's menu;
// patient administration none.
TEST(LabMenuTest, InMyWorkTheWatchListsGoUnderTracking)
{
    // Each string reads place, item, then where the item went. The same three items come back for
    // each of the three places, so the comparison covers where an item is absent as well as where
    // it goes.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVLabData>({"muLabOrderWatch", "muLabResultWatch", "muViewLab"}),
              (QStringList{"My work: muLabOrderWatch OvTracking", "My work: muLabResultWatch OvTracking", "My work: muViewLab -",
                           "casebook: muLabOrderWatch -", "casebook: muLabResultWatch -", "casebook: muViewLab mnuVisa",
                           "patient administration: muLabOrderWatch no menu", "patient administration: muLabResultWatch no menu",
                           "patient administration: muViewLab no menu"}));
}

// The order set of Märta at Klinlab with two analyses (the second first in SortOrder), a
// medication line, an answered and an unanswered additional question, and her attention
// signals.
class LabOrderSendingTest : public LabDataTest {
protected:
    void SetUp() override
    {
        LabDataTest::SetUp();
        if (IsSkipped())
            return;
        // The address is written straight to the database. The session is then ended and started
        // again, so the tests run in one that began with the row in place.
        Exec(QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, zip_code, city, phone_number, eid) "
                            "VALUES (%1, 'Vårdvägen 2', '12345', 'Norrby', '08-123456', '7350000000100')")
                 .arg(m_norrby));
        m_session.EndSession();
        m_casebook.StartSession();
    }

    // Saves the order set in Anna's session and returns what Save gives, which the tests use as
    // the data row id. Each category adds one attention signal for the patient beforehand; an
    // empty list adds none.
    int StoredOrder(const QStringList& attentionCategories)
    {
        for (const QString& category : attentionCategories)
            test::SaveNewAttention(Anna(), {m_marta, m_primary, category, QStringLiteral("signal")});
        lab::OrderSet set = NewOrderSet({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}});
        // Bound by reference, so the edits below change the datasets inside the set that is passed
        // to Save.
        auto& [head, items, addInfo, labAddress, medication, copyTo] = set;
        head->Edit();
        head->FieldByName(kAnamnesis).SetAsString(QStringLiteral("Trött"));
        head->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_annaDataId);
        head->Post();
        medication->Append();
        medication->FieldByName(kMedication).SetAsString(QStringLiteral("Metformin"));
        medication->FieldByName(kSortOrder).SetAsInteger(1);
        medication->Post();
        // "Fastande" is answered and "Vikt" is not. The test on the first character skips the
        // empty text, so the value field of "Vikt" is never assigned.
        for (const auto& [name, value] : {std::pair{"Fastande", "True"}, std::pair{"Vikt", ""}}) {
            addInfo->Append();
            addInfo->FieldByName(kName).SetAsString(QString::fromLatin1(name));
            addInfo->FieldByName(kInfoType).SetAsString(QStringLiteral("B"));
            if (*value)
                addInfo->FieldByName(kValue).SetAsString(QString::fromLatin1(value));
            addInfo->Post();
        }
        return Save(set, Anna());
    }

    QString SentBody()
    {
        // Only a message in state S counts, so an order that was stored but not sent does not pass
        // for a sent one.
        return SqlQuery(Db(), QStringLiteral("SELECT message_xml FROM out_messages WHERE state = 'S'")).ExecScalar().toString();
    }
};

TEST_P(LabOrderSendingTest, TheOrderGoesToItsLaboratoryAsALabOrderMessage)
{
    // Both categories together make the two risk elements true; the next test stores neither and
    // expects both false.
    const int id = StoredOrder({QStringLiteral("B"), QStringLiteral("P")});
    EXPECT_TRUE(m_module->SendDataRow(id));
    const QString xml = SentBody();
    // The sent text is loaded back into a message object, so the checks follow its elements and
    // not its formatting.
    QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(xml);
    QorMessage::TXMLQorLabOrder body = message.Body().QorLabOrder();
    EXPECT_EQ(body.OurRef(), QString::number(id));
    EXPECT_TRUE(body.ContagiousBlood());
    EXPECT_TRUE(body.Pregnant());
    EXPECT_EQ(body.Anamnesis(), QStringLiteral("Trött"));
    // Two questions were stored, so a count of 1 shows that the one without a value was dropped.
    // It is an ASSERT because Items(0) is read next.
    ASSERT_EQ(body.AdditionalInfo().Count(), 1) << "the unanswered question is left out";
    EXPECT_EQ(body.AdditionalInfo().Items(0).Name(), QStringLiteral("Fastande"));
    ASSERT_EQ(body.Analysis().Count(), 2);
    EXPECT_EQ(body.Analysis().Items(0).Analysis(), QStringLiteral("P-Glukos"));
    EXPECT_EQ(body.Medication().Items(0).Medication(), QStringLiteral("Metformin"));
    const QString receiver =
        SqlQuery(Db(), QStringLiteral("SELECT receiver_address_id FROM out_messages")).ExecScalar().toString();
    EXPECT_EQ(receiver, QString::number(m_klinlab));

    QDateTime sentAt;
    EXPECT_EQ(m_module->GetSentState(id, 1, sentAt), TLabSentState::ThisVersionSent);
    EXPECT_TRUE(sentAt.isValid());
    // Asking for version 2 when version 1 was sent still gives a valid time: the caller learns
    // that some version went out and when.
    EXPECT_EQ(m_module->GetSentState(id, 2, sentAt), TLabSentState::OtherVersionSent);
    EXPECT_TRUE(sentAt.isValid());
    // Uses the same sentAt, which still holds the time from the call before, so the check also
    // proves that NotSent resets it.
    const int unsent = SaveOrder({});
    EXPECT_EQ(m_module->GetSentState(unsent, 1, sentAt), TLabSentState::NotSent);
    EXPECT_FALSE(sentAt.isValid());
}

TEST_P(LabOrderSendingTest, WithoutSignalsBothRiskElementsAreFalse)
{
    const int id = StoredOrder({});
    m_module->SendDataRow(id);
    const QString xml = SentBody();
    // Looks at the raw text, since the elements have to be written out as false and not merely
    // left out.
    EXPECT_TRUE(xml.contains(QStringLiteral("<ContagiousBlood>false</ContagiousBlood>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Pregnant>false</Pregnant>"))) << xml.toStdString();
}

TEST_P(LabOrderSendingTest, OnlyTheOrderCardPrintsAnOrderWithItsSixDatasets)
{
    RecordReports();
    // The set is read back through the facade, so the printed values have been through storage and
    // are not those held by StoredOrder.
    lab::OrderSet set = FacadeProxy::Call(Anna(), lab::GetOrder, StoredOrder({}));
    // A refused report must return false and also leave nothing in the recorded list.
    EXPECT_FALSE(m_module->PrintOrder(kLabOrderListReport, set, false));
    EXPECT_TRUE(m_printed.isEmpty());
    EXPECT_TRUE(m_module->PrintOrder(kLabOrderCardReport, set, true));
    ASSERT_EQ(m_printed.size(), 1);
    const test::TPrintedReport& card = m_printed[0];
    EXPECT_TRUE(card.directPrint);
    EXPECT_EQ(card.mainName, QStringLiteral("Lab_order"));
    EXPECT_EQ(card.mainRows.value(0).value(kAnamnesis), QStringLiteral("Trött"));
    EXPECT_EQ(card.mainRows.value(0).value(QStringLiteral("AddressName")), QStringLiteral("Klinlab"));
    // Priority reaches the card as a word, while the order list compares a one-letter code.
    EXPECT_EQ(card.mainRows.value(0).value(kPriority), QStringLiteral("Routine"));
    // In each list the first string is the column to read and the rest are the values expected in
    // row order. {kMedication, "Metformin"} means one row; {kName} alone means that the copy list
    // has no rows.
    const QList<std::pair<QString, QStringList>> expected{
        {QStringLiteral("Lab_additional_info"), {kName, QStringLiteral("Fastande"), QStringLiteral("Vikt")}},
        {QStringLiteral("Lab_medication"), {kMedication, QStringLiteral("Metformin")}},
        {QStringLiteral("Lab_item"), {kAnalysis, QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}},
        {QStringLiteral("Lab_copy_to"), {kName}}};
    // Needed besides the loop: a dataset that is missing altogether reads as one without rows,
    // which would match the expectation for "Lab_copy_to".
    EXPECT_EQ(card.extraRows.size(), qsizetype(expected.size()));
    for (const auto& [dataset, column] : expected) {
        // Starts with the column name so that the gathered list has the same shape as the expected
        // one and both compare whole.
        QStringList values{column.first()};
        for (const auto& row : card.extraRows.value(dataset))
            values << row.value(column.first());
        EXPECT_EQ(values, column) << dataset.toStdString();
    }
}

TEST_P(LabOrderSendingTest, ThePreviewFrameShowsTheRowsOrderOrResult)
{
    const int orderId = StoredOrder({});
    const int resultId = SaveResult(orderId, {QStringLiteral("P-Glukos=7.9"), QStringLiteral("B-Hb=141")});
    // Opens the preview by command and returns its plain text. The frame is deleted on return,
    // after the text has been taken.
    const auto previewOf = [this](int dataRowId) {
        TZVOpenModuleCommand command;
        command.Parse(QStringLiteral("miLab;mcPreView;vsView:%1:").arg(dataRowId));
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        std::unique_ptr<QWidget> made(frame);
        // Gives null for a missing frame and for one of another type. Both turn into the text "no
        // preview", which then shows up in the failure output.
        auto* preview = qobject_cast<TfrmDataRowPreViewRich*>(frame);
        return preview ? preview->RichView()->toPlainText() : QStringLiteral("no preview");
    };
    const QString order = previewOf(orderId);
    // The list holds "Trött", which is not ASCII, so the literals are read as UTF-8 here and not
    // as Latin-1.
    for (const char* shown : {"To:", "Klinlab", "Routine", "P-Glukos", "B-Hb", "Trött", "Metformin"})
        EXPECT_TRUE(order.contains(QString::fromUtf8(shown))) << shown << " in " << order.toStdString();
    const QString result = previewOf(resultId);
    for (const char* shown : {"Plasma", "P-Glukos", "7.9", "B-Hb", "141"})
        EXPECT_TRUE(result.contains(QString::fromUtf8(shown))) << shown << " in " << result.toStdString();
    // The result belongs to the order whose anamnesis is "Trött", so the word would appear here if
    // the preview mixed in the order's fields.
    EXPECT_FALSE(result.contains(QStringLiteral("Trött"))) << "a result shows no order details";
}

INSTANTIATE_TEST_SUITE_P(Backends, LabDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
// Parameterized suites do not inherit an instantiation, so the derived fixture needs its own.
// LabMenuTest is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, LabOrderSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
