/*
 * Drives the patient cards frame, the address card and the linked-patient picker through their
 * methods and their real child widgets, and checks what they show and report. The frame fixture
 * turns handler calls into lines of text in one shared list, so a test compares both which events
 * came and in what order. Tests that care only about a later step empty that list after their
 * setup. Patients are stored first, since the frame and the picker are given ids and look up the
 * names themselves. Answers to dialogs are prepared before the call that opens them, because that
 * call waits for the dialog to close.
 */
#include "DataRowLinks.h"
#include "DefinedMacroCommands.h"
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "PatientRecordsTestSupport.h"
#include "UZVAddressCard.h"
#include "UfrmSelectLinkedPatient.h"
#include "ufrmPatientCards.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor::test {

namespace {

// Patients stored on the demo server, shown through a patient cards frame whose events are
// recorded as "event id".
class PatientCardsTest : public PatientRecordsTest {
protected:
    void SetUp() override
    {
        // Base set-up runs first and base tear-down last, so the frame lives entirely within what
        // the base provides.
        PatientRecordsTest::SetUp();
        frame = std::make_unique<TfrmPatientCards>();
        // Builds one handler per event name. The handler keeps only the pointer to the name, which
        // holds because string literals are passed. It also checks that the frame names itself as
        // the sender. Removing patient 7 is recorded as "removed 7".
        const auto record = [this](const char* event) {
            return [this, event](TfrmPatientCards& sender, int patientId) {
                EXPECT_EQ(&sender, frame.get());
                events << QStringLiteral("%1 %2").arg(QLatin1String(event)).arg(patientId);
            };
        };
        frame->SetOnPatientShown(record("shown"));
        frame->SetOnPatientRemoved(record("removed"));
        frame->SetOnPatientCleared(record("cleared"));
        frame->SetOnPatientAdded(record("added"));
        frame->SetOnSamePatientSelected(record("same"));
    }

    void TearDown() override
    {
        // Destroyed here and not with the fixture's members, which would happen only after the
        // base has been torn down.
        frame.reset();
        PatientRecordsTest::TearDown();
    }

    // Stores a patient with just the fields these tests look at and returns the new id. The code
    // number is made from the same date as BirthDate, so change both together.
    int StoreNamed(const QString& name, bool deceased = false)
    {
        return StorePatient([&](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1970, 3, 4), true));
            row.FieldByName(QStringLiteral("Name")).SetAsString(name);
            row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(QDate(1970, 3, 4).startOfDay());
            row.FieldByName(QStringLiteral("Deceased")).SetAsBoolean(deceased);
        });
    }

    // The expected text for one event. The format must stay the same as in the recording handler,
    // or no comparison of events can match.
    QString Event(const char* event, int patientId) const
    {
        return QStringLiteral("%1 %2").arg(QLatin1String(event)).arg(patientId);
    }

    // Widgets are found by the object names given in the frame's BuildControls. findChild answers
    // null for a name it does not know and the result is dereferenced at once, so a renamed widget
    // must be renamed here too.
    QListWidget& List() const { return *frame->findChild<QListWidget*>(QStringLiteral("lstPatients")); }
    QPushButton& Button(const char* name) const { return *frame->findChild<QPushButton*>(QLatin1String(name)); }

    // Clicks the middle of an entry as a user would. The click goes to the viewport, which is
    // where item views receive the mouse and what visualItemRect is measured in; the frame's event
    // filter watches for the press there too.
    void ClickEntry(int row)
    {
        QListWidget& list = List();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
    }

    std::unique_ptr<TfrmPatientCards> frame;
    QStringList events;
};

