/*
 * Runs the planner module's appointment and waiting-list actions against the demo database and
 * judges them by the command texts in executed, the stored rows, the plan items in the shared
 * source and the text, anchors and pictures of previews. Most tests call Book first, which saves
 * an exchange document and reads the day back into the source, and then hand an action the item or
 * its id. SetUp replaces the printer with a callback that records printouts and answers from a
 * queue, while ScriptedDialogs, OnNextModal and ModalRejecter play the user and have to be in
 * place before the action that opens a dialog. Tests that act more than once clear executed or
 * m_printouts between steps, because their size is what is asserted.
 */
#include "Clock.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ExchangeCarriers.h"
#include "MacroCommand.h"
#include "ModalDialogs.h"
#include "ModuleParamCmdExchange.h"
#include "Planer_frmCancelList.h"
#include "PlannerActions.h"
#include "PlannerIds.h"
#include "FacadeProxy.h"
#include "PanelHead.h"
#include "Planner_AppointmentView.h"
#include "TmClientFacade.h"
#include "frmVersionInfo.h"
#include "PlannerModuleFixture.h"
#include "PlannerPreviews.h"
#include "PreViewRich.h"
#include "IDataRow.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "ZVdaModule.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPDay.h"
#include "SPPlanItem.h"
#include "ScriptedDialogs.h"
#include "SheetWheelTurns.h"
#include "ZVActionManager.h"
#include "ZVFrame.h"
#include "ZVPlanners.h"
#include "ZVShadowPanel.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTextBrowser>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ModuleDataExchange;

// The flag decides how id is used: as a user it is also the plan column's id, as a resource the
// column is PlannerIdOfResource(id). So {m_anna} books a user and {m_room, true} books a resource.
struct Participant {
    int id;
    bool resource = false;
};

// Every modal dialog that opens is rejected and counted.
class ModalRejecter {
public:
    // A timer with interval zero fires on each pass of the event loop, the nested loop of a modal
    // dialog included. That is how a dialog gets closed while the test itself is still blocked
    // inside the action that opened it.
    ModalRejecter()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A modal widget that is no QDialog, or no modal widget at all, makes the cast null
            // and the tick does nothing.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->reject();
            }
        });
        m_timer.start();
    }
    // Tests read this after the action; zero means that no tick found a dialog to reject.
    int shown = 0;

private:
    // Being a member, the timer is destroyed with the object, and its connection with it, so the
    // lambda's captured this is not used afterwards.
    QTimer m_timer;
};

// Case-book notes that render each row as "Note" with "note <id>".
class TRenderingNotes final : public TZVdaModuleOf<TRenderingNotes> {
    Q_OBJECT

public:
    // The same id that Book and SaveEntry write into their data-row links, so a preview finds this
    // module for those rows.
    static constexpr TModuleID kModuleID = TModuleID::miBookMemo;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork;

    explicit TRenderingNotes(QObject* owner) : TZVdaModuleOf(owner) {}

    void RenderDataRowPreview(IDataRow& target) override
    {
        // The caption "Note" becomes the anchor text that the tests look up in PreviewContent, and
        // the id in the body tells the rows apart: row 41 reads "note 41".
        target.AddTextItem(QStringLiteral("Note"), kDataRowHeadLevel, QStringLiteral("note %1").arg(target.GetDataRowID()));
    }
};

// What a preview's document holds: the href of every anchor by its text, the pictures in order.
struct PreviewContent {
    // Walks the document block by block and fragment by fragment, since the character format that
    // marks a picture or a link belongs to the fragment.
    explicit PreviewContent(const TfrmPreViewRich& preview)
    {
        QTextDocument& document = *preview.RichView()->document();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                // Pictures are tested first, so a picture that is also a link is listed under
                // pictures and its href is not recorded.
                if (format.isImageFormat())
                    pictures
                        << document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
                else if (format.isAnchor())
                    anchors.insert(fragment.fragment().text(), format.anchorHref());
            }
    }

    // Inserting a text twice replaces the href, so of several links with one caption the last in
    // the document remains. Rows 41 and 42 both appear as "Note" and leave one entry.
    QMap<QString, QString> anchors;
    // Document order matters to the tests: an entry's priority picture is expected first and the
    // picture of a linked row last.
    QList<QImage> pictures;
};

QImage CommonPicture(int index)
{
    // The expected picture comes from the module's own image list by index, so a comparison with a
    // preview's picture is one of image content.
    return ImageModule2().Common_Images16().GetPixmap(index).toImage();
}

