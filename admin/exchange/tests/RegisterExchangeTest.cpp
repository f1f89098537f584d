#include "AdminExtModuleFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "ExchangeTest.h"
#include "ExtModuleRegister.h"
#include "FacadeErrors.h"
#include "FormRegSave.h"
#include "ModalDialogs.h"
#include "RegExport.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

namespace facade = AdminExtModuleFacade;

constexpr int kAdminRightsRequired = 197;

struct TStoredModule {
    QString classId;
    QString templateText;
    bool casebook = false;
    bool mywork = false;
    bool minimodule = false;
    bool sendTo = false;
    bool operator==(const TStoredModule&) const = default;
};

// A console logged in to a fresh embedded server, with a folder for register files.
class RegisterExchangeTest : public ::testing::Test {
protected:
    TZVComputerItem& Server() { return m_world->LoggedInServer(); }

    // A new module through the console's facade; its id.
    int AddModule(const QString& name, const TStoredModule& module)
    {
        auto remote = CoAdminExtModule::CreateRemote(Server().GetServerName());
        const FacadeDataSet rows = remote.Call(Server().GetSessionTicket(), facade::GetNewExtModules);
        rows->Append();
        rows->FieldByName(QStringLiteral("Name")).SetAsString(name);
        rows->FieldByName(QStringLiteral("ClassID")).SetAsString(module.classId);
        rows->FieldByName(QStringLiteral("Template")).SetAsString(module.templateText);
        rows->FieldByName(QStringLiteral("Casebook")).SetAsBoolean(module.casebook);
        rows->FieldByName(QStringLiteral("Mywork")).SetAsBoolean(module.mywork);
        rows->FieldByName(QStringLiteral("Minimodule")).SetAsBoolean(module.minimodule);
        rows->FieldByName(QStringLiteral("SendTo")).SetAsBoolean(module.sendTo);
        rows->Post();
        remote.Call(Server().GetSessionTicket(), facade::SaveExtModules, FacadeDelta(*rows));
        return ModuleId(name);
    }

    // The ids of the modules of that name, in id order.
    QList<int> ModuleIds(const QString& name)
    {
        SqlQuery query(m_world->Db(), QStringLiteral("SELECT ext_module_id FROM ext_modules WHERE name = :name "
                                                     "ORDER BY ext_module_id"));
        query.Bind(QStringLiteral("name"), name).Exec();
        QList<int> ids;
        while (query.Next())
            ids.append(query.Value(0).toInt());
        return ids;
    }

    int ModuleId(const QString& name)
    {
        const QList<int> ids = ModuleIds(name);
        return ids.size() == 1 ? ids.first() : -1;
    }

    std::optional<TStoredModule> Stored(const QString& name)
    {
        SqlQuery query(m_world->Db(), QStringLiteral("SELECT class_id, template, casebook, mywork, minimodule, send_to "
                                                     "FROM ext_modules WHERE name = :name"));
        query.Bind(QStringLiteral("name"), name).Exec();
        if (!query.Next())
            return std::nullopt;
        return TStoredModule{query.Value(0).toString(), query.Value(1).toString(), query.Value(2).toBool(),
                             query.Value(3).toBool(),   query.Value(4).toBool(),   query.Value(5).toBool()};
    }

    // Exports the module, the save dialog answered with the file.
    void Export(int extModuleId, const QString& fileName)
    {
        m_dialogs.AnswerFiles({fileName});
        TFormRegExport form;
        form.SetServerName(Server().GetServerName());
        form.SetSessionTicket(Server().GetSessionTicket());
        form.show();
        form.ExportExtModule(extModuleId);
    }

    // The dialog on the test server in the mode, the file's registers listed.
    void ListFile(TFormRegImport& dialog, EnumImportMode mode, const QString& fileName)
    {
        dialog.SetImportMode(mode);
        dialog.SetServer(Server().GetServerName());
        dialog.SetSession(Server().GetSessionTicket());
        dialog.LoadFile(fileName);
        dialog.ListRegisters();
    }

    bool Import(EnumImportMode mode, const QString& fileName)
    {
        return ImportRegisterFile(Server().GetSessionTicket(), Server().GetServerName(), 0, mode, fileName);
    }

    // The register elements of the file, "element:Name" each.
    static QStringList RegistersOf(const QString& fileName)
    {
        QStringList registers;
        TXMLData data = LoadQorData(fileName).Data();
        for (const XmlNode& element : data.Node().ChildElements())
            registers.append(element.Name() + QLatin1Char(':') + element.FirstChildElement(QStringLiteral("Name")).Text());
        return registers;
    }