TEST_F(PatientCardsTest, FillShowsThePatientRecordOnTheCard)
{
    const QString codeNumber = NewCodeNumber(QDate(1962, 8, 9), false);
    const int patientId = StorePatient([&](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(codeNumber);
        row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Smith, Anna Maria Louise"));
        row.FieldByName(QStringLiteral("NMark")).SetAsString(QStringLiteral("21"));
        row.FieldByName(QStringLiteral("Sex")).SetAsString(QStringLiteral("F"));
        row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(QDate(1962, 8, 9).startOfDay());
        row.FieldByName(QStringLiteral("PhoneNumber")).SetAsString(QStringLiteral("08-12 34"));
        row.FieldByName(QStringLiteral("MobilePhone")).SetAsString(QStringLiteral("073-99"));
        row.FieldByName(QStringLiteral("Deceased")).SetAsBoolean(true);
        row.FieldByName(QStringLiteral("InterpreterNeeded")).SetAsBoolean(true);
    });
    // Addresses are stored apart from the patient row: the set is fetched for the new id, gets a
    // row and is saved by a call of its own.
    const std::unique_ptr<DataSet> stored = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetAddresses, patientId);
    DataSet& addresses = *stored;
    addresses.Append();
    addresses.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
    addresses.FieldByName(QStringLiteral("AddressType")).SetAsInteger(0);
    addresses.FieldByName(QStringLiteral("Domiciled")).SetAsBoolean(true);
    addresses.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Byvägen 4"));
    addresses.FieldByName(QStringLiteral("Address2")).SetAsString(QStringLiteral("lgh 2"));
    addresses.FieldByName(QStringLiteral("ZipCode")).SetAsString(QStringLiteral("183 30"));
    addresses.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Täby"));
    addresses.Post();
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveAddresses, addresses);
    // Loaded only now, so that the patient read back includes the address saved above.
    const TZVPatient patient = m_frameData.GetPatient(patientId);
    TZVPatientAddressCard card;

    FillPatientAddressCard(card, patient);

    // Compared with the patient's display form and not with the stored text. Two blank values
    // would be equal as well, which the next check rules out.
    EXPECT_EQ(card.GetCodeNumber(), patient.GetDisplayCodeNumber());
    EXPECT_FALSE(card.GetCodeNumber().trimmed().isEmpty());
    EXPECT_EQ(card.GetPatientName(), QStringLiteral("Smith, Anna Maria Louise"));
    // Both address fields share one line, joined by a space: "Byvägen 4" and "lgh 2" become
    // "Byvägen 4 lgh 2". Zip code and city are joined the same way.
    EXPECT_EQ(card.GetLine(QStringLiteral("Address1")), QStringLiteral("Byvägen 4 lgh 2"));
    EXPECT_EQ(card.GetLine(QStringLiteral("ZipCity")), QStringLiteral("183 30 Täby"));
    EXPECT_EQ(card.GetLine(QStringLiteral("Phone")), QStringLiteral("08-12 34"));
    EXPECT_EQ(card.GetMobile(), QStringLiteral("073-99"));
    EXPECT_EQ(card.GetImageIndexAt(0), 33);
    EXPECT_EQ(card.NMark(), QStringLiteral("21"));
    EXPECT_EQ(card.PatientID(), patientId);
    EXPECT_TRUE(card.Deceased());
    EXPECT_TRUE(card.Translation());
    EXPECT_TRUE(card.Hover());
    EXPECT_TRUE(card.ShowImages());
}

// Beside a part of the window that can give up room (the planner's grid, say), the frame takes
// what its card needs to show the personal id and the name whole.
TEST_F(PatientCardsTest, BesideFreeSpaceTheCardShowsTheIdAndTheNameWhole)
{
    const int patientId = StoreNamed(QString::fromUtf8("Öberg-Sandström, Märta Åsa Gunhild"));
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(frame.get());
    // The empty neighbour has the stretch and the frame has none, so the frame gets the width it
    // asks for in its size hint and the neighbour takes the rest of the 1200 pixels.
    layout->addWidget(new QWidget(&window), 1);
    window.resize(1200, 200);
    window.show();
    // Added after the window is shown, so the wider card has to reach the layout through
    // updateGeometry. The layout answers that with a posted event, hence processEvents before
    // anything is measured.
    frame->AddPatient(patientId, QString());
    QApplication::processEvents();

    const TZVPatientAddressCard& card = frame->PatientCard();
    // The personal id is measured in a font two points larger than the card's own, the name in the
    // card's font.
    QFont code = card.font();
    code.setPointSizeF(code.pointSizeF() + 2);
    const QFont name = card.font();
    const int room = card.CardRect().width() - 2 * card.Padding();
    EXPECT_LE(QFontMetrics(code).horizontalAdvance(card.GetCodeNumber()), room) << card.GetCodeNumber().toStdString();
    EXPECT_LE(QFontMetrics(name).horizontalAdvance(card.GetPatientName()), room) << card.GetPatientName().toStdString();
    // An empty name has no width and would pass the check above.
    EXPECT_FALSE(card.GetPatientName().isEmpty());
    // The layout made the window the frame's parent, and the window dies at the end of this test.
    // Without letting go here it would delete the frame, which the fixture's unique_ptr deletes
    // again.
    frame->setParent(nullptr);
}