// The planner module's actions on anna's appointments from three weeks on.
class PlannerActionsTest : public test::PlannerModuleServerTest {
protected:
    // The base SetUp has to run first, because the lines after it use the login, the unit, the
    // module and the database.
    void SetUp() override
    {
        PlannerModuleServerTest::SetUp();
        m_frame.BindToModule({&m_party, QString(), QString(), TModuleCommand::mcOverView, &m_module, TModuleID::miPlanner});
        m_anna = m_frameData.LoginUser().ID();
        m_unit = m_frameData.UnitID();
        // A day of its own: the demo database is the whole suite's.
        static int dayOffset = 21;
        // The static counter outlives the single test: the first test of the process gets today
        // plus 21 days, the next plus 22, and so on. Bookings of different tests therefore never
        // share a day, and nothing has to be deleted for the next test's sake.
        m_day = Today().addDays(dayOffset++);
        // Ids are looked up by name, so the tests depend on the demo data's names and not on its
        // numbering.
        m_room = Scalar("SELECT tm_resource_id FROM tm_resources WHERE name = 'Treatment room 1'").toInt();
        m_ecg = Scalar("SELECT tm_resource_id FROM tm_resources WHERE name = 'ECG'").toInt();
        // The lowest patient id other than the usual test patient's, for tests that need two
        // different patients.
        m_otherPatient =
            Scalar(QString("SELECT MIN(patient_id) FROM patients WHERE patient_id <> %1").arg(Ids().obergPatientId)).toInt();
        // The callback captures this and fills the fixture's members while an action runs. Nothing
        // is printed; the return value tells the action whether the printout was made.
        m_module.Actions().SetPrinter([this](const TPlannerPrintout& printout) {
            m_printouts.append({printout.reportName, printout.patientId, printout.directPrint,
                                printout.main ? printout.main->RecordCount() : 0});
            // The card carries its participants in two extra data sets, persons first and
            // resources second. They are copied to string lists here because the test looks at
            // them after the action has ended.
            if (printout.reportName == QLatin1String("Planner_BookCard1") && printout.extras.size() == 2) {
                m_cardPersons = FirstColumn(*printout.extras[0].first);
                m_cardResources = FirstColumn(*printout.extras[1].first);
            }
            // Each printout with a Priority field overwrites the list, so after several printouts
            // the last such one counts.
            if (printout.main && printout.main->FindField(QStringLiteral("Priority")))
                m_priorities = Column(*printout.main, "Priority");
            // An empty queue answers true, so a test that sets nothing sees its printouts succeed.
            // With {false} the first printout fails and later ones succeed again.
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
    }

    // Reads from the first row to the end and leaves the cursor there. A null field is expected to
    // give an empty string, which the uncancelling test relies on.
    static QStringList Column(DataSet& rows, const char* field)
    {
        QStringList values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName(QString::fromLatin1(field)).AsString();
        return values;
    }
    static QStringList FirstColumn(DataSet& rows) { return Column(rows, "ResourceName"); }

    QDateTime At(int hour, int minute = 0) const { return QDateTime(m_day, QTime(hour, minute)); }

    // Books through the paste road and reads the day of every participant into the shared source;
    // the first participant's plan item.
    TSPPlanItem* Book(const QList<Participant>& participants, int hour, const QList<int>& patients = {},
                      const QList<int>& dataRows = {}, bool typed = true, bool allDay = false)
    {
        // The whole booking is a single appointment detail that holds all participants and
        // patients; the tests with several participants then find one plan item per column, joined
        // by a LinkID.
        TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
        document.Appointment().Unit().SetID(m_unit);
        TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Add();
        for (const Participant& participant : participants) {
            if (participant.resource)
                detail.Resource().Add().SetID(participant.id);
            else
                detail.User().Add().SetID(participant.id);
        }
        // With typed false no type code is written, which gives the tests an appointment without a
        // time type.
        if (typed)
            detail.SetTypeCode(m_module.FindCodeByName(QStringLiteral("Doctor visit"))->TmCodeID);
        // An all-day booking ignores the hour and lies within the first seconds of the day, from
        // 00:00:05 to 00:00:15, with the all-day flag set below.
        detail.SetStartTime(DateTimeToXMLDateTime(allDay ? QDateTime(m_day, QTime(0, 0, 5)) : At(hour)));
        // Timed bookings last twenty minutes: hour 9 runs from 09:00 to 09:20, which a preview
        // shows as "Duration : 00:20".
        detail.SetEndTime(DateTimeToXMLDateTime(allDay ? QDateTime(m_day, QTime(0, 0, 15)) : At(hour, 20)));
        detail.SetAllDayEvent(allDay);
        detail.SetCause(QStringLiteral("Check-up"));
        for (int patient : patients)
            detail.Patient().Add().SetID(patient);
        // Linked rows hang on the document, not on the detail, and name their module and journal
        // type beside the row id.
        for (int row : dataRows) {
            TXMLQorDataRowType link = document.Datarow().Add();
            link.SetRowID(row);
            link.SetModuleID(int(TModuleID::miBookMemo));
            link.SetJournalID(Ids().primaryCareJournalTypeId);
        }
        m_module.SavePastedAppointments(document);
        // The source counts in OLE dates, so the day is converted once and used as both ends of
        // the range.
        const TDateTime day = DateTimeToOleDate(m_day.startOfDay());
        // The source is read column by column, so each participant's column needs its own refresh.
        // A column that was not refreshed would lack its member of a linked booking.
        for (const Participant& participant : participants)
            Source().RefreshRange(participant.resource ? PlannerIdOfResource(participant.id) : participant.id, day, day);
        // For a linked booking the item returned is the first participant's, so the order in the
        // list decides whose item a test works on.
        const int column = participants.first().resource ? PlannerIdOfResource(participants.first().id) : participants.first().id;
        // Saving gives no id back, so the item is recognised by its column and its start, or by
        // the all-day flag. Tests that book the same column more than once therefore use a new
        // hour each time.
        for (TSPPlanItem* item : Source().Items())
            if (item->ResourceID() == column && (allDay ? item->AllDay() : OleDateToDateTime(item->StartTime()) == At(hour)))
                return item;
        // ADD_FAILURE marks the test as failed but does not leave the function, so a null pointer
        // is returned.
        ADD_FAILURE() << "no plan item was read for the booking";
        return nullptr;
    }

    // A waiting-list entry of Oberg's on the first list, linked to the case-book notes.
    QString SaveEntry(const QString& priority, const QDateTime& called, const QList<int>& notes = {})
    {
        // The triple holds the entry, its patients and its links as three data sets, which are
        // filled row by row and saved together at the end.
        PlannerTriple entry;
        NewWaitingEntry(m_module.Session(), entry);
        DataSet& items = entry.Items();
        items.Append();
        items.FieldByName("TmWaitListID").SetAsInteger(m_module.WaitingLists().front().TmWaitListID);
        items.FieldByName("Priority").SetAsString(priority);
        items.FieldByName("Description").SetAsString(QStringLiteral(" Knee"));
        items.FieldByName("BookFrom").SetAsDateTime(m_day.startOfDay());
        // The booking period runs from the test's day to thirty days later; the date-format test
        // expects exactly these two dates.
        items.FieldByName("BookBefore").SetAsDateTime(m_day.addDays(30).startOfDay());
        // An invalid QDateTime leaves the field unset, which stands for an entry whose patient has
        // not been called.
        if (called.isValid())
            items.FieldByName("Called").SetAsDateTime(called);
        items.Post();
        entry.patients->Append();
        entry.patients->FieldByName("PatientID").SetAsInteger(Ids().obergPatientId);
        entry.patients->Post();
        for (int note : notes) {
            entry.links->Append();
            entry.links->FieldByName("DataRowID").SetAsInteger(note);
            entry.links->FieldByName("ModuleID").SetAsInteger(int(TModuleID::miBookMemo));
            entry.links->FieldByName("JournalTypeID").SetAsInteger(Ids().primaryCareJournalTypeId);
            entry.links->Post();
        }
        // Returns the id under which the entry was saved. The waiting list is not divided by the
        // test's day, so the callers delete the entry themselves with DeleteWaitingEntry.
        return SaveWaitingEntry(m_module.Session(), items, *entry.patients, *entry.links);
    }

    TZVPlannerSource& Source() { return m_module.Source(); }
    TPlannerAppointmentActions& Actions() { return m_module.Actions(); }

    // The command must have been built with a TZVModuleParamCmdExchange, otherwise the cast below
    // gives null. It is filled in place, so the caller can go on to check its command, view state
    // and parameters.
    TXMLQorModuleDataExchange ExchangeOf(const QString& commandText, TZVOpenModuleCommand& command)
    {
        command.Parse(commandText);
        auto* params = dynamic_cast<TZVModuleParamCmdExchange*>(&command.ParamCommand());
        // EXPECT and not ASSERT, because a function that returns a value cannot use gtest's fatal
        // assertions. A missing document is reported and replaced with a new one, so the caller's
        // checks can still run.
        EXPECT_NE(params, nullptr);
        std::optional<TXMLQorModuleDataExchange> document = params ? params->GetExchangeDocument() : std::nullopt;
        EXPECT_TRUE(document.has_value());
        return document ? *document : NewQorModuleDataExchange();
    }

    // What the printer callback keeps of one printout; rows is the record count of the main data
    // set, or 0 when there is none.
    struct Printed {
        QString report;
        int patientId;
        bool direct;
        int rows;
    };

    TZVFrame m_frame;
    int m_anna = 0, m_unit = 0, m_room = 0, m_ecg = 0, m_otherPatient = 0;
    QDate m_day;
    QList<Printed> m_printouts;
    // Taken from the front, one answer per printout; see the callback in SetUp.
    QList<bool> m_printAnswers;
    QStringList m_cardPersons, m_cardResources, m_priorities;
};

// Editing by id has to work when the source does not hold the item: the action reads the day,
// opens the editor with a request document that names the id, and leaves the item in the source.
// An id that nothing is stored under ends in a message and no command.
TEST_F(PlannerActionsTest, EditReadsTheDayOfAnAppointmentTheSourceLacksAndOpensItAsARequest)
{
    // Just the id is kept, since ClearAll on the next line empties the source that holds the item.
    const QString id = Book({{m_anna}}, 9, {Ids().obergPatientId})->ItemID;
    Source().ClearAll();
    Actions().EditAppointment(m_frame, id);
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand command(std::make_unique<TZVModuleParamCmdExchange>());
    TXMLQorModuleDataExchange document = ExchangeOf(executed.front(), command);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsEdit);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("EditType")), "ePlannerItem");
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("PlannerRes")), "3") << "the overview's default";
    EXPECT_EQ(document.Type(), "Request");
    EXPECT_EQ(document.RequestIdent(), id);
    EXPECT_NE(Source().FindItemByID(id), nullptr);

    // The second part starts with an empty list, so that any command found afterwards belongs to
    // the unknown id.
    executed.clear();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // A fresh GUID has the right form but belongs to no appointment, so this reaches the lookup
    // and fails there.
    Actions().EditAppointment(m_frame, NewGUIDText());
    EXPECT_TRUE(executed.isEmpty());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "Appointment is not avalible");
}

