/*
 * Runs the dialogs that save and import register files without a user, and checks what they leave
 * on disk, on screen and in the caller. A test first queues its answers in a dialog service and,
 * where a form is shown modally, a callback for it; it then calls SaveQorDataToFile or clicks
 * buttons of TZVRegImport. The queuing has to come first, because the call or click asks its
 * questions before it returns. Afterwards the test reads the file back or inspects the recorded
 * dialog calls, the list rows and the names passed to the import handler.
 */
#include "FormRegSave.h"
#include "HelpContext.h"
#include "ModalDialogs.h"
#include "RegisterTestFiles.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "ZVRegImport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::OnNextModal;
using test::RegisterFiles;
using test::RegisterFileText;
using test::ScriptedDialogs;

// A document with one auto-correction register per name.
TXMLQorData AutoCorrections(const QStringList& names)
{
    TXMLQorData document = NewQorData();
    for (const QString& name : names)
        document.Data().RegAutoCorrection().Add().SetName(name);
    return document;
}

// Reads the file back through LoadQorData and gives one "element/Name" string per register in file
// order, so a comparison covers kind, name and sequence. An auto-correction register named Mine
// becomes "RegAutoCorrection/Mine".
QStringList RegisterNames(const QString& fileName)
{
    QStringList names;
    TXMLQorData document = LoadQorData(fileName);
    for (const XmlNode& element : document.Data().Node().ChildElements())
        names << element.Name() + QLatin1Char('/') + element.FirstChildElement(QStringLiteral("Name")).Text();
    return names;
}

// Answers the one file question with a path and keeps the request; any other dialog fails.
class OneFileChoice final : public DialogService {
public:
    // Installs itself as the dialog service and keeps the one it replaced, which the destructor
    // puts back. Instances therefore have to end in the reverse order of their creation, as local
    // variables do.
    explicit OneFileChoice(QString path) : m_path(std::move(path)), m_previous(InstallDialogService(this)) {}
    ~OneFileChoice() override { InstallDialogService(m_previous); }

    const std::optional<FileRequest>& Request() const { return m_request; }

    ModalResult ShowMessage(const MessageRequest& request) override { throw test::UnexpectedDialog(request.text); }
    std::optional<QString> AskText(const InputRequest& request) override { throw test::UnexpectedDialog(request.prompt); }
    QStringList ChooseFiles(const FileRequest& request) override
    {
        // A stored request means the question was already asked, so a second one fails the test
        // instead of silently getting the same path again.
        if (m_request)
            throw test::UnexpectedDialog(QStringLiteral("a second file question"));
        m_request = request;
        return {m_path};
    }

private:
    QString m_path;
    DialogService* m_previous;
    std::optional<FileRequest> m_request;
};

