/*
 * Tests the choice between places that share a zip code, first on the dialog alone and then
 * through the whole lookup. The dialog tests fill it from a dataset and watch the list, the OK
 * button and the dataset's cursor, which follows the selected line. The lookup tests script the
 * server's GetZipCodes reply, queue what the user will do, and then call Execute, which blocks
 * while the dialog is open.
 */
#include "DataSet.h"
#include "FacadeErrors.h"
#include "RecordedHelp.h"
#include "ScriptedSession.h"
#include "SelectZip.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qor {
namespace {

const QStringList kPlaceFields{"ZipCode", "City", "District", "State", "CityCode", "DistrictCode", "StateCode"};

// The values stand in the order of kPlaceFields, because RowsOf fills the fields by index. The
// codes are the first three letters, so "Malmö" gives "Mal" and "Centrum" gives "Cen".
QVariantList Place(const QString& zip, const QString& city, const QString& district)
{
    return {zip, city, district, QStringLiteral("Skåne"), city.left(3), district.left(3), QStringLiteral("SK")};
}

QListWidget* ZipList(QWidget& dialog)
{
    return dialog.findChild<QListWidget*>(QStringLiteral("lstZips"));
}

QPushButton* OkButton(QWidget& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
}

// The dialog over two places, as the lookup fills it.
class SelectZipDialogTest : public ::testing::Test {
protected:
    // Declared before the dialog and so destroyed after it: the dialog goes on moving this
    // dataset's cursor after FillList has returned.
    std::unique_ptr<DataSet> m_places = test::RowsOf(kPlaceFields, {Place("21119", "Malmö", "Centrum"),
                                                                    Place("21119", "Malmö", "Västra hamnen")});
    TfrmSelectZip m_dialog;
};

TEST_F(SelectZipDialogTest, ListsEveryPlaceWithTheFirstSelectedAndOkEnabled)
{
    // RowsOf leaves the cursor on the first row, so it is moved away here; otherwise RecNo 1 at
    // the end would not show that FillList brings it back.
    m_places->Last();
    m_dialog.FillList(*m_places);

    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Select Zip"));
    EXPECT_EQ(m_dialog.HelpContext(), 35);
    QListWidget* list = ZipList(m_dialog);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("21119 Malmö Centrum Skåne"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("21119 Malmö Västra hamnen Skåne"));
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(OkButton(m_dialog)->isEnabled());
    EXPECT_EQ(m_places->RecNo(), 1);
}

TEST_F(SelectZipDialogTest, SelectingALineMovesThePlacesAndOkFollowsTheSelection)
{
    m_dialog.FillList(*m_places);
    QListWidget* list = ZipList(m_dialog);

    list->setCurrentRow(1);
    EXPECT_EQ(m_places->FieldByName(QStringLiteral("District")).AsString(), QStringLiteral("Västra hamnen"));
    EXPECT_TRUE(OkButton(m_dialog)->isEnabled());

    // Without a selection OK is disabled, but the cursor stays on the row chosen last.
    list->clearSelection();
    EXPECT_FALSE(OkButton(m_dialog)->isEnabled());
    EXPECT_EQ(m_places->RecNo(), 2);
}

TEST_F(SelectZipDialogTest, AnEmptyListLeavesOkDisabled)
{
    const std::unique_ptr<DataSet> none = test::RowsOf(kPlaceFields, {});
    m_dialog.FillList(*none);
    EXPECT_EQ(ZipList(m_dialog)->count(), 0);
    EXPECT_FALSE(OkButton(m_dialog)->isEnabled());
}

TEST_F(SelectZipDialogTest, DoubleClickAcceptsAndHelpOpensItsContext)
{
    test::RecordedHelp help;
    m_dialog.FillList(*m_places);
    m_dialog.show();
    QListWidget* list = ZipList(m_dialog);

    QTest::mouseClick(m_dialog.findChild<QPushButton*>(QStringLiteral("btnHelp")), Qt::LeftButton);
    EXPECT_EQ(help.contexts, QList<int>{35});
    EXPECT_TRUE(m_dialog.isVisible());

    // The second line is used because the first is selected already, so RecNo 2 shows that the
    // line under the mouse was taken. visualItemRect answers in viewport coordinates, which is why
    // the events go to the viewport and not to the list.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_places->RecNo(), 2);
}

// The lookup against a scripted zip-code register.
class SelectZipTest : public ::testing::Test {
protected:
    void RegisterPlaces(QList<QVariantList> places)
    {
        // The handler keeps its own copy of the places, as it runs after this method has returned.
        // It ignores the request's arguments, so the same places come back for whichever zip code
        // is asked.
        m_session.Server().On(QStringLiteral("GetZipCodes"),
                              [places](const QCborArray&) { return test::DataSetResult(kPlaceFields, places); });
    }

    // What the test does with the choice dialog once it is shown; without a dialog it runs
    // after the lookup, with nullptr.
    void WhenDialogOpens(std::function<void(TfrmSelectZip*)> act)
    {
        // Must be called before the lookup. The queued call waits until an event loop runs, which
        // is the dialog's own loop inside Execute, and there the dialog is the active modal
        // widget. The action has to close the dialog, or Execute does not return.
        QMetaObject::invokeMethod(
            qApp, [act = std::move(act)] { act(qobject_cast<TfrmSelectZip*>(QApplication::activeModalWidget())); },
            Qt::QueuedConnection);
    }

