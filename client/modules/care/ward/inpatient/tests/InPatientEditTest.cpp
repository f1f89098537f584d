/*
 * Drives the stay editor as a user would and then reads the stay back from the test server, on
 * each backend. Tests open the frame for a new or a stored stay, work its controls, save, and
 * compare the stored recordsets and the messages posted on the bus. Dialog answers are queued
 * before the action that raises the dialog, because a modal dialog would otherwise block the test.
 * The later tests look at the widget itself: pasting, reuse, time input, layout and focus.
 */
#include "InPatientCasebookTest.h"
#include "DataRowLinks.h"
#include "InPatient_Edit.h"
#include "ModalDialogs.h"
#include "OptionalDateEdit.h"
#include "USelectUsers.h"
#include "UZVAddressCard.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"
#include "uframeAttatchment.h"
#include "uZVTimePicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QValidator>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

class InPatientEditTest : public test::InPatientCasebookTest {
protected:
    std::unique_ptr<TfrmInPatientEdit> OpenNew(const QString& paramsText = QString())
    {
        return OpenFrame<TfrmInPatientEdit>(TViewState::vsNew, {}, paramsText);
    }
    // The stay's guid goes in as the parameter IPGUID, which tells the editor what to load.
    std::unique_ptr<TfrmInPatientEdit> OpenEdit(const QString& stay)
    {
        return OpenFrame<TfrmInPatientEdit>(TViewState::vsEdit, {{QStringLiteral("IPGUID"), stay}});
    }

    // Picks an entry as a user does. The index is set first, so that slots of activated already
    // see the new choice.
    static void Choose(QComboBox& box, const QString& text)
    {
        const int index = box.findText(text);
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // box unchanged.
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
        // Qt emits activated for user action alone, not for setCurrentIndex, so it is emitted by
        // hand.
        emit box.activated(index);
    }

    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int index = 0; index < box.count(); ++index)
            items << box.itemText(index);
        return items;
    }

    // Fetches the stay afresh and returns its main recordset on the first row. The reference
    // points into m_stored and is valid until the next call, which replaces the recordsets.
    DataSet& StoredMain(const QString& stay)
    {
        m_stored = Stored(stay);
        std::get<0>(m_stored)->First();
        return *std::get<0>(m_stored);
    }

    StayRecordsets m_stored;
};

TEST_P(InPatientEditTest, ANewStayInACasebookIsTheCasebooksPatientsAndIsSavedWithItsPlacementAndCareProviders)
{
    auto frame = OpenNew();
    EXPECT_EQ(frame->PatientID(), m_marta);
    EXPECT_TRUE(frame->FindButton().isHidden()) << "Find is for My work only";
    EXPECT_EQ(frame->Caption(), QStringLiteral("New care episode"));
    EXPECT_FALSE(frame->SaveButton().isEnabled());
    EXPECT_EQ(Items(frame->Wards()), QStringList({"[None]", "Ward A"}));

    // Ward, room and bed must be chosen in this order, since the rooms offered are those of the
    // chosen ward and bed 1B is looked up after room 1 is set.
    Choose(frame->Wards(), QStringLiteral("Ward A"));
    EXPECT_EQ(Items(frame->Rooms()), QStringList({"[None]", "1", "2"}));
    Choose(frame->Rooms(), QStringLiteral("1"));
    Choose(frame->Beds(), QStringLiteral("1B"));
    frame->Cause().setPlainText(QStringLiteral("Fracture"));
    // Registered before the click handler runs: the picker is modal, so this function has to fill
    // and accept it from inside its event loop.
    test::OnNextModal<TfrmSelectUsers>([this](TfrmSelectUsers& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Add user"));
        picker.AddSelectedUsers({{QStringLiteral("Bo Ek"), m_boUserId}});
        picker.accept();
    });
    frame->btnAddCareLiableClick();
    ASSERT_EQ(frame->CareLiables().count(), 1);
    EXPECT_TRUE(frame->RemoveCareLiableButton().isEnabled());
    EXPECT_TRUE(frame->SaveButton().isEnabled());
    frame->SaveButton().click();

    const FacadeDataSet stays = FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta);
    ASSERT_EQ(stays->RecordCount(), 1);
    stays->First();
    EXPECT_EQ(stays->FieldByName(kBedName).AsString(), QStringLiteral("1B"));
    EXPECT_EQ(stays->FieldByName(kWhyToDo).AsString(), QStringLiteral("Fracture"));
    // The server ends the names with a comma, even for a single care provider.
    EXPECT_EQ(stays->FieldByName(kUserStr).AsString(), QStringLiteral("Bo Ek,"));
    // The admission was never entered; it is the fixture clock's time, 4 March 2026 at 9:00.
    EXPECT_EQ(stays->FieldByName(kStartDate).AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
    EXPECT_TRUE(stays->FieldByName(kEndDate).IsNull());
    // A new stay posts one message with lParam 0; the edits in later tests post 1038 with -1
    // instead.
    EXPECT_EQ(Posted(), QStringList({"1042:0"}));
}