    static QByteArray FileBytes(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString FilePath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    void WriteFile(const QString& fileName, const QByteArray& content)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The server is replaced by a fresh one with its own database.
    void FreshServer()
    {
        m_world.reset();
        m_world.emplace();
    }

    QTemporaryDir m_folder;
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

const TStoredModule kChart{QStringLiteral("{0A1B}"), QStringLiteral("first\nsecond\n"), true, false, true, false};

TEST_F(RegisterExchangeTest, AnExportedModuleArrivesOnAnotherServerAndASecondImportUpdatesItInPlace)
{
    const QString file = FilePath("modules.xml");
    Export(AddModule(QStringLiteral("Dental chart"), kChart), file);
    EXPECT_TRUE(FileBytes(file).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << FileBytes(file).left(60).data();

    FreshServer();
    ASSERT_FALSE(Stored(QStringLiteral("Dental chart")));
    EXPECT_TRUE(Import(imHidden, file));
    TStoredModule arrived = kChart;
    arrived.templateText = QStringLiteral("first\r\nsecond");
    EXPECT_EQ(Stored(QStringLiteral("Dental chart")), arrived);

    const int id = ModuleId(QStringLiteral("Dental chart"));
    SqlQuery(m_world->Db(),
             QStringLiteral("UPDATE ext_modules SET class_id = 'changed', send_to = :yes WHERE ext_module_id = :id"))
        .Bind(QStringLiteral("yes"), true)
        .Bind(QStringLiteral("id"), id)
        .Exec();
    EXPECT_TRUE(Import(imHidden, file));
    EXPECT_EQ(ModuleIds(QStringLiteral("Dental chart")), QList<int>{id});
    EXPECT_EQ(Stored(QStringLiteral("Dental chart")), arrived);
    EXPECT_EQ(m_dialogs.Calls().size(), 1u) << "only the export's file choice";
}

// Every field of the file's module is written over the stored one, also an empty one; only a
// SendTo that the file leaves out keeps the stored value.
TEST_F(RegisterExchangeTest, AnImportWritesTheFilesEmptyFieldsAndKeepsSendToOnlyWhenTheFileHasNone)
{
    TStoredModule stored = kChart;
    stored.sendTo = true;
    AddModule(QStringLiteral("Dental chart"), stored);
    const QString file = FilePath("emptied.xml");
    const struct {
        const char* sendTo;
        bool storedSendTo;
    } cases[] = {{"", true}, {"<SendTo>false</SendTo>", false}};
    for (const auto& example : cases) {
        WriteFile(file, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data><RegExtModule>"
                                   "<Name>Dental chart</Name><ClassID/><Mywork>true</Mywork><Template/>") +
                            example.sendTo + "</RegExtModule></Data></QorData>\n");
        EXPECT_TRUE(Import(imHidden, file));
        EXPECT_EQ(Stored(QStringLiteral("Dental chart")),
                  (TStoredModule{QString(), QString(), false, true, false, example.storedSendTo}))
            << example.sendTo;
    }
}

TEST_F(RegisterExchangeTest, AnExistingFileIsAppendedToOrOverwrittenAsTheSaveDialogDecides)
{
    const struct {
        const char* button;
        QStringList registers;
    } cases[] = {
        {"ButtonAppend", {"RegExtModule:Dental chart", "RegExtModule:Lab viewer"}},
        {"ButtonOverwrite", {"RegExtModule:Lab viewer"}},
        {"ButtonCancel", {"RegExtModule:Dental chart"}},
    };
    const int chart = AddModule(QStringLiteral("Dental chart"), kChart);
    const int viewer = AddModule(QStringLiteral("Lab viewer"), {});
    for (const auto& c : cases) {
        const QString file = FilePath(c.button);
        Export(chart, file);
        test::OnNextModal<TFormRegSave>([&c, &file](TFormRegSave& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LabelFileExist"))->text(),
                      QStringLiteral("File %1 already exist.").arg(file));
            dialog.findChild<QPushButton*>(QLatin1String(c.button))->click();
        });
        Export(viewer, file);
        EXPECT_EQ(RegistersOf(file), c.registers) << c.button;
    }
    // "Save register" is the only question about an existing file: the picker asks none.
    ASSERT_FALSE(m_dialogs.Calls().empty());
    for (const test::DialogCall& call : m_dialogs.Calls())
        EXPECT_FALSE(call.confirmOverwrite);
}

TEST_F(RegisterExchangeTest, TheTemplateTravelsAsOneCDataSectionAlsoWhenAppended)
{
    TStoredModule marked = kChart;
    marked.templateText = QStringLiteral("<b>first</b> & second");
    const int chart = AddModule(QStringLiteral("Dental chart"), marked);
    const QString file = FilePath("cdata.xml");
    Export(chart, file);
    const QByteArray section = "<Template><![CDATA[<b>first</b> & second]]></Template>";
    EXPECT_EQ(FileBytes(file).count(section), 1) << FileBytes(file).toStdString();

    test::OnNextModal<TFormRegSave>(
        [](TFormRegSave& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonAppend"))->click(); });
    Export(chart, file);
    const QByteArray appended = FileBytes(file);
    EXPECT_TRUE(appended.mid(appended.lastIndexOf("<RegExtModule>")).contains(section)) << appended.toStdString();
    TXMLRegExtModuleList modules = LoadQorData(file).Data().RegExtModule();
    ASSERT_EQ(modules.Count(), 2);
    for (int i = 0; i < modules.Count(); ++i)
        EXPECT_EQ(modules.Items(i).Template(), marked.templateText) << i;
}

TEST_F(RegisterExchangeTest, CancelDuringTheExportAsksForNoFileAndLeavesTheFileAsItWas)
{
    const QString file = FilePath("kept.xml");
    const int chart = AddModule(QStringLiteral("Dental chart"), kChart);
    Export(chart, file);
    const QByteArray before = FileBytes(file);
    ASSERT_FALSE(before.isEmpty());

    TFormRegExport form;
    test::ShowWithCancelPending(form, Server());
    EXPECT_FALSE(form.Cancelled());
    form.ExportExtModule(chart);
    EXPECT_TRUE(form.Cancelled());
    EXPECT_EQ(form.Document().Data().RegExtModule().Count(), 1) << "what was written stays in the document";
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabelProgress"))->text(), "Integrated software:");
    EXPECT_EQ(m_dialogs.Calls().size(), 1u) << "the first export's save dialog; none after Cancel";
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(RegisterExchangeTest, ACodeNumberTypeTravelsWithItsDefinitionAndAnUnknownNameExportsNoRegister)
{
    const QString definition = QStringLiteral("<CodeNumber><Name>PNR</Name><RegCodeNumber>^[0-9]{12}$</RegCodeNumber>"
                                              "<CodeNumberCheck><Name>Luhn</Name></CodeNumberCheck></CodeNumber>");
    SqlQuery(m_world->Db(), QStringLiteral("INSERT INTO code_number_types (name, definition) VALUES ('PNR', :definition)"))
        .Bind(QStringLiteral("definition"), definition)
        .Exec();
    const QString file = FilePath("types.xml");
    const QString none = FilePath("none.xml");
    const auto exportType = [this](const QString& name, const QString& fileName) {
        m_dialogs.AnswerFiles({fileName});
        TFormRegExport form;
        form.SetServerName(Server().GetServerName());
        form.SetSessionTicket(Server().GetSessionTicket());
        form.ExportCodeNumberType(name);
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabelProgress"))->text().toStdString(), "Codenumber type");
    };
    exportType(QStringLiteral("PNR"), file);
    exportType(QStringLiteral("XYZ"), none);
    EXPECT_EQ(RegistersOf(none), QStringList{});

    FreshServer();
    TFormRegImport listing;
    listing.SetServer(Server().GetServerName());
    listing.SetSession(Server().GetSessionTicket());
    listing.LoadFile(file);
    const auto caption = [&listing] {
        listing.ListRegisters();
        return listing.findChild<QListWidget*>(QStringLiteral("lbRegister"))->item(0)->text();
    };
    EXPECT_EQ(caption(), "Codenumber type: PNR");
    EXPECT_TRUE(Import(imHidden, file));
    SqlQuery stored(m_world->Db(), QStringLiteral("SELECT definition FROM code_number_types WHERE name = 'PNR'"));
    EXPECT_EQ(stored.ExecScalar().toString(), definition);
    EXPECT_EQ(caption(), "Codenumber type: PNR (Overwrite)");
}

// Name, colour, description and default length of every code, by name; "*" marks an inactive one.
QStringList StoredPlannerCodes(Database& db)
{
    SqlQuery query(db, QStringLiteral("SELECT name, color, description, def_length, active FROM tm_codes "
                                      "ORDER BY name"));
    query.Exec();
    QStringList codes;
    while (query.Next())
        codes << QStringLiteral("%1|%2|%3|%4%5")
                     .arg(query.Value(0).toString())
                     .arg(query.Value(1).toInt())
                     .arg(query.Value(2).toString())
                     .arg(query.Value(3).toInt())
                     .arg(query.Value(4).toBool() ? "" : "*");
    return codes;
}

TEST_F(RegisterExchangeTest, ThePlannerCodesTravelActiveAndUpdateTheCodesOfTheirNames)
{
    SqlQuery(m_world->Db(), QStringLiteral("UPDATE tm_codes SET active = FALSE WHERE name = 'Emergency'")).Exec();
    const QString file = FilePath("codes.xml");
    m_dialogs.AnswerFiles({file});
    TFormRegExport form;
    form.SetServerName(Server().GetServerName());
    form.SetSessionTicket(Server().GetSessionTicket());
    form.ExportPlannerCodes();
    const QByteArray exported = FileBytes(file);
    EXPECT_EQ(exported.count("<RegTmCode>"), 1);
    EXPECT_EQ(exported.count("<TmCode>"), 3);
    EXPECT_FALSE(exported.contains("Emergency"));
    const QStringList before = StoredPlannerCodes(m_world->Db());

    // The file's codes come back over changed ones; a name the server lacks is added, active; a code
    // without a description loses the stored one.
    SqlQuery(m_world->Db(), QStringLiteral("UPDATE tm_codes SET color = 1, description = 'Changed', def_length = 99, "
                                           "active = FALSE WHERE name IN ('ECG', 'Telephone')"))
        .Exec();
    ASSERT_TRUE(exported.contains("<Description>Electrocardiogram</Description>"));
    WriteFile(file, QByteArray(exported)
                        .replace("<Name>Doctor visit</Name>", "<Name>Home visit</Name>")
                        .replace("<Description>Electrocardiogram</Description>", ""));
    EXPECT_TRUE(Import(imHidden, file));
    QStringList expected = before;
    expected.insert(3, QStringLiteral("Home visit|%1|Ordinary visit|20").arg(0x80FF80));
    expected.replace(1, QStringLiteral("ECG|%1||30").arg(0xC0C0C0));
    EXPECT_EQ(StoredPlannerCodes(m_world->Db()), expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("Emergency|%1|Slot kept for the day's acute cases|15*").arg(0x8080FF)));
}

const QByteArray kTwoModules = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>\n"
                               "<RegExtModule><Name>Dental chart</Name><Mywork>true</Mywork></RegExtModule>\n"
                               "<RegExtModule><Name>Lab viewer</Name><Casebook>%1</Casebook></RegExtModule>\n"
                               "%2</Data></QorData>\n";

QByteArray TwoModules(const char* flag, const char* extra = "")
{
    return QByteArray(kTwoModules).replace("%1", flag).replace("%2", extra);
}

TEST_F(RegisterExchangeTest, AFileThatFailsTheSchemaImportsNothingAndNamesItsLine)
{
    const QString file = FilePath("broken.xml");
    WriteFile(file, TwoModules("perhaps"));
    try {
        Import(imHidden, file);
        ADD_FAILURE() << "the hidden import did not fail";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("line 4:"))) << error.Message().toStdString();
    }
    EXPECT_FALSE(Stored(QStringLiteral("Dental chart")));
    EXPECT_FALSE(Stored(QStringLiteral("Lab viewer")));

    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(Import(imAuto, file));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtError);
    EXPECT_TRUE(m_dialogs.Calls().front().text.startsWith(QStringLiteral("line 4:")));
    EXPECT_FALSE(Stored(QStringLiteral("Dental chart")));
}

