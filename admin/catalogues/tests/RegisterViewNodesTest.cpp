#include "AdminImages.h"
#include "AdminServerWorld.h"
#include "AdminViewControl.h"
#include "CatalogueTestNodes.h"
#include "Error.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ServerSettings.h"
#include "RegisterViewNodes.h"
#include "RegExport.h"
#include "ScriptedDialogs.h"
#include "SilStandIn.h"
#include "SqlQuery.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A view control that records how it was started and refreshed.
class RecordingView : public QWidget, public virtual IAdminViewControl {
public:
    QWidget* Widget() override { return this; }
    void SetAxBorderStyle(int style) override { borderStyle = style; }
    void InitForm(const QString& ticket, const QString& facadeServer) override
    {
        initTicket = ticket;
        initServer = facadeServer;
    }
    // A failing refresh throws before the count goes up, so the count holds successful reloads
    // only.
    void DoRefresh() override
    {
        if (!refreshFailure.isEmpty())
            throw Exception(refreshFailure);
        ++refreshes;
    }

    // Starts at -1 so that the expected 0 can come only from a call by the node.
    int borderStyle = -1;
    QString refreshFailure;
    QString initTicket;
    QString initServer;
    int refreshes = 0;
};

// The captions and the object names of a menu's items.
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

QStringList ActionNames(const QMenu& menu)
{
    QStringList names;
    for (const QAction* action : menu.actions())
        names << action->objectName();
    return names;
}

// One register and what its node must show. The two menu lists run in parallel, in menu order. The
// SQL texts are run as they stand, and the row added must be one the demo register does not hold.
struct RegisterCase {
    const char* caption;
    const char* classId;
    QStringList menu;
    QStringList menuNames;
    const char* element;  // in the exported file
    const char* exported; // a text the demo register puts in the file
    const char* addRow;   // a row the import is to remove again
    const char* countRows;
};

// The two menus differ in order and in object names, so a case has to spell out both and cannot
// share them.
const RegisterCase kCases[] = {
    {"Zip code register",
     "{358582E9-9800-4529-81A4-272CEDFD3882}",
     {"Export", "Import"},
     {"miExport", "miImport"},
     "<RegZipCode>",
     "<ZipCodeItem>",
     "INSERT INTO zip_codes (zip_code, city, district, state, city_code, district_code, state_code) "
     "VALUES ('99999', 'Nowhere', '', '', '', '', '')",
     "SELECT COUNT(*) FROM zip_codes"},
    {"ATC code register",
     "{5FB331B9-4A52-42E0-B545-C2449A30BF96}",
     {"Import", "Export", "Refresh from S.I.L."},
     {"Nydeladmodul1", "Export1", "RefreshfromSIL1"},
     "<RegAtcCode>",
     "<AtcCodeItem>",
     "INSERT INTO atc_codes (atc_code, description) VALUES ('Z99ZZ99', 'Made up')",
     "SELECT COUNT(*) FROM atc_codes"},
};