TEST_F(PatientCardsTest, AClickOnTheNameOpensThePatientOverviewInTheActiveContainer)
{
    QWidget parent;
    // Owned by the parent widget, which deletes it.
    TZVPatientAddressCard& card = *new TZVPatientAddressCard(&parent);
    InitPatientAddressCard(card);
    FillPatientAddressCard(card, m_frameData.GetPatient(Ids().obergPatientId));
    parent.show();
    // Paints the card at once, without waiting for the event loop, so the clicks below meet a card
    // that has been drawn.
    card.grab();

    // The positions are fixed pixels and depend on the card's line layout. The two clicks differ
    // only by 13 pixels in height, which shows that the address line sends nothing while the name
    // line does.
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(60, 44)); // the address
    EXPECT_TRUE(modules.casebook.commands.isEmpty());
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(60, 31)); // the name
    // The expected text comes from the command class itself, so a change of the command format
    // does not break this test. The list must hold exactly this one command.
    TZVViewPatientInfoMacroCommand expected;
    expected.SetPatientID(Ids().obergPatientId);
    EXPECT_EQ(modules.casebook.commands, QStringList{expected.GetCommandText()});
}

TEST_F(PatientCardsTest, AnAddedPatientIsShownThenReportedAsTheSamePatientWhenSelected)
{
    const int patientId = StoreNamed(QStringLiteral("Sand, Karin"));
    // Zero means that nothing has been shown yet; a card that was cleared reports -1 instead.
    EXPECT_EQ(frame->ShownPatientID(), 0);

    EXPECT_EQ(frame->AddPatient(patientId, QString()), 0);

    // With an empty name AddPatient loads the record and shows it before the entry is listed.
    // Selecting the new entry then finds the same id on the card, so the second event is "same"
    // and not another "shown".
    EXPECT_EQ(events, (QStringList{Event("shown", patientId), Event("same", patientId)}));
    EXPECT_EQ(List().item(0)->text(), QStringLiteral("Sand, Karin"));
    EXPECT_EQ(frame->SelectedIndex(), 0);
    EXPECT_EQ(frame->ShownPatientID(), patientId);
    EXPECT_EQ(frame->GetShownPatientName(), QStringLiteral("Sand, Karin"));
    EXPECT_TRUE(Button("btnRemove").isEnabled());
    EXPECT_TRUE(dialogs.Calls().empty());

    // A listed id is refused, and so is -1 even when a name comes with it. Neither leaves an entry
    // behind.
    EXPECT_EQ(frame->AddPatient(patientId, QString()), -1);
    EXPECT_EQ(frame->AddPatient(-1, QStringLiteral("Nobody")), -1);
    EXPECT_EQ(frame->PatientCount(), 1);
}

TEST_F(PatientCardsTest, ClickingTheShownPatientDoesNotReloadTheCard)
{
    const int first = StoreNamed(QStringLiteral("Sand, Karin"));
    const int second = StoreNamed(QStringLiteral("Ek, Bo"));
    frame->AddPatient(first, QString());
    frame->AddPatient(second, QString());
    frame->show();
    events.clear();

    // The second patient, added last, is on the card. The press moves the current row, but the
    // frame waits for the finished click, so exactly one "shown" is recorded.
    ClickEntry(0);
    EXPECT_EQ(events, QStringList{Event("shown", first)});
    events.clear();
    // Forgets the calls made so far, so the count below covers the repeated click alone and proves
    // that it loads nothing.
    Calls().Forget();
    ClickEntry(0);
    EXPECT_EQ(events, QStringList{Event("same", first)});
    EXPECT_EQ(Calls().CallCount(), 0);

    events.clear();
    List().setFocus();
    // The clicks above left the frame treating row changes as made by mouse. The key press ends
    // that, so moving from row 0 to row 1 shows the second patient without a click.
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(events, QStringList{Event("shown", second)});
    EXPECT_EQ(frame->GetShownPatientName(), QStringLiteral("Ek, Bo"));
}

TEST_F(PatientCardsTest, RemovingTheOnlyPatientClearsTheCard)
{
    const int patientId = StoreNamed(QStringLiteral("Sand, Karin"));
    frame->AddPatient(patientId, QString());
    events.clear();

    Button("btnRemove").click();

    // The id is reported while the patient is still listed, -1 follows once it is gone, and the
    // card is cleared last because there is no entry left to select.
    EXPECT_EQ(events, (QStringList{Event("removed", patientId), Event("removed", -1), Event("shown", -1)}));
    EXPECT_EQ(frame->ShownPatientID(), -1);
    EXPECT_EQ(frame->PatientCount(), 0);
    // A cleared card answers a single space as the name, so an isEmpty check does not recognise
    // it.
    EXPECT_EQ(frame->PatientCard().GetPatientName(), QStringLiteral(" "));
    EXPECT_EQ(frame->PatientCard().PatientID(), -1);
    EXPECT_FALSE(Button("btnRemove").isEnabled());
}