TEST_F(PlannerActionsTest, OutsideMyWorkTheEditRequestGoesToMyWorkAndAViewClosesForIt)
{
    TSPPlanItem* item = Book({{m_anna}}, 10);
    // Putting the party into the casebook container is what makes the action wrap its request in a
    // macro command instead of a plain open-module command.
    m_party.SetContainer(&m_casebook);
    Actions().OpenPlanItem(m_frame, *item, 2);
    ASSERT_EQ(executed.size(), 1);
    TZVMacroCommand macro;
    macro.Parse(executed.front());
    // The opposite case, where the macro closes the frame it came from, is checked with the view's
    // edit button in the appointment view tests.
    EXPECT_FALSE(macro.Close()) << "opened from a frame that is no appointment view";
    ASSERT_TRUE(macro.Journal().Assigned());
    // The journal part is present but both ids are 0, so the command names neither a journal type
    // nor a patient.
    EXPECT_EQ(macro.Journal().JournalTypeID(), 0);
    EXPECT_EQ(macro.Journal().PatientID(), 0);
}

TEST_F(PlannerActionsTest, ViewOpensOnlyAnAppointmentId)
{
    const QString id = NewGUIDText();
    // Two candidates go in and one command comes out. The id checked at the end shows that the
    // GUID passed and that "TemplateItem" was dropped.
    for (const QString& candidate : {id, QStringLiteral("TemplateItem")})
        Actions().ViewAppointment(m_frame, candidate);
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(executed.front());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsView);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ViewType")), "vPlannerItem");
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("TmAppointmentID")), id);
}

// Changing one member of a linked booking reaches its other members as well: one user and two
// resources make three items with the same LinkID, and both the arrival and the deletion are asked
// for through the user's item alone.
TEST_F(PlannerActionsTest, ALinkedBookingArrivesAndIsDeletedInEveryColumn)
{
    TSPPlanItem* item = Book({{m_anna}, {m_room, true}, {m_ecg, true}}, 11, {Ids().obergPatientId});
    ASSERT_NE(item, nullptr);
    // Both ids are copied before the first action, because the source is read again afterwards and
    // the item pointer should not be relied on from then on.
    const QString id = item->ItemID;
    const QString linkId = item->LinkID;
    ASSERT_TRUE(IsPlannerIdentifier(linkId));
    Actions().ToggleArrived(*item);
    for (int column : {m_anna, PlannerIdOfResource(m_room), PlannerIdOfResource(m_ecg)}) {
        // Looked up by column and LinkID, since the three items have different ids and share just
        // the link.
        const auto found = std::find_if(Source().Items().cbegin(), Source().Items().cend(), [&](const TSPPlanItem* held) {
            return held->ResourceID() == column && held->LinkID == linkId;
        });
        ASSERT_NE(found, Source().Items().cend()) << column;
        EXPECT_TRUE((*found)->Arrived()) << column << ": read again after the change";
    }

    Actions().DeleteAppointment(id);
    // Deleting sets a flag and keeps the row, so the value can still be read. GetLinkedItems
    // counts no rows afterwards, which shows that it leaves flagged rows out.
    EXPECT_TRUE(Stored(id, "Deleted").toBool());
    EXPECT_EQ(GetLinkedItems(m_module.Session(), linkId)->RecordCount(), 0) << "all three are deleted";
    EXPECT_TRUE(std::none_of(Source().Items().cbegin(), Source().Items().cend(),
                             [&](const TSPPlanItem* held) { return held->LinkID == linkId; }));
}

TEST_F(PlannerActionsTest, CancellingAsksTheReasonAndUncancellingConfirms)
{
    const QString id = Book({{m_anna}}, 12)->ItemID;
    // The handler is registered before the action, because the action does not return until the
    // dialog has been closed.
    test::OnNextModal<TfrmCancelList>([](TfrmCancelList& dialog) { dialog.reject(); });
    // The item is fetched by id for each toggle, as a successful change reads the day again and
    // may replace the object.
    Actions().ToggleCancelled(*Source().FindItemByID(id));
    EXPECT_TRUE(Stored(id, "CancelType").isNull()) << "a reason dialog ended with Cancel changes nothing";

    // Starts below any valid reason id, so the later check for a value above 0 also fails if the
    // dialog never appeared.
    int chosen = -1;
    test::OnNextModal<TfrmCancelList>([&chosen](TfrmCancelList& dialog) {
        auto* reasons = dialog.findChild<QListWidget*>(QStringLiteral("lbReasons"));
        reasons->setCurrentRow(1);
        // The reason is read before the click, while the dialog is still open with its selection.
        chosen = dialog.GetSelectedReasonID();
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Actions().ToggleCancelled(*Source().FindItemByID(id));
    ASSERT_GT(chosen, 0);
    EXPECT_EQ(Stored(id, "CancelType").toInt(), chosen);
    ASSERT_TRUE(Source().FindItemByID(id)->Cancelled()) << "the day was read again";

    // Going back asks a plain Yes/No question with the planner owner's name and clears the stored
    // reason.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    Actions().ToggleCancelled(*Source().FindItemByID(id));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text,
              QString("Do you want to uncancel this appointment for %1?").arg(m_frameData.LoginUser().Name()));
    EXPECT_TRUE(Stored(id, "CancelType").isNull());
}

TEST_F(PlannerActionsTest, ALinkedBookingIsUncancelledAfterTheNoticeAlone)
{
    TSPPlanItem* item = Book({{m_anna}, {m_room, true}}, 13);
    const QString id = item->ItemID;
    // Cancels both members directly in the database, so the source still holds the state from
    // before.
    SetLinkedCancelType(m_module.Session(), item->LinkID, 1);
    // Emptying the source and booking another hour for the same user makes Book read that user's
    // day again, which brings in the first appointment as cancelled. The room's column is not
    // read, yet its member has to be uncancelled too.
    Source().ClearAll();
    Book({{m_anna}}, 15);
    TSPPlanItem* cancelled = Source().FindItemByID(id);
    ASSERT_NE(cancelled, nullptr);
    ASSERT_TRUE(cancelled->Cancelled());

    // Set up beside the scripted message, so that a reason dialog opened by mistake would be
    // closed and counted instead of blocking the test.
    ModalRejecter rejecter;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    Actions().ToggleCancelled(*cancelled);
    EXPECT_EQ(rejecter.shown, 0) << "no reason is asked";
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text,
              "This appointment is linked. This will uncancel the appointment in multiple planners");
    EXPECT_EQ(dialogs.Calls().front().buttons, MsgDlgButtons(mbOK | mbAbort));
    std::unique_ptr<DataSet> group = GetLinkedItems(m_module.Session(), Source().FindItemByID(id)->LinkID);
    // Two empty strings, one per member: the cancel type is null again in the user's and in the
    // room's row.
    EXPECT_EQ(Column(*group, "CancelType"), QStringList({QString(), QString()}));
}

