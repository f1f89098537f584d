#include "AdminServerWorld.h"
#include "AdminZipCodeFacade.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "ZipCodeEditX.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

const QStringList kCaptions = {"Zipcode", "City", "City code", "District", "District code", "State", "State code"};
const QStringList kFieldNames = {"ZipCode", "City", "CityCode", "District", "DistrictCode", "State", "StateCode"};

// The zip-code editor on the demo server, started by its system administrator.
class ZipCodeEditXTest : public ::testing::Test {
protected:
    ZipCodeEditXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    void Start() { m_view.InitForm(m_ticket, "embedded"); }

    QTableView& Grid() const { return m_view.Grid(); }
    QAbstractItemModel& Model() const { return *Grid().model(); }
    QPushButton& Button(const char* name) { return *Control<QPushButton>(m_view, name); }
    void Navigate(const char* name) { Control<QAction>(m_view, name)->trigger(); }

    QStringList Headers() const
    {
        QStringList headers;
        for (int column = 0; column < Model().columnCount(); ++column)
            headers << Model().headerData(column, Qt::Horizontal).toString();
        return headers;
    }

    // "zip|city" of each row of the grid.
    QStringList Shown() const
    {
        QStringList rows;
        for (int row = 0; row < Model().rowCount(); ++row)
            rows << Model().index(row, 0).data().toString() + '|' + Model().index(row, 1).data().toString();
        return rows;
    }

    // "zip|city" of each row on the server.
    QStringList Stored() const
    {
        const FacadeDataSet rows = FacadeProxy::Call(FacadeSession{"embedded", m_ticket}, AdminZipCodeFacade::GetZipCodes);
        QStringList stored;
        for (rows->First(); !rows->Eof(); rows->Next())
            stored << rows->FieldByName("ZipCode").AsString() + '|' + rows->FieldByName("City").AsString();
        return stored;
    }

    int RowOf(const QString& zipAndCity) const { return static_cast<int>(Shown().indexOf(zipAndCity)); }
    void SetCell(int row, int column, const QString& text) { Model().setData(Model().index(row, column), text); }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVZipCodeEditX m_view;
};

TEST_F(ZipCodeEditXTest, ShowsTheWholeRegisterWithItsCaptionsAndSaveDisabled)
{
    EXPECT_EQ(Headers(), kFieldNames) << "no captions before the first InitForm";
    Start();
    EXPECT_EQ(Headers(), kCaptions);
    EXPECT_EQ(Shown(), Stored());
    ASSERT_GE(RowOf("9990|Skagen"), 0);
    EXPECT_EQ(Model().index(RowOf("9990|Skagen"), 3).data().toString(), "Frederikshavn Kommune");
    EXPECT_EQ(Grid().columnWidth(1), 220);
    EXPECT_EQ(Grid().columnWidth(3), 232);
    EXPECT_FALSE(Button("btnSave").isEnabled());
}

TEST_F(ZipCodeEditXTest, SaveSendsTheInsertedChangedAndDeletedRowsAndReloads)
{
    Start();
    const int skagen = RowOf("9990|Skagen");
    SetCell(skagen, 1, "Skagen By");
    EXPECT_TRUE(Button("btnSave").isEnabled());
    Grid().setCurrentIndex(Model().index(RowOf("8200|Aarhus N"), 0));
    Navigate("navDelete");
    EXPECT_EQ(RowOf("8200|Aarhus N"), -1) << "the row leaves the grid at once";
    EXPECT_NE(Stored().indexOf("8200|Aarhus N"), -1) << "and the server only on Save";
    Navigate("navInsert");
    const int inserted = Grid().currentIndex().row();
    SetCell(inserted, 0, "7000");
    SetCell(inserted, 1, "Fredericia");

    Button("btnSave").click();
    EXPECT_EQ(Shown(), Stored());
    EXPECT_TRUE(Stored().contains("9990|Skagen By"));
    EXPECT_TRUE(Stored().contains("7000|Fredericia"));
    EXPECT_FALSE(Stored().contains("8200|Aarhus N"));
    EXPECT_FALSE(Button("btnSave").isEnabled());
}