TEST_P(InPatientEditTest, ANewStaySavedAgainAfterARefusalSendsOnlyWhatTheEditorShowsThen)
{
    auto frame = OpenNew();
    test::OnNextModal<TfrmSelectUsers>([this](TfrmSelectUsers& picker) {
        picker.AddSelectedUsers({{QStringLiteral("Bo Ek"), m_boUserId}});
        picker.accept();
    });
    frame->btnAddCareLiableClick();
    frame->Discharged().click();
    // Discharge on 3 March lies before the admission on 4 March, so the save is refused with an
    // exception and the editor keeps its contents.
    frame->DischargedDate().SetDate(frame->AdmittedDate().Date().addDays(-1));
    EXPECT_THROW(frame->Save(), EOleException);

    frame->CareLiables().setCurrentRow(0);
    frame->RemoveCareLiableButton().click();
    ASSERT_EQ(frame->CareLiables().count(), 0);
    // Now 5 March, a day after the admission, so that the second save goes through.
    frame->DischargedDate().SetDate(frame->AdmittedDate().Date().addDays(1));
    ASSERT_TRUE(frame->Save());

    const FacadeDataSet stays = FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta);
    ASSERT_EQ(stays->RecordCount(), 1);
    stays->First();
    auto [main, attachments, careProviders] = Stored(stays->FieldByName(kIPItemID).AsString());
    // Rows gathered for the refused save must not linger: had they been kept, Bo Ek would be
    // stored although the list was empty.
    EXPECT_EQ(careProviders->RecordCount(), 0) << "the care provider removed after the refusal";
}

