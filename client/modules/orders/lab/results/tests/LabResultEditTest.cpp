/*
 * Drives the laboratory result editor through its widgets and public methods, then reads the saved
 * rows back through the facade to see what was stored. Open in the fixture wires a frame to the
 * party, the data module and its parameters; a test then acts by AddAnalysis, Focus, signals and
 * clicks, and compares Groups, the widgets or the result of Stored. Message boxes are answered
 * through m_dialogs, and the answer has to be given before the step that raises the box. Widgets
 * are looked up by object name, so renaming one in the form breaks these tests. The suite runs for
 * the backends that test::AllBackends returns.
 */
#include "DataSetField.h"
#include "DateUtils.h"
#include "LabCasebookTest.h"
#include "LabResultEdit.h"
#include "LabSettings.h"
#include "frImgFrame.h"
#include "frmNotatInfo.h"
#include "ModuleParamCommand.h"
#include "SqlQuery.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// Builds on the casebook fixture, which supplies Anna's ids, the data module, the dialogs and the
// base catalogue, and makes her the care provider of the party. That choice is what the signing
// tests rely on when they expect her data id in SignedBy.
class LabResultEditTest : public test::LabCasebookTest {
protected:
    void SetUp() override
    {
        LabCasebookTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to leave by
        // itself before it uses ids that may not have been set up.
        if (IsSkipped())
            return;
        // The user id and the user data id are two different values; a signed row is expected to
        // hold the data id.
        m_party.CareLiable().SetID(m_annaUserId);
        m_party.CareLiable().SetDataID(m_annaDataId);
    }

    // Opens the editor the way a module command does, by a parameter string. A row id of -1 stands
    // for no stored result and an order id of -1 for no order. InitializeFrame comes last, so that
    // the party, the data module and the parameters are in place when it runs.
    std::unique_ptr<TfrmLabResultEdit> Open(TViewState viewState, int dataRowId = -1, int orderId = -1)
    {
        auto frame = std::make_unique<TfrmLabResultEdit>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miLab);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        // The order travels as an entry of the parameter list, apart from the result's own row id
        // set above. Open(vsNew, -1, 12) thus gives a new result with row id -1 and the list entry
        // "12".
        if (orderId >= 0)
            params.ParamList().AddParam(QStringLiteral("DataRowId"), QString::number(orderId));
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Asks the facade anew, so it shows what was stored and not what a frame still holds. The
    // answer is a tuple of result, groups, lines, laboratory address, medication and copy-to
    // receivers; tests that need one part take it by index, 2 for the lines, 4 for the medication,
    // 5 for the receivers.
    lab::ResultSet Stored(int dataRowId) { return FacadeProxy::Call(Anna(), lab::GetResult, dataRowId); }
};

// Both analyses share the specimen Plasma, so the order's two items become one group with two
// lines. The order's medication and laboratory are expected in the result without being entered.
TEST_P(LabResultEditTest, AResultAnsweringAnOrderStartsWithItsAnalysesAndLinksToIt)
{
    lab::OrderSet set = NewOrderSet({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("P-Krea")}});
    // Index 4 of the order set is its medication. The row is added before Save, so it is stored
    // together with the order.
    DataSet& orderMedication = *std::get<4>(set);
    orderMedication.Append();
    orderMedication.FieldByName(kMedication).SetAsString(QStringLiteral("Metformin"));
    orderMedication.FieldByName(kSortOrder).SetAsInteger(1);
    orderMedication.Post();
    const int order = Save(set, Anna());
    auto frame = Open(TViewState::vsNew, -1, order);
    EXPECT_TRUE(frame->IsModified()) << "an untouched result from an order can be saved at once";
    ASSERT_EQ(frame->Groups().size(), 1);
    ASSERT_EQ(frame->Groups()[0].lines.size(), 2);
    // Writes straight into the editor's groups, past the widgets. The second line is left alone
    // and is still stored, with an empty result.
    frame->Groups()[0].lines[0].result = QStringLiteral("7.9");
    EXPECT_TRUE(frame->Save());
    auto [result, groups, lines, labAddress, medication, copyTo] = Stored(frame->DataRowID());
    EXPECT_EQ(result->FieldByName(kOrderDataRowID).AsInteger(), order);
    EXPECT_EQ(Column(*groups, kSpecimen), QStringList({"Plasma"}));
    EXPECT_EQ(Column(*lines, kResult), QStringList({"7.9", ""}));
    EXPECT_EQ(Column(*labAddress, kName), QStringList({"Klinlab"}));
    EXPECT_EQ(Column(*medication, kMedication), QStringList({"Metformin"})) << "the order's medication comes along";
    // Checks the link from the other end as well: asking the order for its results gives exactly
    // this one.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), lab::GetOrderResults, order), kDataRowID),
              QStringList({QString::number(frame->DataRowID())}));
}

