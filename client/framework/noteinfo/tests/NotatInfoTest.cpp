/*
 * Exercises the note strip against frame data from a test server: the texts, the version tracking,
 * the switch between view and edit mode, the layout widths and the picker. Rows are built by Row,
 * adjusted by the test and passed to Load, which appends them to a data set and loads the strip
 * from it. The two handlers log the frame they receive, so a test can tell both that a handler
 * fired and how often. Child widgets are found by object name, which makes those names part of
 * what the tests depend on.
 */
#include "DateUtils.h"
#include "FrameDataServerFixture.h"
#include "NoteInfoTestRows.h"
#include "WorkForUsers.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVElidedLabel.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::NoteRow;

// A note strip in a session of anna; Mads's first user data owns the rows.
class NotatInfoTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs("anna");
        // The data set needs its fields before Load can append the first row.
        test::AddNoteRowFields(m_rows);
        m_strip.SetOnChange([this](QObject* frame) { m_changedFrames.append(frame); }, &m_frame);
        m_strip.SetOnVersionSelected([this](QObject* frame) { m_versionFrames.append(frame); }, &m_frame);
    }

    // A row that is unsigned, not deleted and without use of time unless the test changes it. Its
    // date still carries 14:30, which lets tests see whether an unused time is ignored.
    NoteRow Row(int version = 1) const
    {
        NoteRow row;
        row.version = version;
        row.dataDate = m_date;
        row.ownedBy = Ids().madsFirstDataId;
        row.unitId = m_frameData.UnitID();
        row.journalTypeId = Ids().primaryCareJournalTypeId;
        row.created = m_date.addSecs(600);
        row.createdBy = Ids().madsFirstDataId;
        return row;
    }

    // LoadFromRow reads the current record, so this relies on the appended row being the current
    // one. Earlier rows stay in the data set.
    void Load(const NoteRow& row)
    {
        test::AppendNoteRow(m_rows, row);
        m_strip.LoadFromRow(m_rows);
    }

    QString Text(const char* label) const { return m_strip.findChild<QLabel*>(label)->text(); }
    // The fixture's strip is never shown, so isVisible would be false for every button;
    // isVisibleTo tells whether the button would appear if the strip did.
    bool Shown(const char* button) const { return m_strip.findChild<QToolButton*>(button)->isVisibleTo(&m_strip); }

    const QDateTime m_date{QDate(2023, 4, 5), QTime(14, 30)};
    DataSet m_rows;
    QObject m_frame;
    TfrmNotatInfo m_strip;
    QList<QObject*> m_changedFrames;
    QList<QObject*> m_versionFrames;
};

// The owner's first and newest user data carry different names. The label must show the name that
// belongs to the id in the row, while GetCareLiableID must move on to the newest id.
TEST_F(NotatInfoTest, ShowsTheRowWithNamesFromTheFrameData)
{
    NoteRow row = Row(2);
    row.signedBy = Ids().madsNewestDataId;
    row.signedDate = m_date.addDays(1);
    Load(row);

    EXPECT_EQ(Text("lblCareProvider"), "Mads Kjærgaard");
    EXPECT_EQ(Text("lblCaseBook"), "Primary care");
    EXPECT_EQ(Text("lblUnit"), m_frameData.UnitName());
    EXPECT_EQ(Text("lblVersion"), "Version 2");
    EXPECT_TRUE(Text("lblSigned").contains("Mads Kjærgaard-Holm")) << Text("lblSigned").toStdString();
    EXPECT_EQ(m_strip.DataRowID(), 7);
    EXPECT_EQ(m_strip.JournalTypeID(), Ids().primaryCareJournalTypeId);
    EXPECT_EQ(m_strip.GetCareLiableID(), Ids().madsNewestDataId) << "the care provider's newest data";

    row.signedBy = 0;
    Load(row);
    EXPECT_EQ(Text("lblSigned"), "Not signed");
}