TEST_F(PlannerActionsTest, SendingToAModuleNamesThePatientUserTimeAndType)
{
    // macroModule is the setting under test, where -1 means that no module is chosen and nothing
    // is sent. codeName is the type name expected in the parameters.
    struct Case {
        const char* what;
        int macroModule;
        bool typed;
        bool sent;
        const char* codeName;
    };
    const Case cases[] = {
        {"no module set", -1, true, false, ""},
        {"typed", 1, true, true, "Doctor visit"},
        {"without a type", 1, false, true, ""},
    };
    // Moves on by one with each case, giving 8, 9 and 10 o'clock, so that Book finds the new item
    // and not the one before.
    int hour = 8;
    for (const Case& test : cases) {
        executed.clear();
        m_module.Settings().SetMacroModuleID(test.macroModule);
        // The increment takes effect before the checks, which is why they expect At(hour - 1): the
        // second case books 9 o'clock and leaves hour at 10.
        const QString id = Book({{m_anna}}, hour++, {Ids().obergPatientId}, {}, test.typed)->ItemID;
        Actions().SendAppointmentToModule(id);
        ASSERT_EQ(executed.size(), test.sent ? 1 : 0) << test.what;
        if (!test.sent)
            continue;
        TZVOpenModuleCommand command;
        command.Parse(executed.front());
        const TZVParamList& params = command.ParamCommand().ParamList();
        EXPECT_EQ(command.GetModuleID(), 1) << test.what;
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView) << test.what;
        EXPECT_EQ(params.GetParam(QStringLiteral("ModuleOrigin")), "116") << test.what;
        EXPECT_EQ(params.GetParam(QStringLiteral("PatientID")), QString::number(Ids().obergPatientId)) << test.what;
        EXPECT_EQ(params.GetParam(QStringLiteral("UserID")), QString::number(m_anna)) << test.what;
        // The start travels as the text of an OLE date number and is converted back before it is
        // compared.
        EXPECT_EQ(OleDateToDateTime(params.GetParam(QStringLiteral("AppStart")).toDouble()), At(hour - 1)) << test.what;
        EXPECT_EQ(params.GetParam(QStringLiteral("CodeName")), QString::fromLatin1(test.codeName)) << test.what;
        if (!test.typed) {
            // Without a type the id is sent as "0" and the name as an empty text; the parameters
            // are not left out.
            EXPECT_EQ(params.GetParam(QStringLiteral("CodeID")), "0") << "an appointment without a type";
        }
    }
}

// With one patient the linked rows can be attributed: two rows and one casebook link give three
// links. With two patients the row's owner is unclear, so row 303 is left out and the two casebook
// links remain.
TEST_F(PlannerActionsTest, LinksOfASinglePatientsRowsAndACasebookLinkPerPatient)
{
    const QString single = Book({{m_anna}}, 8, {Ids().obergPatientId}, {301, 302})->ItemID;
    TZVDataRowLinkList links;
    Actions().AddAppointmentLinks(single, links, false);
    // The count has to be asserted before the links are read by index; rows come first and the
    // casebook link last.
    ASSERT_EQ(links.Count(), 3);
    EXPECT_EQ(links.GetLink(0).DataRowID, 301);
    EXPECT_EQ(links.GetLink(1).ModuleID, TModuleID::miBookMemo);
    EXPECT_EQ(links.GetLink(1).PatientID, Ids().obergPatientId);
    EXPECT_EQ(links.GetLink(2).GetKind(), TDataRowLinkKind::lkCasebook);

    const QString shared = Book({{m_anna}}, 9, {Ids().obergPatientId, m_otherPatient}, {303})->ItemID;
    TZVDataRowLinkList casebooks;
    Actions().AddAppointmentLinks(shared, casebooks, false);
    ASSERT_EQ(casebooks.Count(), 2) << "rows of two patients are linked to neither";
    EXPECT_EQ(casebooks.GetLink(1).PatientID, m_otherPatient);
}

TEST_F(PlannerActionsTest, TheCardSkipsADeceasedPatientAndMarksTheBookingNotified)
{
    // The deceased patient is listed first, so the test also shows that printing goes on after the
    // refusal.
    TSPPlanItem* item = Book({{m_anna}, {m_room, true}}, 14, {m_otherPatient, Ids().obergPatientId});
    const QString id = item->ItemID;
    Exec(QString("UPDATE patients SET deceased = TRUE WHERE patient_id = %1").arg(m_otherPatient));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    Actions().PrintAppointmentCard(id, -1);
    // Undone directly after the action and before the first ASSERT, which could leave the test
    // early: the patient belongs to the demo data that the other tests use.
    Exec(QString("UPDATE patients SET deceased = FALSE WHERE patient_id = %1").arg(m_otherPatient));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls().front().text.startsWith("You can't send an appointment card to "));
    EXPECT_TRUE(dialogs.Calls().front().text.endsWith(". The patient is registered as deceased."));
    ASSERT_EQ(m_printouts.size(), 1);
    EXPECT_EQ(m_printouts[0].patientId, Ids().obergPatientId);
    // Direct printing follows the position in the patient list, not the number of printouts made:
    // this is the first printout, but it belongs to the second patient.
    EXPECT_TRUE(m_printouts[0].direct) << "the second patient row prints directly";
    EXPECT_EQ(m_cardPersons, QStringList({m_frameData.LoginUser().Name()}));
    EXPECT_EQ(m_cardResources, QStringList({"Treatment room 1"}));
    // Two rows are expected, the user's and the room's, although the action was given one id.
    std::unique_ptr<DataSet> group = GetLinkedItems(m_module.Session(), item->LinkID);
    EXPECT_EQ(Column(*group, "Notified"), QStringList({"True", "True"})) << "every appointment of the booking";
}