// The two rows inserted here get sort numbers 3 and 4 and so follow P-Glukos and B-Hb of the base
// catalogue, which the unfiltered case below shows.
TEST_P(LabResultEditTest, TheCatalogueIsFilteredBySpecimenAndCategoryAndEditsEchoIntoTheTree)
{
    Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, external_code, cost, result_only) "
                        "VALUES (%1, 3, 'P-Kreatinin', 'Plasma', 'NPU04998', 350000, FALSE), "
                        "(%1, 4, 'U-Albumin', 'Urin', 'NPU19661', 400000, FALSE)")
             .arg(m_kemi));
    // B-Hb gets no category, so choosing one leaves it out. Three rows name two distinct
    // categories, which with the entry for no selection makes the count of 3 below.
    Exec(QStringLiteral("INSERT INTO lab_categories (cat_id, analysis, term_id, term_name) VALUES "
                        "(%1, 'P-Glukos', 2, 'Kemi'), (%1, 'U-Albumin', 2, 'Kemi'), (%1, 'P-Kreatinin', 5, 'Njure')")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    auto* specimen = frame->findChild<QComboBox*>(QStringLiteral("cmbSelSpeci"));
    auto* category = frame->findChild<QComboBox*>(QStringLiteral("cmbSelCategory"));
    auto* grid = frame->findChild<QTableWidget*>(QStringLiteral("dbgAnalysis"));
    ASSERT_TRUE(specimen && category && grid);
    EXPECT_EQ(category->count(), 3) << "No selection, Kemi, Njure";
    // Reads the grid at the time of the call, so the same lambda serves after each change of the
    // filters.
    const auto listed = [&] {
        QStringList analyses;
        for (int row = 0; row < grid->rowCount(); ++row)
            analyses << grid->item(row, 0)->text();
        return analyses;
    };
    // The two filters narrow the list together: Plasma alone gives two analyses, Plasma with Kemi
    // one, and Urin with Njure none, since the only Urin analysis belongs to Kemi. An empty name
    // picks index 0, the entry that filters nothing.
    const struct {
        const char* specimen;
        const char* category;
        QStringList listed;
    } cases[] = {{"Plasma", "", {"P-Glukos", "P-Kreatinin"}},
                 {"Plasma", "Kemi", {"P-Glukos"}},
                 {"", "Kemi", {"P-Glukos", "U-Albumin"}},
                 {"Urin", "Njure", {}},
                 {"", "", {"P-Glukos", "B-Hb", "P-Kreatinin", "U-Albumin"}}};
    for (const auto& c : cases) {
        specimen->setCurrentIndex(*c.specimen ? specimen->findText(QString::fromLatin1(c.specimen)) : 0);
        category->setCurrentIndex(*c.category ? category->findText(QString::fromLatin1(c.category)) : 0);
        EXPECT_EQ(listed(), c.listed) << c.specimen << "/" << c.category;
    }

    // The last case left both filters open, so row 0 of the list is P-Glukos again. The argument
    // is a row of the list as shown, not a catalogue number.
    frame->AddAnalysis(0);
    frame->Focus(0, 0);
    auto* value = frame->findChild<QLineEdit*>(QStringLiteral("edtAnaResult"));
    ASSERT_TRUE(value);
    value->setText(QStringLiteral("6.1"));
    // QLineEdit::setText does not emit textEdited, which Qt keeps for typing, so the test emits it
    // to reach the editor's handler.
    emit value->textEdited(value->text());
    auto* tree = frame->findChild<QTreeWidget*>(QStringLiteral("cxTlSample"));
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(1), QStringLiteral("6.1"));
    auto* sampleTime = frame->findChild<QLineEdit*>(QStringLiteral("tpSpec"));
    ASSERT_TRUE(sampleTime);
    sampleTime->setText(QStringLiteral("07:45"));
    emit sampleTime->textEdited(sampleTime->text());
    // The group node carries the sample time. The expected text is formatted by TimeToShortStr, so
    // the check does not depend on one locale, and contains lets the cell hold more than the time.
    EXPECT_TRUE(tree->topLevelItem(0)->text(2).contains(TimeToShortStr(QTime(7, 45))))
        << tree->topLevelItem(0)->text(2).toStdString();
}

// The picture the image page holds, as it would be stored.
QByteArray ShownImage(QWidget& frame)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty page writes no bytes, so the tests take an empty array to mean that no picture is
    // shown.
    frame.findChild<TZVImgFrame*>(QStringLiteral("ImgFrame"))->SaveImageToStream(buffer);
    return bytes;
}