TEST_F(NotatInfoTest, TheDateHasItsTimeOnlyWithUseTime)
{
    // Both cases load the same stored 14:30; only the flag decides whether GetDataDate returns
    // that time or midnight.
    const struct {
        bool useTime;
        QDateTime dataDate;
    } cases[] = {{true, m_date}, {false, m_date.date().startOfDay()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useTime);
        NoteRow row = Row();
        row.useTime = c.useTime;
        Load(row);
        EXPECT_EQ(m_strip.UseTime(), c.useTime);
        EXPECT_EQ(m_strip.GetDataDate(), c.dataDate);
        EXPECT_EQ(Text("lblDate"), DateToShortStr(c.useTime, m_date));
    }
}

// The loads 3, 1, 3 of one row keep 3 as the newest, so only the middle one is not the latest.
// Version 1 of another row is the latest again, because the row id differs.
TEST_F(NotatInfoTest, TheFirstVersionLoadedOfARowIsItsNewest)
{
    Load(Row(3));
    EXPECT_TRUE(m_strip.IsLatestVersion());
    Load(Row(1));
    EXPECT_EQ(m_strip.GetVersion(), 1);
    EXPECT_FALSE(m_strip.IsLatestVersion());
    EXPECT_FALSE(m_strip.ToolBarInput().latestVersion);
    Load(Row(3));
    EXPECT_TRUE(m_strip.IsLatestVersion());

    NoteRow otherRow = Row(1);
    otherRow.dataRowId = 8;
    Load(otherRow);
    EXPECT_TRUE(m_strip.IsLatestVersion()) << "a new row starts over";
}

TEST_F(NotatInfoTest, DeletedRowsAreCrossedOutAndReportedToTheRule)
{
    NoteRow row = Row();
    row.deleted = true;
    Load(row);
    EXPECT_TRUE(m_strip.IsDeleted());
    EXPECT_TRUE(m_strip.findChild<QLabel*>("lblDate")->font().strikeOut());
    const NoteStripInput input = m_strip.ToolBarInput();
    EXPECT_TRUE(input.rowDeleted);
    EXPECT_EQ(input.rowJournalTypeId, Ids().primaryCareJournalTypeId);
    // The rule receives the user id, although the row holds a user data id.
    EXPECT_EQ(input.careProviderId, Ids().madsUserId);

    // Loading the same row undeleted proves that the strike-out is taken back and not merely
    // added.
    row.deleted = false;
    Load(row);
    EXPECT_FALSE(m_strip.findChild<QLabel*>("lblDate")->font().strikeOut());
}

TEST_F(NotatInfoTest, TheToolBarRuleSwitchesTheMode)
{
    Load(Row(2));
    // The order of the cases matters, since they share one strip. vsNew appears twice with the
    // same input but follows an edit state first and a view state later; it passes both times only
    // because the rule then gives no mode and ApplyMode keeps the current one. Version 2 is loaded
    // so that the version button can appear in view mode.
    const struct {
        TViewState viewState;
        bool editing;
    } cases[] = {{TViewState::vsEdit, true}, {TViewState::vsNew, true}, {TViewState::vsView, false}, {TViewState::vsNew, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.viewState));
        NoteToolBarInput input;
        input.strip = m_strip.ToolBarInput();
        input.viewState = c.viewState;
        m_strip.ApplyMode(UpdateNoteToolBar(input).stripMode);
        EXPECT_EQ(m_strip.IsEditMode(), c.editing);
        EXPECT_EQ(Shown("btnDate"), c.editing);
        EXPECT_EQ(Shown("btnVersions"), !c.editing);
    }
}

TEST_F(NotatInfoTest, TheVersionListNeedsSeveralVersions)
{
    Load(Row(1));
    m_strip.SetEditMode(false);
    EXPECT_FALSE(Shown("btnVersions"));
}