TEST_F(RegisterExchangeTest, AModuleWithoutANameStopsTheImportAtItsRegisterAndNamesIt)
{
    const QString file = FilePath("nameless.xml");
    WriteFile(file, TwoModules("true", "<RegExtModule><ClassID>{77}</ClassID></RegExtModule>\n"
                                       "<RegExtModule><Name>Late</Name></RegExtModule>\n"));
    try {
        Import(imHidden, file);
        ADD_FAILURE() << "the nameless module was imported";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Integrated software: register 3 of the file has no Name");
    }
    EXPECT_TRUE(Stored(QStringLiteral("Lab viewer"))) << "registers before it stay imported";
    EXPECT_FALSE(Stored(QString()));
    EXPECT_FALSE(Stored(QStringLiteral("Late")));
}

TEST_F(RegisterExchangeTest, AnElementTheDialogDoesNotKnowStopsTheListingBeforeAnyImport)
{
    const QString file = FilePath("unknown.xml");
    WriteFile(file, TwoModules("true", "<RegAutoCorrection/>\n"));
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(Import(imAuto, file));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Unknown import type. (RegAutoCorrection)");
    EXPECT_FALSE(Stored(QStringLiteral("Dental chart")));
}

TEST_F(RegisterExchangeTest, HiddenModeImportsWithoutAnyWindowAndAutoModeWithoutAsking)
{
    const QString file = FilePath("two.xml");
    WriteFile(file, TwoModules("true"));
    EXPECT_TRUE(Import(imHidden, file));
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_EQ(Stored(QStringLiteral("Dental chart")), (TStoredModule{{}, {}, false, true, false, false}));
    EXPECT_EQ(Stored(QStringLiteral("Lab viewer")), (TStoredModule{{}, {}, true, false, false, false}));

    SqlQuery(m_world->Db(), QStringLiteral("DELETE FROM ext_modules WHERE name IN ('Dental chart', 'Lab viewer')")).Exec();
    EXPECT_TRUE(Import(imAuto, file));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "automatic mode shows no closing message";
    EXPECT_TRUE(Stored(QStringLiteral("Lab viewer")));
}