// A small picture as a PNG file.
QByteArray PictureFile()
{
    QImage picture(8, 6, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is encoded.
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Both lines hold the same analysis in the same group, so only the focused position can tell whose
// picture it is. Moving the focus has to swap the content of the one shared image frame without
// carrying the picture over to the other line.
TEST_P(LabResultEditTest, APictureOnTheImagePageIsStoredWithItsLineOnly)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    frame->AddAnalysis(0);
    frame->Focus(0, 0);
    const QByteArray png = PictureFile();
    auto* image = frame->findChild<TZVImgFrame*>(QStringLiteral("ImgFrame"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->LoadPictureFile(png, QStringLiteral("scan.png")), TZVImgFrame::TPictureFileResult::Taken);
    // The picture is in the line as soon as it is loaded; neither a change of focus nor Save is
    // needed first.
    EXPECT_FALSE(frame->Groups()[0].lines[0].image.isEmpty());
    frame->Focus(0, 1);
    EXPECT_TRUE(ShownImage(*frame).isEmpty()) << "another line gets an empty page";
    EXPECT_TRUE(frame->Groups()[0].lines[1].image.isEmpty());
    frame->Focus(0, 0);
    EXPECT_FALSE(ShownImage(*frame).isEmpty()) << "the line's picture is shown again";
    EXPECT_EQ(frame->findChildren<TZVImgFrame*>().size(), 1);
    EXPECT_EQ(frame->findChild<TZVImgFrame*>(QStringLiteral("ImgFrame")), image)
        << "one image frame (which lists the scanners once) serves every line";
    ASSERT_TRUE(frame->Save());
    auto [result, groups, lines, labAddress, medication, copyTo] = Stored(frame->DataRowID());
    // Collects one flag for each stored line in stored order, so the test shows both that the
    // first line has its picture and that the second has a null field.
    QList<bool> withImage;
    for (lines->First(); !lines->Eof(); lines->Next())
        withImage << !lines->FieldByName(kResultImage).IsNull();
    EXPECT_EQ(withImage, QList<bool>({true, false}));
}

// A result without lines is refused with a message and can be saved once a line is there. The
// refused frame goes on being used, so a failed Save must leave it in working order.
TEST_P(LabResultEditTest, ANewResultNeedsALineAndTakesThemFromTheCatalogue)
{
    auto frame = Open(TViewState::vsNew);
    m_dialogs.AnswerMessage(mrOk);
    // Nothing has been entered yet, so the frame is marked as changed by hand before the save is
    // tried.
    frame->MarkModified();
    EXPECT_FALSE(frame->Save());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Analysis required"));
    frame->AddAnalysis(0);
    frame->AddAnalysis(0);
    ASSERT_EQ(frame->Groups().size(), 1);
    EXPECT_EQ(frame->Groups()[0].lines.size(), 2) << "the same analysis twice";
    // Focus takes a group and a line index, both from 0, so this is the second of the two equal
    // lines. One line remains, and the group stays with it.
    frame->Focus(0, 1);
    frame->RemoveFocused();
    EXPECT_EQ(frame->Groups()[0].lines.size(), 1);
    EXPECT_TRUE(frame->Save());
    auto [result, groups, lines, labAddress, medication, copyTo] = Stored(frame->DataRowID());
    // Without an order the field is null; the -1 that stands for no order in the editor must not
    // reach the row.
    EXPECT_TRUE(result->FieldByName(kOrderDataRowID).IsNull());
    EXPECT_EQ(Column(*lines, kAnalysis), QStringList({"P-Glukos"}));
}

// SaveResult takes its lines as "analysis=result". Removing a line is a change and raises the
// version from 1 to 2, while signing an unchanged result only enters the signer and leaves the
// version at 2.
TEST_P(LabResultEditTest, AStoredResultIsEditedAsANewVersionAndSignedWhenUnchanged)
{
    const int id = SaveResult(QVariant(), {QStringLiteral("P-Glukos=5"), QStringLiteral("B-Hb=140")});
    auto frame = Open(TViewState::vsEdit, id);
    ASSERT_EQ(frame->Groups().size(), 1);
    EXPECT_EQ(frame->Groups()[0].lines[1].result, QStringLiteral("140"));
    frame->Focus(0, 0);
    frame->RemoveFocused();
    EXPECT_TRUE(frame->Save());
    auto [result, groups, lines, labAddress, medication, copyTo] = Stored(id);
    EXPECT_EQ(result->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(Column(*lines, kAnalysis), QStringList({"B-Hb"}));

    // A second frame is opened so that the signing starts from the stored version 2 with nothing
    // changed in it.
    auto unchanged = Open(TViewState::vsEdit, id);
    unchanged->findChild<QToolButton*>(QStringLiteral("btnSign"))->click();
    auto [signedRow, g, l, a, m, c] = Stored(id);
    EXPECT_EQ(signedRow->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

// Finds a widget by type and object name and records a failure with the name when there is none.
// It uses EXPECT because a gtest ASSERT needs a function returning void; the null pointer is still
// returned, so a caller that goes on with it should assert first.
template <typename Control>
Control* ControlOf(QWidget& frame, const char* name)
{
    auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Dates for the medication cells are formatted by DateToShortStr instead of being spelled out, so
// the tests do not depend on one date format.
QString ShortDateText(int year, int month, int day)
{
    return DateToShortStr(QDate(year, month, day));
}

// Whether the tool bar shows the button.
bool Offered(QToolButton& button)
{
    // The button has to sit directly on a tool bar. A tool bar shows and hides its widgets through
    // their actions, and the action's flag can be read even though the window is not shown, when
    // isVisible on the button itself would be false.
    auto* toolBar = qobject_cast<QToolBar*>(button.parentWidget());
    for (QAction* entry : toolBar->actions())
        if (toolBar->widgetForAction(entry) == &button)
            return entry->isVisible();
    ADD_FAILURE() << "not on the tool bar";
    return false;
}

// Delivers the key press directly and synchronously to the control, so its handler has run when
// this returns. sendEvent does not take ownership, which is why the event can live on the stack.
void Press(QWidget& control, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &press);
}

// Sets the cells from column 0 in the order medication, dosage, start, end. The grid takes over
// the new items and deletes those they replace, and setting one reports a changed cell, as an edit
// would. The row must exist already.
void FillMedicationRow(QTableWidget& grid, int row, const QStringList& cells)
{
    for (int column = 0; column < int(cells.size()); ++column)
        grid.setItem(row, column, new QTableWidgetItem(cells[column]));
}

// Covers the two lists beside the analyses in three passes: a refused save, a save with incomplete
// rows, and a reload in which one receiver is removed while the medication has to stay.
TEST_P(LabResultEditTest, MedicationAndCopyToReceiversAreStoredAndLoadedAgain)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    auto* medication = ControlOf<QTableWidget>(*frame, "AdvGrMedi");
    ASSERT_TRUE(medication);
    FillMedicationRow(*medication, 0, {"Metformin", "500 mg", ShortDateText(2026, 3, 1), ShortDateText(2026, 1, 1)});
    EXPECT_TRUE(frame->IsModified()) << "a medication cell marks the result changed";
    // The row above starts on 1 March and ends on 1 January. The answer No stops the save, and the
    // editor turns to the page with the medication.
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(frame->Save()) << "an end before the start is refused on No";
    EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Medication"));
    EXPECT_EQ(ControlOf<QTabWidget>(*frame, "pgcAna")->currentWidget(), ControlOf<QWidget>(*frame, "tbsAddi"));
    // No result row at all shows that the check comes before anything is written.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM lab_results")).ExecScalar().toInt(), 0);
    FillMedicationRow(*medication, 0, {"Metformin", "", ShortDateText(2026, 1, 1), ShortDateText(2026, 3, 1)});
    // Makes room for row 2 and leaves row 1 empty on purpose. The sort order follows the grid row
    // counted from 1, so the stored values are 1 and 3, and the gap is kept.
    medication->setRowCount(3);
    FillMedicationRow(*medication, 2, {"Insulin", "10 E", "", ShortDateText(2026, 4, 1)});

    // There is no receiver yet, so this city has nowhere to go. The name in the next step creates
    // the receiver, and only then is a city kept. Calling textEdited passes the text to the
    // handlers without changing the field.
    ControlOf<QLineEdit>(*frame, "edtCTCity")->textEdited(QStringLiteral("ignored without a receiver"));
    ControlOf<QLineEdit>(*frame, "edtCTName")->textEdited(QStringLiteral("Dr. Ek"));
    ControlOf<QLineEdit>(*frame, "edtCTCity")->textEdited(QStringLiteral("Solna"));
    auto* receivers = ControlOf<QListWidget>(*frame, "cxtlCopyTo");
    // The receiver appended here has no name, so it is in the list but must be missing from the
    // stored rows.
    Press(*receivers, Qt::Key_Down);
    EXPECT_EQ(receivers->count(), 2) << "Down on the last receiver appends one, left without a name";
    ASSERT_TRUE(frame->Save());
    auto [result, groups, lines, labAddress, storedMedication, copyTo] = Stored(frame->DataRowID());
    EXPECT_EQ(Column(*storedMedication, kMedication), QStringList({"Metformin", "Insulin"})) << "the empty row is left out";
    EXPECT_EQ(Column(*storedMedication, kSortOrder), QStringList({"1", "3"}));
    storedMedication->First();
    EXPECT_EQ(storedMedication->FieldByName(kStartDate).AsDateTime().date(), QDate(2026, 1, 1))
        << "the start date is kept without a dosage";
    EXPECT_EQ(storedMedication->FieldByName(kEndDate).AsDateTime().date(), QDate(2026, 3, 1));
    storedMedication->Next();
    EXPECT_TRUE(storedMedication->FieldByName(kStartDate).IsNull());
    EXPECT_EQ(storedMedication->FieldByName(kEndDate).AsDateTime().date(), QDate(2026, 4, 1))
        << "the end date is kept without a start date";
    EXPECT_EQ(Column(*copyTo, kName), QStringList({"Dr. Ek"}));
    EXPECT_EQ(Column(*copyTo, kCity), QStringList({"Solna"}));

    auto edited = Open(TViewState::vsEdit, frame->DataRowID());
    EXPECT_EQ(ControlOf<QTableWidget>(*edited, "AdvGrMedi")->item(0, 0)->text(), QStringLiteral("Metformin"));
    EXPECT_EQ(ControlOf<QLineEdit>(*edited, "edtCTName")->text(), QStringLiteral("Dr. Ek"));
    EXPECT_FALSE(edited->IsModified()) << "loading changes nothing";
    // Removes the only stored receiver. The medication is not touched in this frame, so finding it
    // after the save shows that loaded rows are written back.
    ControlOf<QToolButton>(*edited, "btnCopyToRem")->click();
    EXPECT_TRUE(edited->IsModified());
    ASSERT_TRUE(edited->Save());
    EXPECT_TRUE(std::get<5>(Stored(frame->DataRowID()))->IsEmpty()) << "the removed receiver is gone";
    EXPECT_EQ(Column(*std::get<4>(Stored(frame->DataRowID())), kMedication), QStringList({"Metformin", "Insulin"}));
}

// The start is Plasma with two lines and Urin with one. The steps remove a second line, the last
// line of the first group, the last line of a later group and finally a whole group, and check
// where the focus goes.
TEST_P(LabResultEditTest, DeleteRemovesTheFocusedNodeAndFocusesTheOneBeforeIt)
{
    Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, external_code, cost, result_only) "
                        "VALUES (%1, 3, 'U-Albumin', 'Urin', 'NPU19661', 400000, FALSE)")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    auto* grid = ControlOf<QTableWidget>(*frame, "dbgAnalysis");
    auto* tree = ControlOf<QTreeWidget>(*frame, "cxTlSample");
    auto* remove = ControlOf<QToolButton>(*frame, "btnDelete");
    ASSERT_TRUE(grid && tree && remove);
    EXPECT_EQ(remove->text(), QStringLiteral("&Delete "));
    EXPECT_FALSE(remove->isEnabled()) << "nothing to delete yet";
    // Looks the row up by name, so the steps do not depend on the order of the list. A failing
    // ASSERT leaves only this lambda, not the test.
    const auto add = [&](const char* analysis) {
        const QList<QTableWidgetItem*> found = grid->findItems(QString::fromLatin1(analysis), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << analysis;
        frame->AddAnalysis(found[0]->row());
    };
    add("P-Glukos");
    add("P-Glukos");
    add("U-Albumin");
    ASSERT_EQ(frame->Groups().size(), 2);
    ASSERT_TRUE(remove->isEnabled());
    // Describes the current node as text: "Plasma/0" is the first line of the group Plasma, plain
    // "Urin" is the group node, and an empty string means that nothing is current.
    const auto focused = [&] {
        QTreeWidgetItem* node = tree->currentItem();
        if (!node)
            return QString();
        return node->parent() ? node->parent()->text(0) + u'/' + QString::number(node->parent()->indexOfChild(node))
                              : node->text(0);
    };

    frame->Focus(0, 1);
    remove->click();
    EXPECT_EQ(frame->Groups()[0].lines.size(), 1);
    EXPECT_EQ(focused(), QStringLiteral("Plasma/0")) << "the line before";
    frame->Focus(0, 0);
    remove->click();
    ASSERT_EQ(frame->Groups().size(), 1) << "the group left without lines goes too";
    EXPECT_EQ(focused(), QStringLiteral("Urin")) << "the first node when none is before";
    add("P-Glukos");
    frame->Focus(1, 0);
    remove->click();
    EXPECT_EQ(focused(), QStringLiteral("Urin/0")) << "the previous group's last line";
    // A line index of -1 means the group itself, so its remaining line goes with it and nothing is
    // left to delete.
    frame->Focus(0, -1);
    remove->click();
    EXPECT_TRUE(frame->Groups().isEmpty());
    EXPECT_FALSE(remove->isEnabled());
}

// The lines come from one laboratory's catalogue, so changing the laboratory drops them, but only
// after a Yes. After a No, both the choice and the lines have to be as before.
TEST_P(LabResultEditTest, ChoosingAnotherLaboratoryAsksAndYesEmptiesTheResultTree)
{
    const int other = AddLaboratory(QStringLiteral("Centrallab"), QStringLiteral("7350000000035"), QVariant());
    AddCatalog(other, QStringLiteral("Hematologi"));
    auto frame = Open(TViewState::vsNew);
    auto* labs = ControlOf<QComboBox>(*frame, "cmbLab");
    auto* tree = ControlOf<QTreeWidget>(*frame, "cxTlSample");
    auto* remove = ControlOf<QToolButton>(*frame, "btnDelete");
    ASSERT_TRUE(labs && tree && remove);
    ASSERT_EQ(labs->count(), 2);
    frame->AddAnalysis(0);
    const int shown = labs->currentIndex();
    m_dialogs.AnswerMessage(mrNo);
    // With two laboratories, 1 - shown is the other one: 0 gives 1 and 1 gives 0. The question
    // comes up during this call, so the answer is set before it.
    labs->setCurrentIndex(1 - shown);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("All analyses will be deleted. Continue?"));
    EXPECT_EQ(labs->currentIndex(), shown);
    EXPECT_EQ(tree->topLevelItemCount(), 1) << "No keeps the lines";
    m_dialogs.AnswerMessage(mrYes);
    // The No put the old index back, so this is a real change again and raises the question a
    // second time.
    labs->setCurrentIndex(1 - shown);
    EXPECT_TRUE(frame->Groups().isEmpty());
    EXPECT_EQ(tree->topLevelItemCount(), 0) << "the dropped lines leave the tree";
    EXPECT_FALSE(remove->isEnabled());
}

// Pins down which pages belong to a line and which to a group, when the current page is kept, and
// that the header button changes its own caption along with the header.
TEST_P(LabResultEditTest, TheLinePagesShowTheAnalysisAndItsExternalCodeAndTheHeaderCanBeHidden)
{
    Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, external_code, cost, result_only) "
                        "VALUES (%1, 3, 'P-Kreatinin', 'Plasma', 'NPU04998', 350000, FALSE)")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    auto* grid = ControlOf<QTableWidget>(*frame, "dbgAnalysis");
    auto* pages = ControlOf<QTabWidget>(*frame, "pgcSample");
    auto* name = ControlOf<QLabel>(*frame, "lblAnaName");
    auto* code = ControlOf<QLabel>(*frame, "lblExternalCode");
    auto* textPage = ControlOf<QWidget>(*frame, "tbsText");
    ASSERT_TRUE(grid && pages && name && code && textPage);
    const QList<QTableWidgetItem*> found = grid->findItems(QStringLiteral("P-Kreatinin"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    frame->AddAnalysis(found[0]->row());
    frame->Focus(0, 0);
    EXPECT_EQ(name->text(), QStringLiteral("P-Kreatinin"));
    EXPECT_EQ(code->text(), QStringLiteral("NPU04998"));
    EXPECT_EQ(pages->tabText(pages->indexOf(textPage)), QStringLiteral("Text"));
    auto* text = ControlOf<QPlainTextEdit>(*frame, "memTextResult");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->parentWidget(), textPage);
    // Hidden tabs still count in QTabWidget::count, so the visible ones are picked out one by one.
    const auto shownPages = [&] {
        QStringList shown;
        for (int page = 0; page < pages->count(); ++page)
            if (pages->isTabVisible(page))
                shown << pages->tabText(page);
        return shown;
    };
    EXPECT_EQ(shownPages(), QStringList({"Sample", "Analysis", "Text", "Image - scan"}));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tbsAnalys")) << "a line opens on its analysis";
    pages->setCurrentWidget(textPage);
    frame->AddAnalysis(0);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tbsAnalys")) << "an added line opens on its analysis";
    pages->setCurrentWidget(textPage);
    frame->Focus(0, 0);
    EXPECT_EQ(pages->currentWidget(), textPage) << "another line keeps the page";
    EXPECT_EQ(name->text(), QStringLiteral("P-Kreatinin"));
    frame->Focus(0, -1);
    EXPECT_EQ(shownPages(), QStringList({"Sample"})) << "a group shows its sample only";
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tbsSamp"));

    auto* hide = ControlOf<QToolButton>(*frame, "btnHideHeader");
    auto* lid = ControlOf<QLineEdit>(*frame, "edtLID");
    ASSERT_TRUE(hide && lid);
    EXPECT_EQ(hide->text(), QStringLiteral("Hide &header"));
    hide->click();
    // isVisibleTo tells whether the field would show if the frame did, which gives an answer
    // although this frame is not shown.
    EXPECT_FALSE(lid->isVisibleTo(frame.get()));
    EXPECT_EQ(hide->text(), QStringLiteral("Show &header"));
    hide->click();
    EXPECT_TRUE(lid->isVisibleTo(frame.get()));
    EXPECT_EQ(hide->text(), QStringLiteral("Hide &header"));
}

// The lines of the result, "analysis" each, group after group.
QStringList LineAnalyses(TfrmLabResultEdit& frame)
{
    QStringList analyses;
    for (const TSampleOrderRec& group : frame.Groups())
        for (const TAnaOrderRec& line : group.lines)
            analyses << line.analysis;
    return analyses;
}

// All three groups have members, so the flags alone decide what is offered: Diabetes is active and
// for results, Ordering is for orders only, and Retired is inactive.
TEST_P(LabResultEditTest, TheGroupsPageAddsAWholeResultGroupOrOneOfItsAnalyses)
{
    Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, group_id, name, description, active, order_group, result_group) "
                        "VALUES (%1, 1, 'Diabetes', '', TRUE, FALSE, TRUE), (%1, 2, 'Ordering', '', TRUE, TRUE, FALSE), "
                        "(%1, 3, 'Retired', '', FALSE, TRUE, TRUE)")
             .arg(m_kemi));
    Exec(QStringLiteral("INSERT INTO lab_group_members (cat_id, group_id, sort_no, analysis) VALUES "
                        "(%1, 1, 1, 'P-Glukos'), (%1, 1, 2, 'B-Hb'), (%1, 2, 1, 'P-Glukos'), (%1, 3, 1, 'P-Glukos')")
             .arg(m_kemi));
    // The settings are written before the frame is opened. The second frame, at the end of the
    // test, is opened after they have been reversed and shows the opposite start.
    TZVLabSettings settings(LabSettingsRoot(*m_session.Settings()));
    settings.SetStartInGroups(true);
    settings.SetGroupsCollapsed(true);
    auto frame = Open(TViewState::vsNew);
    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAnaCat");
    auto* groups = ControlOf<QTreeWidget>(*frame, "twAnaGroups");
    auto* add = ControlOf<QToolButton>(*frame, "btnAddAna");
    ASSERT_TRUE(pages && groups && add);
    EXPECT_EQ(pages->tabText(1), QStringLiteral("G&roups"));
    EXPECT_EQ(pages->currentIndex(), 1) << "the user starts in groups";
    ASSERT_EQ(groups->topLevelItemCount(), 1) << "active result groups only";
    QTreeWidgetItem* diabetes = groups->topLevelItem(0);
    EXPECT_EQ(diabetes->text(0), QStringLiteral("Diabetes"));
    EXPECT_FALSE(diabetes->isExpanded()) << "the user keeps groups collapsed";
    ASSERT_EQ(diabetes->childCount(), 2);
    EXPECT_EQ(diabetes->child(1)->text(0), QStringLiteral("B-Hb, Blod")) << "result-only analyses are offered";
    EXPECT_EQ(groups->currentItem(), diabetes);

    // What Add takes depends on the current node: on the group it adds both members, on a member
    // only that one. The second B-Hb is added although the analysis is there already.
    add->click();
    EXPECT_EQ(LineAnalyses(*frame), QStringList({"P-Glukos", "B-Hb"}));
    groups->setCurrentItem(diabetes->child(1));
    add->click();
    EXPECT_EQ(LineAnalyses(*frame), QStringList({"P-Glukos", "B-Hb", "B-Hb"}));

    settings.SetStartInGroups(false);
    settings.SetGroupsCollapsed(false);
    auto other = Open(TViewState::vsNew);
    EXPECT_EQ(ControlOf<QTabWidget>(*other, "pgcAnaCat")->currentIndex(), 0);
    EXPECT_TRUE(ControlOf<QTreeWidget>(*other, "twAnaGroups")->topLevelItem(0)->isExpanded());
}

