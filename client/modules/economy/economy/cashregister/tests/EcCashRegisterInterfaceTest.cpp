/*
 * Drives the shown cash register view on the backends the suite is instantiated with and checks
 * its layout: the favourites slide, the list splitters, the restored default sizes, the receipt's
 * columns and the painted slide panel. SetUp starts the module and a session with an empty
 * settings tree; UserSettings wraps that tree for the clinic, and OpenShown triggers the module's
 * action, runs the resulting command and shows the view. State passes from one view to the next
 * through that tree and the database. A test of stored sizes therefore closes with
 * CloseWithSettings before it reads the settings or opens again.
 */
#include "CashRegisterModuleHost.h"
#include "CashRegisterWorld.h"
#include "DateUtils.h"
#include "EcCashRegisterView.h"
#include "EcFavouriteSlide.h"
#include "EcInterfaceOptions.h"
#include "EconomySettings.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SettingsPaths.h"
#include "ZVFrameData.h"
#include "ZVSlidePanel.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The bar stays in the splitter's first pane when the slide is closed, so that pane measures kBar
// closed and kBar + 60 when open at a height of 60.
constexpr int kBar = TZVPreViewSlide::kBarHeight;

// Anna opens Desk 1 of "Clinic" with her settings tree; the view is shown as she would see it.
class CashRegisterInterfaceTest : public test::CashRegisterWorld, protected test::CashRegisterModuleHost {
protected:
    // The report tables are added to the world's own schema because the report facade is
    // registered below.
    QList<Migration> Migrations() const override { return CashRegisterWorld::Migrations() + ReportMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        CashRegisterWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
    }
    // The world comes first, since the module and the login use what it has built. The session
    // follows with its settings tree, which UserSettings dereferences.
    void SetUp() override
    {
        CashRegisterWorld::SetUp();
        // A skip in the base SetUp ends the base function alone, so this override has to look for
        // it before it starts a module on a backend that is not there.
        if (IsSkipped())
            return;
        StartModule(m_frameData);
        SetApplicationType(QString());
        m_sessionData.StartSession(kEmbeddedServerName, AnnasLogin());
        // A fresh tree for each test: slide, sizes and favourites stand at their defaults until
        // the test writes them.
        m_sessionData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }
    void TearDown() override
    {
        // The module stops before the world it was started on is torn down.
        StopModule();
        CashRegisterWorld::TearDown();
        m_sessionData.EndSession();
    }

    // The item list stays in the view.
    void SetApplicationType(const QString& type)
    {
        // With SWEPRIVATE the element is <ApplicationType>SWEPRIVATE</ApplicationType>, with an
        // empty type there is none. The update replaces the whole settings text, so nothing of an
        // earlier call remains, and ShowItemList has to be written along each time.
        const QString element = type.isEmpty() ? QString() : QStringLiteral("<ApplicationType>%1</ApplicationType>").arg(type);
        Exec(QStringLiteral("UPDATE ec_modules SET settings = '<EcModuleCommonSettings><ShowItemList>1</ShowItemList>%1"
                            "</EcModuleCommonSettings>' WHERE ec_module_id = %2")
                 .arg(element)
                 .arg(m_clinic));
    }

    // Made anew at each call over the same tree: what one wrapper writes the next one reads, also
    // after a view has gone.
    TZVEconomySettings UserSettings() { return TZVEconomySettings(*m_sessionData.Settings(), m_clinic); }

    // The view from the module's "Cash register" action, with those favourites in the user's
    // settings of the module, shown.
    TfrmeconomyOverView* OpenShown(const QList<int>& favourites = {})
    {
        // Written before the command runs, as the view reads the favourites while it opens. The
        // empty default clears the list an earlier call stored.
        UserSettings().SetFavoriteArticleList(favourites);
        m_module->OpenCashRegDefaultAction().trigger();
        TfrmeconomyOverView* view = OpenRunCommand();
        if (!view)
            return nullptr;
        // The owner is sized and shown too, because isVisible holds only when the ancestors are
        // shown. A width of 1800 leaves room for stored column widths such as 700 and 650.
        m_owner.resize(1800, 900);
        view->resize(1800, 900);
        m_owner.show();
        view->show();
        // Lets the pending show and layout events run, so that a test reads final splitter sizes
        // and column widths.
        QCoreApplication::processEvents();
        return view;
    }