TEST_F(RegisterExchangeTest, NormalModeListsTheRegistersAndImportsOnlyTheCheckedOnes)
{
    const QString file = FilePath("normal.xml");
    WriteFile(file, TwoModules("true", "<RegPrSvTemplate><Name>Standard</Name></RegPrSvTemplate>\n"));
    AddModule(QStringLiteral("Lab viewer"), {});
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        ASSERT_EQ(list->count(), 3);
        const QString captions[] = {"Integrated software: Dental chart", "Integrated software: Lab viewer (Overwrite)",
                                    "Prescription template list: Standard"};
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(list->item(row)->text(), captions[row]);
        EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);
        list->item(1)->setCheckState(Qt::Unchecked);
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
    });
    EXPECT_FALSE(Import(imNormal, QString()));
    EXPECT_TRUE(Stored(QStringLiteral("Dental chart")));
    EXPECT_EQ(Stored(QStringLiteral("Lab viewer")), TStoredModule{}) << "unchecked, so left as it was";
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().back().text, "Import finished");
}

TEST_F(RegisterExchangeTest, AFailureInNormalModeIsShownAndLeavesOnlyCancel)
{
    const QString file = FilePath("failing.xml");
    WriteFile(file, TwoModules("true", "<RegExtModule><ClassID>{77}</ClassID></RegExtModule>\n"));
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([this](TFormRegImport& dialog) {
        auto* import = dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"));
        import->click();
        EXPECT_FALSE(import->isEnabled());
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(m_dialogs.Calls().size(), 2u);
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_EQ(m_dialogs.Calls().back().text, "Integrated software: register 3 of the file has no Name");
        dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(Import(imNormal, QString()));
    EXPECT_TRUE(Stored(QStringLiteral("Lab viewer")));
}

TEST_F(RegisterExchangeTest, OnlyAHiddenImportLeavesTheProgressLabelAlone)
{
    const QString file = FilePath("progress.xml");
    WriteFile(file, TwoModules("true"));
    for (const EnumImportMode mode : {imHidden, imAuto}) {
        TFormRegImport dialog;
        ListFile(dialog, mode, file);
        dialog.ButtonImportClick();
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LabelProgress"))->text(),
                  mode == imHidden ? QString() : QStringLiteral("Import finished"));
    }
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// Each text the label shows while the dialog is on screen.
class ShownTexts final : public QObject {
public:
    explicit ShownTexts(QLabel& label) : m_label(label) { label.installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && texts.value(texts.size() - 1) != m_label.text())
            texts.append(m_label.text());
        return false;
    }

private:
    QLabel& m_label;
};

// The progress texts of a register, as the dialog shows them while it imports.
TEST_F(RegisterExchangeTest, EachRegisterShowsItsProgressWhileItIsImported)
{
    const struct {
        const char* registers;
        const char* label;
        QStringList shown;
    } cases[] = {
        {"<RegKeyword>"
         "<Keyword><Term><TermName>Sleep pattern</TermName></Term><InputType>S</InputType></Keyword>"
         "<Keyword><Term><TermName>Night waking</TermName></Term><InputType>S</InputType></Keyword>"
         "<Keyword><Term><TermName>Snoring</TermName></Term><InputType>S</InputType></Keyword>"
         "</RegKeyword>",
         "Keyword:",
         {"Keyword: 0 (3)", "Keyword: 1 (3)", "Keyword: 2 (3)"}},
        {"<RegTmCode>"
         "<TmCode><Name>ECG</Name><Color>255</Color><DefLength>30</DefLength></TmCode>"
         "<TmCode><Name>Home visit</Name><Color>128</Color><DefLength>45</DefLength></TmCode>"
         "</RegTmCode>",
         "Planner codes",
         {"Planner codes:"}},
        {"<RegExtModule><Name>Lab viewer</Name><ClassID>{0A1C}</ClassID></RegExtModule>", "Integrated software", {}},
    };
    const QString file = FilePath("progress.xml");
    for (const auto& example : cases) {
        WriteFile(file, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>") + example.registers +
                            "</Data></QorData>\n");
        TFormRegImport dialog;
        ListFile(dialog, imAuto, file);
        dialog.show();
        ShownTexts shown(*dialog.findChild<QLabel*>(QStringLiteral("LabelProgress")));
        dialog.ButtonImportClick();
        EXPECT_EQ(shown.texts.filter(QLatin1String(example.label)).join(QStringLiteral(" | ")).toStdString(),
                  example.shown.join(QStringLiteral(" | ")).toStdString());
    }
}

TEST_F(RegisterExchangeTest, CancellingTheFileChoiceEndsSilently)
{
    m_dialogs.AnswerFiles({});
    EXPECT_FALSE(Import(imNormal, FilePath("given.xml")));
    EXPECT_FALSE(Import(imHidden, FilePath("missing.xml")));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().fileKind, FileRequest::Kind::Open);
}