TEST_F(PatientCardsTest, RemovingAPatientShowsTheFirstOfTheRest)
{
    const int first = StoreNamed(QStringLiteral("Sand, Karin"));
    const int second = StoreNamed(QStringLiteral("Ek, Bo"));
    const int third = StoreNamed(QStringLiteral("Ås, Lena"));
    for (const int id : {first, second, third})
        frame->AddPatient(id, QString());
    events.clear();

    Button("btnRemove").click(); // the third, the one added last

    // Removal leaves nothing selected, so the frame falls back to row 0. That is another patient
    // than the removed one on the card, which makes the last event "shown" and not "same".
    EXPECT_EQ(events, (QStringList{Event("removed", third), Event("removed", -1), Event("shown", first)}));
    EXPECT_EQ(frame->SelectedIndex(), 0);
    EXPECT_TRUE(frame->HasSeveralPatients());
}

TEST_F(PatientCardsTest, ClearDropsEveryPatientFromTheLast)
{
    const int first = StoreNamed(QStringLiteral("Sand, Karin"));
    const int second = StoreNamed(QStringLiteral("Ek, Bo"));
    frame->AddPatient(first, QString());
    frame->AddPatient(second, QString());
    events.clear();

    frame->Clear();

    // Patients are dropped from the end and reported as "cleared", not "removed". The single
    // "removed -1" comes after the last of them, followed by the cleared card.
    EXPECT_EQ(events, (QStringList{Event("cleared", second), Event("cleared", first), Event("removed", -1), Event("shown", -1)}));
    EXPECT_EQ(frame->IndexOfPatient(first), -1);
    EXPECT_FALSE(frame->HasSeveralPatients());
}

TEST_F(PatientCardsTest, ADeceasedPatientIsAddedAfterAWarning)
{
    const int patientId = StoreNamed(QStringLiteral("Lind, Olle"), true);
    // Prepared beforehand, since the warning appears inside AddPatient.
    dialogs.AnswerMessage(mrOk);

    EXPECT_EQ(frame->AddPatient(patientId, QString()), 0);

    // Stops the test here if no warning came, as the lines below read the first call.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().at(0).text, QStringLiteral("The patient Lind, Olle has deceased."));
    EXPECT_EQ(dialogs.Calls().at(0).type, MsgDlgType::mtWarning);
    EXPECT_TRUE(frame->PatientCard().Deceased());
}