TEST(RegisterViewNodesTest, AViewRegisterIsExportedAndAnImportReplacesItAndRefreshesTheView)
{
    for (const RegisterCase& c : kCases) {
        SCOPED_TRACE(c.caption);
        // A new world for each case, since the imports replace register contents.
        test::TAdminServerWorld world;
        test::ScriptedDialogs dialogs;
        auto& registers = static_cast<TZVScopeItem&>(*world.LoggedInServer().FindChild("Registers"));
        // The children are loaded and the node expanded before the search, as FindChild is to find
        // the register among them.
        registers.Populate();
        registers.SetExpanded(true);
        auto* node = dynamic_cast<TZVRegisterViewItem*>(registers.FindChild(c.caption));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->ViewTypeObject, c.classId);
        EXPECT_FALSE(node->HasChildren());
        EXPECT_EQ(ActionTexts(*node->ContextMenu), c.menu);
        EXPECT_EQ(ActionNames(*node->ContextMenu), c.menuNames);

        QTemporaryDir folder;
        const QString file = folder.filePath("register.xml");
        // The same path serves twice: the export writes it here, and the imports below read it
        // back.
        dialogs.AnswerFiles({file});
        node->ActionExport()->trigger();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        EXPECT_TRUE(content.contains(c.element));
        EXPECT_TRUE(content.contains(c.exported));

        // Counted before the extra row goes in. It must be above 0, or an import that merely
        // emptied the register would pass as well.
        const int stored = SqlQuery(world.Db(), QLatin1String(c.countRows)).ExecScalar().toInt();
        ASSERT_GT(stored, 0);
        // The import's end is confirmed; a failure shown after it is confirmed too.
        const auto importFile = [&](bool failureShown = false) {
            dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
            if (failureShown)
                dialogs.AnswerMessage(mrOk);
            test::OnNextModal<TFormRegImport>(
                [](TFormRegImport& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click(); });
            node->ActionImport()->trigger();
        };
        // Brings the table to stored + 1 rows. The import must bring it back to stored, which
        // shows that it replaces the register and does not just add to it.
        SqlQuery(world.Db(), QLatin1String(c.addRow)).Exec();
        importFile();
        EXPECT_EQ(SqlQuery(world.Db(), QLatin1String(c.countRows)).ExecScalar().toInt(), stored)
            << "imported before any view: the register is the file's";

        RecordingView view;
        // Hands the view to the node, which sets the border style, passes on the session ticket
        // and server name, and refreshes this view after later imports.
        node->OnInitOCX(view);
        EXPECT_EQ(view.borderStyle, 0);
        EXPECT_EQ(view.initTicket, world.LoggedInServer().GetSessionTicket());
        EXPECT_EQ(view.initServer, "embedded");
        importFile();
        EXPECT_EQ(SqlQuery(world.Db(), QLatin1String(c.countRows)).ExecScalar().toInt(), stored) << "no duplicates";
        // Exactly 1: the first import ran before the node had a view, so only the second could
        // refresh it.
        EXPECT_EQ(view.refreshes, 1);

        // From here on the view's reload throws. The import itself still ends normally, so two
        // messages appear, and the last one is the view's own text.
        view.refreshFailure = QStringLiteral("The view could not read the register.");
        importFile(true);
        EXPECT_EQ(dialogs.Texts().last(), view.refreshFailure) << "a view failing to reload is shown";
    }
}