// Add follows the selected rows. The analyses land in the group of their specimen, so B-Hb, added
// first, stays first, and P-Glukos and P-Kreatinin follow together.
TEST_P(LabResultEditTest, AddTakesEverySelectedAnalysisOfTheList)
{
    Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, external_code, cost, result_only) "
                        "VALUES (%1, 3, 'P-Kreatinin', 'Plasma', 'NPU04998', 350000, FALSE)")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    auto* grid = ControlOf<QTableWidget>(*frame, "dbgAnalysis");
    auto* add = ControlOf<QToolButton>(*frame, "btnAddAna");
    ASSERT_TRUE(grid && add);
    grid->setCurrentCell(1, 0);
    add->click();
    EXPECT_EQ(LineAnalyses(*frame), QStringList({"B-Hb"})) << "one row: the current one";
    grid->clearSelection();
    grid->selectRow(0);
    // Select with Rows adds row 2 to the selection; a plain setCurrentCell would replace row 0.
    // Rows 0 and 2 are then selected and row 1 is not.
    grid->setCurrentCell(2, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    add->click();
    EXPECT_EQ(LineAnalyses(*frame), QStringList({"B-Hb", "P-Glukos", "P-Kreatinin"}));
    // The selection is emptied after the add, so these rows do not remain selected for the next
    // one.
    EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
}

