/*
 * Exercises the item list TZVInventoryItemX and the editor TZVEditInventory with its small dialogs
 * against the demo data of a server world built inside the test process. Some tests go through the
 * list's actions and catch the editor as a modal dialog; others create the editor directly with a
 * session and call StartNew or StartExisting before they show it. Results are checked on three
 * levels: in the controls, through the facade, and with SQL on the world's database. Answers to
 * messages and file dialogs, and handlers for modal dialogs, must be set up before the step that
 * opens the dialog.
 */
#include "AddItemsPicks.h"
#include "AdminATCCodeFacade.h"
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditInventory.h"
#include "EditInventoryDialogs.h"
#include "FacadeProxy.h"
#include "InventoryAdminFacade.h"
#include "InventoryItemX.h"
#include "LookupBox.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;
namespace facade = InventoryAdminFacade;

// The demo's item Norrfeber (NF-500, Paracetamol, Analgetika, in Tablett and Ask 10, with one
// picture), shown by the item list of its system administrator.
class InventoryItemXTest : public ::testing::Test {
protected:
    InventoryItemXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    FacadeSession Session() const { return {"embedded", m_ticket}; }
    // The status flag travels as the only element of the parameter list. With true the view lists
    // the active items, with false those with status D or I.
    void Start(bool active = true) { m_view.InitForm(m_ticket, "embedded", QVariantList{active}); }

    QStringList Shown() const
    {
        // Each row becomes one string with its cells joined by bars, and an empty cell still
        // leaves its bar. An item with only a code and a brand among the five columns reads
        // "X-1|Avförd|||".
        QStringList rows;
        const QAbstractItemModel& model = *m_view.Grid().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }

    // Asks the database directly, so the id does not depend on what the view lists. The brand name
    // must belong to a single item for the answer to be definite.
    int ItemId(const QString& brand)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT inventory_id FROM inv_items WHERE brand_name = :brand"))
            .Bind(QStringLiteral("brand"), brand)
            .ExecScalar()
            .toInt();
    }
    // Reads the stored letter, which is the way to see that a deleted item is kept with status D
    // and not removed.
    QString StatusOf(int id)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT status FROM inv_items WHERE inventory_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .ExecScalar()
            .toString();
    }
    // Runs any facade operation under the test's own session, so the checks read what a client
    // would get and not just what the editor holds.
    template <typename Op, typename... Args>
    FacadeDataSet Read(const Op& op, Args&&... args) const
    {
        return FacadeProxy::Call(Session(), op, std::forward<Args>(args)...);
    }
    static QStringList Values(const FacadeDataSet& rows, const char* field)
    {
        QStringList values;
        // Moves the data set's own cursor through to the end. A caller that needs a particular
        // record afterwards has to position it again.
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(QLatin1String(field)).AsString();
        return values;
    }

    // A picture file of the size in the scratch folder.
    QString PictureFile(const QString& name, QSize size, const char* format = "PNG")
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = m_scratch.filePath(name);
        // EXPECT is used because the ASSERT macros return without a value and would not compile in
        // a function that returns a string.
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }

    // The click decides which list the editor's shared mniAdd and mniRemove actions work on, so it
    // has to come before they are triggered. It goes to the viewport, the part of a list widget
    // that receives the mouse.
    static void RightClick(QListWidget& list) { QTest::mouseClick(list.viewport(), Qt::RightButton, {}, QPoint(5, 5)); }
    static void Type(TLookupBox& box, const QString& text)
    {
        // Setting the text alone is not an entry by the user. The Return key completes it, which
        // is what lets the box deal with a name it does not know.
        box.setEditText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // The order of declaration matters: the ticket is taken from the world, and the view, declared
    // last, is destroyed before the dialogs, the scratch folder and the world.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_scratch;
    TZVInventoryItemX m_view;
};