TEST_F(ZipCodeEditXTest, SaveWithTheCellStillInEditPostsIt)
{
    Start();
    m_view.show();
    const QModelIndex city = Model().index(RowOf("9990|Skagen"), 1);
    Grid().setCurrentIndex(city);
    Grid().edit(city);
    auto* editor = qobject_cast<QLineEdit*>(Grid().indexWidget(city));
    ASSERT_NE(editor, nullptr);
    editor->setText("Gammel Skagen");
    m_view.SaveExecute();
    EXPECT_TRUE(Stored().contains("9990|Gammel Skagen"));
    EXPECT_FALSE(Button("btnSave").isEnabled());
}

TEST_F(ZipCodeEditXTest, AnEditBegunEnablesSaveAndCancellingItLeavesSaveEnabled)
{
    Start();
    m_view.show();
    const QStringList loaded = Shown();
    const QModelIndex city = Model().index(RowOf("9990|Skagen"), 1);
    Grid().setCurrentIndex(city);
    Navigate("navEdit");
    auto* editor = qobject_cast<QLineEdit*>(Grid().indexWidget(city));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Button("btnSave").isEnabled()) << "the edit itself counts as a change";
    editor->setText("Gammel Skagen");
    Navigate("navCancel");
    EXPECT_EQ(Grid().indexWidget(city), nullptr);
    EXPECT_EQ(Shown(), loaded) << "the cancelled text is dropped";
    EXPECT_TRUE(Button("btnSave").isEnabled()) << "only a load disables Save";
    Button("btnRefresh").click();
    EXPECT_FALSE(Button("btnSave").isEnabled());
}

TEST_F(ZipCodeEditXTest, TextsAreCutToTheirFieldsLength)
{
    Start();
    SetCell(0, 0, "12345678901234");
    SetCell(0, 1, QString(60, 'x'));
    EXPECT_EQ(Model().index(0, 0).data().toString(), "1234567890");
    EXPECT_EQ(Model().index(0, 1).data().toString(), QString(50, 'x'));
}

TEST_F(ZipCodeEditXTest, RefreshDropsUnsavedEditsAndASaveWithoutChangesOnlyReloads)
{
    Start();
    const QStringList loaded = Shown();
    SetCell(0, 1, "Nowhere");
    Navigate("navDelete");
    Button("btnRefresh").click();
    EXPECT_EQ(Shown(), loaded);
    EXPECT_FALSE(Button("btnSave").isEnabled());

    m_view.SaveExecute();
    EXPECT_EQ(Shown(), loaded);
    EXPECT_EQ(Stored(), loaded);
}

TEST_F(ZipCodeEditXTest, ARefusedSaveIsShownAndKeepsTheLocalChanges)
{
    Start();
    const QStringList stored = Stored();
    Navigate("navInsert");
    SetCell(Grid().currentIndex().row(), 1, "Nameless");
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    Button("btnSave").click();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "The zip code must be stated");
    EXPECT_TRUE(Shown().contains("|Nameless"));
    EXPECT_TRUE(Button("btnSave").isEnabled());
    EXPECT_EQ(Stored(), stored);

    SetCell(RowOf("|Nameless"), 0, "6000");
    Button("btnSave").click();
    EXPECT_TRUE(Stored().contains("6000|Nameless"));
    EXPECT_EQ(dialogs.Calls().size(), 1u);
}

TEST_F(ZipCodeEditXTest, InitFormOnTheSameServerKeepsTheGridAndAClientSessionIsRefused)
{
    Start();
    SetCell(0, 1, "Kept");
    Start();
    EXPECT_EQ(Model().index(0, 1).data().toString(), "Kept");
    EXPECT_TRUE(Button("btnSave").isEnabled());

    const LoginResult anna = FacadeProxy::Call(FacadeSession{"embedded", {}}, SessionFacade::Login, QStringLiteral("anna"),
                                               QString::fromLatin1(test::TAdminServerWorld::kDemoPassword),
                                               QStringLiteral("QorClient"), ConsoleVersion(), std::nullopt);
    TZVZipCodeEditX fresh(nullptr);
    try {
        fresh.InitForm(anna.Ticket, "embedded");
        ADD_FAILURE() << "the register loaded for a user without rights";
    } catch (const EOleException& refused) {
        EXPECT_EQ(FacadeErrorNumber(refused.ErrorCode()), 197);
    }
    EXPECT_EQ(fresh.Model().rowCount(), 0);
    QStringList headers;
    for (int column = 0; column < fresh.Model().columnCount(); ++column)
        headers << fresh.Model().headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, kFieldNames) << "a failed load sets no captions";
}