// The catalogue and the entry of results share the space, so opening one changes which pages,
// buttons and captions the other has. The test goes from the catalogue to the entry and back.
TEST_P(LabResultEditTest, TheCataloguePanelHidesTheOtherPagesAndTheStructureButton)
{
    auto frame = Open(TViewState::vsNew);
    auto* catalog = ControlOf<QToolButton>(*frame, "btnShowCatalog");
    auto* structure = ControlOf<QToolButton>(*frame, "btnHideList");
    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAna");
    auto* tree = ControlOf<QTreeWidget>(*frame, "cxTlSample");
    ASSERT_TRUE(catalog && structure && pages && tree);
    const auto otherPagesShown = [&] { return QList<bool>{pages->isTabVisible(1), pages->isTabVisible(2)}; };
    EXPECT_TRUE(frame->CatalogShown()) << "a new result starts in the catalogue";
    EXPECT_EQ(catalog->text(), QStringLiteral("&Input results"));
    EXPECT_EQ(otherPagesShown(), QList<bool>({false, false}));
    EXPECT_FALSE(structure->isEnabled());

    catalog->click();
    EXPECT_FALSE(frame->CatalogShown());
    EXPECT_EQ(catalog->text(), QStringLiteral("P&ick from register"));
    EXPECT_EQ(otherPagesShown(), QList<bool>({true, true}));
    EXPECT_TRUE(structure->isEnabled());
    structure->click();
    // isHidden reports the tree's own hidden state and so works although the frame is not shown.
    EXPECT_TRUE(tree->isHidden());
    EXPECT_EQ(structure->text(), QStringLiteral("Show result s&tructure"));
    pages->setCurrentIndex(1);
    EXPECT_FALSE(structure->isEnabled()) << "not while the anamnesis page is shown";
    pages->setCurrentIndex(2);
    EXPECT_TRUE(structure->isEnabled());

    // The catalogue is opened from page 2 with the tree hidden, so this step has to undo both: the
    // first page becomes current and the tree and the button's caption return.
    catalog->click();
    EXPECT_FALSE(tree->isHidden()) << "opening the catalogue shows the result tree";
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(structure->text(), QStringLiteral("Hide result s&tructure"));
}

