/*
 * Tests the encoding of logo files and the unit dialog against an embedded server. A dialog test
 * queues an action, opens the dialog through EditUnit and lets the action type, click and confirm
 * while the dialog is modal. What was stored is then read back through the facade rather than from
 * the dialog. Message boxes are answered from a script that must be filled before the step that
 * raises them, and its recorded calls are checked afterwards.
 */
#include "AdminUnitFacade.h"
#include "AdminWorld.h"
#include "DataSetField.h"
#include "EditUnit.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "UnitLogos.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminUnitFacade;
using namespace AdminUnitFacade::Fields;
using test::OnNextModal;

// Covers upper case, the short spellings that are lengthened, the long ones that must stay as they
// are, a dot in the folder name, and a name without an extension, which leaves the subtype empty.
TEST(PictureMimeTypeTest, TheExtensionNamesTheType)
{
    const struct {
        const char* file;
        const char* mime;
    } cases[] = {
        {"logo.JPG", "image/jpeg"},  {"logo.jpe", "image/jpeg"}, {"logo.jpeg", "image/jpeg"},   {"logo.tif", "image/tiff"},
        {"logo.tiff", "image/tiff"}, {"logo.bmp", "image/bmp"},  {"a.b/logo.png", "image/png"}, {"logo", "image/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureMimeType(QString::fromLatin1(c.file)), QLatin1StringView(c.mime)) << c.file;
}

TEST(EncodePictureTest, APictureIsStoredInTheFormatItsNameGives)
{
    QTemporaryDir folder;
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString bmp = folder.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    const QString bmpNamedPng = folder.filePath(QStringLiteral("logo.png"));
    // The format is given explicitly, so the content is BMP under a .png name; only a real
    // conversion can produce the PNG signature checked below.
    ASSERT_TRUE(picture.save(bmpNamedPng, "BMP"));
    const QString bmpNamedText = folder.filePath(QStringLiteral("logo.txt"));
    ASSERT_TRUE(picture.save(bmpNamedText, "BMP"));
    const QString noPicture = folder.filePath(QStringLiteral("notes.jpg"));
    QFile notes(noPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("no picture");
    notes.close();

    const TEncodedPicture png = EncodePicture(bmpNamedPng);
    ASSERT_TRUE(png.Ok()) << png.status.toStdString();
    EXPECT_TRUE(png.bytes.startsWith("\x89PNG")) << "re-encoded as the name's PNG";
    EXPECT_EQ(QImage::fromData(png.bytes).size(), QSize(6, 4));
    EXPECT_TRUE(EncodePicture(bmp).bytes.startsWith("BM"));
    // Each file fails at a different stage: the .txt file holds a readable picture but its type
    // has no encoder, notes.jpg has a known type but no picture in it, and the last file does not
    // exist.
    const struct {
        QString file;
        const char* status;
    } failures[] = {
        {bmpNamedText, "InvalidParameter"},
        {noPicture, "UnknownImageFormat"},
        {folder.filePath(QStringLiteral("missing.bmp")), "FileNotFound"},
    };
    for (const auto& f : failures) {
        const TEncodedPicture result = EncodePicture(f.file);
        EXPECT_EQ(result.status, QLatin1StringView(f.status)) << f.file.toStdString();
        EXPECT_TRUE(result.bytes.isEmpty());
    }
}

// Adds to the shared test world a way to drive the modal unit dialog, scripted message answers and
// a temporary folder for picture files.
class EditUnitTest : public test::AdminWorld {
protected:
    // Runs act in the unit dialog that EditUnit shows; EditUnit's result.
    bool RunEditUnit(int& unitId, bool isNew, std::function<void(TZVEditUnit&)> act)
    {
        // Queued first, because EditUnit opens the dialog itself and returns only after it has
        // closed; act therefore has to close it, normally through Confirm().
        OnNextModal<TZVEditUnit>(std::move(act));
        return EditUnit(unitId, m_admin, QString::fromLatin1(kEmbeddedServerName), isNew);
    }

    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.setText(text);
        // setText() does not emit textEdited, which Qt keeps for changes made by the user, so the
        // signal is sent by hand to make the change count as typing.
        emit edit.textEdited(text);
    }

    // Stores a unit with just a name, without the dialog, and returns the id that SaveUnit gives.
    int SavedUnit(const QString& name)
    {
        const FacadeDataSet unit = FacadeProxy::Call(Admin(), GetNewUnit);
        unit->Append();
        unit->FieldByName(kName).SetAsString(name);
        unit->Post();
        return FacadeProxy::Call(Admin(), SaveUnit, *unit);
    }

    // Reads the unit anew on each call, so checks see what the server stored.
    FacadeDataSet Unit(int unitId) { return FacadeProxy::Call(Admin(), GetUnit, unitId); }

    QString PngFile(const QSize& size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        // The file is named by width alone: {12, 8} gives logo12.png, and a second picture of the
        // same width would overwrite it.
        const QString file = m_folder.filePath(QStringLiteral("logo%1.png").arg(size.width()));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(picture.save(file));
        return file;
    }

    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
};

TEST_P(EditUnitTest, ANewUnitIsSavedWithItsZipCityCodesAndLogo)
{
    // The lookup can only fill in the city if the server knows this zip code.
    Exec(QStringLiteral("INSERT INTO zip_codes (zip_code, city) VALUES ('11122', 'Ostby')"));
    const int hsa = AddCodeTerm(QStringLiteral("HSA"));
    const int ean = AddCodeTerm(QStringLiteral("EAN"));
    const QString logo = PngFile({12, 8});
    int unitId = 0;
    ASSERT_TRUE(RunEditUnit(unitId, true, [&](TZVEditUnit& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit unit");
        EXPECT_EQ(dialog.Pages().currentIndex(), 0);
        Type(dialog.Edit(kName), QStringLiteral("Ost"));
        Type(dialog.Edit(kZipCode), QStringLiteral("11122"));
        // Called directly, because setting the text in code does not move the focus out of the
        // edit as a user would.
        dialog.LookUpZipCode();
        EXPECT_EQ(dialog.Edit(kCity).text(), "Ostby");
        // One row for each of the two code terms added above, although the new unit has no codes
        // yet.
        ASSERT_EQ(dialog.CodeGrid().rowCount(), 2);
        EXPECT_EQ(dialog.CodeGrid().item(0, 0)->text(), "HSA");
        EXPECT_EQ(dialog.CodeGrid().item(0, 0)->toolTip(), "HSA\r\nHSA code");
        // The two cells test both sides of the blank rule: a code with spaces around it is stored
        // unchanged, while one made only of spaces is not stored.
        dialog.CodeGrid().item(0, 1)->setText(QStringLiteral(" H-1 "));
        dialog.CodeGrid().item(1, 1)->setText(QStringLiteral("   "));
        dialog.Pages().setCurrentIndex(2);
        // The choice counts from 0 and LogoField from 1, so index 1 is checked as LogoField(2)
        // below.
        dialog.LogoChoice().setCurrentIndex(1);
        EXPECT_FALSE(dialog.DeleteLogoButton().isEnabled());
        dialog.AddLogo(logo);
        EXPECT_TRUE(dialog.DeleteLogoButton().isEnabled());
        // The label takes the size of the picture, which shows that the 12 by 8 file was decoded
        // and displayed.
        EXPECT_EQ(dialog.Picture().size(), QSize(12, 8));
        dialog.Confirm();
    }));
    ASSERT_GT(unitId, 0) << "the new unit's id comes back";
    const FacadeDataSet unit = Unit(unitId);
    EXPECT_EQ(unit->FieldByName(kName).AsString(), "Ost");
    EXPECT_EQ(unit->FieldByName(kCity).AsString(), "Ostby");
    // Fields that nobody typed in are stored as null, not as empty text.
    EXPECT_TRUE(unit->FieldByName(kAddress1).IsNull());
    EXPECT_TRUE(unit->FieldByName(LogoField(1)).IsNull());
    EXPECT_EQ(QImage::fromData(unit->FieldByName(LogoField(2)).AsBytes()).size(), QSize(12, 8));
    const FacadeDataSet codes = FacadeProxy::Call(Admin(), GetUnitCodes, unitId);
    ASSERT_EQ(codes->RecordCount(), 1) << "a code of spaces is none";
    EXPECT_EQ(codes->FieldByName(kTermID).AsInteger(), hsa);
    EXPECT_EQ(codes->FieldByName(kCode).AsString(), " H-1 ");
    EXPECT_NE(hsa, ean);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// Walks one dialog through each refusal in turn, an empty name, a blank name and a taken EID,
// before a save that succeeds.
TEST_P(EditUnitTest, OkChecksTheNameAndSavesOnlyAChange)
{
    const int unitId = SavedUnit(QStringLiteral("Ost"));
    const int other = SavedUnit(QStringLiteral("Väst"));
    // Gives the second unit the EID that the first one will try to take.
    FacadeDataSet west = Unit(other);
    west->Edit();
    west->FieldByName(kEID).SetAsString(QStringLiteral("SE9"));
    west->Post();
    FacadeProxy::Call(Admin(), SaveUnit, *west);

    int id = unitId;
    // Confirm() without an edit closes the dialog, and EditUnit reports false because nothing was
    // saved.
    EXPECT_FALSE(RunEditUnit(id, false, [](TZVEditUnit& dialog) {
        dialog.Confirm();
        EXPECT_FALSE(dialog.isVisible()) << "nothing changed: closed as Cancel";
    }));

    // One answer for each of the three messages expected below, in the same order.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_TRUE(RunEditUnit(id, false, [&](TZVEditUnit& dialog) {
        Type(dialog.Edit(kName), QString());
        dialog.Confirm();
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog.Edit(kName), QStringLiteral("  "));
        // This goes through the button because Confirm() raises server errors other than the EID
        // one; after a click the error is shown as a message instead of reaching the test.
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        EXPECT_TRUE(dialog.isVisible()) << "the server refuses a blank name";
        Type(dialog.Edit(kName), QStringLiteral("Öst"));
        Type(dialog.Edit(kEID), QStringLiteral("SE9"));
        dialog.Confirm();
        EXPECT_TRUE(dialog.isVisible()) << "the EID of another unit";
        // After the EID is refused, the focus is on the field to correct.
        EXPECT_EQ(dialog.focusWidget(), &dialog.Edit(kEID));
        Type(dialog.Edit(kEID), QStringLiteral("SE1"));
        dialog.Confirm();
    }));
    // The first text comes from the dialog's own name check, the second from the server, and the
    // third is what the dialog shows for the server's EID error.
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "You must supply a name.");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "A unit needs a name of at most 50 characters");
    EXPECT_EQ(m_dialogs.Calls()[2].text, "Invalid EID.");
    EXPECT_EQ(id, unitId);
    EXPECT_EQ(Unit(unitId)->FieldByName(kName).AsString(), "Öst");
    EXPECT_EQ(Unit(unitId)->FieldByName(kEID).AsString(), "SE1");
}