TEST_P(InPatientEditTest, WithoutAPatientNothingIsSavedAndTheEditorStaysOpen)
{
    // Must precede OpenNew, because the editor takes its patient and caption from the party and
    // the container while it is initialized.
    InMyWork();
    auto frame = OpenNew();
    EXPECT_EQ(frame->Caption(), QStringLiteral("New Inpatient"));
    EXPECT_EQ(frame->PatientID(), -1);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("No patient selected"));
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtWarning);
    // Both the table and the bus are checked, as other windows must not be told of a stay that was
    // never stored.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ip_stays")), 0);
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_P(InPatientEditTest, AStayPlacedAtAnotherUnitOpensOnThatUnitAndASavedEditWritesTheEditorsUnit)
{
    // The stay is placed in Söderby while the session's own unit is Norrby, so the editor has to
    // open with the other unit ticked and its wards loaded.
    const QString stay = AddStay(Anna(), {.locatedAtUnit = m_soderby,
                                          .wardId = m_wardS,
                                          .roomId = m_roomS1,
                                          .bedId = m_bedS1A,
                                          .careProviderDataIds = {m_annaDataId}});
    auto frame = OpenEdit(stay);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit care episode"));
    EXPECT_TRUE(frame->PlacedAtUnit().isChecked());
    EXPECT_TRUE(frame->Units().isEnabled());
    EXPECT_EQ(frame->Units().currentData().toInt(), m_soderby);
    EXPECT_EQ(frame->Wards().currentText(), QStringLiteral("Ward S"));
    EXPECT_EQ(frame->Beds().currentText(), QStringLiteral("S1A"));
    EXPECT_EQ(frame->CareLiables().count(), 1);
    // The frame is never shown here, so isVisible would be false for its children; isVisibleTo
    // tells whether the panel would appear along with the frame.
    EXPECT_TRUE(frame->VersionInfo().isVisibleTo(frame.get()));

    // Unticking sets off a chain: the unit returns to Norrby, the wards are refilled, and Ward S,
    // which is not among them, gives way to [None] together with its room and bed.
    frame->PlacedAtUnit().click();
    EXPECT_EQ(frame->PlacementUnit(), m_norrby) << "unticking returns to the own unit";
    EXPECT_FALSE(frame->Units().isEnabled());
    EXPECT_EQ(Items(frame->Wards()), QStringList({"[None]", "Ward A"}));
    EXPECT_EQ(frame->Wards().currentIndex(), 0) << "a ward not in the unit falls back to [None]";
    EXPECT_EQ(frame->Rooms().currentIndex(), 0);
    EXPECT_EQ(frame->Beds().currentIndex(), 0);
    ASSERT_TRUE(frame->Save());

    DataSet& main = StoredMain(stay);
    // The first save made version 1, so this edit makes version 2, with the placement moved to
    // Norrby and the old ward and bed cleared to null.
    EXPECT_EQ(main.FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(main.FieldByName(kLocatedAtUnit).AsInteger(), m_norrby);
    EXPECT_TRUE(main.FieldByName(kWardID).IsNull());
    EXPECT_TRUE(main.FieldByName(kBedID).IsNull());
    EXPECT_EQ(Posted(), QStringList({"1038:-1"}));
}

TEST_P(InPatientEditTest, TickingDischargedSetsNowAndUntickingSavesAnOpenStay)
{
    const QString stay = AddStay(Anna(), {.end = QDateTime(QDate(2026, 3, 3), QTime(15, 30))});
    auto frame = OpenEdit(stay);
    EXPECT_TRUE(frame->Discharged().isChecked());
    EXPECT_EQ(frame->DischargedDate().Date(), QDate(2026, 3, 3));
    EXPECT_EQ(frame->DischargedTime().text(), QStringLiteral("15:30"));

    // The stay opened as discharged, so this click unticks the box; the date must be emptied and
    // not just disabled, as the save then stores null.
    frame->Discharged().click();
    EXPECT_FALSE(frame->DischargedDate().isEnabled());
    EXPECT_FALSE(frame->DischargedDate().Date().isValid());
    ASSERT_TRUE(frame->Save());
    EXPECT_TRUE(StoredMain(stay).FieldByName(kEndDate).IsNull());

    auto again = OpenEdit(stay);
    // The clock moves on after the editor was opened at 9:00, so 11:45 can come only from the
    // moment of ticking.
    m_clock.Set(QDateTime(QDate(2026, 3, 4), QTime(11, 45)));
    again->Discharged().click();
    EXPECT_EQ(again->DischargedDate().Date(), QDate(2026, 3, 4));
    ASSERT_TRUE(again->Save());
    EXPECT_EQ(StoredMain(stay).FieldByName(kEndDate).AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(11, 45)));
}

TEST_P(InPatientEditTest, AStaleVersionIsReportedAndTheEditorClosesAsAfterASave)
{
    const QString stay = AddStay(Anna(), {});
    auto frame = OpenEdit(stay);
    StayRecordsets other = Stored(stay);
    auto& [main, attachments, careProviders] = other;
    // Someone else's save, made between opening and saving: the stored stay is now version 2 while
    // the editor still holds version 1.
    FacadeProxy::Call(Anna(), SaveStay, *main, *attachments, *careProviders);

    frame->Comment().setPlainText(QStringLiteral("Late change"));
    m_dialogs.AnswerMessage(mrOk);
    // True here means that the editor may close, not that something was stored; the warning tells
    // the user, and the version stays at 2.
    EXPECT_TRUE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Not the latest version. Unable to save."));
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(StoredMain(stay).FieldByName(kVersion).AsInteger(), 2) << "nothing of the stale edit is stored";
    EXPECT_EQ(Posted(), QStringList({"1038:-1"}));
}