    // The view goes as the container lets it: its local settings written, then destroyed.
    void CloseWithSettings(TfrmeconomyOverView* view)
    {
        TRegItem local;
        view->SaveLocalSettings(local);
        // The caller's pointer dangles after this, so a test that goes on takes the view of the
        // next OpenShown.
        delete view;
    }

    // The cashier drags the splitter's handle by delta pixels.
    static void DragHandle(QSplitter& splitter, int index, int delta)
    {
        // Qt hides the handle of index 0; the one between the first two panes has index 1, which
        // is what the callers pass.
        QSplitterHandle* handle = splitter.handle(index);
        const QPoint local = handle->rect().center();
        const QPoint global = handle->mapToGlobal(local);
        // The step follows the splitter's own axis: 25 on a vertical splitter moves the handle 25
        // pixels down and the pane above grows by 25, while -40 takes 40 from it.
        const QPoint step = splitter.orientation() == Qt::Horizontal ? QPoint(delta, 0) : QPoint(0, delta);
        // The handle keeps the press point as its offset and works out its new place from the
        // global position, so the local and the global point both have to carry the step.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        // A move has no causing button, hence NoButton, but the held left button must stand in the
        // state, or the handle ignores the move.
        QMouseEvent move(QEvent::MouseMove, QPointF(local + step), QPointF(global + step), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local + step), QPointF(global + step), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
        QCoreApplication::processEvents();
    }

    static QSplitter& FavouriteSplitter(const TfrmeconomyOverView& view)
    {
        // Found by object name. Its pane 0 holds the slide with its bar, which is the size the
        // tests compare.
        return *view.findChild<QSplitter*>(QStringLiteral("SplitterFavorite"));
    }

    // "Doctor adult" as a line of the new payment, asked for no patient.
    static void AddOneLine(TfrmeconomyOverView& view)
    {
        test::ScriptedDialogs dialogs;
        // The one answer is for the question about the missing patient. The assertions below
        // return from this helper alone; the test that called it goes on.
        dialogs.AnswerMessage(mrYes);
        const QList<QTreeWidgetItem*> found = view.ArticleGrid().findItems(QStringLiteral("Doctor adult"), Qt::MatchExactly, 2);
        ASSERT_EQ(found.size(), 1);
        view.ArticleGrid().setCurrentItem(found.first());
        ASSERT_EQ(view.AddCurrentArticle(false), 1);
        QCoreApplication::processEvents();
    }

    // Lives as long as the test and so outlasts its views, which is what lets two views share one
    // settings tree.
    TZVFrameData m_sessionData;
};

// The first block needs a tree in which nothing about the slide has been stored, so it stands
// before the table, whose cases write both settings each time.
TEST_P(CashRegisterInterfaceTest, TheFavouritesSlideOpensWhenTheUserLeftItOpenAndThereAreFavourites)
{
    {
        SCOPED_TRACE("a first-time user");
        TfrmeconomyOverView* view = OpenShown({m_doctorAdult});
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->FavouriteSlide().IsOpen());
        EXPECT_FALSE(view->FavouriteGrid().isVisible());
        EXPECT_EQ(view->FavouriteSlide().OpenHeight(), 30);
        EXPECT_EQ(view->FavouriteSlide().Button().toolTip(), QStringLiteral("Show favorites"));
        delete view;
    }
    // The slide opens just where both hold. The last case shows that favourites alone do not open
    // a slide the user had closed.
    const struct Case {
        bool expanded;
        bool favourites;
        bool open;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expanded " << c.expanded << ", favourites " << c.favourites);
        UserSettings().WriteBool(QStringLiteral("FavoriteArtSlideExpanded"), c.expanded);
        UserSettings().WriteInteger(QStringLiteral("FavoriteSlideHeight"), 60);
        TfrmeconomyOverView* view = OpenShown(c.favourites ? QList<int>{m_doctorAdult} : QList<int>{});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->FavouriteSlide().IsOpen(), c.open);
        EXPECT_EQ(view->FavouriteGrid().isVisible(), c.open);
        // Open, the first pane is the bar plus the stored 60; closed, it is the bar alone,
        // although the same 60 is stored.
        EXPECT_EQ(FavouriteSplitter(*view).sizes().at(0), kBar + (c.open ? 60 : 0));
        // The first focus goes to the favourites only where they show.
        EXPECT_EQ(view->focusWidget() == &view->FavouriteGrid(), c.open);
        delete view;
    }
}

