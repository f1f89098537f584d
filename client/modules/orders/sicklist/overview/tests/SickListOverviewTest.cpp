/*
 * Runs a sick list overview frame on stored certificates and checks its rows, commands, dialogs,
 * signatures, preview, links and printout. Tests store their certificates first and then open the
 * frame, because the rows they compare are read straight after opening. The inherited fixture
 * supplies the party, the module, the queued dialog answers and the record of executed commands.
 * What the frame did is judged both from its list and from a newly read certificate data set. Rows
 * are found by their text or their certificate id, since signing, deleting and sorting can move or
 * replace them.
 */
#include "Clock.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DateUtils.h"
#include "RegItem.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "SickListFrameTest.h"
#include "SickList_OverView.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QDateTime>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Overview = TfrmSickListOverView;

// The certificates other frames of the module are told were deleted.
class DeletedRows final : public TZVBusClient {
public:
    // The same module ID that Open binds the overview to.
    TModuleID BusModuleID() const override { return TModuleID::miSickList; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    // Ids are kept in order of arrival and not merged, so a deletion announced twice would show as
    // two entries.
    void DoDataRowDeleted(TModuleID, int dataRowID) override { deleted << dataRowID; }
    QList<int> deleted;
};

// Midnight that many days from today, negative for the past. Relative dates keep a certificate on
// the same side of the current and earlier divide whatever day the tests run.
QDateTime DaysFromToday(int days)
{
    return QDateTime(Today().addDays(days), QTime(0, 0));
}

class SickListOverviewTest : public test::SickListFrameTest {
protected:
    // Binding comes before InitializeFrame, so that party and module are in place when the frame
    // sets itself up. The close handler captures the fixture, so the returned frame must not
    // outlive the test that holds it.
    std::unique_ptr<Overview> Open()
    {
        auto frame = std::make_unique<Overview>();
        frame->BindToModule({&m_party, QString(), QString(), TModuleCommand::mcOverView, m_module.get(), TModuleID::miSickList});
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }

    // A certificate of the date with a 100 % period ending that many days from today.
    int Certificate(const QString& code, int dataDateDays, std::optional<int> endDays)
    {
        // The line break in the diagnosis is deliberate: the list has to show both lines as one.
        // The version string comes back in the parameters of the edit command.
        QVariantHash values{{QStringLiteral("DiagnosisCode"), code},
                            {QStringLiteral("Diagnosis"), QStringLiteral("Rad ett\r\nrad två")},
                            {QStringLiteral("CertificateVersion"), QStringLiteral("2007_1")},
                            {QStringLiteral("DataDate"), DaysFromToday(dataDateDays)}};
        // Without an end day no period is stored, so the certificate gets no row below it and is
        // listed under "Tidigare".
        if (endDays) {
            // The period starts a week before it ends: an end day of 3 gives a start four days
            // ago.
            values.insert(QStringLiteral("StartDate100"), DaysFromToday(*endDays - 7));
            values.insert(QStringLiteral("EndDate100"), DaysFromToday(*endDays));
        }
        return StoreCertificate(values);
    }

    // The list's rows as "level|Nr|DataRowID" lines, groups by their caption.
    static QStringList Rows(const Overview& frame)
    {
        QStringList rows;
        const TZVTreeList& list = frame.List();
        // The index runs over captions, certificates and periods alike, in the order shown, so a
        // comparison also covers the nesting.
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const TZVTreeListRow* row = list.GetRow(i);
            // A certificate B with id 12 becomes "1|B|12" and its period "2|100%|12". Both texts
            // go into a single arg call, so nothing in the first can be taken for the placeholder
            // of the second.
            rows << (row->GetIsGroup()
                         ? row->GetCell(0)->GetText()
                         : QStringLiteral("%1|%2|%3")
                               .arg(row->GetLevel())
                               .arg(row->GetCell(Overview::colNr)->GetText(), row->GetCell(Overview::colDataRowID)->GetText()));
        }
        return rows;
    }

    // Index of the first row with exactly that Nr text, or -1. Callers use the result unchecked,
    // so the text must be in the list. "100%" picks out one row only while a single certificate
    // has a period.
    static int RowOf(const Overview& frame, const QString& nr)
    {
        for (int i = 0; i < frame.List().GetRowCount(); ++i)
            if (frame.List().GetRow(i)->GetCell(Overview::colNr)->GetText() == nr)
                return i;
        return -1;
    }

    // The period row below the certificate with that id.
    static TZVTreeListRow* PeriodRowOf(const Overview& frame, int dataRowId)
    {
        // A certificate and its period row carry the same DataRowID; the empty colOwnedBy cell is
        // what tells the period row apart.
        for (int i = 0; i < frame.List().GetRowCount(); ++i)
            if (TZVTreeListRow* row = frame.List().GetRow(i);
                row->GetCell(Overview::colDataRowID)->GetText() == QString::number(dataRowId) &&
                row->GetCell(Overview::colOwnedBy)->GetText().isEmpty())
                return row;
        return nullptr;
    }