TEST_F(InventoryItemXTest, ListsTheItemsOfItsStatusAndReloadsOnEveryInitForm)
{
    Start();
    EXPECT_EQ(Shown(), (QStringList{"NF-500|Norrfeber|Paracetamol|Analgetika|Tablett"}));
    EXPECT_EQ(m_view.FocusedItemID(), ItemId("Norrfeber"));
    // One item for each status, written behind the view's back, so they can only appear if
    // InitForm reads the list again.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO inv_items (brand_name, status, inventory_code) VALUES "
                                          "('Avförd', 'D', 'X-1'), ('Utgått', 'I', 'X-2'), ('Ny', 'A', 'X-3')"))
        .Exec();
    Start();
    EXPECT_EQ(Shown().size(), 2) << "the same server reloads";
    Start(false);
    // The active item 'Ny' is missing here, and the rows follow the brand names and not the codes:
    // X-1 stands before FB-250.
    EXPECT_EQ(Shown(), (QStringList{"X-1|Avförd|||", "FB-250|Febrilin|Acetylsalicylsyra|Analgetika|Tablett", "X-2|Utgått|||"}))
        << "the demo's deleted item among them";
}

TEST_F(InventoryItemXTest, DeleteMarksTheItemDeletedOnlyAfterYesAndReloadsEitherWay)
{
    Start();
    const int id = ItemId("Norrfeber");
    // The answers are used in the order they are queued: the first trigger of miDelete gets No,
    // the second Yes.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Changes the code in the database while the view still shows NF-500. If No did not reload,
    // the old code would remain in the list and give it away.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE inv_items SET inventory_code = 'NF-501'")).Exec();
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Are you sure you want to delete??"}));
    EXPECT_EQ(StatusOf(id), "A");
    EXPECT_TRUE(Shown().first().startsWith("NF-501|")) << "No reloads the list as well";
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(StatusOf(id), "D");
    // The only active item is now marked deleted, so the active list is empty, while the row
    // itself still exists with its new status.
    EXPECT_TRUE(Shown().isEmpty());
    Start(false);
    EXPECT_EQ(Shown().size(), 2) << "the demo's deleted item and this one";
}