TEST_F(PlannerActionsTest, ACancelledPrintoutLeavesTheAppointmentNotNotified)
{
    const QString id = Book({{m_anna}}, 15, {Ids().obergPatientId, m_otherPatient})->ItemID;
    // One refusal for two patients: the first printout is not made, the second is not tried, and
    // the appointment keeps its unnotified state.
    m_printAnswers = {false};
    Actions().PrintAppointmentCard(id, -1);
    EXPECT_EQ(m_printouts.size(), 1) << "printing ends at the first printout not made";
    EXPECT_FALSE(Stored(id, "Notified").toBool());
}

TEST_F(PlannerActionsTest, TheCardAsksOrRefusesBeforePrinting)
{
    // Its cancel type, set on the next line, is what makes this appointment ask before printing;
    // the patient is there so that the missing-patient message cannot be the cause.
    const QString past = Book({{m_anna}}, 16, {Ids().obergPatientId})->ItemID;
    SetAppointmentCancelType(m_module.Session(), past, 1);
    const QString lonely = Book({{m_anna}}, 17)->ItemID;
    struct Case {
        QString id;
        QList<ModalResult> answers;
        QStringList texts;
    };
    // Three ways to end without a printout: no such appointment, a cancelled one where the user
    // answers Cancel, and one without a patient. Each case expects exactly one message, so a
    // second question would show up as an extra text.
    const Case cases[] = {
        {QStringLiteral("none"), {mrOk}, {"Can't print an appointment card, no appointment selected."}},
        {past, {mrCancel}, {"This appointment is Canceled! Are you sure about printing an appointment card?"}},
        {lonely, {mrOk}, {"Sorry, but you can't print an appointment card when there's no patient associated with appointment."}},
    };
    for (const Case& test : cases) {
        test::ScriptedDialogs dialogs;
        for (ModalResult answer : test.answers)
            dialogs.AnswerMessage(answer);
        Actions().PrintAppointmentCard(test.id, -1);
        QStringList asked;
        for (const test::DialogCall& call : dialogs.Calls())
            asked << call.text;
        EXPECT_EQ(asked, test.texts) << qPrintable(test.id);
    }
    EXPECT_TRUE(m_printouts.isEmpty());
    EXPECT_FALSE(Stored(lonely, "Notified").toBool());
}

TEST_F(PlannerActionsTest, WaitingListPrintoutsPrintPerPatientOrTheWholeList)
{
    // The entries and patients are built in memory and passed in directly, so no waiting-list
    // entry has to be saved. TmWItemVersion is declared but left empty.
    DataSet entries;
    entries.AddFieldDef({QStringLiteral("TmWItemVersion"), FieldType::Integer});
    entries.AddFieldDef({QStringLiteral("TmWaitListID"), FieldType::Integer});
    entries.AddFieldDef({QStringLiteral("Description"), FieldType::String, 200});
    entries.AddFieldDef({QStringLiteral("Priority"), FieldType::String, 1});
    entries.AddFieldDef({QStringLiteral("CategoryID"), FieldType::Integer});
    for (const char* priority : {"H", "L"}) {
        entries.Append();
        entries.FieldByName("TmWaitListID").SetAsInteger(m_module.WaitingLists().front().TmWaitListID);
        entries.FieldByName("Description").SetAsString(QStringLiteral("Knee"));
        entries.FieldByName("Priority").SetAsString(QString::fromLatin1(priority));
        entries.FieldByName("CategoryID").SetAsInteger(Ids().smokingTermId);
        entries.Post();
    }
    DataSet patients;
    patients.AddFieldDef({QStringLiteral("PatientID"), FieldType::Integer});
    for (int patient : {Ids().obergPatientId, m_otherPatient}) {
        patients.Append();
        patients.FieldByName("PatientID").SetAsInteger(patient);
        patients.Post();
    }
    struct Case {
        const char* report;
        QList<bool> answers;
        bool result;
        int printouts;
    };
    // With two patients and two entries, the card prints once per patient, the call stops at its
    // first refused printout and reports false, and the list prints once for everything. A name
    // that is none of the known reports prints nothing and also reports false.
    const Case cases[] = {
        {"Waiting_Card1", {}, true, 2},
        {"Waiting_Call1", {false}, false, 1},
        {"Waiting_List1", {}, true, 1},
        {"Waiting_Other", {}, false, 0},
    };
    for (const Case& test : cases) {
        m_printouts.clear();
        m_printAnswers = test.answers;
        EXPECT_EQ(Actions().PrintWaitingEntries(QString::fromLatin1(test.report), patients, entries), test.result) << test.report;
        EXPECT_EQ(m_printouts.size(), test.printouts) << test.report;
    }
    // The priorities are printed as numbers, H as 1 and L as 3, in the order of the entries.
    EXPECT_EQ(m_priorities, QStringList({"1", "3"}));
    m_printouts.clear();
    // Run again with an empty record, because the loop has cleared and refilled m_printouts. The
    // first patient's card is not direct, the one after it is.
    Actions().PrintWaitingEntries(QStringLiteral("Waiting_Card1"), patients, entries);
    ASSERT_EQ(m_printouts.size(), 2);
    EXPECT_FALSE(m_printouts[0].direct);
    EXPECT_TRUE(m_printouts[1].direct);
    EXPECT_EQ(m_printouts[1].patientId, m_otherPatient);
    EXPECT_EQ(m_printouts[1].rows, 2) << "one row per entry";
}

TEST_F(PlannerActionsTest, APreviewShowsTheAppointmentsPlaceParticipantsAndTime)
{
    // A resource alone takes part, so the preview must have a resource section and no participant
    // section.
    const QString id = Book({{m_room, true}}, 9, {Ids().obergPatientId})->ItemID;
    TfrmPreViewRich preview;
    std::unique_ptr<DataSet> rows = Actions().RenderAppointment(preview, id, -1, 1);
    // The action returns the appointment's rows, and a null pointer when it could not read them,
    // so this check has to come before the rows are used.
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->FieldByName("TmItemID").AsString(), id);
    const QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains("Resources")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Treatment room 1")) << "the resource's whole name";
    EXPECT_FALSE(text.contains("Participant")) << "no user takes part";
    EXPECT_TRUE(text.contains("Time"));
    EXPECT_TRUE(text.contains("Duration : 00:20"));
    EXPECT_TRUE(text.contains("Reason"));
    EXPECT_TRUE(preview.Head()->GetColumn(0)->Text().startsWith("Doctor visit -- ")) << "the time type before the patient";
}