    int m_closed = 0;
};

TEST_P(SickListOverviewTest, TheModuleOpensTheOverview)
{
    // Registration has to precede the command, since it decides which frame the module creates for
    // mcOverView.
    ASSERT_TRUE(RegisterSickListOverviewFrame());
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miSickList));
    command.SetCommand(TModuleCommand::mcOverView);
    QWidget owner;
    QWidget* frame = nullptr;
    m_module->CreateFrameForCommand(&owner, frame, command);
    // The cast also gives null for a null pointer, so a frame that was never created fails here
    // just like one of the wrong type.
    EXPECT_NE(qobject_cast<Overview*>(frame), nullptr);
}

TEST_P(SickListOverviewTest, CertificatesWithAPeriodEndingTodayOrLaterAreCurrent)
{
    // The end days lie on both sides of the limit: yesterday is earlier, today still counts as
    // current, and no period at all is earlier. Under "Tidigare" C comes before A because its
    // date, eight days back, is newer than ten days back.
    const int yesterday = Certificate(QStringLiteral("A"), -10, -1);
    const int today = Certificate(QStringLiteral("B"), -9, 0);
    const int none = Certificate(QStringLiteral("C"), -8, std::nullopt);
    auto frame = Open();
    EXPECT_EQ(Rows(*frame),
              (QStringList{QStringLiteral("Aktuella"), QStringLiteral("1|B|%1").arg(today),
                           QStringLiteral("2|100%|%1").arg(today), QStringLiteral("Tidigare"), QStringLiteral("1|C|%1").arg(none),
                           QStringLiteral("1|A|%1").arg(yesterday), QStringLiteral("2|100%|%1").arg(yesterday)}));
    // Row 0 is the "Aktuella" caption, so row 1 is certificate B and row 2 its period, which shows
    // its dates in the diagnosis column.
    const TZVTreeListRow* current = frame->List().GetRow(1);
    EXPECT_EQ(current->GetCell(Overview::colDiagnosis)->GetText(), QStringLiteral("Rad ett rad två"));
    EXPECT_EQ(frame->List().GetRow(2)->GetCell(Overview::colDiagnosis)->GetText(),
              DateToShortStr(Today().addDays(-7)) + QStringLiteral(" - ") + DateToShortStr(Today()));
}

TEST_P(SickListOverviewTest, AscendingDatesKeepTheNewestRowFirstOnTheSameDay)
{
    // A and B share a date and B is stored last, so only the order of storing can separate them.
    const int first = Certificate(QStringLiteral("A"), -2, std::nullopt);
    const int second = Certificate(QStringLiteral("B"), -2, std::nullopt);
    const int older = Certificate(QStringLiteral("C"), -5, std::nullopt);
    auto frame = Open();
    // The first two rows are skipped because both captions are shown, even with no current
    // certificate.
    EXPECT_EQ(Rows(*frame).mid(2), (QStringList{QStringLiteral("1|B|%1").arg(second), QStringLiteral("1|A|%1").arg(first),
                                                QStringLiteral("1|C|%1").arg(older)}));
    frame->findChild<QRadioButton*>(QStringLiteral("rdoAscending"))->click();
    // Ascending is not the descending list reversed: that would give C, A, B, while B has to stay
    // ahead of A within their day.
    EXPECT_EQ(Rows(*frame).mid(2), (QStringList{QStringLiteral("1|C|%1").arg(older), QStringLiteral("1|B|%1").arg(second),
                                                QStringLiteral("1|A|%1").arg(first)}));
}