    bool Lookup(TZVSelectZip& lookup, const QString& zip)
    {
        lookup.SetZipCode(zip);
        const bool taken = lookup.Execute();
        // When no dialog ran an event loop, the queued action is still waiting. It is delivered
        // here, while the test's local variables that it refers to still exist.
        QCoreApplication::sendPostedEvents();
        return taken;
    }

    static QStringList Outputs(const TZVSelectZip& lookup)
    {
        return {lookup.City(), lookup.District(), lookup.State(), lookup.CityCode(), lookup.DistrictCode(), lookup.StateCode()};
    }

    test::ScriptedSession m_session;
};

TEST_F(SelectZipTest, OnePlaceIsTakenWithoutTheDialog)
{
    RegisterPlaces({Place("21119", "Malmö", "Centrum")});
    // Three states: it stays unset if the action never ran, so comparing it with false also proves
    // that the action ran and found no dialog.
    std::optional<bool> dialogShown;
    WhenDialogOpens([&dialogShown](TfrmSelectZip* dialog) {
        dialogShown = dialog != nullptr;
        // Closes an unexpected dialog, so that the test fails instead of hanging in Execute.
        if (dialog)
            dialog->reject();
    });
    TZVSelectZip lookup;

    EXPECT_TRUE(Lookup(lookup, QStringLiteral("21119")));
    EXPECT_EQ(dialogShown, false);
    EXPECT_EQ(lookup.ZipCode(), QStringLiteral("21119"));
    EXPECT_EQ(Outputs(lookup), (QStringList{"Malmö", "Centrum", "Skåne", "Mal", "Cen", "SK"}));
    // Requests also holds the session's start-up calls, which Operations leaves out, so the
    // lookup's request is read from the end.
    const std::vector<FacadeRequest> requests = m_session.Server().Requests();
    ASSERT_EQ(m_session.Operations(), QStringList{"GetZipCodes"});
    EXPECT_EQ(requests.back().coClass, QStringLiteral("EditPatient"));
    EXPECT_EQ(requests.back().args, (QCborArray{test::ScriptedSession::kTicket, "21119"}));
}

TEST_F(SelectZipTest, AZipCodeTheRegisterDoesNotHoldEmptiesTheOutputs)
{
    RegisterPlaces({Place("21119", "Malmö", "Centrum")});
    TZVSelectZip lookup;
    // This first lookup fills the outputs, so finding them empty below shows that the failed one
    // cleared them. The same lookup object has to be used for both.
    ASSERT_TRUE(Lookup(lookup, QStringLiteral("21119")));

    RegisterPlaces({});
    EXPECT_FALSE(Lookup(lookup, QStringLiteral("99999")));
    EXPECT_EQ(Outputs(lookup), QStringList(6, QString()));
    EXPECT_EQ(lookup.ZipCode(), QStringLiteral("99999"));
}

TEST_F(SelectZipTest, SeveralPlacesAskTheUser)
{
    // The two places share the zip code but differ in city, so the city alone tells which row was
    // taken.
    RegisterPlaces({Place("21119", "Malmö", "Centrum"), Place("21119", "Limhamn", "Västra hamnen")});
    struct Case {
        const char* name;
        std::function<void(TfrmSelectZip&)> act;
        bool taken;
        QString city;
    };
    const Case cases[] = {
        {"OK on the first place", [](TfrmSelectZip& dialog) { OkButton(dialog)->click(); }, true, "Malmö"},
        {"OK on the second place",
         [](TfrmSelectZip& dialog) {
             ZipList(dialog)->setCurrentRow(1);
             OkButton(dialog)->click();
         },
         true, "Limhamn"},
        {"Cancel", [](TfrmSelectZip& dialog) { dialog.findChild<QPushButton*>("btnCancel")->click(); }, false, ""},
        {"closed another way",
         [](TfrmSelectZip& dialog) {
             // Moves to the second place before closing, to show that a selection without OK
             // leaves the city empty.
             ZipList(dialog)->setCurrentRow(1);
             dialog.close();
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool firstSelectedAndOkEnabled = false;
        WhenDialogOpens([&](TfrmSelectZip* dialog) {
            // A failed ASSERT leaves only this lambda, not the test. The flag then keeps its false
            // and the check after the lookup fails too.
            ASSERT_NE(dialog, nullptr);
            // Read before the action runs, since that may move the selection and closes the
            // dialog.
            firstSelectedAndOkEnabled = ZipList(*dialog)->currentRow() == 0 && OkButton(*dialog)->isEnabled();
            c.act(*dialog);
        });
        TZVSelectZip lookup;

        EXPECT_EQ(Lookup(lookup, QStringLiteral("21119")), c.taken);
        EXPECT_TRUE(firstSelectedAndOkEnabled);
        EXPECT_EQ(lookup.City(), c.city);
    }
}

TEST_F(SelectZipTest, AServerErrorPassesOut)
{
    // Nothing scripts GetZipCodes in this test, so the request fails on the server and the error
    // has to come out of Execute as an exception.
    TZVSelectZip lookup;
    lookup.SetZipCode(QStringLiteral("21119"));
    EXPECT_THROW(lookup.Execute(), EOleException);
}

} // namespace
} // namespace qor
