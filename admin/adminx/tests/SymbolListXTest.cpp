/*
 * Drives the symbol list view through its own widgets and compares what it shows with what the
 * server holds, which is read separately through the facade or by SQL. The fixture logs in to a
 * demo server and keeps the ticket, but the view stays empty until a test calls Start. Answers to
 * message and file dialogs are queued before the click or key press that raises them. Expected
 * lists are in name order, so they check the order of the rows as well as their content.
 */
#include "AdminServerWorld.h"
#include "AdminSymbolListFacade.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ListWidgetCaptions.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "SymbolListX.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
namespace facade = AdminSymbolListFacade;

// In name order, with Allergy first. The tests rely on both: item(0) is taken to be Allergy, and
// mid(1) is the list without it.
const QStringList kDemoSymbols = {"Allergy", "Diabetes", "Hearing impaired", "Infection risk", "Interpreter needed", "Pacemaker"};

// The symbol list on the demo server, started by its system administrator.
class SymbolListXTest : public ::testing::Test {
protected:
    // The initialisers run in the order in which the members are declared, so the server exists
    // before its ticket is asked for. The view is only constructed here, and loading it is left to
    // Start.
    SymbolListXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    // May be called again on the same view, which the last test uses to show that a second call
    // with the same server keeps the list.
    void Start() { m_view.InitForm(m_ticket, "embedded"); }

    QListWidget& List() { return *Control<QListWidget>(m_view, "lvSymbols"); }
    QPushButton& Button(const char* name) { return *Control<QPushButton>(m_view, name); }
    QLineEdit& Name() { return *Control<QLineEdit>(m_view, "edName"); }
    QPlainTextEdit& Description() { return *Control<QPlainTextEdit>(m_view, "edDescription"); }

    QStringList Shown() { return test::ListCaptions(List()); }
    void Select(const QString& caption) { test::SelectCaption(List(), caption); }