TEST(SaveQorDataToFileTest, ANewFileIsWrittenUnderTheChosenName)
{
    RegisterFiles files;
    OneFileChoice dialogs(files.Path(QStringLiteral("new.xml")));
    SaveQorDataToFile(AutoCorrections({QStringLiteral("Mine")}), QStringLiteral("Auto corrections"));

    ASSERT_TRUE(dialogs.Request().has_value());
    EXPECT_EQ(dialogs.Request()->kind, FileRequest::Kind::Save);
    // The title passed to SaveQorDataToFile comes back as the suggested file name, with the suffix
    // added, in the request's directory field.
    EXPECT_EQ(dialogs.Request()->directory, "Auto corrections.xml");
    EXPECT_EQ(dialogs.Request()->filter, "Xml files (*.xml)");
    EXPECT_EQ(dialogs.Request()->defaultSuffix, "xml");
    EXPECT_TRUE(files.Read(QStringLiteral("new.xml")).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(RegisterNames(files.Path(QStringLiteral("new.xml"))), QStringList({QStringLiteral("RegAutoCorrection/Mine")}));
}

TEST(SaveQorDataToFileTest, CancellingTheFileChoiceWritesNothing)
{
    ScriptedDialogs dialogs;
    // An empty list of files stands for a cancelled choice.
    dialogs.AnswerFiles({});
    TXMLQorData document = AutoCorrections({QStringLiteral("Mine")});
    SaveQorDataToFile(document, QStringLiteral("Auto corrections"));
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    // The file written in the test above starts with a UTF-8 declaration; here the caller's
    // document must still have none after the cancelled save.
    EXPECT_FALSE(document.OwnerDocument().DeclaresUtf8());
}

// What the user does in "Save register" for an existing file, and the registers the file then holds.
struct ExistingFileCase {
    const char* what;
    // Runs while the form is open and has to close it, since SaveQorDataToFile waits for the
    // form's result.
    std::function<void(TFormRegSave&)> act;
    QStringList registers;

    // GoogleTest finds this by argument lookup and prints the case's name in messages instead of
    // its raw bytes.
    friend void PrintTo(const ExistingFileCase& fileCase, std::ostream* out) { *out << fileCase.what; }
};

class SaveOverExistingFileTest : public ::testing::TestWithParam<ExistingFileCase> {};

// The name must be the button's Qt object name; findChild gives null for one that does not exist.
void Click(TFormRegSave& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

// Both lists use the format of RegisterNames. They must stay above kExistingFileCases, which
// copies them during static initialisation, and that runs from top to bottom within a file.
const QStringList kOld = {QStringLiteral("RegAutoCorrection/Old 1"), QStringLiteral("RegAutoCorrection/Old 2"),
                          QStringLiteral("RegAutoCorrection/Old 3")};
const QStringList kNew = {QStringLiteral("RegAutoCorrection/New 1"), QStringLiteral("RegAutoCorrection/New 2")};

// Append expects the three old registers followed by the two new ones, five in all. Closing the
// window is played by reject(), which QDialog also calls for a close, and must keep the file just
// as Cancel does.
const ExistingFileCase kExistingFileCases[] = {
    {"Append", [](TFormRegSave& dialog) { Click(dialog, "ButtonAppend"); }, kOld + kNew},
    {"Overwrite", [](TFormRegSave& dialog) { Click(dialog, "ButtonOverwrite"); }, kNew},
    {"Cancel", [](TFormRegSave& dialog) { Click(dialog, "ButtonCancel"); }, kOld},
    {"WindowClosed", [](TFormRegSave& dialog) { dialog.reject(); }, kOld},
};

TEST_P(SaveOverExistingFileTest, TheUsersChoiceDecidesWhatTheFileHolds)
{
    RegisterFiles files;
    const QString fileName = files.Path(QStringLiteral("existing.xml"));
    // Writes directly to the path without a file question, so the single answer queued below is
    // left for SaveQorDataToFile.
    WriteQorDataToFile(AutoCorrections({QStringLiteral("Old 1"), QStringLiteral("Old 2"), QStringLiteral("Old 3")}), fileName);
    const QByteArray before = files.Read(QStringLiteral("existing.xml"));

    ScriptedDialogs dialogs;
    dialogs.AnswerFiles({fileName});
    QString message;
    // Registered before the save because that call blocks until the form closes. The label text is
    // copied out so that it can be checked after the form is done.
    OnNextModal<TFormRegSave>([&](TFormRegSave& dialog) {
        message = dialog.findChild<QLabel*>(QStringLiteral("LabelFileExist"))->text();
        EXPECT_EQ(dialog.windowTitle(), "Save register");
        EXPECT_TRUE(dialog.isSizeGripEnabled());
        GetParam().act(dialog);
    });
    SaveQorDataToFile(AutoCorrections({QStringLiteral("New 1"), QStringLiteral("New 2")}), QStringLiteral("x"));

    EXPECT_EQ(message, QStringLiteral("File %1 already exist.").arg(fileName));
    // Only the file question passes through the dialog service; the "Save register" form is
    // handled by the callback and is not counted.
    ASSERT_EQ(dialogs.Calls().size(), 1U);
    EXPECT_FALSE(dialogs.Calls().front().confirmOverwrite) << "the picker would ask before \"Save register\"";
    EXPECT_EQ(RegisterNames(fileName), GetParam().registers);
    // Equal register names would not reveal a file rewritten with the same content, so the bytes
    // are compared too when nothing should change.
    if (GetParam().registers == kOld) {
        EXPECT_EQ(files.Read(QStringLiteral("existing.xml")), before);
    }
}

// GoogleTest allows only letters, digits and underscores in these suffixes and needs them unique,
// so the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(Choices, SaveOverExistingFileTest, ::testing::ValuesIn(kExistingFileCases),
                         [](const ::testing::TestParamInfo<ExistingFileCase>& info) { return info.param.what; });

// The import dialog over a file with a term register, two auto-correction sets and an unknown
// register; the caller can import the auto corrections.
class RegImportDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fileName = m_files.Write(QStringLiteral("registers.xml"),
                                   RegisterFileText("<RegTerm/><RegAutoCorrection><Name>Mine</Name></RegAutoCorrection>"
                                                    "<RegFuture/><RegAutoCorrection><Name>Theirs</Name></RegAutoCorrection>"));
        // Only code 51 is read as an auto-correction register; for other codes the caption stays
        // as passed in, which is why the tests expect plain "RegTerm" and "RegFuture".
        m_dialog.SetOnRegisterCaption([](const TRegisterItem& item, QString& caption) {
            if (item.Code == 51)
                caption = QStringLiteral("Auto correction register: ") + item.As<TXMLRegAutoCorrection>().Name();
        });
        // Reads each item as an auto correction without looking at its code, so it relies on the
        // dialog passing on no other kind.
        m_dialog.SetOnImportRegister(
            [this](const TRegisterItem& item) { m_imported << item.As<TXMLRegAutoCorrection>().Name(); });
    }

    void ChooseFile(const QString& fileName)
    {
        // The answer must be queued before the click, which runs the button's handler, and with it
        // the file question, before returning.
        m_dialogs.AnswerFiles({fileName});
        Button("btnFile")->click();
    }

    QPushButton* Button(const char* name) { return m_dialog.findChild<QPushButton*>(QLatin1String(name)); }
    QListWidget* List() { return m_dialog.findChild<QListWidget*>(QStringLiteral("lbRegister")); }

    // A snapshot of one row, so that whole lists can be compared by value. A partially checked row
    // would count as unchecked.
    struct Line {
        QString text;
        bool checked;
        bool enabled;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> Lines()
    {
        std::vector<Line> lines;
        for (int row = 0; row < List()->count(); ++row) {
            const QListWidgetItem* item = List()->item(row);
            lines.push_back({item->text(), item->checkState() == Qt::Checked, item->flags().testFlag(Qt::ItemIsEnabled)});
        }
        return lines;
    }

    // Changes the row through the item, which makes the list emit itemChanged, so the dialog can
    // react and correct the state.
    void Toggle(int row)
    {
        QListWidgetItem* item = List()->item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    // Members are destroyed in reverse order, so the dialog goes first, while the dialog service
    // and the files still exist.
    RegisterFiles m_files;
    ScriptedDialogs m_dialogs;
    TZVRegImport m_dialog;
    QString m_fileName;
    QStringList m_imported;
};

TEST_F(RegImportDialogTest, ListsEveryRegisterAndImportsTheCheckedOnes)
{
    EXPECT_EQ(m_dialog.windowTitle(), "Register import");
    EXPECT_EQ(HelpContextOf(Button("btnHelp")), 106);
    EXPECT_FALSE(Button("btnImport")->isEnabled());
    ChooseFile(m_fileName);

    EXPECT_EQ(m_dialog.findChild<QLineEdit*>(QStringLiteral("EditFile"))->text(), m_fileName);
    const std::vector<Line> expected = {
        {QStringLiteral("RegTerm"), false, false},
        {QStringLiteral("Auto correction register: Mine"), true, true},
        {QStringLiteral("RegFuture"), false, false},
        {QStringLiteral("Auto correction register: Theirs"), true, true},
    };
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(Button("btnImport")->isEnabled());

    // Unchecks "Mine" in row 1, which leaves "Theirs" in row 3 as the only register to import.
    Toggle(1);
    m_dialogs.AnswerMessage(mrOk);
    Button("btnImport")->click();
    EXPECT_EQ(m_imported, QStringList({QStringLiteral("Theirs")}));
    // Call 0 is the file question and call 1 the closing message.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Import finished");
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtInformation);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
}