// The "Done when" of the items: a new item with its units, registration, brand and picture.
TEST_F(InventoryItemXTest, ANewItemIsSavedWithItsPictureUnitsAndRegistration)
{
    Start();
    // Larger than the stored limit in both directions, so the picture has to be scaled down on its
    // way to the server.
    const QString picture = PictureFile("big.png", QSize(2000, 1500));
    m_dialogs.AnswerMessage(mrYes); // "Do you want to create new?" for the brand
    m_dialogs.AnswerFiles({picture});
    // The whole editing session runs inside this handler while AddItem waits for the editor to
    // close. Dialogs opened from the editor get nested handlers, each set up just before the
    // action that needs it.
    OnNextModal<TZVEditInventory>([&](TZVEditInventory& editor) {
        EXPECT_EQ(editor.windowTitle(), "Edit Inventory");
        auto* status = Control<QComboBox>(editor, "cbStatus");
        EXPECT_FALSE(status->isEnabled()) << "a new item is active";
        EXPECT_EQ(status->currentText(), "Active");
        EXPECT_TRUE(Control<QCheckBox>(editor, "chkExpiryControl")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(editor, "chkOTC")->isChecked());

        // The brand is not in the demo data, so the entry raises the question whose Yes was queued
        // above, and the brand is created.
        Type(*Control<TLookupBox>(editor, "lcbBrand"), "Norrvärk");
        Control<QLineEdit>(editor, "edtCode")->setText("NV-200");
        Control<TLookupBox>(editor, "lcbCategory")
            ->SetValue(
                SqlQuery(m_world.Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = 'Analgetika'")).ExecScalar());

        // After this click MenuList reports the related units, and mniAdd opens the unit picker.
        RightClick(*Control<QListWidget>(editor, "lstRelatedUOM"));
        EXPECT_EQ(editor.MenuList(), TZVEditInventory::TMenuList::RelatedUnits);
        OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
            EXPECT_EQ(test::Offered(picker), (QStringList{"Ask 10", "Burk 100", "Tablett"})) << "inactive units too";
            test::ChooseAndAccept(picker, {"Ask 10", "Tablett"});
        });
        Control<QAction>(editor, "mniAdd")->trigger();
        auto* base = Control<TLookupBox>(editor, "lcbBaseUOM");
        ASSERT_EQ(base->count(), 2) << "the chosen units are offered as base and sales unit at once";
        // The units are found by name, so the test does not depend on their order in the box.
        base->setCurrentIndex(base->findText("Tablett"));
        auto* sales = Control<TLookupBox>(editor, "lcbSalesUOM");
        sales->setCurrentIndex(sales->findText("Ask 10"));

        // Moves the menu to the registrations. The same mniAdd now opens the registration dialog
        // in place of the unit picker.
        RightClick(*Control<QListWidget>(editor, "lstRegistration"));
        OnNextModal<TZVEditRegistration>([](TZVEditRegistration& dialog) {
            Control<QLineEdit>(dialog, "edtRegistrationNo")->setText("LV-77");
            dialog.accept();
        });
        Control<QAction>(editor, "mniAdd")->trigger();

        editor.AddPicture();
        EXPECT_EQ(Control<QLabel>(editor, "lblPictureNo")->text(), "Picture : 1/1");
        // Closes the editor through its OK button, so the checks run before anything is saved and
        // AddItem can return to the test.
        Control<QPushButton>(editor, "btnOK")->click();
    });
    m_view.AddItem();

    // The id is given out during saving, so it has to be looked up afterwards by the new brand.
    // The units, registration and picture are then all read back under this one id.
    const int id = ItemId("Norrvärk");
    ASSERT_GT(id, 0);
    // The two bars in a row are the empty generic name, which was never chosen. The last cell is
    // the base unit, not the sales unit.
    EXPECT_TRUE(Shown().contains("NV-200|Norrvärk||Analgetika|Tablett")) << Shown().join(", ").toStdString();
    EXPECT_EQ(Values(Read(facade::GetItemUnits, id), "Name"), (QStringList{"Ask 10", "Tablett"}));
    EXPECT_EQ(Values(Read(facade::GetItemRegistrations, id), "RegistrationNo"), (QStringList{"LV-77"}));
    EXPECT_EQ(Values(Read(facade::GetBrands), "BrandName"), (QStringList{"Febrilin", "Norrfeber", "Norrvärk"}));
    const FacadeDataSet pictures = Read(facade::GetItemPictures, id);
    ASSERT_EQ(pictures->RecordCount(), 1) << "the picture is stored under the new id";
    QImage stored;
    // The source file was a PNG, but the stored bytes must load as a JPG, so they cannot be a mere
    // copy of the file.
    ASSERT_TRUE(stored.loadFromData(pictures->FieldByName("Picture").AsBytes(), "JPG"));
    // Both sides shrink by the same factor of 0.512: 2000 becomes 1024 and 1500 becomes 768.
    EXPECT_EQ(stored.size(), QSize(1024, 768)) << "re-encoded within 1024 pixels";
    const FacadeDataSet item = Read(facade::GetInventoryItem, id);
    EXPECT_TRUE(item->FieldByName("ExpiryControl").AsBoolean());
    EXPECT_FALSE(item->FieldByName("LabelPrintingStatus").AsBoolean());
    EXPECT_EQ(item->FieldByName("Status").AsString(), "A");
    // An answer left over would mean that an expected question, such as the one about the new
    // brand, was never asked.
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(InventoryItemXTest, OkNamesTheFirstMissingValueAndKeepsTheEditorOpen)
{
    TZVEditInventory editor(Session());
    editor.StartNew();
    editor.show();
    auto* base = Control<TLookupBox>(editor, "lcbBaseUOM");
    // The steps build on each other in one editor: each fills the value that the previous message
    // named, so the next check in line becomes the first to fail. Their order is therefore the
    // order of the checks in accept.
    const struct {
        std::function<void()> change;
        const char* message;
    } steps[] = {
        {[] {}, "Brand Name is blank!"},
        {[&] { Control<TLookupBox>(editor, "lcbBrand")->SetValue("{4B3F2A10-6C1D-4E8F-9A27-5D0C1B3E7F01}"); },
         "BaseUOM is blank!"},
        {[&] {
             // A single entry is enough to give the box a value; the editor's list of related
             // units is not involved.
             base->FillEntries({{1, "Tablett"}});
             base->setCurrentIndex(0);
         },
         "SalesUOM is blank!"},
    };
    for (const auto& step : steps) {
        step.change();
        // A fresh script for each step, so Texts holds the message of this step alone and a second
        // message would show as a difference.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        editor.accept();
        EXPECT_EQ(dialogs.Texts(), (QStringList{step.message})) << "only the first failing check speaks";
        EXPECT_TRUE(editor.isVisible());
        // A result of 0 together with a visible window shows that accept was called but did not
        // close the dialog.
        EXPECT_EQ(editor.result(), 0);
    }
}

TEST_F(InventoryItemXTest, AGenericAndBrandPairOfAnotherItemIsRefusedForANewItemOnly)
{
    Start();
    const QString demoBrand = "{4B3F2A10-6C1D-4E8F-9A27-5D0C1B3E7F01}";
    const QString demoGeneric = "{9E8D7C6B-5A49-4382-B1F0-E2D3C4B5A601}";
    TZVEditInventory fresh(Session());
    fresh.StartNew();
    fresh.show();
    Control<TLookupBox>(fresh, "lcbBrand")->SetValue(demoBrand);
    Control<TLookupBox>(fresh, "lcbGeneric")->SetValue(demoGeneric);
    // Both units are filled in because a new item without them is refused with a message about the
    // missing unit, and the check of the pair would not be the one to speak.
    for (const char* name : {"lcbBaseUOM", "lcbSalesUOM"}) {
        Control<TLookupBox>(fresh, name)->FillEntries({{1, "Tablett"}});
        Control<TLookupBox>(fresh, name)->setCurrentIndex(0);
    }
    m_dialogs.AnswerMessage(mrOk);
    fresh.accept();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Choosen Brand and Generic Combination already exist!"}));
    EXPECT_EQ(fresh.result(), 0);

    TZVEditInventory existing(Session());
    // This item owns the very pair that was refused above. Saving it unchanged must pass, or no
    // existing item could be edited.
    ASSERT_TRUE(existing.StartExisting(ItemId("Norrfeber")));
    existing.show();
    existing.accept();
    EXPECT_EQ(existing.result(), QDialog::Accepted) << "an existing item keeps its pair";
    // The count is still 1, the refusal of the new item; the existing one added no message.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
}

// The lookups that list their rows in columns, most under captions, the box showing the first column.
TEST_F(InventoryItemXTest, LookupsListTheirRowsInTheirColumns)
{
    TZVEditInventory editor(Session());
    ASSERT_TRUE(editor.StartExisting(ItemId("Norrfeber")));
    editor.show();
    // An empty third value means that the text in the box is not checked for that lookup; its
    // columns and captions still are.
    const struct {
        const char* lookup;
        QStringList captions;
        QString shown;
    } lookups[] = {
        {"lcbCategory", {"Category Name"}, "Analgetika"},
        {"lcbMedicationClass", {"Medication Class"}, {}},
        {"lcbRoute", {"Administration"}, {}},
        {"lcbTracking", {"Tracking"}, {}},
        {"lcbATCCode", {"ATC Code", "Description"}, "N02BE01"},
    };
    for (const auto& expected : lookups) {
        auto* box = Control<TLookupBox>(editor, expected.lookup);
        // A list with several columns needs a table as the popup's view. The cast gives null for
        // any other kind of view, and the assertion stops the test before the header is touched.
        auto* list = qobject_cast<QTableView*>(box->view());
        ASSERT_NE(list, nullptr) << expected.lookup;
        EXPECT_FALSE(list->horizontalHeader()->isHidden()) << expected.lookup;
        QStringList captions;
        for (int column = 0; column < box->model()->columnCount(); ++column)
            captions << box->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(captions, expected.captions) << expected.lookup;
        if (!expected.shown.isEmpty()) {
            EXPECT_EQ(box->currentText(), expected.shown) << expected.lookup;
        }
    }
    auto* atc = Control<TLookupBox>(editor, "lcbATCCode");
    const int row = atc->currentIndex();
    ASSERT_GE(row, 0);
    const FacadeDataSet register_ = Read(AdminATCCodeFacade::GetATCCodes);
    // The position in the register is searched separately from the row in the box, since the two
    // need not be sorted alike. The code N02BE01 ties them together, and then the descriptions
    // must agree.
    const qsizetype stored = Values(register_, "ATCCode").indexOf("N02BE01");
    ASSERT_GE(stored, 0);
    EXPECT_EQ(atc->model()->index(row, 1).data().toString(), Values(register_, "Description").at(stored))
        << "the description in a column of its own";
    EXPECT_EQ(atc->Value().toString(), "N02BE01");

    const FacadeDataSet units = Read(facade::GetItemUnits, ItemId("Norrfeber"));
    const QStringList explanations = Values(units, "ParentExplanation");
    // Guards the comparison below: if every explanation were empty, a box that showed none at all
    // would pass as well.
    ASSERT_FALSE(explanations.join(QString()).isEmpty()) << "the demo explains a unit by its parent";
    for (const char* lookup : {"lcbBaseUOM", "lcbSalesUOM"}) {
        const QAbstractItemModel& listed = *Control<TLookupBox>(editor, lookup)->model();
        QStringList shown;
        // Column 1 holds the explanation beside the unit's name. The comparison also fixes the
        // number and order of the units, as the facade returns them.
        for (int row = 0; row < listed.rowCount(); ++row)
            shown << listed.index(row, 1).data().toString();
        EXPECT_EQ(shown, explanations) << lookup << ": each related unit with what it is made of";
    }
}

// The discontinuation is dated by the program clock.
TEST_F(InventoryItemXTest, DiscontinuingAsksTheReasonAndCancelRestoresTheStatus)
{
    // Fixed at half past ten, not at midnight, so the later check of FromDate also shows that the
    // time of day is dropped. It is declared before the editor and so outlives it.
    const test::ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 30))};
    TZVEditInventory editor(Session());
    ASSERT_TRUE(editor.StartExisting(ItemId("Norrfeber")));
    editor.show();
    auto* status = Control<QComboBox>(editor, "cbStatus");
    ASSERT_TRUE(status->isEnabled());
    EXPECT_EQ(status->currentText(), "Active");

    OnNextModal<TZVEditDiscontinue>([](TZVEditDiscontinue& dialog) { dialog.reject(); });
    status->setCurrentIndex(status->findData("D"));
    // Lets work that the status change may have queued run before the result is checked. Without
    // it the checks could come too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(status->currentData().toString(), "A") << "Cancel puts the loaded status back";
    // Cancelling must leave no record behind, otherwise a later save could discontinue an item
    // whose status still reads active.
    EXPECT_TRUE(editor.Discontinuation().IsEmpty());

    OnNextModal<TZVEditDiscontinue>([&](TZVEditDiscontinue& dialog) {
        // The first accept has no reason yet and is refused with a message. The dialog stays open,
        // so the same handler can fill in the text and accept again.
        m_dialogs.AnswerMessage(mrOk);
        dialog.accept();
        EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Blank Reason!"}));
        EXPECT_TRUE(dialog.isVisible());
        Control<QPlainTextEdit>(dialog, "memReason")->setPlainText("Ersatt av NF-600");
        dialog.accept();
    });
    status->setCurrentIndex(status->findData("I"));
    QCoreApplication::processEvents();
    ASSERT_EQ(editor.Discontinuation().RecordCount(), 1);
    EXPECT_EQ(editor.Discontinuation().FieldByName("Reason").AsString(), "Ersatt av NF-600");
    // The clock stands at 10:30 on 4 March 2026, and the record starts at 0:00 of that day.
    EXPECT_EQ(editor.Discontinuation().FieldByName("FromDate").AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_EQ(editor.Discontinuation().FieldByName("UserDataID").AsInteger(), 0);
    EXPECT_EQ(Control<QPlainTextEdit>(editor, "memReason")->toPlainText(), "Ersatt av NF-600");

    // The entry is already the current one, and no handler waits for a dialog here. The single
    // record shows that the reason was not asked for and added a second time.
    status->setCurrentIndex(status->findData("I"));
    EXPECT_EQ(editor.Discontinuation().RecordCount(), 1) << "the value last seen asks nothing";
}