    // The name of every stored symbol, as stored.
    QStringList Stored() const
    {
        // Reads past the view, straight from the server, so comparing the result with Shown proves
        // that the view followed the store. The names come in the order the facade returns and
        // keep their blanks.
        const FacadeDataSet rows = FacadeProxy::Call(FacadeSession{"embedded", m_ticket}, facade::ReadSymbols);
        QStringList names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName("Name").AsString();
        return names;
    }
    int IdOf(const QString& name)
    {
        // Looks the id up by the stored name, so a symbol saved with blanks around its name is not
        // found by its trimmed caption.
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT symbol_id FROM symbol_catalogue WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // A bitmap file of that size in the test's folder.
    QString Bitmap(const QString& name, int size, QRgb colour = qRgb(200, 30, 30))
    {
        // This format has no alpha channel, so the picture is opaque and a colour read back later
        // can be compared with a plain qRgb value.
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = m_files.filePath(name);
        // EXPECT is used because ASSERT returns without a value and so only compiles in functions
        // returning void. The format is named explicitly and does not depend on the file's
        // extension.
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }

    void PressDelete()
    {
        // sendEvent delivers the key before it returns, so the event can live on the stack and the
        // deletion, with its question, is over when PressDelete ends.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(&List(), &press);
    }

    // Members are destroyed in reverse order, so the view goes first, while the server and the
    // folder of bitmaps still exist.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    QTemporaryDir m_files;
    TZVSymbolListX m_view;
};

TEST_F(SymbolListXTest, ListsEverySymbolAsAPictureAndSelectingFillsTheFieldsWithoutEnablingUpdate)
{
    Start();
    EXPECT_EQ(Shown(), kDemoSymbols);
    EXPECT_EQ(List().iconSize(), QSize(32, 32));
    // The first item is Allergy. Point (16, 20) lies inside the triangle and (1, 1) in the white
    // corner, so the two pixels check a drawn and a see-through part of the same icon. qRgb has
    // full alpha, so the first comparison also demands an opaque triangle.
    const QImage allergy = List().item(0)->icon().pixmap(32, 32).toImage();
    EXPECT_EQ(allergy.pixel(16, 20), qRgb(200, 30, 30)) << "the demo's red triangle";
    EXPECT_EQ(qAlpha(allergy.pixel(1, 1)), 0) << "white shows the list's background";
    EXPECT_FALSE(Button("btnDelete").isEnabled());
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
    // -1 stands for no selection, both after the load and after the selection is cleared further
    // down.
    EXPECT_EQ(m_view.SelectedSymbolID(), -1);
    EXPECT_EQ(m_view.BusyCount(), 0);

    Select("Pacemaker");
    EXPECT_EQ(m_view.SelectedSymbolID(), IdOf("Pacemaker"));
    EXPECT_EQ(Name().text(), QStringLiteral("Pacemaker"));
    EXPECT_EQ(Description().toPlainText(), QStringLiteral("Carries a pacemaker: no MRI without clearance."));
    EXPECT_TRUE(Button("btnDelete").isEnabled());
    // Selecting has just put new text into both fields, and that must not count as an edit. Only
    // the letter inserted next may enable the button.
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
    Name().insert(QStringLiteral("s"));
    EXPECT_TRUE(Button("btnUpdate").isEnabled());

    // Clearing the selection must empty the fields and disable both buttons, or text of a symbol
    // that is no longer selected could be taken for an edit.
    List().clearSelection();
    EXPECT_EQ(m_view.SelectedSymbolID(), -1);
    EXPECT_TRUE(Name().text().isEmpty());
    EXPECT_TRUE(Description().toPlainText().isEmpty());
    EXPECT_FALSE(Button("btnDelete").isEnabled());
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
    // Text in a field is not enough to enable Update: without a selected symbol there is nothing
    // to store it to.
    Description().setPlainText(QStringLiteral("typed without a symbol"));
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
}

TEST_F(SymbolListXTest, UpdateStoresTheNameAsTypedAndTheListShowsItTrimmed)
{
    Start();
    Select("Diabetes");
    // Two blanks before the name and one after it: the store must return all three, while the
    // caption shows none.
    Name().setText(QStringLiteral("  Diabetes type 2 "));
    Description().setPlainText(QStringLiteral("Line one\nLine two"));
    Button("btnUpdate").click();

    EXPECT_TRUE(Stored().contains(QStringLiteral("  Diabetes type 2 ")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Diabetes type 2")));
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
    EXPECT_EQ(m_view.BusyCount(), 0);
    EXPECT_EQ(m_view.SelectedSymbolID(), -1) << "the reload leaves nothing selected";
    EXPECT_TRUE(Name().text().isEmpty());
    EXPECT_FALSE(Button("btnDelete").isEnabled());
    // Selects by the trimmed caption, since that is what the list shows, and so reads the
    // description back from the reloaded list.
    Select("Diabetes type 2");
    EXPECT_EQ(Description().toPlainText(), QStringLiteral("Line one\nLine two")) << "line breaks are kept";
}

TEST_F(SymbolListXTest, DeletingASymbolThatCasebookTypesUseNamesThemEachOnALine)
{
    Start();
    const int allergy = IdOf("Allergy");
    // Leaves Allergy linked to no casebook types but these two, so the names in the question are
    // known whatever else the demo data links to it.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM journal_type_symbols WHERE symbol_id = :id AND journal_type_id "
                                          "NOT IN (SELECT journal_type_id FROM journal_types WHERE name IN "
                                          "('Primary care', 'Child health'))"))
        .Bind(QStringLiteral("id"), allergy)
        .Exec();
    // With its links gone, Pacemaker gets the short question that names no casebook type.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM journal_type_symbols WHERE symbol_id = :id"))
        .Bind(QStringLiteral("id"), IdOf("Pacemaker"))
        .Exec();

    test::ScriptedDialogs dialogs;
    // Answers are used up in the order of the questions: No to the button for Allergy, Yes to the
    // Delete key for Allergy, Yes to the button for Pacemaker.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes).AnswerMessage(mrYes);
    Select("Allergy");
    Button("btnDelete").click();
    EXPECT_TRUE(Stored().contains(QStringLiteral("Allergy"))) << "No keeps the symbol";
    // Allergy is still selected after the No, so the key acts on it without a new Select. It has
    // to ask the same question as the button, which is why the same text is expected twice below.
    PressDelete();
    Select("Pacemaker");
    Button("btnDelete").click();

    // The type names come in alphabetical order, each closed by a CR LF pair, and the last line
    // starts with a blank. Being in use does not prevent the deletion: after Yes the symbol is
    // gone as well.
    EXPECT_EQ(dialogs.Texts(), (QStringList{"The selected symbol is configured to be used in the following casebook types: "
                                            "Child health\r\nPrimary care\r\n Do you want to delete it ?",
                                            "The selected symbol is configured to be used in the following casebook types: "
                                            "Child health\r\nPrimary care\r\n Do you want to delete it ?",
                                            "Do you want to delete selected symbol ?"}));
    EXPECT_EQ(dialogs.Calls().front().type, MsgDlgType::mtConfirmation);
    EXPECT_EQ(Stored(), (QStringList{"Diabetes", "Hearing impaired", "Infection risk", "Interpreter needed"}));
    EXPECT_EQ(Shown(), Stored());
    EXPECT_EQ(m_view.BusyCount(), 0);
}

TEST_F(SymbolListXTest, NewSymbolsAreAddedAllOrNone)
{
    Start();
    // One use of the New button: the files picked, the messages that must follow, and the names
    // that must be in the store afterwards. A message of "*" accepts any text, and no files stands
    // for a cancelled dialog.
    struct Case {
        const char* what;
        QStringList files;
        QStringList messages;
        QStringList added;
    };
    QFile notABitmap(m_files.filePath("notes.bmp"));
    ASSERT_TRUE(notABitmap.open(QIODevice::WriteOnly));
    notABitmap.write("plain text");
    // Closing writes the buffered text to disk, so the view finds the full content when it opens
    // the file by name.
    notABitmap.close();
    const QString small = Bitmap("small.bmp", 16);
    // The batches run one after another on the same server, and the symbols of the last one are
    // still there for the picture check after the loop. In the two failing batches a good bitmap
    // comes first, so a view that stored files one by one would be caught with it in the list.
    const Case cases[] = {
        {"cancelled", {}, {}, {}},
        {"the second of three is 16 by 16",
         {Bitmap("first.bmp", 32), small, Bitmap("third.bmp", 32)},
         {QStringLiteral("Wrong picture size: %1, size should be 32x32").arg(small)},
         {}},
        {"a file that is no bitmap", {Bitmap("before.bmp", 32), notABitmap.fileName()}, {QStringLiteral("*")}, {}},
        {"two of 32 by 32",
         {Bitmap("Wound.bmp", 32), Bitmap("Fall risk.bmp", 32, qRgb(255, 255, 255))},
         {},
         {"Fall risk.bmp", "Wound.bmp"}},
    };
    for (const Case& batch : cases) {
        SCOPED_TRACE(batch.what);
        // Taken anew for each batch, because the expected list is what was there just before plus
        // what the batch adds.
        const QStringList before = Stored();
        test::ScriptedDialogs dialogs;
        dialogs.AnswerFiles(batch.files);
        for (qsizetype i = 0; i < batch.messages.size(); ++i)
            dialogs.AnswerMessage(mrOk);
        Button("btnNew").click();

        // One call for the file dialog plus one for each message, so 1 for the cancelled batch and
        // 2 for the one with the small picture. It is an ASSERT because the lines below index into
        // the calls.
        ASSERT_EQ(dialogs.Calls().size(), size_t(1 + batch.messages.size()));
        EXPECT_EQ(dialogs.Calls().front().fileKind, FileRequest::Kind::OpenMany);
        for (qsizetype i = 0; i < batch.messages.size(); ++i)
            if (batch.messages[i] != QStringLiteral("*")) {
                // Call 0 is the file dialog, so message i is call i + 1.
                EXPECT_EQ(dialogs.Calls()[size_t(i + 1)].text, batch.messages[i]);
            }
        // Sorted because new names fall among the old ones: Fall risk.bmp belongs between Diabetes
        // and Hearing impaired, and Wound.bmp after Pacemaker. The file name, extension included,
        // becomes the symbol's name.
        QStringList expected = before + batch.added;
        expected.sort();
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(m_view.BusyCount(), 0);
    }
    // Fetches one added symbol from the server to show that the stored bytes are still a 32 by 32
    // BMP in the colour it was drawn with, and that a new symbol has no description.
    const FacadeDataSet wound = FacadeProxy::Call(FacadeSession{"embedded", m_ticket}, facade::GetSymbol, IdOf("Wound.bmp"));
    wound->First();
    const QImage stored = QImage::fromData(wound->FieldByName("Image").AsBytes(), "BMP");
    EXPECT_EQ(stored.size(), QSize(32, 32));
    EXPECT_EQ(stored.pixel(0, 0), qRgb(200, 30, 30));
    EXPECT_TRUE(wound->FieldByName("Description").AsString().isEmpty());
}

// The console starts the view before it sizes its pane.
TEST_F(SymbolListXTest, TheSeparatorSpansThePanelLessThirtyTwoPixelsHoweverThePaneIsSized)
{
    Start();
    auto* separator = Control<QFrame>(m_view, "bvSeparator");
    m_view.show();
    // Goes down and then up again, so a separator that only grows or only shrinks with its panel
    // fails.
    for (const int width : {900, 500, 700}) {
        m_view.resize(width, 400);
        // Lets the pending layout work run before the widths are read. The panel's width is read
        // afresh for each size: a panel of 500 pixels needs a separator of 468.
        QCoreApplication::processEvents();
        EXPECT_EQ(separator->width(), separator->parentWidget()->width() - 32) << width;
    }
}

TEST_F(SymbolListXTest, InitFormWithTheSameServerKeepsTheListAndRefreshReloadsIt)
{
    Start();
    // The symbol is removed behind the view's back, its links first because they refer to it by
    // id. From here on the list and the store differ, which makes a reload visible.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM journal_type_symbols WHERE symbol_id = :id"))
        .Bind(QStringLiteral("id"), IdOf("Allergy"))
        .Exec();
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM symbol_catalogue WHERE name = 'Allergy'")).Exec();
    // Same ticket and same server: the list must still show Allergy, although its row is gone.
    Start();
    EXPECT_EQ(Shown(), kDemoSymbols);
    m_view.DoRefresh();
    EXPECT_EQ(Shown(), kDemoSymbols.mid(1));
}

} // namespace
} // namespace qor