// A reminder switched off in the editor keeps its id and loses its number: no longer announced.
TEST_F(PlannerActionsTest, APatientLineAnnouncesAnSmsReminderOnlyWhileOneIsWanted)
{
    const QString id = Book({{m_anna}}, 8, {Ids().obergPatientId})->ItemID;
    // The SQL quotes are part of the values, because NULL has to reach the statement unquoted.
    const struct {
        const char* reminderId;
        const char* phone;
        bool announced;
    } cases[] = {
        {"'{6F9619FF-8B86-D011-B42D-00C04FC964FF}'", "'0701234567'", true},
        {"'{6F9619FF-8B86-D011-B42D-00C04FC964FF}'", "NULL", false},
        {"NULL", "'0701234567'", false},
    };
    // The reminder is announced when both the id and the number are present. The middle case, an
    // id without a number, is what a reminder switched off in the editor leaves behind.
    for (const auto& entry : cases) {
        Exec(QString("UPDATE tm_item_patients SET sms_reminder_id = %1, sms_phone_number = %2 WHERE tm_item_id = '%3'")
                 .arg(entry.reminderId, entry.phone, id));
        // A new preview per case, so the text cannot come from the case before.
        TfrmPreViewRich preview;
        ASSERT_NE(Actions().RenderAppointment(preview, id, -1, 5), nullptr);
        EXPECT_EQ(preview.RichView()->toPlainText().contains("SMS reminder"), entry.announced)
            << entry.reminderId << " " << entry.phone;
    }
}

TEST_F(PlannerActionsTest, APreviewShowsTheLinkedJournalRowsAsTheirModulesRenderThemAndOpensThem)
{
    TRenderingNotes notes(nullptr);
    // The preview asks the party's modules to render linked rows, so the notes module has to be in
    // the list before rendering.
    m_myWork.modules = {&notes};
    const QString id = Book({{m_anna}}, 10, {Ids().obergPatientId}, {41, 42})->ItemID;
    TfrmPreViewRich preview;
    ASSERT_NE(Actions().RenderAppointment(preview, id, -1, 5), nullptr);
    const QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains("Attachment:")) << qPrintable(text);
    EXPECT_TRUE(text.contains("note 41"));
    EXPECT_TRUE(text.contains("note 42"));
    const PreviewContent content(preview);
    ASSERT_FALSE(content.pictures.isEmpty());
    EXPECT_EQ(content.pictures.last(), CommonPicture(1));
    ASSERT_TRUE(content.anchors.contains("Note"));

    executed.clear();
    // Emits the browser's own signal with the stored href, which takes the same path as a click on
    // the link.
    emit preview.RichView()->anchorClicked(QUrl(content.anchors.value("Note")));
    ASSERT_EQ(executed.size(), 1);
    TZVMacroCommand command;
    command.Parse(executed.front());
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(command.Module().GetModuleID(), int(TModuleID::miBookMemo));
    EXPECT_EQ(command.Journal().PatientID(), Ids().obergPatientId);
    EXPECT_EQ(command.Journal().JournalTypeID(), Ids().primaryCareJournalTypeId);
    // Both rows carry the caption "Note" and the map keeps one href for it, so either row id is
    // right.
    EXPECT_TRUE(command.Module().ParamCommand().DataRowID() == 41 || command.Module().ParamCommand().DataRowID() == 42);

    // The same preview is rendered again without the module. That the old note is gone also shows
    // that a new rendering replaces the earlier content.
    m_myWork.modules.clear();
    ASSERT_NE(Actions().RenderAppointment(preview, id, -1, 5), nullptr);
    EXPECT_FALSE(preview.RichView()->toPlainText().contains("note 41")) << "a module the party lacks renders nothing";
    const QString plain = Book({{m_anna}}, 11, {Ids().obergPatientId})->ItemID;
    ASSERT_NE(Actions().RenderAppointment(preview, plain, -1, 5), nullptr);
    EXPECT_FALSE(preview.RichView()->toPlainText().contains("Attachment:")) << "nothing without links";
}

TEST_F(PlannerActionsTest, AnEntryPreviewShowsItsPriorityPictureCallDayAndLinkedRows)
{
    TRenderingNotes notes(nullptr);
    m_myWork.modules = {&notes};
    const QDateTime called(m_day, QTime(9, 30));
    const struct {
        // H and L have a picture of their own and N has none, in which case the preview leaves out
        // the whole priority row.
        const char* priority;
        std::optional<int> picture; // common image; none: no priority row
    } cases[] = {{"H", 2}, {"L", 3}, {"N", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priority);
        const QString id = SaveEntry(QString::fromLatin1(c.priority), called, {43});
        TfrmPreViewRich preview;
        ASSERT_NE(Actions().RenderWaitingEntry(preview, id, -1, false), nullptr);
        const QString text = preview.RichView()->toPlainText();
        EXPECT_EQ(text.contains("Priority"), c.picture.has_value()) << qPrintable(text);
        EXPECT_TRUE(text.contains("Called   " + DateTimeToStr(called)));
        EXPECT_TRUE(text.contains("note 43"));
        const PreviewContent content(preview);
        // The caller passed false as the last argument: the row's text is still shown, but its
        // caption is no anchor.
        EXPECT_FALSE(content.anchors.contains("Note")) << "no links when the caller asks for none";
        // The linked row contributes one picture and the priority a second, so H and L give two
        // and N gives one.
        ASSERT_EQ(content.pictures.size(), c.picture ? 2 : 1);
        if (c.picture) {
            EXPECT_EQ(content.pictures.first(), CommonPicture(*c.picture));
        }
        // Deleted within the loop, so the entry of one case is not on the list in the next.
        DeleteWaitingEntry(m_module.Session(), id);
    }
}

// The booking dates read as the user's dates, as they are entered, not as stored.
TEST_F(PlannerActionsTest, AnEntryPreviewShowsItsBookingDatesInTheUsersDateFormat)
{
    // The invalid call time leaves Called empty, so the two booking dates are the dates that
    // SaveEntry put into this entry.
    const QString id = SaveEntry(QStringLiteral("N"), QDateTime());
    TfrmPreViewRich preview;
    ASSERT_NE(Actions().RenderWaitingEntry(preview, id, -1, false), nullptr);
    const QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains(DateToShortStr(false, m_day.startOfDay()))) << qPrintable(text);
    EXPECT_TRUE(text.contains(DateToShortStr(false, m_day.addDays(30).startOfDay()))) << qPrintable(text);
    EXPECT_FALSE(text.contains(m_day.addDays(30).toString(Qt::ISODate))) << qPrintable(text);
    // Guards against a stored timestamp showing through, where midnight would appear after the
    // date.
    EXPECT_FALSE(text.contains(QStringLiteral("T00:00"))) << qPrintable(text);
    DeleteWaitingEntry(m_module.Session(), id);
}