TEST_F(RegisterExchangeTest, TheServerRefusesTheImportToAnAdministratorWhoIsNoSystemAdministrator)
{
    const QString file = FilePath("refused.xml");
    WriteFile(file, TwoModules("true"));
    SqlQuery(m_world->Db(), QStringLiteral("UPDATE users SET system_admin = FALSE WHERE login_name = 'admin'")).Exec();
    SqlQuery(m_world->Db(), QStringLiteral("UPDATE user_units SET unit_admin = TRUE WHERE user_id = "
                                           "(SELECT user_id FROM users WHERE login_name = 'admin')"))
        .Exec();
    ASSERT_EQ(Server().LogInWith(QStringLiteral("admin"), QString::fromLatin1(test::TAdminServerWorld::kDemoPassword)),
              TLoginOutcome::LoggedIn);
    try {
        Import(imHidden, file);
        ADD_FAILURE() << "the import was not refused";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), kAdminRightsRequired);
    }
    EXPECT_FALSE(Stored(QStringLiteral("Dental chart")));
}

TEST_F(RegisterExchangeTest, ATermRegisterIsListedUnderItsUsagesNameAndAnUnknownUsageStopsTheListing)
{
    const QString file = FilePath("terms.xml");
    const auto termRegisters = [](const QList<int>& usages) {
        QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>\n";
        for (const int usage : usages)
            content += "<RegTerm><TermUsage><Id>" + QByteArray::number(usage) + "</Id></TermUsage></RegTerm>\n";
        return content + "</Data></QorData>\n";
    };
    WriteFile(file, termRegisters({2, 15, 1002}));
    TFormRegImport listing;
    ListFile(listing, imNormal, file);
    const QListWidget* list = listing.findChild<QListWidget*>(QStringLiteral("lbRegister"));
    QStringList captions;
    for (int row = 0; row < list->count(); ++row)
        captions << list->item(row)->text();
    EXPECT_EQ(captions, (QStringList{"Term: Languages", "Term: Measurements", "Term: User Role"}));

    WriteFile(file, termRegisters({2, 999}));
    listing.LoadFile(file);
    try {
        listing.ListRegisters();
        ADD_FAILURE() << "the unknown usage was listed";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("TermUsageID 999 not found"));
    }
}

TEST_F(RegisterExchangeTest, Screenshot)
{
    const QString file = FilePath("shown.xml");
    WriteFile(file, TwoModules("true", "<RegPrSvTemplate><Name>Standard</Name></RegPrSvTemplate>\n"
                                       "<RegZipCode/>\n"));
    AddModule(QStringLiteral("Lab viewer"), {});
    TFormRegImport dialog;
    ListFile(dialog, imNormal, file);
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QStringLiteral("register-import.png")));
}

} // namespace
} // namespace qor