TEST_F(RegImportDialogTest, SingleSelectionKeepsExactlyOneLineChecked)
{
    m_dialog.SetSingleSelect(true);
    // Of the file's four registers only the two with code 51 remain, so "Mine" is row 0 and
    // "Theirs" row 1. Unlike in the test above, neither starts out checked.
    m_dialog.SetAllowedRegisters(RegisterCodeSet({51}));
    ChooseFile(m_fileName);
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(Lines()[0].checked || Lines()[1].checked, false);

    Toggle(0);
    EXPECT_EQ(Lines()[0].checked, true);
    Toggle(1);
    EXPECT_EQ(Lines()[0].checked, false);
    EXPECT_EQ(Lines()[1].checked, true);
    // Toggling the checked row asks for it to be unchecked, but the dialog must keep it: once a
    // row is chosen, the choice can move but not disappear.
    Toggle(1);
    EXPECT_EQ(Lines()[1].checked, true);

    m_dialogs.AnswerMessage(mrOk);
    Button("btnImport")->click();
    EXPECT_EQ(m_imported, QStringList({QStringLiteral("Theirs")}));
}

TEST_F(RegImportDialogTest, AFailingImportLeavesTheDialogOpenWithImportDisabled)
{
    // Replaces the handler from SetUp with one that throws at the first register it gets.
    m_dialog.SetOnImportRegister([](const TRegisterItem&) { throw Exception(QStringLiteral("The server refused")); });
    ChooseFile(m_fileName);
    m_dialogs.AnswerMessage(mrOk);
    Button("btnImport")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, "The server refused");
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtError);
    EXPECT_FALSE(Button("btnImport")->isEnabled());
    // Rejected is also the result a QDialog has before it is closed, so this shows that the failed
    // import did not accept the dialog.
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}