// A series table has one line per booking, not per stored row. The linked booking is represented
// by the member whose column is shown, here the user's; when the source holds no column it can
// still be viewed but not focused.
TEST_F(PlannerActionsTest, ASeriesTableShowsTheLinkedBookingsMemberInTheShownColumnElseASubstitute)
{
    const QString alone = Book({{m_anna}}, 8)->ItemID;
    TSPPlanItem* shown = Book({{m_anna}, {m_room, true}}, 9);
    ASSERT_NE(shown, nullptr);
    const QString linked = shown->ItemID;
    const QString linkId = shown->LinkID;
    ASSERT_TRUE(IsPlannerIdentifier(linkId));
    const QString serial = NewGUIDText();
    // Puts three rows into one series: the single appointment by its id and both members of the
    // linked booking by their link id. The table should still show two bookings.
    Exec(QString("UPDATE tm_items SET tm_item_serial_id = '%1' WHERE tm_item_id = '%2' OR tm_item_link_id = '%3'")
             .arg(serial, alone, linkId));
    const auto links = [this](const TfrmPreViewRich& preview, const QString& prefix) {
        QStringList ids;
        // Keeps the targets with the wanted prefix, cuts the prefix off and sorts the ids. GUIDs
        // come in no predictable order, so the expected lists are sorted as well.
        for (const QString& link : m_module.Previews().PreviewLinks(*preview.RichView()))
            if (link.startsWith(prefix))
                ids << link.mid(prefix.size());
        ids.sort();
        return ids;
    };
    QStringList inColumn{alone, linked};
    inColumn.sort();
    {
        TfrmPreViewRich preview;
        ASSERT_NE(Actions().RenderAppointment(preview, linked, -1, TPlannerPreviews::kOverviewMode), nullptr);
        EXPECT_EQ(links(preview, "FocusPlannerItem:"), inColumn) << "anna's member of the booking, not the room's";
        EXPECT_EQ(links(preview, "ViewItem:"), inColumn);
    }
    {
        TfrmPreViewRich preview;
        ASSERT_NE(Actions().RenderAppointment(preview, linked, -1, TPlannerPreviews::kEditorMode), nullptr);
        EXPECT_TRUE(links(preview, "FocusPlannerItem:").isEmpty()) << "no focus pictures outside the overview";
    }
    // With the source empty no member of the linked booking belongs to a shown column. Its focus
    // link disappears and the single appointment's stays, while both bookings keep their view
    // link.
    Source().ClearAll();
    TfrmPreViewRich preview;
    ASSERT_NE(Actions().RenderAppointment(preview, linked, -1, TPlannerPreviews::kOverviewMode), nullptr);
    EXPECT_EQ(links(preview, "FocusPlannerItem:"), QStringList{alone}) << "the booking stands as a substitute";
    EXPECT_EQ(links(preview, "ViewItem:").size(), 2);
}

TEST_F(PlannerActionsTest, AnAllDayPreviewHasNoTimeAndAnUnreadableOneIsLeftAlone)
{
    // All day, without a patient and without a type, so the head can take its texts from nothing
    // but the all-day flag and the cause.
    const QString id = Book({{m_anna}}, 0, {}, {}, false, true)->ItemID;
    TfrmPreViewRich preview;
    ASSERT_NE(Actions().RenderAppointment(preview, id, -1, 5), nullptr);
    EXPECT_EQ(preview.Head()->GetColumn(0)->Text(), "All day event");
    EXPECT_EQ(preview.Head()->GetColumn(1)->Text(), "Check-up") << "its text";
    EXPECT_FALSE(preview.RichView()->toPlainText().contains("Time"));
    EXPECT_TRUE(preview.RichView()->toPlainText().contains(m_frameData.LoginUser().Name())) << "the participant";

    // Taken before the failing call, to show that an appointment that cannot be read returns null
    // and leaves the earlier content standing. The scripted answer closes the message such a
    // failure may show.
    const QString before = preview.RichView()->toPlainText();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Actions().RenderAppointment(preview, NewGUIDText(), -1, 5), nullptr);
    EXPECT_EQ(preview.RichView()->toPlainText(), before);
}

TEST_F(PlannerActionsTest, ANewAppointmentIsBookedAtTheFirstSelectedCellOrFromTheParty)
{
    TSPDayPlanner planner;
    planner.resize(600, 400);
    TSPPlannerResource anna;
    anna.UnitID = m_unit;
    anna.ResourceID = m_anna;
    anna.SetName(QStringLiteral("Anna"));
    planner.SetResources({anna});
    planner.SetDate(DateTimeToOleDate(m_day.startOfDay()));
    planner.SetTimeScale(TSPTimeScale::ts20Minutes);
    // Counted from the top visible row, so the cell exists whatever the day grid is scrolled to.
    const int row = planner.TopRow() + 1;
    planner.SetSelection(0, row, 0, row);
    TDateTime start = 0;
    TDateTime end = 0;
    // The expected start is asked from the planner itself, so the test does not depend on the
    // grid's first hour or on its row height.
    planner.GetCellDates(0, row, start, end);
    Actions().NewAppointmentAt(m_frame, &planner, nullptr);
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand command(std::make_unique<TZVModuleParamCmdExchange>());
    TXMLQorModuleDataExchange document = ExchangeOf(executed.front(), command);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("PlannerRes")),
              QString::number(int(TSPTimeScale::ts20Minutes)));
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    EXPECT_EQ(XMLDateTimeToDateTime(detail.StartTime()), OleDateToDateTime(start));
    ASSERT_EQ(detail.User().Count(), 1);
    EXPECT_EQ(detail.User().Items(0).ID(), m_anna);
    EXPECT_EQ(document.Appointment().Unit().ID(), m_unit);

    executed.clear();
    // A column of -1 lies outside the grid, so there is no cell to take a time or a user from. The
    // command still opens the editor, but its document has no appointment.
    planner.SetSelection(-1, -2, -1, -2);
    Actions().NewAppointmentAt(m_frame, &planner, nullptr);
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand plain(std::make_unique<TZVModuleParamCmdExchange>());
    EXPECT_FALSE(ExchangeOf(executed.front(), plain).HasChild(QStringLiteral("Appointment")))
        << "without a cell the editor books from the party";
    EXPECT_EQ(plain.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(plain.ParamCommand().ParamList().GetParam(QStringLiteral("PlannerRes")),
              QString::number(int(TSPTimeScale::ts20Minutes)))
        << "at the day grid's time scale";

    executed.clear();
    QAction* newAppointment = m_module.ModuleActions().FindAction(QStringLiteral("act0FNewAppointment"));
    ASSERT_NE(newAppointment, nullptr);
    // The action's enabled state decides whether booking from the party is allowed. The selection
    // is still outside the grid here, so the call takes that path and must run nothing.
    newAppointment->setEnabled(false);
    Actions().NewAppointmentAt(m_frame, &planner, nullptr);
    EXPECT_TRUE(executed.isEmpty()) << "a session unit that does not plan books nothing from the party";
}