TEST_P(SickListOverviewTest, CommandsOpenTheFocusedCertificateAlsoFromItsPeriodRow)
{
    const int id = Certificate(QStringLiteral("A"), -1, 3);
    auto frame = Open();
    frame->NewCertificate();
    // The period row has the focus from here on, so the commands must find the certificate through
    // it.
    frame->List().SetSelectedIndex(RowOf(*frame, QStringLiteral("100%")));
    frame->EditCertificate();
    frame->ViewCertificate();
    frame->ExtendCertificate();
    // Each entry holds module, command, view state, row id and parameters. A new certificate has
    // no source row and passes -1; extending is also mcNew, but with the id of the certificate to
    // extend.
    EXPECT_EQ(m_executed.join(u'\n').toStdString(),
              QStringList({QStringLiteral("miSickList;mcNew;vsNew:-1:"),
                           QStringLiteral("miSickList;mcEdit;vsEdit:%1:XSLVersion|2007_1").arg(id),
                           QStringLiteral("miSickList;mcView;vsView:%1:").arg(id),
                           QStringLiteral("miSickList;mcNew;vsNew:%1:Extend").arg(id)})
                  .join(u'\n')
                  .toStdString());
    // Emptied so that the last check sees only what the group row at index 0 gives rise to.
    m_executed.clear();
    frame->List().SetSelectedIndex(0);
    EXPECT_EQ(frame->FocusedDataRowID(), -1) << "a group row names no certificate";
    frame->ViewCertificate();
    frame->EditCertificate();
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_P(SickListOverviewTest, TickedCertificatesAreDeletedInOneStoreAfterOneQuestion)
{
    Certificate(QStringLiteral("A"), -3, std::nullopt);
    Certificate(QStringLiteral("B"), -2, std::nullopt);
    const int kept = Certificate(QStringLiteral("C"), -1, std::nullopt);
    auto frame = Open();
    frame->List().GetRow(RowOf(*frame, QStringLiteral("A")))->SetChecked(true);
    frame->List().GetRow(RowOf(*frame, QStringLiteral("B")))->SetChecked(true);
    // The answer is queued in advance because the question is asked, and answered, inside
    // DeleteCertificates.
    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteCertificates();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), kept);
    // Two captions and the remaining certificate, which shows that the list was brought up to date
    // as well.
    EXPECT_EQ(Rows(*frame).size(), 3);
}

TEST_P(SickListOverviewTest, ATickedPeriodRowStandsForItsCertificate)
{
    const int a = Certificate(QStringLiteral("A"), -3, 5);
    const int b = Certificate(QStringLiteral("B"), -2, 6);
    const int kept = Certificate(QStringLiteral("C"), -1, 7);
    auto frame = Open();
    ASSERT_NE(PeriodRowOf(*frame, a), nullptr);
    ASSERT_NE(PeriodRowOf(*frame, b), nullptr);
    // C has the focus but no tick, so a command that wrongly fell back on the focused row would be
    // noticed.
    frame->List().SetSelectedIndex(RowOf(*frame, QStringLiteral("C")));

    PeriodRowOf(*frame, a)->SetChecked(true);
    frame->SignCertificates();
    FacadeDataSet rows = Certificates();
    ASSERT_TRUE(rows->Locate(QStringLiteral("DataRowID"), a));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    ASSERT_TRUE(rows->Locate(QStringLiteral("DataRowID"), kept));
    EXPECT_NE(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << "not the focused row";

    // The rows are looked up and ticked anew after the signing. Three ticks now cover two
    // certificates: one through its period row, the other through both its rows.
    PeriodRowOf(*frame, a)->SetChecked(true);
    frame->List().GetRow(RowOf(*frame, QStringLiteral("B")))->SetChecked(true);
    PeriodRowOf(*frame, b)->SetChecked(true);
    frame->List().SetSelectedIndex(RowOf(*frame, QStringLiteral("C")));
    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteCertificates();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"))
        << "a certificate ticked twice counts once";
    rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), kept);
}

TEST_P(SickListOverviewTest, ADeletionIsAnnouncedOnlyOnceTheStoreTookIt)
{
    const int a = Certificate(QStringLiteral("A"), -3, std::nullopt);
    Certificate(QStringLiteral("B"), -2, std::nullopt);
    // What earlier tests left on the application's bus is not this test's.
    QCoreApplication::sendPostedEvents();
    DeletedRows others;
    // Declared after the client it refers to, so it is destroyed first and never outlasts it.
    TZVApplicationEvents endpoint(others);
    auto frame = Open();
    frame->List().GetRow(RowOf(*frame, QStringLiteral("A")))->SetChecked(true);
    Exec(QStringLiteral("UPDATE journal_type_access SET access_level = 1 WHERE unit_id = %1").arg(m_norrby));
    // The question is answered with OK, so the refusal comes from the store and not from the user.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_ANY_THROW(frame->DeleteCertificates()) << "the server refuses a unit that only reads";
    // Announcements are delivered as posted events; without this flush the empty list would prove
    // nothing.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(others.deleted.isEmpty()) << "nothing was deleted, so nothing is announced";

    Exec(QStringLiteral("UPDATE journal_type_access SET access_level = 3 WHERE unit_id = %1").arg(m_norrby));
    // A is not ticked again, so it must still be the target after the failed attempt. The second
    // attempt asks again and needs its own answer.
    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteCertificates();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(others.deleted, QList<int>{a});
    EXPECT_EQ(Certificates()->RecordCount(), 1);
}

