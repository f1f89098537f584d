/*
 * Drives the economy application's update wizard against an embedded demo server: a test triggers
 * a context menu command, steps through the modal pages with scripted acts, then compares the
 * written XML file or the database with what it expects. The wizard blocks inside the menu
 * command, so acts and dialog answers must be in place before the command is triggered. Export
 * tests read the file back through the XML classes, while import tests compare rows by tag, since
 * row ids may differ between servers. The last two tests work on page objects directly, without
 * the menu command.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcCodeSystemFacade.h"
#include "EcUpdateExport.h"
#include "EconomyCoClasses.h"
#include "EcUpdateImport.h"
#include "EcUpdatePages.h"
#include "EconomyNodes.h"
#include "QorData.h"
#include "ScriptedDialogs.h"
#include "SnapinItems.h"
#include "SqlQuery.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

namespace qor {
namespace {

// What a test does on one page of the wizard; it closes the page.
using TPageAct = std::function<void(TFormEcUpdatePage&)>;

// Runs the acts on the wizard's pages as they are shown, in order, and records each page's
// caption. The last act's page is the last one shown.
class TWizardDriver {
public:
    // Call this before the wizard opens: it only queues the first step, which runs once an event
    // loop is spinning. Captions are not cleared here, so a driver used for several runs holds the
    // pages of all of them, oldest first.
    void Drive(std::deque<TPageAct> acts)
    {
        m_acts = std::move(acts);
        Next();
    }
    const QStringList& Captions() const { return m_captions; }
    bool AllActsRun() const { return m_acts.empty(); }

private:
    // passesLeft bounds the retries while no wizard page is the active modal widget, for example
    // between one page closing and the next opening. After the first look and 200 more it records
    // a failure instead of polling for good. Once a page is found, the call for the following act
    // starts again from the full count.
    void Next(int passesLeft = 200)
    {
        if (m_acts.empty())
            return;
        // The queued call returns at once and runs later from the event loop, which is how it
        // reaches a page whose modal loop is blocking the test's own call stack. The lambda holds
        // this, so the driver must outlive a queued step.
        QMetaObject::invokeMethod(
            qApp,
            [this, passesLeft] {
                // The cast gives null for a modal widget of another type too, so a message box on
                // top counts as no page yet.
                auto* page = qobject_cast<TFormEcUpdatePage*>(QApplication::activeModalWidget());
                if (!page) {
                    if (passesLeft > 0)
                        Next(passesLeft - 1);
                    else
                        ADD_FAILURE() << "no page shown after " << m_captions.join(QLatin1Char('|')).toStdString();
                    return;
                }
                m_captions.append(page->windowTitle());
                // The act is moved out and popped before Next is called, so Next sees just the
                // remaining acts; after the last one it finds none and queues nothing.
                TPageAct act = std::move(m_acts.front());
                m_acts.pop_front();
                // Queued before the act runs, so the following step is already waiting should the
                // act's click start another event loop before it returns.
                Next();
                act(*page);
            },
            Qt::QueuedConnection);
    }

    std::deque<TPageAct> m_acts;
    QStringList m_captions;
};

// Takes a pointer to the button member because no page exists yet when the act is built; the
// button is looked up on the page the driver passes in. A disabled button ignores click(), so the
// page would stay open and receive the next act as well.
TPageAct Press(QPushButton* TFormEcUpdatePage::*button)
{
    return [button](TFormEcUpdatePage& page) { (page.*button)->click(); };
}

const TPageAct kNext = Press(&TFormEcUpdatePage::ButtonNext);
const TPageAct kFinish = Press(&TFormEcUpdatePage::ButtonFinish);

DataSet& Rows(TFormEcUpdatePage& page)
{
    return page.ADODataSet1();
}

// Checks the rows of the page whose field holds one of the texts, then presses Next.
TPageAct CheckAndNext(const QString& field, const QStringList& texts)
{
    // Both arguments are copied into the act, which runs after the call that built it has ended. A
    // text that matches no row is passed over silently, so a test has to check the outcome in the
    // written file.
    return [field, texts](TFormEcUpdatePage& page) {
        DataSet& rows = Rows(page);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            if (texts.contains(rows.FieldByName(field).AsString())) {
                rows.Edit();
                rows.FieldByName(kEcUpdateChecked).SetAsBoolean(true);
                rows.Post();
            }
        }
        page.ButtonNext->click();
    };
}

// Every row checked, then Next.
const TPageAct kAllAndNext = [](TFormEcUpdatePage& page) {
    DataSet& rows = Rows(page);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.FieldByName(kEcUpdateChecked).SetAsBoolean(true);
        rows.Post();
    }
    page.ButtonNext->click();
};

// The field's text of each row with Checked and Required as "+" or "-".
QStringList Marks(TFormEcUpdatePage& page, const QString& field)
{
    // Checked is the first sign and Required the second: row 200, checked but not required, gives
    // "200+-". Rows come in the page's own order, so comparing the result pins that order too. The
    // loop leaves the cursor past the last row; call First before editing afterwards.
    QStringList marks;
    DataSet& rows = Rows(page);
    for (rows.First(); !rows.Eof(); rows.Next())
        marks << rows.FieldByName(field).AsString() + (rows.FieldByName(kEcUpdateChecked).AsBoolean() ? "+" : "-") +
                     (rows.FieldByName(kEcUpdateRequired).AsBoolean() ? "+" : "-");
    return marks;
}

// The demo application on a logged-in embedded server, and a folder for update files.
class EconomyUpdateTest : public ::testing::Test {
protected:
    // Populates the parent on first use and marks it expanded, so later calls reuse the same
    // children. A parent of another type throws std::bad_cast, and a child that is absent or of
    // another type throws runtime_error; either one fails the test.
    TZVScopeItem& Child(TScopeItem& parent, const QString& text)
    {
        auto& above = dynamic_cast<TZVScopeItem&>(parent);
        if (!above.Expanded()) {
            above.Populate();
            above.SetExpanded(true);
        }
        auto* node = dynamic_cast<TZVScopeItem*>(above.FindChild(text));
        if (!node)
            throw std::runtime_error("no node " + text.toStdString());
        return *node;
    }
    // Walks down from the server node on each call instead of keeping the item, so it still works
    // after FreshServer has replaced the world that the earlier items belonged to.
    TEcModuleItem& Module()
    {
        TZVScopeItem& root = Child(m_world->LoggedInServer(), QStringLiteral("Economy applications"));
        return dynamic_cast<TEcModuleItem&>(Child(root, QStringLiteral("Ekonomi Norrby")));
    }
    // Returns when the command is done, which for the wizard means after its last page has closed.
    // A failed ASSERT leaves only this method, and the calling test goes on.
    void Trigger(const QString& caption)
    {
        TEcModuleItem& module = Module();
        ASSERT_NE(module.ContextMenu, nullptr);
        // Nothing has opened the menu from the tree here, so the module item is put in its tag by
        // hand before an action is triggered.
        SetMenuTag(*module.ContextMenu, {&module, {}});
        for (QAction* action : module.ContextMenu->actions()) {
            if (action->text() == caption)
                return action->trigger();
        }
        ADD_FAILURE() << "no command " << caption.toStdString();
    }
    // The wizard through the menu command, the pages driven by the acts.
    void Run(const QString& command, std::deque<TPageAct> acts)
    {
        // Drive has to come first, because Trigger does not return while pages are open. The check
        // afterwards catches a wizard that closed with acts left over, and the captions tell how
        // far it got.
        m_driver.Drive(std::move(acts));
        Trigger(command);
        EXPECT_TRUE(m_driver.AllActsRun()) << m_driver.Captions().join(QLatin1Char('|')).toStdString();
    }
    QString FilePath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Takes the database from m_world on each call, so after FreshServer the statements go to the
    // new server.
    SqlQuery Query(const QString& sql) { return SqlQuery(m_world->Db(), sql); }
    void Exec(const QString& sql) { Query(sql).Exec(); }
    QVariant Scalar(const QString& sql) { return Query(sql).ExecScalar(); }
    // One line per row the statement reads, its columns joined by "|".
    QStringList Lines(const QString& sql)
    {
        // A null column becomes an empty text, so null and '' look the same in the result.
        SqlQuery query = Query(sql);
        query.Exec();
        QStringList lines;
        while (query.Next()) {
            QStringList columns;
            for (int i = 0; i < query.Record().count(); ++i)
                columns << query.Value(i).toString();
            lines << columns.join(QLatin1Char('|'));
        }
        return lines;
    }
    // The demo application's catalogue by tags, names and the tags of the rows they refer to.
    QStringList Catalogue()
    {
        // The statements select no row ids and sort by tag or link order, so two servers with the
        // same content give equal lists even where their ids differ. Article lists and combined
        // articles are read through their links, one line per article, so one without articles
        // gives no line. The application is found by name: if it were renamed, the subselect would
        // be null and the result empty.
        const QString module = QStringLiteral("(SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby')");
        QStringList lines;
        for (const QString& sql :
             {QStringLiteral("SELECT 'module', tag, name, COALESCE(settings, '') FROM ec_modules WHERE ec_module_id = %1"),
              QStringLiteral("SELECT 'type', tag, name, active FROM ec_item_types WHERE ec_module_id = %1 ORDER BY tag"),
              QStringLiteral("SELECT 'item', i.tag, i.name, i.fee, i.compensation, i.active, t.tag FROM ec_items i JOIN "
                             "ec_item_types t ON t.ec_item_type_id = i.ec_item_type_id WHERE i.ec_module_id = %1 ORDER "
                             "BY i.tag"),
              QStringLiteral("SELECT 'article', tag, name, code, account, active FROM ec_articles WHERE ec_module_id = "
                             "%1 ORDER BY tag"),
              QStringLiteral("SELECT 'article item', a.tag, i.tag, l.sort_order FROM ec_article_items l JOIN "
                             "ec_articles a ON a.ec_article_id = l.ec_article_id JOIN ec_items i ON i.ec_item_id = "
                             "l.ec_item_id WHERE a.ec_module_id = %1 ORDER BY a.tag, l.sort_order"),
              QStringLiteral("SELECT 'combined', s.tag, s.name, a.tag, l.paying_part FROM ec_structure_articles s JOIN "
                             "ec_structure_article_links l ON l.ec_structure_article_id = s.ec_structure_article_id "
                             "JOIN ec_articles a ON a.ec_article_id = l.ec_article_id WHERE s.ec_module_id = %1 ORDER "
                             "BY s.tag, l.sort_order"),
              QStringLiteral("SELECT 'list', c.tag, c.name, a.tag FROM ec_categories c JOIN ec_category_articles l ON "
                             "l.ec_category_id = c.ec_category_id JOIN ec_articles a ON a.ec_article_id = "
                             "l.ec_article_id WHERE c.ec_module_id = %1 ORDER BY c.tag, l.sort_order"),
              QStringLiteral("SELECT 'payment', tag, name, type FROM ec_payment_types WHERE ec_module_id = %1 ORDER BY "
                             "tag"),
              QStringLiteral("SELECT 'report', tag, name, type FROM ec_reports WHERE ec_module_id = %1 ORDER BY tag"),
              QStringLiteral("SELECT 'fee', tag, name, expr, expr_var, active FROM ec_fee_calculates WHERE "
                             "ec_module_id = %1 ORDER BY tag"),
              QStringLiteral("SELECT 'price', tag, name, comp_unit_price FROM ec_price_levels WHERE ec_module_id = %1 "
                             "ORDER BY tag"),
              QStringLiteral("SELECT 'summation', tag, name, mode FROM ec_summation_types WHERE ec_module_id = %1 "
                             "ORDER BY tag")})
            lines += Lines(sql.arg(module));
        return lines;
    }
    // Counts the whole table, whichever application the rows belong to.
    int Count(const char* table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }
    // Tree items, queries and other references taken from the old world must not be used after
    // this call. The folder is a separate member, so a file exported from the old server is still
    // there to be imported into the new one.
    void FreshServer()
    {
        m_world.reset();
        m_world.emplace();
    }
    // Takes the first application in the document; the files in these tests hold one.
    TXMLRegEcModule ModuleOf(TXMLQorData document) { return document.Data().RegEcModule().Items(0); }
    static QStringList Names(const QList<XmlNode>& elements)
    {
        QStringList names;
        for (const XmlNode& element : elements)
            names << element.FirstChildElement(QStringLiteral("Name")).Text();
        return names;
    }
    // Asks by element name instead of through the typed accessors, so a test can loop over names
    // and check that an element is absent altogether.
    static QList<XmlNode> Elements(TXMLRegEcModule module, const char* name)
    {
        return module.Node().ChildElements(QLatin1String(name));
    }

    // Declared before the world and therefore destroyed after it; the directory and its files are
    // removed at that point.
    QTemporaryDir m_folder;
    // Each test gets its own server, so it can change the demo rows without affecting other tests.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    // Serves tests with a single run. Where a test runs the wizard repeatedly, a local object per
    // run keeps the answers and the recorded texts of the runs apart.
    test::ScriptedDialogs m_dialogs;
    TWizardDriver m_driver;
};

// Article 900 is the only row checked by hand. Its item Läkarbesök becomes required on the items
// page, and the item's type Besök reaches the file through the item. There are twelve acts for
// twelve pages, one each.
TEST_F(EconomyUpdateTest, AnArticleChosenForANewUpdateBringsItsItemsAndTheirTypeEvenWhenUnchecked)
{
    const QString file = FilePath("update.xml");
    // The file does not exist yet, so one file answer is enough and no overwrite question has to
    // be answered.
    m_dialogs.AnswerFiles({file});
    QStringList articleMarks;
    QStringList itemMarks;
    Run(QStringLiteral("Export update"), {[](TFormEcUpdatePage& page) {
                                              auto& settings = dynamic_cast<TFormExportEcModuleSettings&>(page);
                                              EXPECT_TRUE(settings.CheckBoxExportSettings->isChecked());
                                              EXPECT_TRUE(settings.CheckBoxExportSettings->isEnabled());
                                              page.ButtonNext->click();
                                          },
                                          kNext, kNext, kNext, kNext,
                                          [&articleMarks](TFormEcUpdatePage& page) {
                                              articleMarks = Marks(page, QStringLiteral("EcArticleCode"));
                                              CheckAndNext(QStringLiteral("EcArticleCode"), {QStringLiteral("900")})(page);
                                          },
                                          [&itemMarks](TFormEcUpdatePage& page) {
                                              // The marks are read before the row is changed, so
                                              // the expected "++" is the state in which the page
                                              // opened.
                                              itemMarks = Marks(page, QStringLiteral("Name"));
                                              // A required row unchecked is written all the same.
                                              DataSet& rows = Rows(page);
                                              // Marks has moved the cursor past the end; First
                                              // returns to Läkarbesök, the required row.
                                              rows.First();
                                              rows.Edit();
                                              rows.FieldByName(kEcUpdateChecked).SetAsBoolean(false);
                                              rows.Post();
                                              page.ButtonNext->click();
                                          },
                                          kNext, kNext, kNext, kNext, kNext});
    EXPECT_EQ(m_driver.Captions(),
              (QStringList{"Export settings  for update", "Export article lists for update", "Export reports for update",
                           "Export payment types  for update", "Export combined articles for update",
                           "Export articles for update", "Export items for update", "Export item types for update",
                           "Export fee calculations for update", "Export price levels  for update",
                           "Export code systems  for update", "Export summation types  for update"}));
    EXPECT_EQ(articleMarks, (QStringList{"900--", "100--", "300--", "200--"}));
    EXPECT_EQ(itemMarks, (QStringList{"Läkarbesök++", "Provtagning--", "Sjuksköterskebesök--"}))
        << "the article's one item is required";

    TXMLRegEcModule module = ModuleOf(LoadQorData(file));
    EXPECT_EQ(module.Tag(), Scalar(QStringLiteral("SELECT tag FROM ec_modules WHERE name = 'Ekonomi Norrby'")).toString());
    EXPECT_EQ(module.Name(), "Ekonomi Norrby");
    EXPECT_TRUE(QString::fromUtf8(module.Settings()).contains(QStringLiteral("<EcUnitCaption>Mottagning")));
    EXPECT_EQ(Names(Elements(module, "EcArticle")), QStringList{"Intyg"});
    EXPECT_EQ(Names(Elements(module, "EcItem")), QStringList{"Läkarbesök"});
    EXPECT_EQ(Names(Elements(module, "EcItemType")), QStringList{"Besök"});
    TXMLEcItem item = module.EcItem().Items(0);
    EXPECT_EQ(item.Tag(), "Läkarbesök");
    EXPECT_DOUBLE_EQ(item.Fee(), 200.0);
    // These details depend on the application's main item type, which the next test sets before it
    // expects them.
    EXPECT_FALSE(item.HasChild(QStringLiteral("EcItemExtend"))) << "the application has no main item type";
    TXMLEcArticle article = module.EcArticle().Items(0);
    EXPECT_EQ(article.EcArtCode(), "900");
    ASSERT_EQ(article.EcItemID().Count(), 1);
    // Ids tie the elements together inside the file: the article points to the item's id, and the
    // item to the id of its type.
    EXPECT_EQ(article.EcItemID().Items(0), item.EcItemID());
    EXPECT_EQ(module.EcItemType().Items(0).EcItemTypeID(), item.EcItemTypeID());
    // Nothing was checked on these elements' pages and nothing there was required by the article,
    // so the elements must be missing, not just empty.
    for (const char* none : {"EcCategory", "EcReport", "EcPaymentType", "EcFeeCalculate", "EcSummationType", "EcUnit"})
        EXPECT_TRUE(Elements(module, none).isEmpty()) << none;
}

// An application with a main item type writes an item's reimbursement details; the code system of
// the item's type is required on its page, and written only while it stays checked.
TEST_F(EconomyUpdateTest, AMainItemTypeWritesTheReimbursementDetailsAndARequiredCodeSystemFollowsItsMark)
{
    // Setting Besök as the main item type is the precondition for the EcItemExtend element checked
    // below.
    Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = (SELECT ec_item_type_id FROM ec_item_types WHERE "
                        "name = 'Besök') WHERE name = 'Ekonomi Norrby'"));
    // The details go on Provtagning because that is the item both passes check on the items page.
    Exec(QStringLiteral("UPDATE ec_items SET external_code = 'K1', comp_level = 2 WHERE tag = 'Provtagning'"));
    TEcModuleItem& node = Module();
    const TRemoteFacade admin = CoEcAdmin::CreateRemote(node.GetServerName());
    const FacadeDataSet codeSystems = admin.Call(node.GetSessionTicket(), EcCodeSystemFacade::GetEcModuleCodeSystems,
                                                 node.EcModuleID());
    // The steps below rely on a single code system: its id is needed for the link and its name for
    // the comparisons, and First on the page must land on it.
    ASSERT_EQ(codeSystems->RecordCount(), 1);
    codeSystems->First();
    const int termId = codeSystems->FieldByName(QStringLiteral("TermID")).AsInteger();
    const QString termName = codeSystems->FieldByName(QStringLiteral("TermName")).AsString();
    const int itemType = Scalar(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = 'Besök'")).toInt();
    // This link is what makes the code system required once an item of type Besök is part of the
    // update.
    admin.Call(node.GetSessionTicket(), EcCodeSystemFacade::AddEcItemTypeCodeSystem, itemType, termId, true);

    for (const bool keepChecked : {true, false}) {
        // Each pass writes its own file, so the second one does not run into the overwrite
        // question.
        const QString file = FilePath(keepChecked ? "checked.xml" : "unchecked.xml");
        test::ScriptedDialogs dialogs;
        dialogs.AnswerFiles({file});
        QStringList codeSystemMarks;
        // Six pages are passed, the item is checked on the seventh and three more are passed. Code
        // systems is the eleventh page, and Finish there ends the run before the summation types.
        Run(QStringLiteral("Export update"),
            {kNext, kNext, kNext, kNext, kNext, kNext, CheckAndNext(QStringLiteral("Name"), {QStringLiteral("Provtagning")}),
             kNext, kNext, kNext, [&codeSystemMarks, keepChecked](TFormEcUpdatePage& page) {
                 codeSystemMarks = Marks(page, QStringLiteral("TermName"));
                 DataSet& rows = Rows(page);
                 rows.First();
                 rows.Edit();
                 rows.FieldByName(kEcUpdateChecked).SetAsBoolean(keepChecked);
                 rows.Post();
                 page.ButtonFinish->click();
             }});
        // The same on both passes, because the marks are taken before the act sets the box.
        EXPECT_EQ(codeSystemMarks, QStringList{termName + "++"});
        TXMLRegEcModule module = ModuleOf(LoadQorData(file));
        ASSERT_EQ(Names(Elements(module, "EcItem")), QStringList{"Provtagning"});
        TXMLEcItemExtend extend = module.EcItem().Items(0).EcItemExtend();
        EXPECT_EQ(extend.ExternalCode(), "K1");
        EXPECT_EQ(extend.CompLevel(), 2);
        ASSERT_EQ(module.EcItemType().Items(0).EcItemTypeCodeSys().Count(), 1);
        EXPECT_EQ(module.EcItemType().Items(0).EcItemTypeCodeSys().Items(0).Term().TermName(), termName);
        // The type's own reference to the code system is in the file on both passes; the
        // application's element goes away when the row is unchecked. This differs from a required
        // item, which is written even when unchecked.
        EXPECT_EQ(Elements(module, "EcModuleCodeSys").size(), keepChecked ? 1 : 0);
    }
}

TEST_F(EconomyUpdateTest, BackOnTheFirstPageAndCancelWriteNothingAndAnExistingFileIsReplacedOnlyOnYes)
{
    const QString file = FilePath("existing.xml");
    // The order matters: the case that replaces the file has to be the last, since the checks
    // after the loop read what it wrote.
    const struct {
        const char* name;
        std::deque<TPageAct> acts;
        std::optional<ModalResult> overwrite; // the answer to the question; none: no file asked for
        bool replaced;
    } cases[] = {
        {"back", {Press(&TFormEcUpdatePage::ButtonBack)}, std::nullopt, false},
        {"cancel on the reports", {kNext, kNext, Press(&TFormEcUpdatePage::ButtonCancel)}, std::nullopt, false},
        {"finish, no", {kFinish}, mrNo, false},
        {"finish, yes", {kFinish}, mrYes, true},
    };
    for (const auto& c : cases) {
        // WriteOnly truncates, so each case starts from the same four bytes, even after a case
        // that wrote the file. Closing flushes them to disk before the wizard runs.
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("kept");
        existing.close();
        test::ScriptedDialogs dialogs;
        // Where no file should be asked for, nothing is scripted, and AllAnswersUsed then has
        // nothing left to report.
        if (c.overwrite)
            dialogs.AnswerFiles({file}).AnswerMessage(*c.overwrite);
        Run(QStringLiteral("Export update"), c.acts);
        EXPECT_TRUE(dialogs.AllAnswersUsed()) << c.name;
        if (c.overwrite) {
            EXPECT_EQ(dialogs.Texts().last(), "File already exists. Overwrite?") << c.name;
            for (const test::DialogCall& call : dialogs.Calls())
                if (call.kind == test::DialogCall::Kind::Files) {
                    EXPECT_FALSE(call.confirmOverwrite) << c.name << ": the question above is the only one";
                }
        }
        // A deleted file reads as empty and so differs from "kept", which means that losing the
        // file also fails the cases that must leave it alone.
        EXPECT_EQ(FileBytes(file) != "kept", c.replaced) << c.name;
    }
    TXMLRegEcModule module = ModuleOf(LoadQorData(file));
    EXPECT_EQ(module.Name(), "Ekonomi Norrby") << "Finish on the first page writes the settings";
    EXPECT_TRUE(Elements(module, "EcItem").isEmpty());
}

TEST_F(EconomyUpdateTest, AnEditedUpdateShowsItsChoiceAndKeepsItsTagAndThePagesNotReached)
{
    const QString file = FilePath("edited.xml");
    // The file written below names the article by id and has no tag for it, so the id has to be
    // the one on this server.
    const int article = Scalar(QStringLiteral("SELECT ec_article_id FROM ec_articles WHERE code = '200'")).toInt();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    // Each part tests one rule: the foreign tag must survive, the outdated article name must be
    // replaced, and the summation type lies on a page that this run does not reach.
    written.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><QorData><Data><RegEcModule><Tag>Elsewhere</Tag>"
                                 "<EcArticle><EcArticleID>%1</EcArticleID><Name>Old</Name></EcArticle>"
                                 "<EcSummationType><Tag>Z</Tag><Name>Kept</Name></EcSummationType>"
                                 "</RegEcModule></Data></QorData>")
                      .arg(article)
                      .toUtf8());
    written.close();
    // Answers in the order they are used: the file to open, the file to save to, and yes to
    // overwriting it.
    m_dialogs.AnswerFiles({file}).AnswerFiles({file}).AnswerMessage(mrYes);
    QStringList articleMarks;
    Run(QStringLiteral("Edit existing update"), {[](TFormEcUpdatePage& page) {
                                                     auto& settings = dynamic_cast<TFormExportEcModuleSettings&>(page);
                                                     EXPECT_FALSE(settings.CheckBoxExportSettings->isChecked())
                                                         << "the file has no settings";
                                                     EXPECT_TRUE(settings.CheckBoxExportSettings->isEnabled());
                                                     page.ButtonNext->click();
                                                 },
                                                 kNext, kNext, kNext, kNext,
                                                 [&articleMarks](TFormEcUpdatePage& page) {
                                                     articleMarks = Marks(page, QStringLiteral("EcArticleCode"));
                                                     page.ButtonFinish->click();
                                                 }});
    // Article 200 opens checked because its id is in the file, and unrequired because nothing else
    // in the update needs it.
    EXPECT_EQ(articleMarks, (QStringList{"900--", "100--", "300--", "200+-"}));
    TXMLRegEcModule module = ModuleOf(LoadQorData(file));
    // Editing accepts and keeps a tag that is not the application's own; importing a file with
    // such a tag is refused, as a later test shows.
    EXPECT_EQ(module.Tag(), "Elsewhere");
    EXPECT_FALSE(module.HasChild(QStringLiteral("Settings")));
    EXPECT_EQ(Names(Elements(module, "EcArticle")), QStringList{"Sjuksköterskebesök"}) << "written anew from the server";
    // Finish was pressed on the articles page, which comes before the summation types, so this
    // element is carried over from the opened file.
    EXPECT_EQ(Names(Elements(module, "EcSummationType")), QStringList{"Kept"});
}

// Inactive rows of the registers listed "active only" are neither shown nor written; a page
// with no rows is passed over in the direction the wizard goes.
TEST_F(EconomyUpdateTest, InactiveRowsAreLeftOutAndAnEmptyPageIsPassedOverBothWays)
{
    // Filled in two steps: module.arg puts the column values after the application's id, and the
    // finished SELECT then goes into the INSERT. The values must follow the order of the columns
    // named there.
    const QString module = QStringLiteral("SELECT ec_module_id, %1 FROM ec_modules WHERE name = 'Ekonomi Norrby'");
    Exec(QStringLiteral("INSERT INTO ec_price_levels (ec_module_id, name, comp_unit_price, active, tag) %1")
             .arg(module.arg(QStringLiteral("'Gammal taxa', 100000, 0, 'P-old'"))));
    Exec(QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, active, tag) %1")
             .arg(module.arg(QStringLiteral("'Gammal avgift', 'TotalFee', 0, 'F-old'"))));
    Exec(QStringLiteral("INSERT INTO ec_summation_types (ec_module_id, name, mode, active, tag) %1")
             .arg(module.arg(QStringLiteral("'Gammal summering', 0, 0, 'S-old'"))));
    // The article lists stay in the table but are all inactive, which leaves their page without
    // rows.
    Exec(QStringLiteral("UPDATE ec_categories SET active = 0 WHERE ec_module_id = (SELECT ec_module_id FROM ec_modules "
                        "WHERE name = 'Ekonomi Norrby')"));
    const QString file = FilePath("active.xml");
    m_dialogs.AnswerFiles({file});
    QStringList shown;
    // The names are collected first because kAllAndNext closes the page. The same act serves three
    // pages, so shown gathers the names of all three.
    const TPageAct recordAllAndNext = [&shown](TFormEcUpdatePage& page) {
        DataSet& rows = Rows(page);
        for (rows.First(); !rows.Eof(); rows.Next())
            shown << rows.FieldByName(QStringLiteral("Name")).AsString();
        kAllAndNext(page);
    };
    // The first three acts go from the settings to the reports, back, and forward again. After
    // that the reports to item types are passed, fee calculations and price levels are recorded,
    // code systems are passed and summation types are recorded.
    Run(QStringLiteral("Export update"), {kNext, Press(&TFormEcUpdatePage::ButtonBack), kNext, kNext, kNext, kNext, kNext, kNext,
                                          kNext, recordAllAndNext, recordAllAndNext, kNext, recordAllAndNext});
    // Next from the settings lands on the reports and Back from the reports lands on the settings,
    // so the empty article lists page is missing in both directions.
    EXPECT_EQ(m_driver.Captions().mid(0, 4), (QStringList{"Export settings  for update", "Export reports for update",
                                                          "Export settings  for update", "Export reports for update"}));
    for (const char* inactive : {"Gammal taxa", "Gammal avgift", "Gammal summering"})
        EXPECT_FALSE(shown.contains(QString::fromUtf8(inactive))) << inactive;
    TXMLRegEcModule written = ModuleOf(LoadQorData(file));
    // Every row on these pages was checked, so an inactive row that is absent from the file was
    // not on offer, rather than merely not chosen.
    EXPECT_EQ(Names(Elements(written, "EcPriceLevel")), (QStringList{"Frikort", "Reducerad", "Standard", "Utomläns"}));
    EXPECT_EQ(Names(Elements(written, "EcFeeCalculate")), (QStringList{"Avgiftstak", "Full avgift", "Halv avgift", "Rabatt"}));
    EXPECT_EQ(Names(Elements(written, "EcSummationType")), (QStringList{"Alla kassor", "Månadsavslut", "Per kassa"}));
    EXPECT_TRUE(Elements(written, "EcCategory").isEmpty());
}

TEST_F(EconomyUpdateTest, AFileOfAnotherApplicationIsRefusedBeforeAnyPage)
{
    const QString file = FilePath("other.xml");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    // The tag differs from the demo application's, and the new name would show up in the table if
    // any of the file were applied.
    written.write("<QorData><Data><RegEcModule><Tag>Elsewhere</Tag><Name>Renamed</Name><Settings></Settings>"
                  "</RegEcModule></Data></QorData>");
    written.close();
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    // Trigger is used instead of Run because no page is expected; acts given to the driver would
    // stay unused and fail the test.
    Trigger(QStringLiteral("Import update"));
    EXPECT_EQ(m_dialogs.Texts().last(), "Application ID do not match");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_modules WHERE name = 'Renamed'")).toInt(), 0);
}

// The demo application changed, exported whole, and imported into a fresh demo server: its
// catalogue is the changed one, by tags; a second import changes and adds nothing.
TEST_F(EconomyUpdateTest, AnUpdateBringsTheChangedApplicationIntoAFreshServerAndASecondImportAddsNothing)
{
    // The name and the fee change while the tag stays, so the import has to find the existing row
    // by its tag.
    Exec(QStringLiteral("UPDATE ec_items SET name = 'Läkarbesök, lång', fee = 2505000 WHERE tag = 'Läkarbesök'"));
    Exec(QStringLiteral("UPDATE ec_fee_calculates SET expr_var = 'Andel=0.25'"));
    // The new rows get fixed tags, by which the later statements find them. The order is needed:
    // the item selects from the new type, and the link selects from the new article and item.
    Exec(QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name, tag) SELECT ec_module_id, 'Intyg', 'T-new' FROM "
                        "ec_modules WHERE name = 'Ekonomi Norrby'"));
    Exec(QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, fee, tag) SELECT ec_module_id, "
                        "ec_item_type_id, 'Körkortsintyg', 8000000, 'I-new' FROM ec_item_types WHERE tag = 'T-new'"));
    Exec(QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, tag) SELECT ec_module_id, '950', "
                        "'Körkortsintyg', 'A-new' FROM ec_modules WHERE name = 'Ekonomi Norrby'"));
    Exec(QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, sort_order) SELECT a.ec_article_id, "
                        "i.ec_item_id, 8000000, 0 FROM ec_articles a, ec_items i WHERE a.tag = 'A-new' AND i.tag = 'I-new'"));
    // Taken while the changed server still exists, since FreshServer below discards it.
    const QStringList changed = Catalogue();
    const QString file = FilePath("whole.xml");
    m_dialogs.AnswerFiles({file});
    // The settings page has no rows to check and gets a plain Next; on the other eleven pages
    // every row is checked.
    Run(QStringLiteral("Export update"), {kNext, kAllAndNext, kAllAndNext, kAllAndNext, kAllAndNext, kAllAndNext, kAllAndNext,
                                          kAllAndNext, kAllAndNext, kAllAndNext, kAllAndNext, kAllAndNext});

    FreshServer();
    // If the fresh catalogue already equalled the changed one, the comparisons after the import
    // would prove nothing.
    ASSERT_NE(Catalogue(), changed);
    const int itemsBefore = Count("ec_items");
    for (int run = 0; run < 2; ++run) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerFiles({file});
        Run(QStringLiteral("Import update"),
            {kNext, kNext, kNext, kNext, kNext, kNext, kNext, kNext, kNext, kNext, kNext, kNext});
        EXPECT_TRUE(dialogs.AllAnswersUsed()) << dialogs.Texts().join(QLatin1Char('|')).toStdString();
        // Captions add up over the runs: twelve from the export and twelve from the first import
        // make 24, so 24 - 12 = 12 is where that import starts. After the second import it is 36 -
        // 12 = 24.
        EXPECT_EQ(m_driver.Captions().mid(m_driver.Captions().size() - 12, 3),
                  (QStringList{"New or modified economy application settings", "New or modified article lists",
                               "New or modified reports"}));
        EXPECT_EQ(Catalogue(), changed) << "run " << run;
        // The one extra item is Körkortsintyg. The count must be the same after the second run, so
        // a row inserted twice would show here.
        EXPECT_EQ(Count("ec_items"), itemsBefore + 1) << "run " << run;
    }
}

TEST_F(EconomyUpdateTest, AReportNamingAnItemOutsideTheFileIsSkippedAndAMissingItemTypeEndsTheRun)
{
    const QString tag = Scalar(QStringLiteral("SELECT tag FROM ec_modules WHERE name = 'Ekonomi Norrby'")).toString();
    // The report's condition refers to item id 4711, for which neither version of the file below
    // has an EcItem.
    const QByteArray report = "<EcReport><RowCond><Name>R</Name><EcItemCond1><IdList>4711</IdList></EcItemCond1>"
                              "</RowCond></EcReport>";
    const QString file = FilePath("broken.xml");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    // The item asks for type 77 while the file only brings type 5. The report stands before the
    // item in the file, yet the run ends on the item, so the import does not follow the order of
    // the elements.
    written.write(QStringLiteral("<QorData><Data><RegEcModule><Tag>%1</Tag>"
                                 "<EcItemType><EcItemTypeID>5</EcItemTypeID><Tag>T-x</Tag><Name>Extra</Name>"
                                 "<Active>true</Active></EcItemType>"
                                 "<EcReport><Tag>R-x</Tag><Name> Broken </Name><ReportDef>%2</ReportDef></EcReport>"
                                 "<EcItem><Tag>I-x</Tag><EcItemID>1</EcItemID><Name>Lost</Name><Fee>1</Fee>"
                                 "<ReplaceFee>false</ReplaceFee><Compensation>0</Compensation><Active>true</Active>"
                                 "<EcItemTypeID>77</EcItemTypeID></EcItem>"
                                 "</RegEcModule></Data></QorData>")
                      .arg(tag, BytesToRegisterText(report))
                      .toUtf8());
    written.close();
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    // Finish on the first page shown still imports the rows of the pages not opened, as the saved
    // type T-x proves.
    Run(QStringLiteral("Import update"), {kFinish});
    EXPECT_EQ(m_dialogs.Texts().last(), "EcItemTypeID not found 77");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT name FROM ec_item_types WHERE tag = 'T-x'")).toString(), "Extra")
        << "the item types are saved before the items";
    // The type saved before the error stays in the database, but the item that caused it is not
    // there.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_items WHERE tag = 'I-x'")).toInt(), 0);

    // Without the item the run goes on to the reports, where the one naming item 4711 is skipped.
    written.open(QIODevice::WriteOnly);
    // Reopening with WriteOnly has emptied the file, so this text replaces the earlier document
    // entirely. The two-argument arg fills both places in one pass, so a percent sign in the
    // report's text would not be taken for a placeholder.
    written.write(QStringLiteral("<QorData><Data><RegEcModule><Tag>%1</Tag>"
                                 "<EcReport><Tag>R-x</Tag><Name> Broken </Name><ReportDef>%2</ReportDef></EcReport>"
                                 "</RegEcModule></Data></QorData>")
                      .arg(tag, BytesToRegisterText(report))
                      .toUtf8());
    written.close();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    Run(QStringLiteral("Import update"), {kFinish});
    // The name appears trimmed, although the file has blanks around it. The missing item ids stand
    // between colons, and the list of articles is empty because the report names none.
    EXPECT_EQ(dialogs.Texts().last(), "Report Broken can not imported.\r\nRequired items does not exist in target "
                                      "application.\r\n\r\nItems missing :4711:\r\nArticles missing ");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_reports WHERE tag = 'R-x'")).toInt(), 0);
}

TEST(EconomyUpdatePagesTest, TheCaptionsOfTheCheckColumnsShowWhole)
{
    std::unique_ptr<TFormEcUpdateGridPage> pages[] = {NewEcUpdatePage(5), NewEcUpdatePage(7), NewEcUpdatePage(8)};
    for (const std::unique_ptr<TFormEcUpdateGridPage>& page : pages) {
        // Creates the grid's columns, so it must come before the header is read. No rows are
        // needed, as only the captions are measured.
        page->BindGrid();
        const QHeaderView& header = *page->cxGrid1DBTableView1->horizontalHeader();
        for (const char* field : {"Required", "Active"}) {
            const int column = page->ColumnOfField(QLatin1String(field));
            // A negative column means that this page has no such field, and the check is skipped
            // for it.
            if (column >= 0) {
                // The size hint is the width the header wants for its caption; a narrower section
                // would cut the text off.
                EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
                    << page->windowTitle().toStdString() << ": " << field;
            }
        }
    }
}

// Shows a single page on its own instead of running the wizard, so the result of ShowPage tells
// directly how the page was closed.
TEST_F(EconomyUpdateTest, EnterAndBackspaceCloseAPageWhereverTheFocusIsAndHelpDoesNothing)
{
    const struct {
        const char* name;
        std::function<void(TFormEcUpdateGridPage&)> act;
        int result;
    } cases[] = {
        {"enter in the grid", [](TFormEcUpdateGridPage& page) { QTest::keyClick(page.cxGrid1DBTableView1, Qt::Key_Return); },
         prNext},
        {"backspace in a cell editor",
         [](TFormEcUpdateGridPage& page) {
             QTableView& grid = *page.cxGrid1DBTableView1;
             // The data set gets one row below, so row 0 exists. Its ShortName holds "L", which
             // gives the editor a text that Backspace would otherwise act on.
             const QModelIndex cell = grid.model()->index(0, page.ColumnOfField(QStringLiteral("ShortName")));
             grid.setCurrentIndex(cell);
             grid.edit(cell);
             auto* editor = grid.viewport()->findChild<QLineEdit*>();
             // Without an editor the page is still closed, because ShowPage would otherwise block
             // and the test would hang instead of failing.
             if (!editor) {
                 ADD_FAILURE() << "no cell editor";
                 return page.reject();
             }
             QTest::keyClick(editor, Qt::Key_Backspace);
         },
         prBack},
        {"help, then the close box",
         [](TFormEcUpdateGridPage& page) {
             page.ButtonHelp->click();
             // Help must leave the page open; closing it afterwards is what gives prCancel.
             EXPECT_TRUE(page.isVisible());
             page.close();
         },
         prCancel},
    };
    for (const auto& c : cases) {
        TFormExportEcArticleUpdate page;
        // The fields are defined by hand in place of a server query. They have to exist before
        // Append, and the row has to be posted before the grid is bound.
        DataSet& rows = page.ADODataSet1();
        for (const char* field : {"Name", "EcArticleCode", "ShortName"})
            rows.AddFieldDef({QLatin1String(field), FieldType::String, 20});
        rows.AddFieldDef({kEcUpdateChecked, FieldType::Boolean});
        rows.AddFieldDef({kEcUpdateRequired, FieldType::Boolean});
        rows.Append();
        rows.FieldByName(QStringLiteral("ShortName")).SetAsString(QStringLiteral("L"));
        rows.Post();
        page.BindGrid();
        // Queued before ShowPage, which blocks until the page closes; the act then runs inside the
        // page's event loop. Capturing page and c by reference works because both live until
        // ShowPage has returned.
        QMetaObject::invokeMethod(
            qApp, [&page, &c] { c.act(page); }, Qt::QueuedConnection);
        EXPECT_EQ(page.ShowPage(), c.result) << c.name;
    }
}

} // namespace
} // namespace qor