TEST_P(InPatientEditTest, ANewStaySentFromAnotherModuleTakesTheLinksTheirPatientAndTheClipboardsText)
{
    InMyWork();
    // The link lists have to be in the session before the editor opens, since kPasteLink makes it
    // read them while it is initialized.
    m_session.SetLinkLists(std::make_unique<TZVDataRowLinkList>(), std::make_unique<TZVDataRowLinkList>());
    auto* clipboard = dynamic_cast<TZVDataRowLinkList*>(m_session.GetLinkList(1));
    clipboard->Text = QStringLiteral("Fell at home");
    TZVDataRowLink& link = clipboard->AddLink();
    // In My work the party has no patient, so Karl can come only from this link.
    link.PatientID = m_karl;
    link.JournalTypeID = m_primary;
    const int karlsRow = AddDataRow(m_karl);
    link.DataRowID = karlsRow;
    // Deliberately another module than the row's own, so that the stored kNoteModule shows which
    // of the two was used.
    link.ModuleID = TModuleID::miPlanner;

    auto frame = OpenNew(QString(TZVInPatientData::kPasteLink));
    EXPECT_EQ(frame->PatientID(), m_karl);
    EXPECT_EQ(frame->Cause().toPlainText(), QStringLiteral("Fell at home"));
    EXPECT_EQ(frame->Pages().currentIndex(), 1) << "the attachments are shown";
    ASSERT_TRUE(frame->Save());

    const FacadeDataSet stays = FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_karl);
    ASSERT_EQ(stays->RecordCount(), 1);
    stays->First();
    auto [main, attachments, careProviders] = Stored(stays->FieldByName(kIPItemID).AsString());
    EXPECT_EQ(test::InPatientWorld::Column(*attachments, kDataRowID), QStringList({QString::number(karlsRow)}));
    EXPECT_EQ(test::InPatientWorld::Column(*attachments, kModuleID), QStringList({QString::number(kNoteModule)}))
        << "the server's module of the row, not the link's";
}

TEST_P(InPatientEditTest, AnOpenStaysAttachmentsOfferPasteOnceLinksAreCopied)
{
    const QString stay = AddStay(Anna(), {});
    // This list is given the bus, unlike the one in the test before, so that a change to it can
    // reach an editor that is already open.
    m_session.SetLinkLists(std::make_unique<TZVDataRowLinkList>(&m_bus), std::make_unique<TZVDataRowLinkList>());
    auto frame = OpenEdit(stay);
    auto* paste = frame->Attachments().findChild<QPushButton*>(QStringLiteral("btnPaste"));
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled()) << "nothing copied yet";

    auto* clipboard = dynamic_cast<TZVDataRowLinkList*>(m_session.GetLinkList(1));
    TZVDataRowLink& link = clipboard->AddLink(AddDataRow(m_marta), m_primary, m_marta);
    link.ModuleID = TModuleID::miPlanner;
    // Called for its side effect: it delivers the events waiting on the bus. Without it the news
    // of the copied link would still be queued when the button is checked.
    Posted();

    EXPECT_TRUE(paste->isEnabled()) << "the copied link can be pasted into the open editor";
}

TEST_P(InPatientEditTest, ASecondNewCommandReusesTheNewStayEditor)
{
    auto frame = OpenNew();
    // Built without further parameters, like a plain New command. The editor of the new stay
    // accepts it as its own, whereas the one opened with a guid must refuse it.
    TZVModuleParamCommand second;
    second.SetViewState(TViewState::vsNew);
    EXPECT_TRUE(frame->IsSameCommand(second.ToString()));

    auto edit = OpenEdit(AddStay(Anna(), {}));
    EXPECT_FALSE(edit->IsSameCommand(second.ToString())) << "an editor of a stored stay is not reused";
}