TEST_F(NotatInfoTest, PickingAnotherVersionShowsItAndTellsTheFrame)
{
    Load(Row(3));
    m_strip.SetEditMode(false);
    QMenu* menu = m_strip.findChild<QToolButton*>("btnVersions")->menu();
    // Emitting the signal fills the menu without opening a popup. Entries run from the newest
    // down, so with three versions index 0 is version 3 and index 2 is version 1.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().at(0)->text(), "Version 3");
    EXPECT_TRUE(menu->actions().at(0)->isChecked());

    // Triggering the version already shown must not reach the frame.
    menu->actions().at(0)->trigger();
    EXPECT_TRUE(m_versionFrames.isEmpty()) << "the version shown";
    menu->actions().at(2)->trigger();
    EXPECT_EQ(m_versionFrames, QList<QObject*>{&m_frame});
    EXPECT_EQ(m_strip.GetVersion(), 1);
    EXPECT_FALSE(m_strip.IsLatestVersion());
}

// A window narrower than the strip's texts keeps its width: the names give way, cut with an
// ellipsis and with the whole text in the tooltip, the date stays whole; at the strip's wished
// width the names show whole.
TEST_F(NotatInfoTest, TheTextsNeverWidenTheWindow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // A strip of its own inside a shown window, because cutting the texts depends on real widths;
    // Load would fill the fixture's strip instead.
    auto* strip = new TfrmNotatInfo(&window);
    layout->addWidget(strip);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NoteRow row = Row(2);
    row.signedBy = Ids().madsNewestDataId;
    row.signedDate = m_date.addDays(1);
    test::AppendNoteRow(m_rows, row);
    strip->LoadFromRow(m_rows);
    const auto* signedLabel = strip->findChild<TZVElidedLabel*>("lblSigned");
    ASSERT_NE(signedLabel, nullptr);

    // Half the wished width forces the names to be cut; the wished width is taken before the
    // window is resized.
    const int wished = strip->sizeHint().width();
    const int narrow = wished / 2;
    window.resize(narrow, window.height());
    // Lets pending resize and layout events run before widths are checked.
    QApplication::processEvents();
    EXPECT_EQ(window.width(), narrow);
    // A larger minimum would make the layout push the window wider than the size just set.
    EXPECT_LT(window.minimumSizeHint().width(), narrow);
    EXPECT_TRUE(signedLabel->IsElided());
    EXPECT_TRUE(signedLabel->ToolTipText().startsWith(signedLabel->text())) << signedLabel->ToolTipText().toStdString();
    const QLabel* date = strip->findChild<QLabel*>("lblDate");
    EXPECT_GE(date->width(), date->sizeHint().width());

    // The extra 40 leaves room for the window layout's margins around the strip.
    window.resize(wished + 40, window.height());
    QApplication::processEvents();
    const QList<TZVElidedLabel*> labels = strip->findChildren<TZVElidedLabel*>();
    // Care provider, unit, casebook and signer are the labels that may be cut; the count keeps the
    // loop below from passing on an empty list.
    EXPECT_EQ(labels.size(), 4);
    for (const TZVElidedLabel* label : labels)
        EXPECT_FALSE(label->IsElided()) << label->objectName().toStdString();
    EXPECT_TRUE(signedLabel->text().contains("Mads Kjærgaard-Holm"));
}

// The picker opens under the row: the strip then needs the wider of the two, not both side by side.
TEST_F(NotatInfoTest, TheOpenPickerDoesNotAddToTheRowsWidth)
{
    Load(Row());
    m_strip.SetEditMode(true);
    // Measured after the switch to edit mode, so the date button counts in both sizes and the
    // picker is the only difference.
    const QSize closed = m_strip.minimumSizeHint();
    QTest::mouseClick(m_strip.findChild<QToolButton*>("btnDate"), Qt::LeftButton);
    const QFrame* picker = m_strip.findChild<QFrame*>("pnlPicker");
    ASSERT_TRUE(picker->isVisibleTo(&m_strip));

    const QMargins margins = m_strip.layout()->contentsMargins();
    const QSize open = m_strip.minimumSizeHint();
    // With a row 500 wide and a picker of 300 plus margins of 4 on each side, the limit is 500;
    // side by side they would need about 800.
    EXPECT_LE(open.width(), std::max(closed.width(), picker->minimumSizeHint().width() + margins.left() + margins.right()));
    EXPECT_GE(open.height(), closed.height() + picker->minimumSizeHint().height());
}

