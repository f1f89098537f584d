/*
 * Drives the employers page of a patient card through its widgets and checks both the list it
 * shows and the rows it saves. A test opens the card for a patient, brings the page forward and
 * reaches the controls by object name. Changes gather in the page's own row set until SavePage
 * runs, so pending values are read from EmploymentRows and saved ones through Stored, which asks
 * the facade anew. The address book is a modal dialog, so its answer is arranged before the click
 * that opens it.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "PatientCardTestSupport.h"
#include "ZVAddressFormList.h"
#include "ZVAddressListFrame.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmEmployer.h"
#include "frmPatientPropertyTab.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The number ShowPage takes for this page. It has to follow the card's page numbering, or the
// tests bring another page forward.
constexpr int kEmployerPage = 5;

class EmployerPageTest : public PatientCardTest {
public:
    // Throws instead of returning null, so the helpers below can hand out references and a card
    // without the page fails the test with a readable message.
    TAttrib_Employer& Page() const
    {
        auto* page = card->findChild<TAttrib_Employer*>();
        if (!page)
            throw Exception(QStringLiteral("The card has no employers page"));
        return *page;
    }

    // The lookup starts at the page and not at the card, so a control of the same name on another
    // page is not picked up.
    template <typename T>
    T& On(const char* name) const
    {
        return *qor::test::Control<T>(Page(), name);
    }

    // The main employer is recognised by the icon in the first column, so one comparison covers
    // names, order and mark: a row with an icon reads "Norrby skola (main)", one without just
    // "Norrby skola".
    QStringList Listed() const
    {
        QStringList names;
        QTreeWidget& list = On<QTreeWidget>("ListView1");
        for (int index = 0; index < list.topLevelItemCount(); ++index)
            names << list.topLevelItem(index)->text(0) + (list.topLevelItem(index)->icon(0).isNull() ? "" : " (main)");
        return names;
    }

    // Adds the employment of the address book's first address found by the text, or cancels.
    void AddFromAddressBook(const QString& search)
    {
        // Must be queued before the click below, which does not return until the dialog is closed.
        // An empty search text stands for cancelling.
        OnNextModal<TZVAddressFormList>([search](TZVAddressFormList& dialog) {
            dialog.ListFrame()->ApplySearch(search);
            if (search.isEmpty())
                dialog.reject();
            else
                qor::test::Control<QPushButton>(dialog, "btnOK")->click();
        });
        On<QPushButton>("btnAdd").click();
    }

    // Returns a fresh data set filled by the facade, independent of the page's rows. For a patient
    // without employments it is empty but has its columns, so a test can append rows to it and
    // save them.
    std::unique_ptr<DataSet> Stored(int patientId) const
    {
        auto rows = std::make_unique<DataSet>();
        CallInto(*rows, m_frameData.Facade(), EditPatientFacade::GetEmployers, patientId);
        return rows;
    }
};

TEST_F(EmployerPageTest, EmploymentsArePickedFromTheAddressBookWithOneMainEmployerAndSaved)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1985, 3, 4), true), QStringLiteral("Lund, Eva"), QDate(1985, 3, 4));
    OpenCard(patientId);
    card->PropertyTab().ShowPage(kEmployerPage);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_FALSE(On<QPushButton>("btnDelete").isEnabled());

    AddFromAddressBook(QString());
    EXPECT_TRUE(Page().Modified()) << "a cancelled address book marks the page all the same";
    EXPECT_TRUE(Listed().isEmpty());

    AddFromAddressBook(QStringLiteral("Norrby skola"));
    AddFromAddressBook(QStringLiteral("Apoteket"));
    // The first employment becomes the main one without being asked for; the second does not take
    // the mark over.
    EXPECT_EQ(Listed(), QStringList({"Norrby skola (main)", "Apoteket Kronan"}));
    EXPECT_EQ(qor::test::Control<QLabel>(Page(), "lblCity")->text(), QStringLiteral("Malmö"));

    auto& profession = On<QLineEdit>("edtProfession");
    profession.setText(QStringLiteral("Farmaceut"));
    // QLineEdit::setText does not emit textEdited, so the signal a typing user would cause is sent
    // by hand.
    emit profession.textEdited(profession.text());
    QCheckBox& main = On<QCheckBox>("chkMainEmpl");
    EXPECT_TRUE(main.isEnabled());
    // The box acts on the employment added last, which is still the current row. Marking it takes
    // the mark from the school, so the mark moves by choosing another employer and not by
    // unticking this one.
    main.click();
    EXPECT_EQ(Listed(), QStringList({"Norrby skola", "Apoteket Kronan (main)"}));
    EXPECT_FALSE(main.isEnabled()) << "the main employer is not unmarked directly";

    Page().SavePage();
    auto stored = Stored(patientId);
    ASSERT_EQ(stored->RecordCount(), 2);
    // Locate also moves the cursor to the row, and the field checks below read that row; hence an
    // ASSERT.
    ASSERT_TRUE(stored->Locate(QStringLiteral("Name"), QStringLiteral("Apoteket Kronan")));
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("MainEmployer")).AsBoolean());
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Profession")).AsString(), QStringLiteral("Farmaceut"));
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Address1")).AsString(), QStringLiteral("Torget 3"));
}

TEST_F(EmployerPageTest, RowsWithoutAnEmployerStayUnlistedAndDeletingLeavesNoMainEmployer)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1986, 3, 4), true), QStringLiteral("Berg, Ola"), QDate(1986, 3, 4));
    auto rows = Stored(patientId);
    // Employer id -1 makes a row without an employer, which the page must keep but not list. The
    // first element names std::tuple so that the plain braces after it can convert to the same
    // type.
    for (const auto& [employerId, name, isMain] : {std::tuple{-1, "Unknown works", false}, {1, "Listed works", true}}) {
        rows->Append();
        rows->FieldByName(QStringLiteral("PatientID")).SetValue(patientId);
        rows->FieldByName(QStringLiteral("EmployerID")).SetValue(employerId);
        rows->FieldByName(QStringLiteral("Name")).SetValue(QString::fromLatin1(name));
        rows->FieldByName(QStringLiteral("MainEmployer")).SetValue(isMain);
        rows->Post();
    }
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveEmployers, *rows);

    OpenCard(patientId);
    card->PropertyTab().ShowPage(kEmployerPage);
    EXPECT_EQ(Listed(), QStringList({"Listed works (main)"}));
    // No row is chosen first: the page opens with its listed row current. Two rows were saved and
    // one is deleted, so the unlisted one must be the single row left after SavePage.
    On<QPushButton>("btnDelete").click();
    EXPECT_TRUE(Listed().isEmpty());
    Page().SavePage();
    auto stored = Stored(patientId);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Unknown works"));
}

// A date typed without the pop-up goes into the row with the row's next change; a date chosen in
// the pop-up at once; an emptied calendar keeps the stored date.
TEST_F(EmployerPageTest, DatesAreWrittenWithAChangeOfTheRowAndNeverCleared)
{
    OpenCard(Ids().obergPatientId);
    card->PropertyTab().ShowPage(kEmployerPage);
    ASSERT_EQ(Listed().size(), 1);
    auto& from = On<TZVCustomDropDownMonthCalendar>("picHiredFrom");
    auto& to = On<TZVCustomDropDownMonthCalendar>("picHiredTo");
    // A reference to the page's live rows, so the lambda below sees each change at once. Despite
    // its name it reads the pending row; this test saves nothing.
    const DataSet& rows = Page().EmploymentRows();
    const auto stored = [&rows](const char* field) { return rows.FieldByName(QString::fromLatin1(field)).AsDateTime().date(); };
    const QDate typed(2001, 2, 3);
    // Guards the later checks, which would prove nothing if the demo row already held this date.
    ASSERT_NE(stored("HiredFrom"), typed);

    from.SetDate(typed);
    EXPECT_NE(stored("HiredFrom"), typed) << "not before the row changes";
    // Typing a profession is the change of the row that carries the waiting date along.
    QTest::keyClicks(&On<QLineEdit>("edtProfession"), QStringLiteral("x"));
    EXPECT_EQ(stored("HiredFrom"), typed);
    EXPECT_TRUE(Page().Modified());

    from.Clear();
    // The close signal is emitted by hand, so no pop-up window has to open.
    emit from.OnPopUpClose(&from, true);
    EXPECT_EQ(stored("HiredFrom"), typed) << "an emptied calendar keeps the date";

    const QDate chosen(2010, 1, 1);
    to.SetDate(chosen);
    emit to.OnPopUpClose(&to, true);
    EXPECT_EQ(stored("HiredTo"), chosen);
}

// The personal data page has just stored a new patient: the new id goes into every row, also into
// rows that are not listed; an id of 0 is no id.
TEST_F(EmployerPageTest, ANewPatientIdGoesIntoEveryRow)
{
    OpenCard(Ids().obergPatientId);
    card->PropertyTab().ShowPage(kEmployerPage);
    AddFromAddressBook(QStringLiteral("Apoteket"));
    DataSet& rows = Page().EmploymentRows();
    // A row with employer id -1 and no patient id of its own: it is not listed, yet must receive
    // the new id as well.
    rows.Append();
    rows.FieldByName(QStringLiteral("EmployerID")).SetValue(-1);
    rows.Post();
    // Walks the rows themselves and not the list, and leaves the cursor behind the last row.
    const auto patientIds = [&rows] {
        QList<int> ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.FieldByName(QStringLiteral("PatientID")).AsInteger();
        return ids;
    };
    // Differs from the id the rows were loaded with, so a match can come only from SetPatientID.
    const int newId = Ids().obergPatientId + 1000;

    Page().SetPatientID(0);
    EXPECT_NE(patientIds(), QList<int>(rows.RecordCount(), 0));
    Page().SetPatientID(newId);
    EXPECT_EQ(patientIds(), QList<int>(rows.RecordCount(), newId));
}

TEST_F(EmployerPageTest, TheDemoPatientWorksAtTheDemoSchool)
{
    OpenCard(Ids().obergPatientId);
    card->PropertyTab().ShowPage(kEmployerPage);
    EXPECT_EQ(Listed(), QStringList({"Norrby skola (main)"}));
    EXPECT_EQ(On<QLineEdit>("edtProfession").text(), QStringLiteral("Lärare"));
}

} // namespace
} // namespace qor::test