// Three views in a row: 60 stored and 25 dragged give 85, closing the slide leaves 85 stored, and
// the third view opens to 85 again.
TEST_P(CashRegisterInterfaceTest, TheFavouritesSlidesHeightAndStateAreWrittenAndReadAcrossAReopen)
{
    UserSettings().WriteBool(QStringLiteral("FavoriteArtSlideExpanded"), true);
    UserSettings().WriteInteger(QStringLiteral("FavoriteSlideHeight"), 60);
    TfrmeconomyOverView* view = OpenShown({m_doctorAdult, m_nurseChild});
    ASSERT_NE(view, nullptr);
    view->InterfaceOptions().EnablePositionChange().setChecked(true);
    DragHandle(FavouriteSplitter(*view), 1, 25);
    EXPECT_EQ(view->FavouriteSlide().OpenHeight(), 85);
    CloseWithSettings(view);
    EXPECT_EQ(UserSettings().ReadInteger(QStringLiteral("FavoriteSlideHeight"), -1), 85);
    // The default passed here is the opposite of what is expected, so a setting that was not
    // written fails the check instead of passing by chance.
    EXPECT_TRUE(UserSettings().ReadBool(QStringLiteral("FavoriteArtSlideExpanded"), false));

    view = OpenShown({m_doctorAdult, m_nurseChild});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FavouriteSplitter(*view).sizes().at(0), kBar + 85);
    view->FavouriteSlide().Button().click(); // closed
    QCoreApplication::processEvents();
    EXPECT_EQ(FavouriteSplitter(*view).sizes().at(0), kBar);
    CloseWithSettings(view);
    EXPECT_FALSE(UserSettings().ReadBool(QStringLiteral("FavoriteArtSlideExpanded"), true));
    EXPECT_EQ(UserSettings().ReadInteger(QStringLiteral("FavoriteSlideHeight"), -1), 85) << "kept for the next opening";

    view = OpenShown({m_doctorAdult, m_nurseChild});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->FavouriteSlide().IsOpen());
    view->FavouriteSlide().Button().click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->FavouriteGrid().isVisible());
    EXPECT_EQ(FavouriteSplitter(*view).sizes().at(0), kBar + 85);
    delete view;
}

TEST_P(CashRegisterInterfaceTest, FavouritesKeptForEveryModuleBeforeAreShownAndThenKeptForTheModule)
{
    bool create = true;
    TRegItem* former = ModuleSettingsFolder(*m_sessionData.Settings(), TModuleID::miEconomy)
                           ->FindOrAdd(QStringLiteral("FavoriteArticleList"), create);
    former->SetDataType(TRegDataType::dtString);
    // The former list is separated by commas. The list the view writes for the module when it
    // closes uses semicolons and keeps the order, nurse before doctor.
    former->SetValue(QStringLiteral("%1,%2").arg(m_nurseChild).arg(m_doctorAdult));
    // OpenShown would write a favourites list of the module first, and the former list would not
    // be looked for, so the action is run by hand.
    m_module->OpenCashRegDefaultAction().trigger();
    TfrmeconomyOverView* view = OpenRunCommand();
    ASSERT_NE(view, nullptr);
    QStringList names;
    for (int row = 0; row < view->FavouriteGrid().topLevelItemCount(); ++row)
        names << view->FavouriteGrid().topLevelItem(row)->text(2);
    EXPECT_EQ(names, QStringList({QStringLiteral("Nurse child"), QStringLiteral("Doctor adult")}));
    CloseWithSettings(view);
    EXPECT_EQ(UserSettings().ReadString(QStringLiteral("FavoriteArticleList"), QString()),
              QStringLiteral("%1;%2").arg(m_nurseChild).arg(m_doctorAdult));
}