TEST(RegisterViewNodesTest, TheATCCodeMenuExplainsItsCommandsAndRefreshesFromSILOnlyWithThePrescriptionModule)
{
    // Two module settings, one that gives the refresh command and one that does not. Import and
    // Export stay in the menu for both.
    for (const QString& modules : {QStringLiteral("1"), QStringLiteral("16,28")}) {
        test::TAdminServerWorld world;
        // Stored before the register nodes are loaded, so that the menu is built with the setting
        // in place.
        SetServerSetting(world.Db(), QStringLiteral("Modules"), modules);
        auto& registers = static_cast<TZVScopeItem&>(*world.LoggedInServer().FindChild("Registers"));
        registers.Populate();
        registers.SetExpanded(true);
        auto* node = dynamic_cast<TZVATCCodeRootItem*>(registers.FindChild("ATC code register"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->ActionImport()->statusTip(), "Import new ATC code register");
        EXPECT_EQ(node->ActionExport()->statusTip(), "Exports ATC code register");
        EXPECT_EQ(ActionTexts(*node->ContextMenu),
                  modules == "1" ? QStringList({"Import", "Export", "Refresh from S.I.L."}) : QStringList({"Import", "Export"}))
            << modules.toStdString();
    }
}

// The drawing picture view, recording the register chosen when it was bound.
class RecordingDrawView final : public RecordingView, public IAdminDrawImageView {
public:
    // Keeps the flag as a number: true becomes 1 and false 0, while -1 means the node never set
    // it.
    void SetEditImages(bool editImages) override { this->editImages = editImages; }
    // Takes a copy of the flag at the moment the view starts. Had the node chosen the register
    // only afterwards, the copy would still be -1 and the test would fail.
    void InitForm(const QString& ticket, const QString& facadeServer) override
    {
        RecordingView::InitForm(ticket, facadeServer);
        editImagesAtInit = editImages;
    }

    int editImages = -1;
    int editImagesAtInit = -1;
};

// Each insert adds two entries, one that the export must hold and one that it must leave out. The
// path is needed because the caption "Symbols" occurs at two levels.
struct PictureRegisterCase {
    QStringList path; // below "Registers"
    const char* classId;
    int image;
    QStringList menuNames; // of "Export" and "Import"
    const char* element;
    const char* insert; // a kept and a left-out entry, their pictures bound as :picture
    const char* kept;
    const char* leftOut;
    int editImages; // what the node tells the drawing view; -1: not such a view
};

// Both drawing registers share one class id, so only editImages tells the view which to show: 1
// for backgrounds, 0 for symbols. The entries left out differ in kind as well: a symbol drops out
// for having no picture, a drawing entry for being inactive although it has one.
const PictureRegisterCase kPictureCases[] = {
    {{"Symbols"},
     "{3789E404-57D0-482A-9ADC-E8B6DC162AFB}",
     kImageSymbols,
     {"Export1", "Import1"},
     "<RegSymbol>",
     "INSERT INTO symbol_catalogue (name, image, description) VALUES ('Pictured sign', :picture, 'with picture'), "
     "('Blank sign', NULL, '')",
     "Pictured sign",
     "Blank sign",
     -1},
    {{"Drawing", "Backgrounds"},
     "{05F03008-DFE8-42E4-AC90-A10BF1B488B3}",
     -1,
     {"ExportImage", "ImportImage"},
     "<RegDrawImage>",
     "INSERT INTO draw_body_images (name, image, active, description) VALUES ('Kept body', :picture, TRUE, 'front'), "
     "('Retired body', :picture, FALSE, '')",
     "Kept body",
     "Retired body",
     1},
    {{"Drawing", "Symbols"},
     "{05F03008-DFE8-42E4-AC90-A10BF1B488B3}",
     -1,
     {"ExportSymbol", "ImportSymbol"},
     "<RegDrawSymbol>",
     "INSERT INTO draw_symbols (name, symbol, active, description) VALUES ('Kept arrow', :picture, TRUE, 'up'), "
     "('Retired arrow', :picture, FALSE, '')",
     "Kept arrow",
     "Retired arrow",
     0},
};

TEST(RegisterViewNodesTest, APictureRegisterNodeHostsItsViewAndExportsTheEntriesThatCount)
{
    // Not a real image. The export has to carry the bytes unchanged, so any content will do.
    const QByteArray picture("picture bytes");
    for (const PictureRegisterCase& c : kPictureCases) {
        SCOPED_TRACE(c.path.join('/').toStdString());
        test::TAdminServerWorld world;
        test::ScriptedDialogs dialogs;
        // One bound value fills every :picture in the statement, and the drawing cases use it
        // twice.
        SqlQuery(world.Db(), QLatin1String(c.insert)).Bind(QStringLiteral("picture"), picture).Exec();
        auto& registers = static_cast<TZVScopeItem&>(*world.LoggedInServer().FindChild("Registers"));
        test::Expand(registers);
        TZVScopeItem* parent = &registers;
        // Walks all captions but the last: for "Drawing", "Backgrounds" the parent becomes
        // "Drawing", while for the single "Symbols" the loop does not run and the parent stays
        // "Registers".
        for (const QString& caption : c.path.mid(0, c.path.size() - 1))
            parent = &test::Child<TZVScopeItem>(*parent, caption);
        auto& node = test::Child<TZVRegisterViewItem>(*parent, c.path.last());
        EXPECT_EQ(node.ViewTypeObject, c.classId);
        EXPECT_EQ(node.ImageIndex(), c.image);
        EXPECT_FALSE(node.HasChildren());
        EXPECT_EQ(ActionTexts(*node.ContextMenu), QStringList({"Export", "Import"}));
        EXPECT_EQ(ActionNames(*node.ContextMenu), c.menuNames);

        QTemporaryDir folder;
        const QString file = folder.filePath("pictures.xml");
        dialogs.AnswerFiles({file});
        node.ActionExport()->trigger();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        EXPECT_TRUE(content.contains(c.element));
        EXPECT_TRUE(content.contains(c.kept));
        // The picture is found in the file as base64 text, not as raw bytes.
        EXPECT_TRUE(content.contains(picture.toBase64()));
        EXPECT_FALSE(content.contains(c.leftOut));

        // An empty answer means that no file is picked. The import must get through this without a
        // view to refresh.
        dialogs.AnswerFiles({});
        node.ActionImport()->trigger(); // no view yet: nothing to refresh

        RecordingDrawView view;
        node.OnInitOCX(view);
        EXPECT_EQ(view.borderStyle, 0);
        EXPECT_EQ(view.initServer, "embedded");
        EXPECT_EQ(view.initTicket, world.LoggedInServer().GetSessionTicket());
        EXPECT_EQ(view.editImagesAtInit, c.editImages) << "the register is chosen before the view loads";
        dialogs.AnswerFiles({});
        node.ActionImport()->trigger();
        // The view is refreshed once even though no file was picked, and the import before the
        // view existed is not made up for.
        EXPECT_EQ(view.refreshes, 1);
        // An answer left over would mean that a file dialog never opened.
        EXPECT_TRUE(dialogs.AllAnswersUsed());
    }
}

TEST(RegisterViewNodesTest, TheDrawingNodesRefuseAViewThatListsNoDrawingPictures)
{
    test::TAdminServerWorld world;
    test::ScriptedDialogs dialogs;
    auto& registers = static_cast<TZVScopeItem&>(*world.LoggedInServer().FindChild("Registers"));
    test::Expand(registers);
    auto& backgrounds = test::Child<TZVRegisterViewItem>(test::Child<TZVScopeItem>(registers, "Drawing"), "Backgrounds");
    // The refusal is both shown as a message and thrown on to the caller, so the message needs an
    // answer first.
    dialogs.AnswerMessage(mrOk);
    // The plain recording view lacks the drawing interface, so the node has no way to tell it
    // which register to show.
    RecordingView view;
    EXPECT_THROW(backgrounds.OnInitOCX(view), std::exception);
    // No ticket was passed on, so the node refused before it started the view.
    EXPECT_TRUE(view.initTicket.isEmpty());
    EXPECT_TRUE(dialogs.AllAnswersUsed()) << "the failure is shown";
}

// The ATC code register on the demo server, its refresh from stand-ins of the drug-information
// service on loopback at the addresses stored for the SIL service.
class AtcCodeRefreshTest : public ::testing::Test {
protected:
    // The view is attached before a test starts, so each refresh count begins at 0 with a view in
    // place. The register is read here as the state that failed refreshes must leave untouched.
    AtcCodeRefreshTest()
    {
        auto& registers = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Registers"));
        test::Expand(registers);
        m_node = &test::Child<TZVATCCodeRootItem>(registers, "ATC code register");
        m_node->OnInitOCX(m_view);
        m_before = Codes();
    }

    // Gives each code a text made from it, such as "Text of A01", so that a check can tell the
    // service's rows from the demo ones.
    static sil::SilCatalogue Catalogue(const QStringList& codes)
    {
        sil::SilCatalogue catalogue;
        for (const QString& code : codes)
            catalogue.AddAtc({code, 1, QStringLiteral("Text of ") + code});
        return catalogue;
    }

    // The setting holds one address per line, and the refresh tries them in that order.
    void StoreAddresses(const QStringList& addresses)
    {
        SetServerSetting(m_world.Db(), QString(kDrugDatabaseURLsSetting), addresses.join(u'\n'));
    }

    // The whole register as "code|description" lines. Sorted by code, the list does not depend on
    // the order in which rows were stored.
    QStringList Codes()
    {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT atc_code, description FROM atc_codes ORDER BY atc_code"));
        query.Exec();
        QStringList codes;
        while (query.Next())
            codes << query.Value(0).toString() + QLatin1Char('|') + query.Value(1).toString();
        return codes;
    }

    // The address of a stand-in that no longer answers.
    static QString StoppedAddress()
    {
        sil::SilStandInServer gone(Catalogue({}));
        const QString address = gone.EndpointUrl();
        gone.Stop();
        return address;
    }

    // Declared ahead of the other members because the constructor and the node pointer rely on it.
    // The node belongs to this world's tree and is not owned by the fixture.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    TZVATCCodeRootItem* m_node = nullptr;
    RecordingView m_view;
    QStringList m_before;
};

TEST_F(AtcCodeRefreshTest, WithoutAddressesTheRefreshSaysSoAndChangesNothing)
{
    // With an empty register the check for no change would prove nothing.
    ASSERT_FALSE(m_before.isEmpty());
    EXPECT_EQ(m_node->ActionRefreshFromSil()->objectName(), "RefreshfromSIL1");
    m_dialogs.AnswerMessage(mrOk);
    m_node->ActionRefreshFromSil()->trigger();
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"SIL url settings not specified."});
    EXPECT_EQ(Codes(), m_before);
    EXPECT_EQ(m_view.refreshes, 0);
}