TEST_F(InventoryItemXTest, PropertiesSavesTheDiscontinuationAndTheRemovalOfEveryRegistration)
{
    Start();
    const int id = ItemId("Norrfeber");
    OnNextModal<TZVEditInventory>([&](TZVEditInventory& editor) {
        auto* registrations = Control<QListWidget>(editor, "lstRegistration");
        ASSERT_EQ(registrations->count(), 1);
        RightClick(*registrations);
        // Selected after the right click, because a click can change the selection of a list.
        registrations->selectAll();
        m_dialogs.AnswerMessage(mrYes);
        Control<QAction>(editor, "mniRemove")->trigger();
        // The removal is visible in the editor at once; the facade is asked only after OK, further
        // down.
        EXPECT_EQ(registrations->count(), 0);
        OnNextModal<TZVEditDiscontinue>([](TZVEditDiscontinue& dialog) {
            Control<QPlainTextEdit>(dialog, "memReason")->setPlainText("Slutsåld");
            dialog.accept();
        });
        auto* status = Control<QComboBox>(editor, "cbStatus");
        status->setCurrentIndex(status->findData("I"));
        Control<QPushButton>(editor, "btnOK")->click();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    // The removal asks one question for the whole selection, and saving the discontinued item
    // raises no further message.
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Are you sure you want to delete? "}));
    EXPECT_TRUE(Read(facade::GetItemRegistrations, id)->IsEmpty());
    // The reason is read back through the facade, which shows that it was stored with the item and
    // did not just live in the editor.
    EXPECT_EQ(Values(Read(facade::GetItemDiscontinuation, id), "Reason"), (QStringList{"Slutsåld"}));
    EXPECT_EQ(StatusOf(id), "I");
    EXPECT_EQ(Values(Read(facade::GetItemUnits, id), "Name"), (QStringList{"Tablett", "Ask 10"})) << "the units stay";
    EXPECT_TRUE(Shown().isEmpty()) << "a discontinued item leaves the active list";
}

TEST_F(InventoryItemXTest, TheCodeOfAnotherActiveItemIsReportedButTheOwnIsNot)
{
    // The second item must be active and carry a code in capitals, since the test tries that code
    // first in small letters and then exactly.
    SqlQuery(m_world.Db(),
             QStringLiteral("INSERT INTO inv_items (brand_name, status, inventory_code) VALUES ('Annan', 'A', 'AN-1')"))
        .Exec();
    TZVEditInventory editor(Session());
    ASSERT_TRUE(editor.StartExisting(ItemId("Norrfeber")));
    editor.show();
    auto* code = Control<QLineEdit>(editor, "edtCode");
    EXPECT_EQ(code->text(), "NF-500");
    // NF-500 does exist in the database, but on the item being edited, so the check has to leave
    // that item out.
    editor.CheckCode();
    code->setText("an-1");
    editor.CheckCode();
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "the own code and another letter case pass";
    // Now the code matches letter for letter, and the message appears. Only this call has an
    // answer queued, as the two before it must stay silent.
    code->setText("AN-1");
    m_dialogs.AnswerMessage(mrOk);
    editor.CheckCode();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Inventory code already exist!"}));
}

TEST_F(InventoryItemXTest, PicturesAreBrowsedAndOnlyStoredOnesAreDeleted)
{
    TZVEditInventory editor(Session());
    ASSERT_TRUE(editor.StartExisting(ItemId("Norrfeber")));
    editor.show();
    auto* number = Control<QLabel>(editor, "lblPictureNo");
    auto* comment = Control<QLineEdit>(editor, "edtComment");
    EXPECT_EQ(number->text(), "Picture : 1/1");
    EXPECT_EQ(comment->text(), "Kapsel");
    EXPECT_TRUE(comment->isEnabled());
    ASSERT_FALSE(Control<QLabel>(editor, "imgPicture")->pixmap().isNull());

    // Smaller than the picture limit and in another format than the default of PictureFile, so
    // adding is tried with a JPG file too.
    m_dialogs.AnswerFiles({PictureFile("second.jpg", QSize(40, 30), "JPG")});
    editor.AddPicture();
    // The added picture becomes the current one, so number and total both go from 1 to 2.
    EXPECT_EQ(number->text(), "Picture : 2/2");
    editor.DeletePicture();
    EXPECT_EQ(number->text(), "Picture : 2/2") << "a picture not stored yet is not deleted";
    editor.PreviousPicture();
    EXPECT_EQ(number->text(), "Picture : 1/2");
    EXPECT_EQ(comment->text(), "Kapsel");
    // The current picture is now the one loaded with the item, so it may go. The total falls from
    // 2 to 1, and the added picture is the one that remains.
    editor.DeletePicture();
    EXPECT_EQ(number->text(), "Picture : 1/1");

    QFile text(m_scratch.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    // Two answers for one call: the file dialog receives the text file, then the message about it
    // is confirmed.
    m_dialogs.AnswerFiles({text.fileName()}).AnswerMessage(mrOk);
    editor.AddPicture();
    EXPECT_EQ(m_dialogs.Texts().last(), "The file notes.txt holds no picture");
    // The rejected file leaves no half-made record; the one left is the picture added from
    // second.jpg.
    EXPECT_EQ(editor.Pictures().RecordCount(), 1);

    // Real key events are sent in place of setText, which would fill the field even if it did not
    // accept input from the user.
    QTest::keyClicks(comment, "framsida");
    m_dialogs.AnswerMessage(mrOk);
    editor.accept();
    EXPECT_EQ(m_dialogs.Texts().last(), "Picture is blank!") << "a new picture takes no comment";
}

TEST_F(InventoryItemXTest, TheRegistrationAndReasonDialogsRefuseABlankTextAndOnlyTheReasonHasHelp)
{
    // Each case makes its dialog through a function and hands it over as the common base class, so
    // one loop can test both kinds. The function also lets each dialog be created within its own
    // turn of the loop.
    struct TCase {
        std::function<std::unique_ptr<TZVStoredPosForm>()> make;
        QString caption;
        QString label;
        QString blankMessage;
        bool help;
    };
    const QList<TCase> cases = {
        {[] { return std::make_unique<TZVEditRegistration>(); }, "Add Registration No", "Registration No",
         "Registration cannot be blank", false},
        {[] { return std::make_unique<TZVEditDiscontinue>(); }, "Discontinue?", "Reason", "Blank Reason!", true},
    };
    for (const TCase& dialogCase : cases) {
        // Adds the caption to any failure in this turn, since the same assertions run for both
        // dialogs.
        SCOPED_TRACE(dialogCase.caption.toStdString());
        const std::unique_ptr<TZVStoredPosForm> dialog = dialogCase.make();
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), dialogCase.caption);
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        EXPECT_TRUE(
            std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->text() == dialogCase.label; }));
        EXPECT_NE(dialog->findChild<QPushButton*>("btnOK"), nullptr);
        EXPECT_NE(dialog->findChild<QPushButton*>("btnCancel"), nullptr);
        // findChild returns null when there is no such button, so the comparison checks both
        // directions: the reason dialog must have help and the registration dialog must not.
        EXPECT_EQ(dialog->findChild<QPushButton*>("btnHelp") != nullptr, dialogCase.help);
        m_dialogs.AnswerMessage(mrOk);
        dialog->accept();
        // The script is shared by both turns and keeps the earlier texts, so only the last one
        // belongs to this dialog.
        EXPECT_EQ(m_dialogs.Texts().last(), dialogCase.blankMessage);
        EXPECT_TRUE(dialog->isVisible()) << "a blank text keeps the dialog open";
    }
}