// The button depends on three things at once: the focused line has a picture, the image page is
// the current one, and the catalogue is closed. The test changes them one after the other.
TEST_P(LabResultEditTest, DeleteImageIsOfferedForAShownPictureAndEmptiesTheLine)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    // A new result starts in the catalogue, which would keep the button hidden whatever the line
    // holds.
    frame->ShowCatalog(false);
    frame->Focus(0, 0);
    auto* deleteImage = ControlOf<QToolButton>(*frame, "btnDelImg");
    auto* samplePages = ControlOf<QTabWidget>(*frame, "pgcSample");
    auto* imagePage = ControlOf<QWidget>(*frame, "tbsImg");
    ASSERT_TRUE(deleteImage && samplePages && imagePage);
    const QByteArray png = PictureFile();
    frame->findChild<TZVImgFrame*>(QStringLiteral("ImgFrame"))->LoadPictureFile(png, QStringLiteral("scan.png"));
    ASSERT_FALSE(frame->Groups()[0].lines[0].image.isEmpty());
    EXPECT_FALSE(Offered(*deleteImage)) << "not while another page is shown";
    samplePages->setCurrentWidget(imagePage);
    EXPECT_TRUE(Offered(*deleteImage));
    frame->ShowCatalog(true);
    EXPECT_FALSE(Offered(*deleteImage)) << "the catalogue hides it";
    frame->ShowCatalog(false);
    samplePages->setCurrentWidget(imagePage);
    ASSERT_TRUE(Offered(*deleteImage));
    // Adding the line and loading the picture are changes too, so the flag is cleared to make sure
    // that the deletion sets it again.
    frame->ClearModified();
    deleteImage->click();
    EXPECT_TRUE(frame->Groups()[0].lines[0].image.isEmpty());
    EXPECT_TRUE(ShownImage(*frame).isEmpty());
    EXPECT_FALSE(Offered(*deleteImage));
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    // Taking an element from the temporary tuple moves the data set into the variable, so it stays
    // usable after the tuple is gone.
    auto lines = std::get<2>(Stored(frame->DataRowID()));
    lines->First();
    EXPECT_TRUE(lines->FieldByName(kResultImage).IsNull());
}