TEST_F(PlannerActionsTest, ACasebookLinkMarksThePatientArrivedWhenTheSettingsAskForIt)
{
    int hour = 8;
    // The same jump with the setting off and on. The casebook command runs both times, and the
    // arrival is stored in the second case alone.
    for (const bool markArrived : {false, true}) {
        m_module.Settings().SetPatArrivedOnOpenCaseBook(markArrived);
        const QString id = Book({{m_anna}}, hour++, {Ids().obergPatientId})->ItemID;
        // The preview has to be rendered for the appointment first, because the jump names just
        // the patient and the command, not the appointment.
        TfrmPreViewRich preview;
        ASSERT_NE(Actions().RenderAppointment(preview, id, -1, 1), nullptr);
        executed.clear();
        TZVMacroCommand casebook;
        casebook.Journal().SetJournalTypeID(-1);
        casebook.Journal().SetPatientID(Ids().obergPatientId);
        // Emits the preview's signal by hand with the patient and the command text, as following a
        // casebook link would.
        emit preview.OnJump(&preview, Ids().obergPatientId, casebook.ToString(), 0);
        EXPECT_EQ(executed, QStringList({casebook.ToString()})) << markArrived;
        EXPECT_EQ(Stored(id, "Arrived").toBool(), markArrived);
    }
}

TEST_F(PlannerActionsTest, APreviewLinkOpensTheAppointmentViewAndAnUnknownOneNothing)
{
    TfrmPreViewRich preview;
    TPlannerPreviews& previews = m_module.Previews();
    const QString id = NewGUIDText();
    // The view keeps the target and the document gets a numbered anchor. This is the first link,
    // so number 0 follows it and 5 leads nowhere.
    const QString anchor = previews.AddLink(*preview.RichView(), "ViewItem:" + id);
    EXPECT_TRUE(anchor.startsWith("plannerlink:"));
    previews.FollowLink(*preview.RichView(), 5);
    EXPECT_TRUE(executed.isEmpty());
    previews.FollowLink(*preview.RichView(), 0);
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(executed.front());
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("TmAppointmentID")), id);
    // After the release number 0 is unknown as well, so the count of commands stays at 1.
    previews.ReleasePreviewLinks(preview);
    previews.FollowLink(*preview.RichView(), 0);
    EXPECT_EQ(executed.size(), 1) << "released links lead nowhere";
}

// The appointment view as the module makes it for the view command.
class PlannerAppointmentViewTest : public PlannerActionsTest {
protected:
    // Sends the view command through the module's own frame creation, so the tests also cover the
    // choice of frame class. A null result means that another kind of frame, or none, was made.
    std::unique_ptr<TfrmPlannerAppointmentView> OpenView(const QString& id)
    {
        QWidget* frame = nullptr;
        TZVOpenModuleCommand command;
        command.Parse(AppointmentViewCommand(id));
        m_module.CreateFrameForCommand(nullptr, frame, command);
        // The frame is created without a parent, so the unique_ptr is its owner and destroys it at
        // the end of the test.
        std::unique_ptr<TfrmPlannerAppointmentView> view(qobject_cast<TfrmPlannerAppointmentView*>(frame));
        EXPECT_NE(view, nullptr);
        if (view)
            view->InitializeFrame();
        return view;
    }

    // Finds a button by its object name, at any depth below the frame; an unknown name gives null.
    QToolButton* Button(QWidget& frame, const char* name) { return frame.findChild<QToolButton*>(QString::fromLatin1(name)); }
};

TEST_F(PlannerAppointmentViewTest, AnOlderVersionIsShownReadOnlyAndPrintsItsCard)
{
    TSPPlanItem* item = Book({{m_anna}}, 10, {Ids().obergPatientId});
    const QString id = item->ItemID;
    // Marking the appointment arrived stores a second version. The newest then reads "Arrived" and
    // the first does not, which is how the test tells them apart.
    SetAppointmentArrived(m_module.Session(), id, true);
    auto view = OpenView(id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->AppointmentID(), id);
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains("Arrived"));
    EXPECT_TRUE(Button(*view, "btnEdit")->isEnabled());

    std::unique_ptr<DataSet> versions = FacadeProxy::Call(m_module.Session(), TmClientFacade::GetAppointmentVersions,
                                                          GuidArgument(id));
    ASSERT_EQ(versions->RecordCount(), 2);
    // The versions come newest first, so the last row is the original one.
    versions->Last();
    const int first = versions->FieldByName("Version").AsInteger();
    QMenu* menu = Button(*view, "btnVersions")->menu();
    // The menu is never opened on screen, so the signal that precedes opening is emitted by hand
    // to have the version entries ready.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions().last()->trigger();
    EXPECT_EQ(view->VersionBar().Version(), first);
    EXPECT_FALSE(view->Preview().RichView()->toPlainText().contains("Arrived")) << "before it was marked arrived";
    EXPECT_FALSE(Button(*view, "btnEdit")->isEnabled());

    // Refuses the printout of the version shown; the queue is empty again afterwards, so the card
    // printed by the button succeeds and makes the second record.
    m_printAnswers = {false};
    view->Print();
    ASSERT_EQ(m_printouts.size(), 1) << "the version shown";
    Button(*view, "btnAppointmentCard")->click();
    EXPECT_EQ(m_printouts.size(), 2);
}

TEST_F(PlannerAppointmentViewTest, OnlyANoticeNamingItsAppointmentReloadsTheView)
{
    const QString id = Book({{m_anna}}, 11)->ItemID;
    auto view = OpenView(id);
    ASSERT_NE(view, nullptr);
    // Changed in the database without telling the view, so its text stays old until a notice makes
    // it reload.
    SetAppointmentCancelType(m_module.Session(), id, 1);
    const QString before = view->Preview().RichView()->toPlainText();
    // The first notice names another appointment and must not reload the view, or "Canceled" would
    // already appear in the text.
    view->DoStringMessage(QStringLiteral("Update;APPOINTMENT_GUID;") + NewGUIDText());
    EXPECT_EQ(view->Preview().RichView()->toPlainText(), before) << "another appointment";
    view->DoStringMessage(QStringLiteral("Update;APPOINTMENT_GUID;") + id);
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains("Canceled"));
}

TEST_F(PlannerAppointmentViewTest, EditInMyWorkOpensThePlanItemAndADeletedAppointmentCannotBeEdited)
{
    const QString id = Book({{m_anna}}, 12)->ItemID;
    auto view = OpenView(id);
    ASSERT_NE(view, nullptr);
    executed.clear();
    Button(*view, "btnEdit")->click();
    ASSERT_EQ(executed.size(), 1);
    TZVMacroCommand macro;
    macro.Parse(executed.front());
    // The macro opened from the view closes it, unlike the one opened from an ordinary frame.
    EXPECT_TRUE(macro.Close()) << "the view makes way for the edit frame";
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("PlannerRes")), "2");

    Actions().DeleteAppointment(id);
    // The deletion went through the actions, so the test refreshes the view itself before it looks
    // at the button.
    view->RefreshData();
    EXPECT_FALSE(Button(*view, "btnEdit")->isEnabled());
}

TEST_F(PlannerAppointmentViewTest, TheWheelScrollsTheSheetByTheSystemsLinesAndSidewaysWithShift)
{
    auto view = OpenView(Book({{m_anna}}, 13)->ItemID);
    ASSERT_NE(view, nullptr);
    // The turns and the expected scroll distances are in a shared helper; this test supplies a
    // view with a real appointment in its sheet.
    test::ExpectWheelTurnsScrollTheSheet(*view);
}

} // namespace
} // namespace qor

#include "PlannerActionsTest.moc"