TEST_F(ZipCodeEditXTest, TheNavigatorOffersItsButtonsWithTheirHints)
{
    QStringList hints;
    for (QAction* action : Control<QToolBar>(m_view, "navRegister")->actions())
        hints << action->toolTip();
    EXPECT_EQ(hints, QStringList({"First", "Prior page", "Prior", "Next", "Next page", "Last", "Insert", "Delete", "Edit", "Post",
                                  "Cancel", "Filter"}));
}

TEST_F(ZipCodeEditXTest, ThePageButtonsMoveByMoreThanOneRowAndStopAtTheEnds)
{
    Start();
    for (int row = 0; row < 40; ++row)
        Navigate("navInsert");
    m_view.resize(900, 320);
    m_view.show();
    QCoreApplication::processEvents();
    Navigate("navFirst");
    Navigate("navNextPage");
    const int page = Grid().currentIndex().row();
    EXPECT_GT(page, 1);
    EXPECT_LT(page, Model().rowCount() - 1);
    Navigate("navNextPage");
    EXPECT_EQ(Grid().currentIndex().row(), 2 * page);
    Navigate("navPriorPage");
    Navigate("navPriorPage");
    Navigate("navPriorPage");
    EXPECT_EQ(Grid().currentIndex().row(), 0);
    for (int step = 0; step * page < Model().rowCount(); ++step)
        Navigate("navNextPage");
    EXPECT_EQ(Grid().currentIndex().row(), Model().rowCount() - 1);
}

TEST_F(ZipCodeEditXTest, TheFilterShowsTheMatchingRowsAndTheNavigatorMovesAmongThem)
{
    Start();
    const auto shownRows = [this] {
        QStringList rows;
        for (int row = 0; row < Model().rowCount(); ++row)
            if (!Grid().isRowHidden(row))
                rows << Shown().at(row);
        return rows;
    };
    QStringList aarhus;
    for (const QString& row : Shown())
        if (row.contains("aarhus", Qt::CaseInsensitive))
            aarhus << row;
    ASSERT_GE(aarhus.size(), 2);
    ASSERT_LT(aarhus.size(), Shown().size());

    test::ScriptedDialogs dialogs;
    dialogs.AnswerText(QString("AARHUS ")).AnswerText(std::nullopt).AnswerText(QString());
    Navigate("navFilter");
    EXPECT_EQ(shownRows(), aarhus);
    Navigate("navLast");
    EXPECT_EQ(Shown().at(Grid().currentIndex().row()), aarhus.last());
    Navigate("navFirst");
    EXPECT_EQ(Shown().at(Grid().currentIndex().row()), aarhus.first());
    Navigate("navNext");
    EXPECT_EQ(Shown().at(Grid().currentIndex().row()), aarhus.at(1));

    Button("btnRefresh").click();
    EXPECT_EQ(shownRows(), aarhus) << "a reload keeps the filter";
    Navigate("navFilter");
    EXPECT_EQ(dialogs.Calls().at(1).defaultValue, "AARHUS");
    EXPECT_EQ(shownRows(), aarhus) << "a cancelled filter changes nothing";
    Navigate("navFilter");
    EXPECT_EQ(shownRows(), Shown());
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(ZipCodeEditXTest, Screenshot)
{
    Start();
    m_view.resize(1100, 320);
    SetCell(0, 1, "Aarhus Nord");
    m_view.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_view.grab().save(QStringLiteral("zip-code-editor.png")));
}

} // namespace
} // namespace qor