TEST_F(PatientCardsTest, LoadingAddsQuietlyAndShowsTheFirstPatientOnce)
{
    const int alive = StoreNamed(QStringLiteral("Sand, Karin"));
    const int deceased = StoreNamed(QStringLiteral("Lind, Olle"), true);

    frame->BeginLoad();
    // The names are empty, so the records are loaded for their names, and the indexes count up as
    // usual. What loading leaves out is the selection, the card, the events and the warning for
    // the deceased patient.
    EXPECT_EQ(frame->AddPatient(alive, QString()), 0);
    EXPECT_EQ(frame->AddPatient(deceased, QString()), 1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(frame->SelectedIndex(), -1);
    EXPECT_TRUE(dialogs.Calls().empty());
    frame->EndLoad();

    // EndLoad selects the first entry, so one patient is shown however many were added.
    EXPECT_EQ(events, QStringList{Event("shown", alive)});
    EXPECT_EQ(frame->SelectedIndex(), 0);
    EXPECT_FALSE(frame->Suspended());
}

TEST_F(PatientCardsTest, TheButtonsFollowEditableAndCanAdd)
{
    const int patientId = StoreNamed(QStringLiteral("Sand, Karin"));
    EXPECT_TRUE(Button("btnAddPatient").isEnabled());
    EXPECT_FALSE(Button("btnRemove").isEnabled());
    frame->AddPatient(patientId, QString());

    // Add needs both flags, while Remove needs the frame to be editable and an entry to be
    // selected. CanAdd is switched on again before Editable goes off, so that Editable alone
    // accounts for the disabled Add button.
    frame->SetCanAdd(false);
    EXPECT_FALSE(Button("btnAddPatient").isEnabled());
    EXPECT_TRUE(Button("btnRemove").isEnabled());
    frame->SetCanAdd(true);
    frame->SetEditable(false);
    EXPECT_FALSE(Button("btnAddPatient").isEnabled());
    EXPECT_FALSE(Button("btnRemove").isEnabled());
}

TEST_F(PatientCardsTest, TheFrameKeepsItsLayoutWhenResized)
{
    EXPECT_EQ(frame->size(), QSize(368, 100));
    EXPECT_EQ(frame->PatientCard().geometry(), QRect(3, 2, 200, 98));
    EXPECT_EQ(List().geometry(), QRect(209, 1, 156, 64));
    EXPECT_EQ(Button("btnAddPatient").geometry(), QRect(209, 71, 75, 25));
    EXPECT_EQ(Button("btnRemove").geometry(), QRect(290, 71, 75, 25));

    // Qt holds back the resize event of a hidden widget until it is shown, so the frame must be
    // visible for the controls to move at once.
    frame->show();
    frame->resize(468, 150);
    // The frame grew by 100 by 50 pixels. The card takes all of it, the list moves right and gains
    // only height, from 64 to 114, and the button moves both ways without growing.
    EXPECT_EQ(frame->PatientCard().geometry(), QRect(3, 2, 300, 148));
    EXPECT_EQ(List().geometry(), QRect(309, 1, 156, 114));
    EXPECT_EQ(Button("btnRemove").geometry(), QRect(390, 121, 75, 25));
}

// --- The linked-patient picker ---

class LinkedPatientPickerTest : public PatientRecordsTest {
protected:
    // Only the id is set, so the names in the picker have to come from the stored patients.
    void AddLink(int patientId) { links.AddLink().PatientID = patientId; }

    TZVDataRowLinkList links;
};

TEST_F(LinkedPatientPickerTest, EachPatientIsListedOnceInTheOrderOfTheLinks)
{
    const int karin = StorePatient(NewCodeNumber(QDate(1962, 8, 9), false), QStringLiteral("Sand, Karin"), QDate(1962, 8, 9));
    const int bo = StorePatient(NewCodeNumber(QDate(1950, 1, 2), true), QStringLiteral("Ek, Bo"), QDate(1950, 1, 2));
    // Four links to two patients must give two entries. Karin comes first by link order; sorting
    // by name would put "Ek, Bo" on top.
    for (const int id : {karin, bo, karin, bo})
        AddLink(id);
    TfrmSelectLinkedPatient picker;

    picker.FillFromLinks(links);

    auto* list = picker.findChild<QListWidget*>(QStringLiteral("lstPatients"));
    // Stops here on a wrong count, because item() gives null for a row that does not exist.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Sand, Karin"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Ek, Bo"));
    EXPECT_EQ(picker.SelectedPatientID(), -1);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select link/patient"));
}

TEST_F(LinkedPatientPickerTest, OkIsOfferedOnceAPatientIsSelectedAndGivesItsId)
{
    const int karin = StorePatient(NewCodeNumber(QDate(1962, 8, 9), false), QStringLiteral("Sand, Karin"), QDate(1962, 8, 9));
    const int bo = StorePatient(NewCodeNumber(QDate(1950, 1, 2), true), QStringLiteral("Ek, Bo"), QDate(1950, 1, 2));
    AddLink(karin);
    AddLink(bo);
    bool okWasDisabled = false;
    // Runs while PickLinkedPatient waits in its dialog. The state of OK is noted before the
    // selection and checked after the dialog has closed.
    OnNextModal<TfrmSelectLinkedPatient>([&](TfrmSelectLinkedPatient& picker) {
        auto* ok = picker.findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* list = picker.findChild<QListWidget*>(QStringLiteral("lstPatients"));
        okWasDisabled = !ok->isEnabled();
        // Picks the second entry, so an answer that is simply the first patient would fail.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
        ok->click();
    });

    EXPECT_EQ(PickLinkedPatient(links), bo);
    EXPECT_TRUE(okWasDisabled);
}

TEST_F(LinkedPatientPickerTest, ADoubleClickConfirmsAndCancelAnswersMinusOne)
{
    const int karin = StorePatient(NewCodeNumber(QDate(1962, 8, 9), false), QStringLiteral("Sand, Karin"), QDate(1962, 8, 9));
    AddLink(karin);
    OnNextModal<TfrmSelectLinkedPatient>([](TfrmSelectLinkedPatient& picker) {
        auto* list = picker.findChild<QListWidget*>(QStringLiteral("lstPatients"));
        const QPoint centre = list->visualItemRect(list->item(0)).center();
        // The single click selects the entry and the double click confirms it, without the OK
        // button.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    });
    EXPECT_EQ(PickLinkedPatient(links), karin);

    OnNextModal<TfrmSelectLinkedPatient>([](TfrmSelectLinkedPatient& picker) {
        auto* list = picker.findChild<QListWidget*>(QStringLiteral("lstPatients"));
        // An entry is selected before Cancel, which shows that -1 comes from cancelling and not
        // from a missing selection.
        list->setCurrentRow(0);
        picker.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(PickLinkedPatient(links), -1);
}

} // namespace
} // namespace qor::test