TEST_P(CashRegisterInterfaceTest, TheSplittersBetweenTheListsMoveOnlyWhilePositionChangesAreEnabled)
{
    TfrmeconomyOverView* view = OpenShown();
    ASSERT_NE(view, nullptr);
    QCheckBox& enable = view->InterfaceOptions().EnablePositionChange();
    EXPECT_EQ(enable.text(), QStringLiteral("Enable position changes"));
    EXPECT_EQ(enable.toolTip(), QStringLiteral("Enables you to change the length of the lists"));
    EXPECT_FALSE(enable.isChecked());
    EXPECT_TRUE(view->SlidePanel()->Client()->isAncestorOf(&view->InterfaceOptions()));
    AddOneLine(*view); // the payment summary below the article lists: a handle between them
    // A splitter of n panes has n - 1 handles in use, since the first one is hidden.
    int handles = 0;
    for (QSplitter* splitter : view->ListSplitters())
        handles += splitter->count() - 1;
    EXPECT_EQ(handles, 5);

    QSplitter& columns = view->ColumnSplitter();
    const QList<int> before = columns.sizes();
    DragHandle(columns, 1, 60);
    EXPECT_EQ(columns.sizes(), before) << "fixed while not enabled";
    const int listHeight = view->MiddleSplitter().sizes().at(0);
    DragHandle(view->MiddleSplitter(), 1, -40);
    EXPECT_EQ(view->MiddleSplitter().sizes().at(0), listHeight);

    enable.setChecked(true);
    // The same two drags as before, so that the ticked box is the one difference: the first column
    // gains 60 and the article lists lose 40.
    DragHandle(columns, 1, 60);
    EXPECT_EQ(columns.sizes().at(0), before.at(0) + 60);
    DragHandle(view->MiddleSplitter(), 1, -40);
    EXPECT_EQ(view->MiddleSplitter().sizes().at(0), listHeight - 40);

    // The summary moved to the lower right gets a new handle there, which follows the choice too.
    UserSettings().SetSwitch(TEconomySwitch::PaymentSummaryOnLowerRight, true);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // the payment in progress discarded
    // Notification 0 makes the open view read its settings again and move the summary; the events
    // are processed before the handles are counted anew.
    view->DoModuleNotify(0);
    QCoreApplication::processEvents();
    for (QSplitter* splitter : view->ListSplitters())
        for (int index = 1; index < splitter->count(); ++index)
            EXPECT_TRUE(splitter->handle(index)->isEnabled()) << splitter->objectName().toStdString() << " " << index;
    enable.setChecked(false);
    for (QSplitter* splitter : view->ListSplitters())
        for (int index = 1; index < splitter->count(); ++index)
            EXPECT_FALSE(splitter->handle(index)->isEnabled()) << splitter->objectName().toStdString() << " " << index;

    // The option shows on "New payment" only; the payment list's options on their page.
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgPaymentList);
    // isHidden asks for the widget's own state, so the check does not depend on whether the slide
    // panel around it is open.
    EXPECT_TRUE(view->InterfaceOptions().isHidden());
    EXPECT_FALSE(view->ListSettingPanel().isHidden());
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgNewPayment);
    EXPECT_FALSE(view->InterfaceOptions().isHidden());
    EXPECT_TRUE(view->ListSettingPanel().isHidden());
}

TEST_P(CashRegisterInterfaceTest, RestoreDefaultSizesGivesBackTheOpeningSizesAndTheyAreSaved)
{
    UserSettings().WriteInteger(QStringLiteral("LeftPanelWidth"), 700);
    UserSettings().WriteInteger(QStringLiteral("MiddlePanelWidth"), 650);
    UserSettings().WriteInteger(QStringLiteral("ItemListNameColWidth"), 200);
    UserSettings().WriteInteger(QStringLiteral("ItemListFeeColWidth"), 90);
    TfrmeconomyOverView* view = OpenShown();
    ASSERT_NE(view, nullptr);
    QSplitter& columns = view->ColumnSplitter();
    // The third column is left out, as it takes the width the first two leave.
    ASSERT_EQ(columns.sizes().mid(0, 2), QList<int>({700, 650}));
    ASSERT_EQ(view->ItemGrid().columnWidth(0), 200);
    const int defaultColumnWidth = view->ItemGrid().header()->defaultSectionSize();
    QPushButton& restore = view->InterfaceOptions().DefaultLayout();
    EXPECT_EQ(restore.text(), QStringLiteral("Restore default sizes"));

    restore.click();
    QCoreApplication::processEvents();
    // The opening widths are the size hints of the first two columns, read after the click so that
    // they belong to the present layout.
    const int left = columns.widget(0)->sizeHint().width();
    const int middle = columns.widget(1)->sizeHint().width();
    EXPECT_EQ(columns.sizes().mid(0, 2), QList<int>({left, middle}));
    EXPECT_EQ(view->ItemGrid().columnWidth(0), defaultColumnWidth);
    EXPECT_EQ(view->ItemGrid().columnWidth(1), defaultColumnWidth);

    CloseWithSettings(view);
    EXPECT_EQ(UserSettings().ReadInteger(QStringLiteral("LeftPanelWidth"), -1), left);
    EXPECT_EQ(UserSettings().ReadInteger(QStringLiteral("MiddlePanelWidth"), -1), middle);
    EXPECT_EQ(UserSettings().ReadInteger(QStringLiteral("ItemListNameColWidth"), -1), defaultColumnWidth);
    EXPECT_EQ(UserSettings().ReadInteger(QStringLiteral("ItemListFeeColWidth"), -1), defaultColumnWidth);
    view = OpenShown();
    ASSERT_NE(view, nullptr);
    // A new view at the same width shows that the restored sizes were stored as the user's sizes.
    EXPECT_EQ(view->ColumnSplitter().sizes().at(0), left);
    delete view;
}