// The click on the sign button fails for want of a line. The later Save is a plain one, so a
// signer in the row can only come from the request that the frame kept.
TEST_P(LabResultEditTest, ASignRefusedByTheChecksStaysRequestedForTheNextSave)
{
    auto frame = Open(TViewState::vsNew);
    frame->findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(QStringLiteral("Fastande"));
    m_dialogs.AnswerMessage(mrOk);
    frame->findChild<QToolButton*>(QStringLiteral("btnSign"))->click();
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Analysis required"));
    frame->AddAnalysis(0);
    ASSERT_TRUE(frame->Save());
    auto [result, groups, lines, labAddress, medication, copyTo] = Stored(frame->DataRowID());
    result->First();
    EXPECT_EQ(result->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

// The correction is stored before the frame opens. The space ends the word and triggers the
// replacement, so "High bt" becomes "High blodtryck " with the first word untouched. A memo added
// to the form is covered only if its name is added to this list.
TEST_P(LabResultEditTest, TheMemosTakeTheUsersAutoCorrections)
{
    SaveAutoCorrection(QStringLiteral("bt"), QStringLiteral("blodtryck"));
    auto frame = Open(TViewState::vsNew);
    for (const char* name : {"memComment", "memGroupComm", "memAnaComm", "memTextResult", "memAnamnes", "memObsComment"}) {
        auto* memo = frame->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(memo) << name;
        QTest::keyClicks(memo, QStringLiteral("High bt"));
        QTest::keyClick(memo, Qt::Key_Space);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("High blodtryck ")) << name;
    }
}

// The checks are in a shared helper, which gets the editor type, a stored row and two callbacks.
// These are lambdas because Open and Stored are members of the fixture.
TEST_P(LabResultEditTest, TheNoteStripOfAStoredResultGivesItsNewDateAndOwner)
{
    ExpectStripMovesTheStoredRow<TfrmLabResultEdit>(
        SaveResult(QVariant(), {QStringLiteral("P-Glukos=5")}),
        [this](TViewState viewState, int id) { return Open(viewState, id); }, [this](int id) { return Stored(id); });
}

// Tab in the last column and Shift+Tab in the first leave the grid, while Tab in between stays in
// it. Qt reports Shift+Tab as Key_Backtab.
TEST_P(LabResultEditTest, TheMedicationGridIsLeftByTabForTheReferrerAndShiftTabForTheAnamnesis)
{
    auto frame = Open(TViewState::vsEdit, SaveResult(QVariant(), {QStringLiteral("P-Glukos=5")}));
    // Keyboard focus exists only in an active window, so the frame is shown and activated here,
    // and the page with the grid is made current because a hidden widget cannot take the focus.
    frame->show();
    QApplication::setActiveWindow(frame.get());
    ControlOf<QTabWidget>(*frame, "pgcAna")->setCurrentWidget(ControlOf<QWidget>(*frame, "tbsAddi"));
    auto* grid = ControlOf<QTableWidget>(*frame, "AdvGrMedi");
    const struct {
        int column;
        int key;
        const char* focused;
    } cases[] = {{3, Qt::Key_Tab, "cmbReferredBy"}, {0, Qt::Key_Backtab, "memAnamnes"}, {1, Qt::Key_Tab, "AdvGrMedi"}};
    for (const auto& c : cases) {
        // The previous case may have moved the focus away, so both the cell and the focus are set
        // anew.
        grid->setCurrentCell(0, c.column);
        grid->setFocus();
        Press(*grid, c.key);
        ASSERT_TRUE(QApplication::focusWidget()) << c.focused;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
}

// Without this instantiation the TEST_P cases would have no parameter to run with. The name
// function makes the backend part of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, LabResultEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