TEST_F(InventoryItemXTest, DeletingTheOnlyPictureEmptiesThePictureBox)
{
    TZVEditInventory editor(Session());
    ASSERT_TRUE(editor.StartExisting(ItemId("Norrfeber")));
    editor.show();
    auto* shown = Control<QLabel>(editor, "imgPicture");
    // Makes sure that a picture was shown to begin with; otherwise the empty box at the end would
    // prove nothing.
    ASSERT_FALSE(shown->pixmap().isNull());
    editor.DeletePicture();
    EXPECT_EQ(editor.Pictures().RecordCount(), 0);
    // With no picture left the current number also falls to 0, so the label does not keep a
    // position that no longer exists.
    EXPECT_EQ(Control<QLabel>(editor, "lblPictureNo")->text(), "Picture : 0/0");
    EXPECT_TRUE(Control<QLineEdit>(editor, "edtComment")->text().isEmpty());
    EXPECT_TRUE(shown->pixmap().isNull()) << "the deleted picture is no longer shown";
}

TEST_F(InventoryItemXTest, Screenshot)
{
    TZVEditInventory editor(Session());
    ASSERT_TRUE(editor.StartExisting(ItemId("Norrfeber")));
    // A fixed size keeps the layout of the two images the same from run to run.
    editor.resize(820, 480);
    editor.show();
    QCoreApplication::processEvents();
    const QImage general = editor.grab().toImage();
    // The images go to the working directory and not to the scratch folder, which is removed at
    // the end of the test.
    ASSERT_TRUE(general.save(QDir::current().filePath("inventory-item-editor.png"), "PNG"));
    EXPECT_EQ(Control<TLookupBox>(editor, "lcbBrand")->currentText(), "Norrfeber");
    EXPECT_EQ(Control<TLookupBox>(editor, "lcbBaseUOM")->currentText(), "Tablett");
    EXPECT_EQ(Control<TLookupBox>(editor, "lcbSalesUOM")->currentText(), "Ask 10");

    auto* tabs = Control<QTabWidget>(editor, "pgcInventory");
    // The picture sits on the last tab. It has to be the current one before the editor is grabbed,
    // because widgets on a hidden tab are not painted.
    tabs->setCurrentIndex(tabs->count() - 1);
    QCoreApplication::processEvents();
    const QImage picture = editor.grab().toImage();
    ASSERT_TRUE(picture.save(QDir::current().filePath("inventory-item-picture.png"), "PNG"));
    auto* shown = Control<QLabel>(editor, "imgPicture");
    // The image covers the whole editor, so the label's corner is converted to the editor's
    // coordinates. Only the area of the label is then searched for paint.
    const QRect pictureArea(shown->mapTo(&editor, QPoint(0, 0)), shown->size());
    // Measured against white, with a threshold of 100 pixels, so a few stray pixels do not count
    // as a painted picture.
    EXPECT_GT(test::InkPixels(picture, pictureArea, Qt::white), 100) << "the capsule is painted";
}

} // namespace
} // namespace qor