TEST_P(InPatientEditTest, BothTimesTakeTheHoursOfTheDayAndItsMinutesWhateverTheLocale)
{
    const QLocale before;
    // United States English writes times with AM and PM, which makes it the telling case. It is
    // the default just while the editor is built and is put back at once, so that other tests keep
    // their locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto frame = OpenNew();
    QLocale::setDefault(before);
    const struct {
        // The limits are probed from both sides: 23:59 passes and 24:00 fails, 7:60 has too many
        // minutes, and "7:30 PM" is refused although the locale would write it so.
        const char* text;
        bool acceptable;
    } cases[] = {{"0:00", true},   {"07:05", true}, {"13:30", true},   {"23:59", true},
                 {"24:00", false}, {"7:60", false}, {"7:30 PM", false}};
    for (TZVTimePicker* picker : {&frame->AdmittedTime(), &frame->DischargedTime()}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        ASSERT_NE(picker->validator(), nullptr);
        for (const auto& c : cases) {
            // The validator takes text and position by reference and may change them, so each case
            // gets its own copies. An intermediate result counts as not acceptable.
            QString text = QString::fromLatin1(c.text);
            int position = 0;
            EXPECT_EQ(picker->validator()->validate(text, position) == QValidator::Acceptable, c.acceptable) << c.text;
        }
    }
}

TEST_P(InPatientEditTest, ThePatientCardShowsItsLinesWholeBesideTheStayAtTheEditorsUsualWidth)
{
    auto frame = OpenEdit(AddStay(Anna(), {}));
    frame->resize(640, 560);
    frame->show();
    // Sizes and positions are final only after the frame is shown and its layout events are
    // handled.
    QCoreApplication::processEvents();
    auto* card = frame->findChild<TZVPatientAddressCard*>(QStringLiteral("PatientAddressCard"));
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->GetLine(QStringLiteral("Name")).trimmed().isEmpty()) << "the patient shown";
    EXPECT_GE(card->width(), card->ContentWidth()) << "no line is cut";
    const QWidget& viewport = *frame->WorkSpace()->viewport();
    // The card and the controls sit in different parents, so their positions are mapped to the
    // viewport before they are compared.
    const QRect shown(card->mapTo(&viewport, QPoint(0, 0)), card->size());
    EXPECT_TRUE(viewport.rect().contains(shown)) << "in view without scrolling";
    for (const char* field : {"cbWard", "tpTimeRegistered", "btnAddCareLiable"}) {
        const QWidget* control = frame->findChild<QWidget*>(QLatin1String(field));
        // The point at x = width is the control's right edge, which must end before the card's
        // left edge.
        EXPECT_LT(control->mapTo(&viewport, QPoint(control->width(), 0)).x(), shown.left()) << field << " beside the card";
    }
}

TEST_P(InPatientEditTest, AClickOnTheWorkAreaItsPanelOrTheVersionPanelFocusesTheFrame)
{
    auto frame = OpenEdit(AddStay(Anna(), {}));
    frame->show();
    // Qt reports a focus widget only within the active window, so the frame is activated before
    // focus is checked.
    QApplication::setActiveWindow(frame.get());
    // A scroll area receives its mouse presses on the viewport, so that is the widget to click and
    // not WorkSpace itself.
    QWidget* areas[] = {frame->WorkSpace()->viewport(), frame->BackPanel(), &frame->VersionInfo()};
    for (QWidget* area : areas) {
        SCOPED_TRACE(area->objectName().toStdString());
        // Focus goes back to a text field in each round; otherwise the frame would still have it
        // from the round before and the check would prove nothing.
        frame->Cause().setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &frame->Cause());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), area->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Sent straight to the area, so no child that happens to lie under the point can take the
        // press instead.
        QCoreApplication::sendEvent(area, &press);
        EXPECT_EQ(QApplication::focusWidget(), frame.get());
    }
}

// Runs the whole suite once for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, InPatientEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
