/*
 * Runs the article list frame against each database backend handed to the suite and checks what
 * the user would see and cause. The fixture seeds articles and settings, OpenList starts a frame
 * whose reports are recorded instead of printed, and the tests then drive rows, buttons and
 * methods directly. Results are read back from the grid, the article table, the dialog texts, the
 * executed commands and the bus notices. Dialog answers are queued before the call that asks, and
 * posted events are flushed before notices are compared.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "EDkArticleRules.h"
#include "EDkCasebookTest.h"
#include "EDkTexts.h"
#include "EconomyDk.h"
#include "EconomyDkSettings.h"
#include "EconomyDk_Article_View.h"
#include "EconomyDk_Articles_MyWork.h"
#include "EconomyDk_Data.h"
#include "MacroCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>
#include "PreViewSlide.h"
#include <gtest/gtest.h>

namespace qor {

// Declared here by hand, and outside the unnamed namespace, because a declaration inside it would
// name a different function with internal linkage. The view test calls it before asking the module
// for a frame.
bool RegisterEconomyDkArticleFrames();

namespace {

using namespace economydk;
using List = TfrmEconomyDkMyWorkArticles;

// Hears the bus's string messages.
class NoticeListener final : public TZVBusClient {
public:
    // The handler captures this, so a listener has to stay where it was constructed. Each notice
    // becomes the sender's number, a blank and the text, as in "125 Module|...". The text is
    // filled in last, so a percent sign followed by a digit inside it isn't taken for a
    // placeholder.
    NoticeListener()
    {
        m_events.SetOnReceiveString([this](TModuleID sender, const QString& text) {
            notices << QStringLiteral("%1 %2").arg(ModuleIDToInt(sender)).arg(text);
        });
    }
    TModuleID BusModuleID() const override { return TModuleID::miNone; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

    QStringList notices;

private:
    // Declared after notices and therefore destroyed before it, so the list outlives the object
    // whose handler appends to it.
    TZVApplicationEvents m_events{*this};
};

// Märta in Anna's casebook; Anna's default agreement is Region (speciality 80). Speciality 80
// has the articles 101 (code "0101") and 102 of the payer and the local 4100 and 4200 without
// a fee; ABC-12 has 101.
class EDkArticleListTest : public test::EDkCasebookTest {
protected:
    // A skip in the base class only leaves the base's own SetUp, hence the check before the
    // database is touched. The default agreement is set last; through its link to speciality 80 it
    // decides what a newly opened list shows.
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_specialities (specialitytype, specialitynr, name) VALUES "
                                      "('SPC', '80', 'General'), ('ABC', '12', 'Dentistry')"))
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, specialitynr) "
                                      "VALUES (:agreement, 'SPC', '80')"))
            .Bind(QStringLiteral("agreement"), m_region)
            .Exec();
        // Only the local flag 'J' tells these apart as deletable. Group 'P' and main article 'N'
        // are set so that they differ from the payer's articles, which have no group and are main
        // articles.
        for (const int nr : {4100, 4200})
            SqlQuery(Db(), QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, "
                                          "specialitynr, articlegroup, local, mainarticle) VALUES (:nr, '000', 'SPC', "
                                          "'80', 'P', 'J', 'N')"))
                .Bind(QStringLiteral("nr"), nr)
                .Exec();
        AddArticleCode(101, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0101"), QStringLiteral("Consultation"));
        TEconomyDkSettings(*m_session.Settings()).SetDefaultAgreement(m_region);
    }

    // Anna as the session's administrator of the given level.
    void LogInWithAdminLevel(int level)
    {
        m_session.EndSession();
        LoginResult result;
        result.Ticket = m_anna;
        result.UserID = m_annaUserId;
        result.UserDataID = m_annaDataId;
        result.UnitID = m_norrby;
        result.AdminLevel = level;
        m_session.StartSession(kEmbeddedServerName, result);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        TEconomyDkSettings(*m_session.Settings()).SetDefaultAgreement(m_region);
    }

    // The report runner is installed before the frame starts and answers true, so Print leaves its
    // data in m_printed and no printer or preview is involved. The runner refers to the fixture,
    // which outlives the list since each test holds the list in a local variable.
    std::unique_ptr<List> OpenList()
    {
        auto list = std::make_unique<List>(*m_module);
        list->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << test::RecordReport(report, directPrint);
            return true;
        });
        Start(*list, TViewState::vsNone);
        return list;
    }

    // Keeps the order of the rows, so comparing the result with a list of numbers checks the
    // sorting as well as the contents.
    static QList<int> Listed(const List& list)
    {
        QList<int> numbers;
        for (int index = 0; index < list.List().GetRowCount(); ++index)
            numbers << list.List().GetRow(index)->GetCell(List::colArticleNr)->GetText().toInt();
        return numbers;
    }

    // The article has to be in the list. The number is attached to the expectation so that a
    // failure tells which article was missing.
    static TZVTreeListRow& Row(const List& list, int articleNr)
    {
        const int index = list.List().FindRow(List::colArticleNr, QString::number(articleNr));
        EXPECT_GE(index, 0) << articleNr;
        return *list.List().GetRow(index);
    }

    // Calls UpdateButtons itself, so a test can check a button's state straight after focusing.
    // Focusing is not checking: the tests set a row's check mark separately with SetChecked.
    static void Focus(List& list, int articleNr)
    {
        list.List().SetSelectedIndex(list.List().FindRow(List::colArticleNr, QString::number(articleNr)));
        list.UpdateButtons();
    }

    // Asks the table and not the frame, so a deletion is proved to have reached the database even
    // if the list had merely dropped the row. The ORDER BY makes the result comparable with a
    // fixed list.
    QList<int> StoredLocal()
    {
        QList<int> numbers;
        SqlQuery query(Db(), QStringLiteral("SELECT articlenr FROM edk_articles WHERE local = 'J' ORDER BY articlenr"));
        query.Exec();
        while (query.Next())
            numbers << query.Value(0).toInt();
        return numbers;
    }

    // One entry for each report run by a list from OpenList, in the order of the Print calls.
    QList<test::TRecordedReport> m_printed;
};

TEST_P(EDkArticleListTest, TheListShowsTheDefaultSpecialitysArticlesWithTheNonLocalOnesGreyed)
{
    auto list = OpenList();
    // The type SPC is left out of the text, while another type is put in front of the number, as
    // in "ABC-12, Dentistry" further down.
    EXPECT_EQ(list->SpecialityCombo().currentText(), "80, General");
    EXPECT_EQ(Listed(*list), (QList<int>{101, 102, 4100, 4200}));
    const TZVTreeListRow& payer = Row(*list, 101);
    EXPECT_FALSE(payer.GetEnabled());
    EXPECT_EQ(payer.GetCell(List::colLocal)->GetText(), "No");
    EXPECT_EQ(payer.GetCell(List::colMainArticle)->GetText(), "Yes");
    // A missing value has to show as an empty cell, not as 0 or a placeholder. The patient fee two
    // lines on is the contrast: it exists, so its cell must have some text.
    EXPECT_EQ(payer.GetCell(List::colReimbursementBase)->GetText(), "") << "no base";
    EXPECT_EQ(payer.GetCell(List::colArticleGroup)->GetText(), "") << "no group";
    EXPECT_FALSE(payer.GetCell(List::colPatientFee)->GetText().isEmpty());
    const TZVTreeListRow& local = Row(*list, 4100);
    EXPECT_TRUE(local.GetEnabled());
    EXPECT_EQ(local.GetCell(List::colArticleGroup)->GetText(), "P");

    // The combo is changed from code, and the list is then refreshed explicitly. Article 101
    // belongs to both specialities, so it is the one that remains.
    list->SpecialityCombo().setCurrentIndex(list->SpecialityCombo().findText(QStringLiteral("ABC-12, Dentistry")));
    list->RefreshList();
    EXPECT_EQ(Listed(*list), QList<int>{101});
}

TEST_P(EDkArticleListTest, ThePreviewStartsMinimised)
{
    // The temporary list lives until the end of the full expression, so the slide is still there
    // when it is asked.
    EXPECT_TRUE(OpenList()->PreViewSlide()->IsMiniMized());
}

TEST_P(EDkArticleListTest, APatternThatFindsNothingIsWidenedAndShown)
{
    auto list = OpenList();
    // The text "41" matches nothing exactly and is widened to "41%", which finds 4100. "0101" is
    // found as an article code and stays as typed, and an empty text lists everything. "7" finds
    // nothing even when widened, so the edit keeps the text without the percent sign. The cases
    // share one list, so each also shows that the previous pattern leaves nothing behind.
    const struct {
        QString typed;
        QString shown;
        QList<int> articles;
    } cases[] = {
        {"41", "41%", {4100}},
        {"0101", "0101", {101}},
        {"", "", {101, 102, 4100, 4200}},
        {"7", "7", {}},
    };
    for (const auto& c : cases) {
        list->ArticleCodeEdit().setText(c.typed);
        list->RefreshList();
        EXPECT_EQ(Listed(*list), c.articles) << c.typed.toStdString();
        EXPECT_EQ(list->ArticleCodeEdit().text(), c.shown) << c.typed.toStdString();
    }
    list->ArticleCodeEdit().setText(QStringLiteral("42"));
    list->RefreshList();
    // Only the added percent sign is selected, so the user's next key replaces it and continues
    // the number: typing 0 after "42%" gives "420".
    EXPECT_EQ(list->ArticleCodeEdit().selectedText(), "%");
}

TEST_P(EDkArticleListTest, DeleteIsForAdministratorsAndLocalArticles)
{
    // The first list belongs to a session without administrator rights, so even a local article
    // leaves the button disabled. The second is opened after the login and shows that both
    // conditions are needed: 101 is refused because it isn't local, 4100 is accepted. The button
    // is looked up by object name, so renaming it breaks this test.
    auto plain = OpenList();
    Focus(*plain, 4100);
    EXPECT_FALSE(plain->findChild<QToolButton*>(QStringLiteral("btnDelete"))->isEnabled()) << "no administrator";
    LogInWithAdminLevel(1);
    auto list = OpenList();
    auto& remove = *list->findChild<QToolButton*>(QStringLiteral("btnDelete"));
    Focus(*list, 101);
    EXPECT_FALSE(remove.isEnabled()) << "a payer's article";
    Focus(*list, 4100);
    EXPECT_TRUE(remove.isEnabled());
}

TEST_P(EDkArticleListTest, AnAdministratorViewsAndEditsTheFocusedArticleFromTheToolBar)
{
    // Level 0 uses the session from SetUp, level 1 logs in anew. The focused article is a payer's
    // one on purpose: viewing and editing depend on the administrator level only, whereas deleting
    // also requires a local article.
    for (const int level : {0, 1}) {
        if (level > 0)
            LogInWithAdminLevel(level);
        auto list = OpenList();
        Focus(*list, 101);
        for (const char* name : {"btnView", "btnEdit"})
            EXPECT_EQ(list->findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled(), level > 0)
                << name << " at administrator level " << level;
    }
}

TEST_P(EDkArticleListTest, OnlyNonLocalArticlesCheckedDeletesNothing)
{
    LogInWithAdminLevel(1);
    auto list = OpenList();
    Row(*list, 101).SetChecked(true);
    Row(*list, 102).SetChecked(true);
    // The answer is queued before DeleteArticles because the dialog is answered while that call
    // runs. A single recorded text proves that the question whether to delete was never reached.
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteArticles();
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList{"The chosen operation can not be executed since no local articles has been selected!"});
    EXPECT_EQ(Listed(*list).size(), 4);
}

TEST_P(EDkArticleListTest, AMixedSelectionDeletesTheLocalArticlesAfterTheUserAgrees)
{
    LogInWithAdminLevel(1);
    NoticeListener listener;
    auto list = OpenList();
    Focus(*list, 4100);
    Row(*list, 101).SetChecked(true);
    Row(*list, 4100).SetChecked(true);
    // The answers are used in the order of the dialogs: Yes to going on without the non-local
    // article, then OK to the deletion itself. The second question is in the singular because of
    // the two checked rows only 4100 is left.
    m_dialogs.AnswerMessage(mrYes);
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteArticles();
    EXPECT_EQ(m_dialogs.Texts(),
              (QStringList{"The chosen operation can not be executed for non-local article(s)! Do you want to continue?",
                           "Do you want to delete selected registration?"}));
    EXPECT_EQ(StoredLocal(), QList<int>{4200});
    // Notices are posted, not sent directly, so neither the listener nor the list has heard
    // anything until the queue is flushed. Without this line the two checks below would see the
    // state before the notice.
    QCoreApplication::sendPostedEvents();
    // The leading 125 is the sender's module number as written by the listener. With exactly one
    // article deleted the notice carries its key as well as the count.
    EXPECT_EQ(listener.notices, QStringList{QStringLiteral("125 ") +
                                            ArticlesChangedText(QStringLiteral("Delete"), 1,
                                                                ArticleKeyText({4100, QStringLiteral("000"),
                                                                                QStringLiteral("SPC"), QStringLiteral("80")}))});
    EXPECT_EQ(Listed(*list), (QList<int>{101, 102, 4200})) << "the list hears its own notice";
}

TEST_P(EDkArticleListTest, DeletingSeveralPostsTheirCountWithoutAKeyAndCancelKeepsThem)
{
    LogInWithAdminLevel(1);
    auto list = OpenList();
    // No row is checked here, so the deletion falls back on the focused one. It gets a check mark
    // while the question is shown and must lose it again on Cancel, or the next deletion would
    // include it unasked.
    Focus(*list, 4200);
    m_dialogs.AnswerMessage(mrCancel);
    list->DeleteArticles();
    EXPECT_FALSE(Row(*list, 4200).GetChecked()) << "the focused row checked for the question only";
    EXPECT_EQ(StoredLocal(), (QList<int>{4100, 4200}));

    // Listening starts after the cancelled attempt, so the one notice expected below can only come
    // from the second deletion.
    NoticeListener listener;
    Row(*list, 4100).SetChecked(true);
    Row(*list, 4200).SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteArticles();
    // The dialog texts add up over both deletions, so only the last one belongs to this call.
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete 2 registrations?");
    EXPECT_TRUE(StoredLocal().isEmpty());
    QCoreApplication::sendPostedEvents();
    // The text is spelled out instead of built with ArticlesChangedText, which pins the format
    // itself that receivers have to parse. For two articles it ends with the count, without a key.
    EXPECT_EQ(listener.notices, QStringList{QStringLiteral("125 Module|EconomyDk:Part|Articles:Action|Delete:Count|2")});
}

TEST_P(EDkArticleListTest, OnlyTheModulesArticleNoticesRefreshTheList)
{
    auto list = OpenList();
    // Inserted behind the list's back, so 4300 can appear only if the list really reads the table
    // again.
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, specialitynr, "
                                  "local) VALUES (4300, '000', 'SPC', '80', 'J')"))
        .Exec();
    const QString notice = ArticlesChangedText(QStringLiteral("New"), 1, QString());
    // Each rejected notice is wrong in one respect only: the first has the right text but another
    // module's number, the second the right number but the part Bills. The notices are handed over
    // directly, so no events need flushing.
    list->ReceiveArticleNotice(124, notice);
    list->ReceiveArticleNotice(125, QStringLiteral("Module|EconomyDk:Part|Bills:Action|New:Count|1:"));
    EXPECT_FALSE(Listed(*list).contains(4300));
    list->ReceiveArticleNotice(125, notice);
    EXPECT_TRUE(Listed(*list).contains(4300));
}

TEST_P(EDkArticleListTest, PrintingPrintsTheCheckedArticlesOrTheList)
{
    auto list = OpenList();
    list->Print();
    // Checked in the opposite order of the list, yet expected as 101, 4200: the report follows the
    // rows and not the order of checking.
    Row(*list, 4200).SetChecked(true);
    Row(*list, 101).SetChecked(true);
    list->Print();
    // Fatal, because the entries 0 and 1 are read below. The first Print had no checked rows and
    // therefore took all 4.
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed.at(0).name, "EconomyDk_Article_List");
    EXPECT_EQ(m_printed.at(0).mainName, "Articles");
    EXPECT_EQ(m_printed.at(0).rows.size(), 4);
    QStringList printed;
    for (const auto& row : m_printed.at(1).rows)
        printed << row.value(QStringLiteral("ArticleNr"));
    EXPECT_EQ(printed, (QStringList{"101", "4200"}));
}

TEST_P(EDkArticleListTest, TheCommandsCarryTheFocusedArticlesKey)
{
    auto list = OpenList();
    Focus(*list, 4100);
    // A new article takes over only the speciality of the focused one, while edit and view carry
    // its full key of number, inconvenience code, speciality type and number. The commands are
    // compared as text, so the order of the parameters counts too.
    list->NewArticle();
    list->EditArticle();
    list->ViewArticle();
    const QList<std::pair<QString, QString>> key{{QStringLiteral("Module"), QStringLiteral("Articles")},
                                                 {QStringLiteral("ArticleNr"), QStringLiteral("4100")},
                                                 {QStringLiteral("InconvenienceCode"), QStringLiteral("000")},
                                                 {QStringLiteral("SpecialityType"), QStringLiteral("SPC")},
                                                 {QStringLiteral("SpecialityNr"), QStringLiteral("80")}};
    EXPECT_EQ(m_executed,
              (QStringList{ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcNew, TViewState::vsNew, -1,
                                             {{QStringLiteral("Module"), QStringLiteral("Articles")},
                                              {QStringLiteral("SpecialityType"), QStringLiteral("SPC")},
                                              {QStringLiteral("SpecialityNr"), QStringLiteral("80")}}),
                           ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcEdit, TViewState::vsEdit, -1, key),
                           ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, -1, key)}));
}

TEST_P(EDkArticleListTest, TheViewShowsTheArticleWithItsCodes)
{
    // A second code for 101 beside the one from SetUp, with a text of its own that can be searched
    // for in the preview.
    AddArticleCode(101, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0101T"),
                   QStringLiteral("Telephone consultation"));
    RegisterEconomyDkArticleFrames();
    TZVOpenModuleCommand command;
    command.Parse(ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, -1,
                                    {{QStringLiteral("Module"), QStringLiteral("Articles")},
                                     {QStringLiteral("ArticleNr"), QStringLiteral("101")},
                                     {QStringLiteral("InconvenienceCode"), QStringLiteral("A")},
                                     {QStringLiteral("SpecialityType"), QStringLiteral("SPC")},
                                     {QStringLiteral("SpecialityNr"), QStringLiteral("80")}}));
    QWidget* made = nullptr;
    m_module->CreateFrame(nullptr, made, command);
    // The frame was made without a parent, so the test owns it. Ownership is taken before the
    // fatal check, so a failure there still deletes the frame.
    std::unique_ptr<QWidget> owned(made);
    auto* view = qobject_cast<TfrmEconomyDkViewArticle*>(made);
    ASSERT_NE(view, nullptr);
    // Party, data module and parameters are in place before InitializeFrame, which loads the
    // article from them.
    view->SetParty(&m_party);
    view->SetDataModule(m_module.get());
    view->SetParams(command.ParamCommand().ToString());
    view->InitializeFrame();
    const QList<QPair<QString, QString>> rows = test::PreviewTableRows(view->Preview());
    // Fatal because row 11 is read below; the rows before it are picked by position, so a field
    // added to the view shifts them.
    ASSERT_GE(rows.size(), 12);
    EXPECT_EQ(rows.at(0), (QPair<QString, QString>{"ArticleNr", "101"}));
    EXPECT_EQ(rows.at(2), (QPair<QString, QString>{"Speciality", "80"}));
    EXPECT_EQ(rows.at(5), (QPair<QString, QString>{"Local", "No"}));
    EXPECT_EQ(rows.at(11).first, "ArticleCodes");
    EXPECT_TRUE(rows.at(11).second.contains(QStringLiteral("Telephone consultation")));

    // The view's edit command has to close the view and keep the article's key; the inconvenience
    // code "A" stands for the whole key here.
    TZVMacroCommand edit;
    edit.Parse(view->EditCommandText());
    EXPECT_TRUE(edit.Close());
    EXPECT_EQ(edit.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(edit.Module().ParamCommand().ParamList().GetParam(QStringLiteral("InconvenienceCode")), "A");

    // The same command is reused for a preview of 102, with the rest of the key unchanged. No code
    // was added for 102, so the table has just the one row saying so.
    command.ParamCommand().SetViewState(TViewState::vsNone);
    command.ParamCommand().ParamList().UpdateParam(QStringLiteral("ArticleNr"), QStringLiteral("102"));
    command.SetCommand(TModuleCommand::mcPreView);
    QWidget* preview = nullptr;
    m_module->CreateFrame(nullptr, preview, command);
    std::unique_ptr<QWidget> ownedPreview(preview);
    auto* rich = qobject_cast<TfrmPreViewRich*>(preview);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(test::PreviewTableRows(*rich), (QList<QPair<QString, QString>>{{"No ArticleCodes", ""}}));
}

// Value-parameterised tests run only through an instantiation; this one repeats each test for each
// backend and puts the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EDkArticleListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