TEST_P(CashRegisterInterfaceTest, TheNewReceiptsColumnsFollowTheApplicationTypeAndArticleTakesTheWidthLeft)
{
    // The grid is read by column index, so these follow its column order.
    enum { nrArticle, nrFee, nrReimb, nrVisitDate, nrClaim, nrPayingPart };
    for (const bool swePrivate : {false, true}) {
        SCOPED_TRACE(swePrivate ? "SWEPRIVATE" : "STANDARD");
        SetApplicationType(swePrivate ? QStringLiteral("SWEPRIVATE") : QString());
        TfrmeconomyOverView* view = OpenShown();
        ASSERT_NE(view, nullptr);
        AddOneLine(*view);
        QTreeWidget& grid = view->NewReceiptGrid();
        EXPECT_EQ(grid.headerItem()->text(nrReimb), QStringLiteral("Reimb."));
        EXPECT_EQ(grid.headerItem()->text(nrVisitDate), QStringLiteral("Visit date"));
        EXPECT_EQ(grid.isColumnHidden(nrReimb), !swePrivate);
        EXPECT_EQ(grid.isColumnHidden(nrClaim), !swePrivate);
        EXPECT_FALSE(grid.isColumnHidden(nrVisitDate));
        EXPECT_EQ(grid.topLevelItem(0)->text(nrVisitDate), DateToShortStr(QDate::currentDate()));
        // The width due to the article column: the viewport less the other columns and 5 pixels.
        // The two private care columns count only where they are shown.
        const auto widthLeft = [&grid, swePrivate] {
            int taken = grid.columnWidth(nrFee) + grid.columnWidth(nrVisitDate) + grid.columnWidth(nrPayingPart) + 5;
            if (swePrivate)
                taken += grid.columnWidth(nrReimb) + grid.columnWidth(nrClaim);
            return grid.viewport()->width() - taken;
        };
        EXPECT_EQ(grid.columnWidth(nrArticle), widthLeft());
        // Recomputed when the panel narrows.
        const int wide = grid.columnWidth(nrArticle);
        // Narrowing the middle column to 500 shrinks the receipt grid's viewport and with it the
        // article column, while the other columns keep their widths.
        view->ColumnSplitter().setSizes({700, 500, 600});
        QCoreApplication::processEvents();
        EXPECT_LT(grid.columnWidth(nrArticle), wide);
        EXPECT_EQ(grid.columnWidth(nrArticle), widthLeft());
        delete view;
    }
}

TEST_P(CashRegisterInterfaceTest, ScreenshotOfTheSlidePanel)
{
    UserSettings().WriteBool(QStringLiteral("FavoriteArtSlideExpanded"), true);
    UserSettings().WriteInteger(QStringLiteral("FavoriteSlideHeight"), 60);
    TfrmeconomyOverView* view = OpenShown({m_doctorAdult});
    ASSERT_NE(view, nullptr);
    // Fixed, the panel stays out, so the options on it are painted when the view is grabbed.
    view->SlidePanel()->SetPanelState(TPanelState::spFixed);
    view->InterfaceOptions().EnablePositionChange().setChecked(true);
    view->resize(1200, 700);
    QCoreApplication::processEvents();
    const QImage image = view->grab().toImage();
    // The picture is written where the variable names a file; the checks below run either way.
    if (const QByteArray path = qgetenv("QOR_CASHREGISTER_SLIDE_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    const QColor background = view->palette().color(QPalette::Window);
    for (const QWidget* painted :
         {static_cast<const QWidget*>(&view->InterfaceOptions()), static_cast<const QWidget*>(&view->FavouriteGrid())}) {
        ASSERT_TRUE(painted->isVisible()) << painted->objectName().toStdString();
        // The picture starts at the view's corner, so the widget's rectangle is mapped into the
        // view and cut to the picture's edges.
        const QRect area(painted->mapTo(view, QPoint(0, 0)), painted->size());
        EXPECT_GT(test::InkPixels(image, area.intersected(image.rect()), background), 100) << painted->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CashRegisterInterfaceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