// The first address fails, the second answers: its codes but those beginning with "@" replace the
// register in one update, and no failure is shown.
TEST_F(AtcCodeRefreshTest, TheCodesOfTheFirstAddressThatAnswersReplaceTheRegister)
{
    // The codes are given out of order and with one to be dropped: of the four, three must be
    // stored, and Codes() returns them sorted.
    sil::SilStandInServer service(Catalogue({"A01", "@X", "B02AA", "A01AB"}));
    StoreAddresses({StoppedAddress(), service.EndpointUrl()});
    m_node->ActionRefreshFromSil()->trigger();
    EXPECT_TRUE(m_dialogs.Texts().isEmpty()) << m_dialogs.Texts().join('\n').toStdString();
    EXPECT_EQ(Codes(), (QStringList{"A01|Text of A01", "A01AB|Text of A01AB", "B02AA|Text of B02AA"}));
    EXPECT_EQ(service.CallsOf(QStringLiteral("getAtcsByAtcCode")), 1);
    EXPECT_EQ(m_view.refreshes, 1);
}

TEST_F(AtcCodeRefreshTest, WhenEveryAddressFailsEachFailureIsShownOnItsOwnLineAndNothingIsSent)
{
    StoreAddresses({StoppedAddress(), StoppedAddress()});
    m_dialogs.AnswerMessage(mrOk);
    m_node->ActionRefreshFromSil()->trigger();
    ASSERT_EQ(m_dialogs.Texts().size(), 1);
    // Every failure line starts with a space and ends with a line break. Two failures therefore
    // split into three parts, the last of them empty.
    const QStringList lines = m_dialogs.Texts().first().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << m_dialogs.Texts().first().toStdString();
    EXPECT_TRUE(lines[0].startsWith(' ') && lines[0].size() > 1);
    EXPECT_TRUE(lines[1].startsWith(' ') && lines[1].size() > 1);
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_EQ(Codes(), m_before);
    EXPECT_EQ(m_view.refreshes, 0);
}