TEST_F(RegImportDialogTest, AFileThatFailsEmptiesTheListButTheEngineKeepsTheLastGoodFile)
{
    ChooseFile(m_fileName);
    const QString invalid = m_files.Write(QStringLiteral("invalid.xml"),
                                          RegisterFileText("<RegAutoCorrection><Colour/></RegAutoCorrection>"));
    // The answers are queued in the order they are needed: the file choice, then the error
    // message.
    m_dialogs.AnswerFiles({invalid}).AnswerMessage(mrOk);
    Button("btnFile")->click();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_FALSE(Button("btnImport")->isEnabled());
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
    // Four is the number of registers in the first file, including the two shown as disabled.
    EXPECT_EQ(m_dialog.Engine().Count(), 4);
}

TEST_F(RegImportDialogTest, Screenshot)
{
    ChooseFile(m_fileName);
    m_dialog.show();
    const QImage image = m_dialog.grab().toImage();
    // The grabbed image is measured in device pixels, so this size assumes a pixel ratio of 1.
    EXPECT_EQ(image.size(), QSize(436, 310));
    const QRect list = List()->geometry();
    // The inset of 4 pixels per side keeps the list's frame out of the count, so the ink has to
    // come from the rows. The rectangle is relative to the list's parent and fits the image only
    // while that parent is the dialog itself.
    EXPECT_GT(test::InkPixels(image, list.adjusted(4, 4, -4, -4), List()->palette().color(QPalette::Base)), 100);
    image.save(QStringLiteral(QOR_SCREENSHOT_DIR "/register-import.png"));
}

} // namespace
} // namespace qor