// The strip in edit mode with its picker open on a row of Mads.
class NotatInfoPickerTest : public NotatInfoTest {
protected:
    // The load comes before the click because LoadFromRow hides the picker, and edit mode comes
    // before it because the date button is hidden in view mode.
    void SetUp() override
    {
        NotatInfoTest::SetUp();
        Load(Row());
        m_strip.SetEditMode(true);
        QTest::mouseClick(m_strip.findChild<QToolButton*>("btnDate"), Qt::LeftButton);
    }

    void ClickOK() { QTest::mouseClick(m_strip.findChild<QPushButton*>("btnPickerOK"), Qt::LeftButton); }
    QFrame* Picker() const { return m_strip.findChild<QFrame*>("pnlPicker"); }
    QComboBox* CareProviders() const { return m_strip.findChild<QComboBox*>("cmbCareProvider"); }
};

// The row's unused 14:30 must not count as a difference, as TakePicker compares midnight with
// midnight. The combo box likewise shows the name of the row's user data while its entry holds the
// newest id, and this alone is no change either.
TEST_F(NotatInfoPickerTest, StartsOnTheRowAndTakesNothingUnchanged)
{
    ASSERT_TRUE(Picker()->isVisibleTo(&m_strip));
    EXPECT_EQ(m_strip.findChild<TZVDropDownMonthCalendar*>("edtDate")->GetDate(), m_date.date());
    EXPECT_FALSE(m_strip.findChild<QCheckBox*>("cbUseTime")->isChecked());
    EXPECT_EQ(CareProviders()->currentText(), "Mads Kjærgaard");
    EXPECT_EQ(CareProviders()->currentData().toInt(), Ids().madsNewestDataId);

    ClickOK();
    EXPECT_FALSE(Picker()->isVisibleTo(&m_strip));
    EXPECT_FALSE(m_strip.IsChanged());
    EXPECT_TRUE(m_changedFrames.isEmpty());
}

TEST_F(NotatInfoPickerTest, ChangedDateAndTimeMarkTheStripUntilTheNextLoad)
{
    // Differs from the row in day, time and use of time, so the result cannot come from the old
    // values.
    const QDateTime changed(QDate(2023, 4, 3), QTime(9, 15));
    m_strip.findChild<TZVDropDownMonthCalendar*>("edtDate")->SetDate(changed.date());
    m_strip.findChild<QCheckBox*>("cbUseTime")->setChecked(true);
    m_strip.findChild<QTimeEdit*>("edtTime")->setTime(changed.time());
    ClickOK();

    EXPECT_TRUE(m_strip.IsChanged());
    EXPECT_EQ(m_changedFrames, QList<QObject*>{&m_frame});
    EXPECT_TRUE(m_strip.UseTime());
    EXPECT_EQ(m_strip.GetDataDate(), changed);
    EXPECT_EQ(Text("lblDate"), DateToShortStr(true, changed));

    // A fresh load drops the edits, clears the mark and brings back midnight, since this row does
    // not use its time.
    Load(Row());
    EXPECT_FALSE(m_strip.IsChanged());
    EXPECT_EQ(m_strip.GetDataDate(), m_date.date().startOfDay());
}

TEST_F(NotatInfoPickerTest, AnotherCareProviderIsTaken)
{
    // The session's user is listed under a special caption, so the entry is found by that text;
    // after OK the label must show the user's name instead.
    const int current = CareProviders()->findText(CurrentUserCaption());
    ASSERT_GE(current, 0);
    CareProviders()->setCurrentIndex(current);
    ClickOK();

    EXPECT_TRUE(m_strip.IsChanged());
    // One OK fires the change handler once, however many values it takes.
    EXPECT_EQ(m_changedFrames.size(), 1);
    EXPECT_EQ(m_strip.GetCareLiableID(), m_frameData.LoginUser().DataID());
    EXPECT_EQ(Text("lblCareProvider"), m_frameData.LoginUser().Name());
}

} // namespace
} // namespace qor