TEST_F(AtcCodeRefreshTest, AnAnswerWithoutCodesToStoreLeavesTheRegisterAsItWas)
{
    // Both codes begin with "@" and are dropped, so the service answers but nothing is left to
    // store. That must not count as an empty register to write.
    sil::SilStandInServer service(Catalogue({"@A", "@B"}));
    StoreAddresses({service.EndpointUrl()});
    m_dialogs.AnswerMessage(mrOk);
    m_node->ActionRefreshFromSil()->trigger();
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList{"The drug-information service answered no ATC codes; the register is left as it was."});
    EXPECT_EQ(Codes(), m_before);
    EXPECT_EQ(m_view.refreshes, 0);
}

// Cancel pressed once the records are processed: nothing is sent, the old register stays.
TEST_F(AtcCodeRefreshTest, ACancelledRefreshSendsNothing)
{
    QStringList codes;
    // Runs from 10 to 34, which makes 25 codes. The progress line counts from 0, so it reads "of
    // 24".
    for (int number = 10; number < 35; ++number)
        codes << QStringLiteral("C%1").arg(number);
    sil::SilStandInServer service(Catalogue(codes));
    StoreAddresses({service.EndpointUrl()});
    // Each time the refresh lets events through, the progress line is read, and Cancel pressed
    // once the loop has come to record 10.
    QStringList seen;
    QTimer watch;
    // An interval of 0 lets the timer fire whenever events are processed, which is the one chance
    // to look in while the refresh is running.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The progress form is created inside the refresh, so the test has no pointer to it and
        // searches all widgets for a visible one.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* progress = dynamic_cast<TFormRegExport*>(widget); progress && progress->isVisible()) {
                const QString line = progress->findChild<QLabel*>(QStringLiteral("LabelProgress"))->text();
                // Notes a line only when it differs from the last, as the timer may fire several
                // times on the same text.
                if (seen.isEmpty() || seen.last() != line)
                    seen << line;
                if (line == QStringLiteral("Refresh ATC code from S.I.L. Now processing: 10 of 24"))
                    progress->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
            }
    });
    // Must run before the trigger, which returns only when the refresh is over.
    watch.start();
    m_node->ActionRefreshFromSil()->trigger();
    EXPECT_TRUE(seen.contains("Refresh ATC code from S.I.L. Now processing: 0 of 24")) << seen.join('\n').toStdString();
    // The loop would show record 20 next if Cancel were ignored, so the missing line shows that it
    // stopped after 10.
    EXPECT_FALSE(seen.contains("Refresh ATC code from S.I.L. Now processing: 20 of 24")) << "the loop ended";
    EXPECT_EQ(Codes(), m_before);
    EXPECT_EQ(m_view.refreshes, 0);
    // Cancelling is not a failure: no message is shown, and none was given an answer.
    EXPECT_TRUE(m_dialogs.Texts().isEmpty());
}

} // namespace
} // namespace qor
