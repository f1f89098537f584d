/*
 * Drives the accident editor through its controls and checks what ends up on the server. A test
 * opens the frame for a new or a stored accident, changes controls with the static helpers and
 * saves or signs; the stored row is then read back through the facade, so the checks do not depend
 * on what the widgets show. Posted({}) comes before a save whose bus messages are compared,
 * because it throws away those posted while the frame was opened and filled.
 */
#include "AccidentCasebookTest.h"
#include "Accident_Edit.h"
#include "BusMessages.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

// The calendar is given a day without a time, and such a day is stored as midnight; kMay1 is at
// 14:00 and would not compare equal.
const QDateTime kMay1Midnight(QDate(2026, 5, 1), QTime(0, 0));

class AccidentEditTest : public test::AccidentCasebookTest {
protected:
    std::unique_ptr<TfrmAccidentEdit> OpenEditor(TModuleCommand kind, TViewState viewState, int dataRowId = -1)
    {
        return OpenFrame<TfrmAccidentEdit>(kind, viewState, dataRowId);
    }
    template <typename Control>
    static Control& Get(QWidget& frame, const char* name)
    {
        // Controls are found by object name and type, so renaming one in the editor breaks these
        // tests at run time, not when they are compiled.
        auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static void Choose(QWidget& frame, const char* list, const QString& text)
    {
        auto& box = Get<QComboBox>(frame, list);
        // findText gives -1 for a text the list lacks, and that index clears the selection, so a
        // misspelt term acts like choosing nothing.
        box.setCurrentIndex(box.findText(text));
    }
    static void Check(QWidget& frame, const QString& bodyPart, bool checked)
    {
        Get<QListWidget>(frame, "chkBodyPart")
            .findItems(bodyPart, Qt::MatchExactly)
            .value(0)
            ->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList CheckedParts(QWidget& frame)
    {
        auto& list = Get<QListWidget>(frame, "chkBodyPart");
        QStringList parts;
        // Walks the list from top to bottom, so the result is in list order, whatever order the
        // parts were checked in.
        for (int index = 0; index < list.count(); ++index)
            if (list.item(index)->checkState() == Qt::Checked)
                parts << list.item(index)->text();
        return parts;
    }
};

TEST_P(AccidentEditTest, ANewAccidentNeedsItsEventAndStoresTheCheckedBodyParts)
{
    auto editor = OpenEditor(TModuleCommand::mcNew, TViewState::vsNew);
    Get<TZVDropDownMonthCalendar>(*editor, "cboDateOfAccident").SetDate(kMay1Midnight.date());
    Check(*editor, QStringLiteral("Head"), true);
    Check(*editor, QStringLiteral("Right leg"), true);
    // A comment of blanks alone; the check after the save expects it to come back as an empty
    // string.
    Get<QPlainTextEdit>(*editor, "memComment").setPlainText(QStringLiteral("   "));
    EXPECT_FALSE(Get<QToolButton>(*editor, "btnSave").isEnabled()) << "no event yet";
    // Home is chosen and then taken back through the list's empty item. This shows that a cleared
    // choice is stored as null, and not just that an untouched list is.
    Choose(*editor, "cboSiteOfAccident", QStringLiteral("Home"));
    Choose(*editor, "cboSiteOfAccident", QString());
    Choose(*editor, "cboEvent", QStringLiteral("Cut"));
    EXPECT_TRUE(Get<QToolButton>(*editor, "btnSave").isEnabled());
    Posted({});

    ASSERT_TRUE(editor->Save());
    // A single message is expected although both numbers are asked for: a new accident posts 1042
    // with 0, while the edit tested further down posts 1038 with the row's id.
    EXPECT_EQ(Posted({WM_DATAROW_ADDED, WM_DATAROW_CHANGED}), QStringList{QStringLiteral("1042:0")});
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(kEventText).AsString(), QStringLiteral("Cut"));
    EXPECT_EQ(rows->FieldByName(kDateOfAccident).AsDateTime(), kMay1Midnight);
    for (const QString& field : {kSiteOfAccident, kSiteOfAccidentText, kCircumstance, kCircumstanceText})
        EXPECT_TRUE(rows->FieldByName(field).IsNull()) << field.toStdString() << ": the empty item stores null";
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QString());
    // The stored text ends each part with a semicolon, the last one too; the commas seen in
    // previews and lists are made from it for display.
    EXPECT_EQ(rows->FieldByName(kBodyPartText).AsString(), QStringLiteral("Head;Right leg;"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
}

TEST_P(AccidentEditTest, AnAccidentOpensWithATermItsListNoLongerOffers)
{
    const int id = AddAccident({kMay1Midnight, "Cut", "Home", "At work", {"Left arm"}, "knife"});
    // The term is removed from the table after the accident was stored, which leaves a row that
    // names an event the server's list no longer has.
    SqlQuery(Db(), QStringLiteral("DELETE FROM accident_terms WHERE term_id = :term"))
        .Bind(QStringLiteral("term"), TermId(QStringLiteral("Cut")))
        .Exec();
    auto editor = OpenEditor(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    auto& events = Get<QComboBox>(*editor, "cboEvent");
    // Fall is the one event still offered, at index 0, and Cut is appended behind it at index 1. A
    // count of 2 also shows that the event list has no empty item, unlike the scene list.
    EXPECT_EQ(events.count(), 2) << "Fall, then the withdrawn Cut";
    EXPECT_EQ(events.currentIndex(), 1);
    EXPECT_EQ(events.currentText(), QStringLiteral("Cut"));
    EXPECT_EQ(Get<QComboBox>(*editor, "cboSiteOfAccident").currentText(), QStringLiteral("Home"));
    EXPECT_EQ(Get<QComboBox>(*editor, "cboCircumstance").currentText(), QStringLiteral("At work"));
    EXPECT_EQ(CheckedParts(*editor), QStringList{"Left arm"});
    EXPECT_EQ(Get<QPlainTextEdit>(*editor, "memComment").toPlainText(), QStringLiteral("knife"));
    EXPECT_EQ(editor->Caption(), QStringLiteral("Edit accident"));
}

TEST_P(AccidentEditTest, SavingAnEditMakesAVersionWithExactlyTheCheckedParts)
{
    const int id = AddAccident({kMay1Midnight, "Fall", {}, {}, {"Head", "Left arm"}});
    auto editor = OpenEditor(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // Both parts are unchecked because an empty selection is the edge case: version 2 must have no
    // parts rather than keep the old ones, while version 1 still has its two.
    Check(*editor, QStringLiteral("Head"), false);
    Check(*editor, QStringLiteral("Left arm"), false);
    Posted({});
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(Posted({WM_DATAROW_ADDED, WM_DATAROW_CHANGED}), QStringList{QStringLiteral("1038:%1").arg(id)});
    auto [row, parts] = FacadeProxy::Call(Anna(), GetAccident, id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_TRUE(parts->IsEmpty());
    EXPECT_EQ(std::get<1>(FacadeProxy::Call(Anna(), GetAccidentVersion, id, 1))->RecordCount(), 2);
}

TEST_P(AccidentEditTest, AnEditKeepsTheTimeOfTheAccidentUntilItsDateIsChanged)
{
    const QDateTime morning(QDate(2026, 11, 22), QTime(10, 15));
    const int id = AddAccident({morning, "Fall", {}, {}, {"Head"}});
    // Asks the server on each call, so the same lambda serves after the first save and after the
    // second.
    const auto storedDate = [&] {
        return std::get<0>(FacadeProxy::Call(Anna(), GetAccident, id))->FieldByName(kDateOfAccident).AsDateTime();
    };
    auto editor = OpenEditor(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    Get<QPlainTextEdit>(*editor, "memComment").setPlainText(QStringLiteral("Slipped on the stairs."));
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(storedDate(), morning) << "the comment changed, not when it happened";

    auto again = OpenEditor(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // The calendar now holds a day other than the stored one, so the old time no longer applies:
    // 22 November 10:15 becomes 21 November 00:00, whereas the first save, with the day untouched,
    // kept 10:15.
    Get<TZVDropDownMonthCalendar>(*again, "cboDateOfAccident").SetDate(QDate(2026, 11, 21));
    ASSERT_TRUE(again->Save());
    EXPECT_EQ(storedDate(), QDateTime(QDate(2026, 11, 21), QTime(0, 0))) << "another day has no known time";
}

TEST_P(AccidentEditTest, SigningSignsTheShownVersionOrTheVersionTheChangesMake)
{
    // Without a change, signing must not make a version: version 1 stays and gets the signature.
    // With the event changed from Fall to Cut, the click stores version 2 first and signs that
    // one.
    for (const bool changed : {false, true}) {
        const int id = AddAccident({kMay1Midnight, "Fall", {}, {}, {"Head"}});
        auto editor = OpenEditor(TModuleCommand::mcEdit, TViewState::vsEdit, id);
        if (changed)
            Choose(*editor, "cboEvent", QStringLiteral("Cut"));
        Get<QToolButton>(*editor, "btnSign").click();
        auto [row, parts] = FacadeProxy::Call(Anna(), GetAccident, id);
        EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), changed ? 2 : 1);
        EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << changed;
        EXPECT_EQ(row->FieldByName(kEventText).AsString(), changed ? QStringLiteral("Cut") : QStringLiteral("Fall"));
    }
}

TEST_P(AccidentEditTest, ADateOfAccidentThatIsNoDateStopsTheSaveBeforeAnythingIsSent)
{
    auto editor = OpenEditor(TModuleCommand::mcNew, TViewState::vsNew);
    Get<TZVDropDownMonthCalendar>(*editor, "cboDateOfAccident").Clear();
    // An event is chosen so that the missing date is the one thing left to stop the save.
    Choose(*editor, "cboEvent", QStringLiteral("Fall"));
    // Save is called directly, not through the button, so the exception reaches the test; the
    // empty list after it shows that no row was stored.
    EXPECT_THROW(editor->Save(), Exception);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary)->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, AccidentEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