TEST_P(SickListOverviewTest, TheFocusedCertificateIsDeletedOnlyWhenConfirmed)
{
    Certificate(QStringLiteral("A"), -3, std::nullopt);
    Certificate(QStringLiteral("B"), -2, std::nullopt);
    auto frame = Open();
    // With nothing ticked the focus decides. The rows are two captions, B and A, so A is at index
    // 3; once it is gone the last index is 2, where the focus must end up.
    const int focused = RowOf(*frame, QStringLiteral("A"));
    frame->List().SetSelectedIndex(focused);
    // Answers are used in order: the first deletion is cancelled, the second confirmed.
    m_dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
    frame->DeleteCertificates();
    EXPECT_EQ(Certificates()->RecordCount(), 2) << "Cancel keeps it";
    frame->DeleteCertificates();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(Certificates()->RecordCount(), 1);
    EXPECT_EQ(frame->List().GetSelectedIndex(), frame->List().GetRowCount() - 1)
        << "the focus falls to the last row when the list became shorter";
}

TEST_P(SickListOverviewTest, SigningSignsTheShownVersionOfEachTickedCertificate)
{
    const int a = Certificate(QStringLiteral("A"), -3, std::nullopt);
    const int b = Certificate(QStringLiteral("B"), -2, std::nullopt);
    auto frame = Open();
    frame->List().GetRow(RowOf(*frame, QStringLiteral("A")))->SetChecked(true);
    frame->List().GetRow(RowOf(*frame, QStringLiteral("B")))->SetChecked(true);
    frame->SignCertificates();
    FacadeDataSet rows = Certificates();
    for (int id : {a, b}) {
        ASSERT_TRUE(rows->Locate(QStringLiteral("DataRowID"), id));
        EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << id;
    }
    // A signed certificate carries an image in its sign column, so the index must not be negative.
    EXPECT_GE(frame->List().GetRow(RowOf(*frame, QStringLiteral("A")))->GetCell(Overview::colSign)->GetImageIndex(), 0);
}

TEST_P(SickListOverviewTest, ThePreviewFollowsTheFocusAndTheStyle)
{
    Certificate(QStringLiteral("A"), -1, std::nullopt);
    Certificate(QStringLiteral("B"), -2, std::nullopt);
    auto frame = Open();
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    frame->List().SetSelectedIndex(RowOf(*frame, QStringLiteral("A")));
    frame->RefreshData();
    QTextBrowser& text = *frame->Preview().RichView();
    const QString shown = text.toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Rad ett"))) << shown.toStdString();
    // Cleared by hand, so the text can only return if the style change renders the preview again.
    text.clear();
    // Called through the base class because the frame declares its override protected.
    static_cast<TZVBusClient&>(*frame).DoStyleChanged(TModuleID::miSickList);
    EXPECT_EQ(text.toPlainText(), shown);
    frame->List().SetSelectedIndex(0);
    frame->RefreshData();
    EXPECT_FALSE(text.toPlainText().contains(QStringLiteral("Rad ett"))) << "a group row shows no preview";
}

TEST_P(SickListOverviewTest, ThePreviewStateIsKeptAndOnlyCertificatesAreLinked)
{
    const int id = Certificate(QStringLiteral("A"), -1, 2);
    auto frame = Open();
    // The minimized state is what SaveLocalSettings must store, as the text "-1".
    frame->PreViewSlide()->Button()->SetMiniMized(true);
    TRegItem local(QStringLiteral("local"));
    frame->SaveLocalSettings(local);
    ASSERT_NE(local.Find(QStringLiteral("PreView")), nullptr);
    EXPECT_EQ(local.Find(QStringLiteral("PreView"))->Value().toString(), QStringLiteral("-1"));

    frame->List().SetSelectedIndex(RowOf(*frame, QStringLiteral("A")));
    TZVDataRowLinkList links;
    frame->GetDataRowLinks(links, 0);
    // Stops the test here if the count is wrong, since the next lines read the first link.
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, id);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
    EXPECT_TRUE(frame->CanCopyLink());
    frame->List().SetSelectedIndex(0);
    // A fresh list, because GetDataRowLinks fills the one it is given and the earlier one already
    // holds a link.
    TZVDataRowLinkList none;
    frame->GetDataRowLinks(none, 0);
    EXPECT_EQ(none.Count(), 0) << "a group row is no certificate to link";
}

TEST_P(SickListOverviewTest, PrintingPrintsTheWholeListThroughTheModule)
{
    Certificate(QStringLiteral("A"), -1, std::nullopt);
    Certificate(QStringLiteral("B"), -2, std::nullopt);
    auto frame = Open();
    // Must come before Print, so that the report ends up in m_printed.
    RecordReports();
    frame->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("SickList_List1"));
    EXPECT_FALSE(m_printed[0].directPrint);
    // Both certificates are printed although neither is ticked, and the group captions are not
    // among the rows.
    EXPECT_EQ(m_printed[0].mainRows.size(), 2);
}

// Gives every test above one run for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, SickListOverviewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