// Sets two logos, fails on a third and deletes one, then checks all four fields to see that no
// step touched a neighbour.
TEST_P(EditUnitTest, TheLogosAreIndependentAndABadPictureStoresNothing)
{
    const int unitId = SavedUnit(QStringLiteral("Ost"));
    const QString small = PngFile({3, 3});
    const QString notAPicture = m_folder.filePath(QStringLiteral("notes.bmp"));
    QFile notes(notAPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("text");
    notes.close();
    m_dialogs.AnswerMessage(mrOk);
    int id = unitId;
    ASSERT_TRUE(RunEditUnit(id, false, [&](TZVEditUnit& dialog) {
        // Indexes 2 and 3 are the fields LogoField(3) and LogoField(4); both get the same file, so
        // only the field tells them apart.
        for (int logo : {2, 3}) {
            dialog.LogoChoice().setCurrentIndex(logo);
            dialog.AddLogo(small);
        }
        dialog.LogoChoice().setCurrentIndex(0);
        dialog.AddLogo(notAPicture);
        // The first logo was empty before the failed attempt and stays empty, so there is still
        // nothing to delete.
        EXPECT_FALSE(dialog.DeleteLogoButton().isEnabled());
        dialog.LogoChoice().setCurrentIndex(2);
        dialog.DeleteLogo();
        EXPECT_EQ(dialog.Picture().size(), QSize(0, 0));
        dialog.Confirm();
    }));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The message ends with the status of the encoding step in brackets.
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Unknown image format. Error finding image encoder.[UnknownImageFormat]");
    const FacadeDataSet unit = Unit(unitId);
    EXPECT_TRUE(unit->FieldByName(LogoField(1)).IsNull());
    EXPECT_TRUE(unit->FieldByName(LogoField(2)).IsNull());
    EXPECT_TRUE(unit->FieldByName(LogoField(3)).IsNull()) << "Logo 3 deleted";
    // The fourth logo survives the deletion of the third, although both came from the same file.
    EXPECT_EQ(QImage::fromData(unit->FieldByName(LogoField(4)).AsBytes()).size(), QSize(3, 3));
}

TEST_P(EditUnitTest, AnUnknownUnitOpensNoDialogAndNoTermsDisableTheGrid)
{
    // No dialog action is queued here: the unit is looked up while the dialog is being prepared,
    // so the error message is the only thing shown.
    m_dialogs.AnswerMessage(mrOk);
    int unknown = 9999;
    EXPECT_FALSE(EditUnit(unknown, m_admin, QString::fromLatin1(kEmbeddedServerName), false));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Selected unit not found");

    // This test adds no code terms, so the grid has nothing to edit and is disabled; the unit can
    // be saved all the same.
    int id = 0;
    EXPECT_TRUE(RunEditUnit(id, true, [](TZVEditUnit& dialog) {
        EXPECT_FALSE(dialog.CodeGrid().isEnabled());
        Type(dialog.Edit(kName), QStringLiteral("Ost"));
        dialog.Confirm();
    }));
    EXPECT_EQ(Unit(id)->FieldByName(kName).AsString(), "Ost");
}

TEST_P(EditUnitTest, AValueCellEditsItsTermByTheTermsInputKind)
{
    const int grade = AddCodeTerm(QStringLiteral("Grade"));
    // Changes the input kind directly in the table, so that the cell is edited with a list of
    // values instead of free text.
    Exec(QStringLiteral("UPDATE terms SET input_type = 'S' WHERE term_id = :term"), {{QStringLiteral("term"), grade}});
    const int low = AddCodeTerm(QStringLiteral("Low"), false);
    const int high = AddCodeTerm(QStringLiteral("High"), false);
    // The sort order puts Low before High, while sorting by name would give the reverse; the
    // offered list is compared with this order.
    Exec(QStringLiteral(
             "INSERT INTO term_values (term_id, value_term_id, sort_order) VALUES (:term, :low, 1), (:term, :high, 2)"),
         {{QStringLiteral("term"), grade}, {QStringLiteral("low"), low}, {QStringLiteral("high"), high}});
    const int unitId = SavedUnit(QStringLiteral("Ost"));
    int id = unitId;
    ASSERT_TRUE(RunEditUnit(id, false, [](TZVEditUnit& dialog) {
        dialog.Pages().setCurrentIndex(1);
        QTableWidget& grid = dialog.CodeGrid();
        grid.setCurrentCell(0, 1);
        grid.editItem(grid.item(0, 1));
        // The cell editor is created as a child of the grid's viewport when editing starts, so it
        // can only be found after editItem().
        auto* choice = grid.viewport()->findChild<QComboBox*>();
        ASSERT_NE(choice, nullptr) << "a single-choice term edits in a list of its values";
        QStringList offered;
        for (int i = 0; i < choice->count(); ++i)
            offered << choice->itemText(i);
        EXPECT_EQ(offered, (QStringList{"Low", "High"}));
        // Nothing here closes the editor before Confirm(), so the choice has to reach the saved
        // codes from a cell still being edited.
        choice->setCurrentIndex(1);
        dialog.Confirm();
    }));
    const FacadeDataSet codes = FacadeProxy::Call(Admin(), GetUnitCodes, unitId);
    ASSERT_EQ(codes->RecordCount(), 1);
    // The code is stored as the text of the chosen value, not as its term id.
    EXPECT_EQ(codes->FieldByName(kCode).AsString(), "High");
}

// Writes a picture of each of the three pages to the working directory. It checks only that the
// files could be saved; their content is not compared.
TEST_P(EditUnitTest, Screenshot)
{
    AddCodeTerm(QStringLiteral("HSA"));
    const int unitId = SavedUnit(QStringLiteral("Vårdcentral Ost"));
    // Built directly and shown without exec(), so the test keeps control between the pictures;
    // nothing is confirmed, and the typed values are not saved.
    TZVEditUnit dialog(Admin(), unitId, false);
    Type(dialog.Edit(kAddress1), QStringLiteral("Storgatan 1"));
    Type(dialog.Edit(kCity), QStringLiteral("Ostby"));
    dialog.show();
    // Lets pending layout and paint events run before the dialog is grabbed; the same is done
    // after each change of page.
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QStringLiteral("edit-unit.png")));
    dialog.Pages().setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QStringLiteral("edit-unit-codes.png")));
    dialog.Pages().setCurrentIndex(2);
    dialog.AddLogo(PngFile({120, 40}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QStringLiteral("edit-unit-logos.png")));
}

// The TEST_P cases above run only through this line, once for each backend listed, which here is
// SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, EditUnitTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
