/*
 * Covers the patient attributes data module: its identity and registration, the frames it makes
 * for a command, and its lookups of zip codes and code numbers on the server. Frame tests fill a
 * command, call CreateFrameForCommand and judge the outcome by the exact class of the frame; mini
 * panels also depend on the kind of container behind the module's party. Service tests script the
 * server's answers and check the requests as well as the results, since some inputs must be
 * settled without a search.
 */
#include "DataSet.h"
#include "ImageModules.h"
#include "ModuleRegistry.h"
#include "OpenModuleCommand.h"
#include "PatientAttributes2_Mini.h"
#include "PatientAttributes2_Mini_Comment.h"
#include "PatientAttributes2_Mini_Picture.h"
#include "PatientAttributes2_Mini_Relatives.h"
#include "PatientAttributesTestSupport.h"
#include "Patientattributes2_Data.h"
#include "Patientattributes2_GetPatient.h"
#include "Patientattributes2_Settings.h"
#include "QtPrinters.h"
#include "RefreshUserData.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qor {
namespace {

// Column order of the scripted zip code answers. Rows passed to RegisterPlaces must follow it,
// with the zip code at index 0.
const QStringList kPlaceFields{"ZipCode", "City", "District", "State", "CityCode", "DistrictCode", "StateCode"};

// The smallest container a party can be given here: it has no modules and accepts every working
// date, so its kind is the one thing that varies between tests.
class Container final : public IPartyContainer {
public:
    // The default kind is neither of the two for which the tests expect mini panels.
    explicit Container(ContainerType kind = ContainerType::ctUser) : m_kind(kind) {}
    ContainerType Kind() const override { return m_kind; }
    QList<TZVdaModule*> Modules() const override { return {}; }
    bool ConfirmWorkingDate(TZVParty& party) override { return true; }

private:
    ContainerType m_kind;
};

class PatientAttributesDataTest : public ::testing::Test {
protected:
    TZVBusDispatcher m_bus;
    // Built after the bus it is given and destroyed before it. The first argument is null, so the
    // fixture alone owns the module.
    TZVPatientattributes2Data m_module{nullptr, m_bus};
};

TEST_F(PatientAttributesDataTest, Identity)
{
    EXPECT_EQ(m_module.ModuleID(), TModuleID::miPatAttributes);
    EXPECT_EQ(ModuleIDToStr(m_module.ModuleID()), QStringLiteral("miPatAttributes"));
    EXPECT_EQ(m_module.ModuleContexts(), 366u);
    EXPECT_EQ(m_module.Caption(), QStringLiteral("Patient"));
    EXPECT_EQ(m_module.GetActionManager(ContainerType::ctCasebook), nullptr);
    EXPECT_EQ(m_module.GetMainMenu(), nullptr);
    EXPECT_EQ(m_module.AddNavigatorItems(nullptr, ContainerType::ctCasebook), nullptr);
    const TModuleImage image = m_module.GetModuleImage(QStringLiteral("Overview"));
    EXPECT_EQ(image.index, 40);
    ASSERT_NE(image.list, nullptr);
    EXPECT_EQ(image.list->size(), ImageModule2().cxModules_32().Count());
}

TEST_F(PatientAttributesDataTest, RegistersItsClassOnce)
{
    // The registry is shared by the whole process, so the class may already be registered when
    // this test starts. The first result is therefore left open, and only the second call is sure
    // to find the class present.
    RegisterPatientAttributesModule();
    EXPECT_FALSE(RegisterPatientAttributesModule());
    EXPECT_NE(dynamic_cast<TRefreshUserDataDialog*>(InstalledPatientUpdateDialog()), nullptr);
    const QList<ModuleClass>& classes = GlobalModuleRegistry().Classes();
    const auto found = std::find_if(classes.begin(), classes.end(), [](const ModuleClass& moduleClass) {
        return moduleClass.className == QLatin1String("TZVPatientattributes2Data");
    });
    ASSERT_NE(found, classes.end());
    EXPECT_EQ(found->moduleId, TModuleID::miPatAttributes);
    // The same number that a module instance reports in the identity test; the registered entry
    // and the class have to agree.
    EXPECT_EQ(found->contexts, 366u);
    // create returns a plain pointer, and the unique_ptr takes over deleting the module.
    std::unique_ptr<TZVdaModule> made(found->create(nullptr));
    EXPECT_NE(dynamic_cast<TZVPatientattributes2Data*>(made.get()), nullptr);
}

TEST_F(PatientAttributesDataTest, OffersSixMiniPanels)
{
    QString caption = m_module.Caption();
    bool visible = true;
    QStringList items;
    m_module.GetMiniFrameList(ContainerType::ctCasebook, caption, visible, items);
    // Each entry is a variant number, a semicolon and a caption. The number is what the size test
    // passes as a name and the mini panel test passes as the command's parameter.
    EXPECT_EQ(items, (QStringList{"0;Patient", "1;Relatives", "2;Family doctor", "3;Patient codes", "4;Picture", "5;Comments"}));
}

TEST_F(PatientAttributesDataTest, MiniDefaultSizes)
{
    // Only variant 4, the picture, has a size of its own. The name 40 gets the common size, which
    // shows that the whole name is compared and not just its first character.
    const std::pair<const char*, QSize> cases[] = {
        {"4", QSize(100, 150)}, {"0", QSize(300, 100)}, {"5", QSize(300, 100)}, {"", QSize(300, 100)}, {"40", QSize(300, 100)},
    };
    for (const auto& [name, size] : cases)
        EXPECT_EQ(m_module.GetMiniDefaultSize(QString::fromLatin1(name)), size) << name;
}

TEST_F(PatientAttributesDataTest, AddressTypeTexts)
{
    // Numbers 1 to 6 have a text. The neighbours 0 and 7 as well as -1 must give an empty string.
    const std::pair<int, const char*> cases[] = {
        {-1, ""},           {0, ""}, {1, "Work"}, {2, "Summer address"}, {3, "Temporary"}, {4, "Previous address"}, {5, "Other"},
        {6, "Unspecified"}, {7, ""},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(TZVPatientattributes2Data::AddressTypeText(number), QString::fromUtf8(text)) << number;
}

TEST_F(PatientAttributesDataTest, MakesTheSettingsAndSearchPages)
{
    const std::pair<TModuleCommand, const QMetaObject*> cases[] = {
        {TModuleCommand::mcSettings, &TZVPatientattributesSettingsFrame::staticMetaObject},
        {TModuleCommand::mcGetPatient, &TfrmPatientattributesGetPatient::staticMetaObject},
    };
    for (const auto& [kind, frameClass] : cases) {
        SCOPED_TRACE(ModuleCommandToStr(kind).toStdString());
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPatAttributes));
        command.SetCommand(kind);
        // Lives for one pass of the loop; the frame is its child and is deleted along with it.
        QWidget owner;
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(&owner, frame, command);

        auto* moduleFrame = qobject_cast<TZVModuleFrame*>(frame);
        ASSERT_NE(moduleFrame, nullptr);
        // Comparing meta-objects demands exactly this class, where the cast above would also
        // accept a class derived from TZVModuleFrame.
        EXPECT_EQ(moduleFrame->metaObject(), frameClass);
        EXPECT_EQ(moduleFrame->parentWidget(), &owner);
        EXPECT_EQ(moduleFrame->ModuleId(), TModuleID::miPatAttributes);
        EXPECT_EQ(moduleFrame->DataModule(), &m_module);
    }
}

TEST_F(PatientAttributesDataTest, MakesNoFrameForOtherKinds)
{
    // The module does get a party, so the refusal of mcMini below comes from the container's kind,
    // ctUser, and not from an absent party.
    Container container;
    TZVParty party;
    party.SetContainer(&container);
    m_module.SetParty(&party);
    for (const TModuleCommand kind :
         {TModuleCommand::mcNone, TModuleCommand::mcMini, TModuleCommand::mcOverView, TModuleCommand::mcNew,
          TModuleCommand::mcPreView, TModuleCommand::mcPatientCard, TModuleCommand::mcCustom1}) {
        TZVOpenModuleCommand command;
        command.SetCommand(kind);
        QWidget owner;
        // Starts out non-null, so a null afterwards proves that the method cleared the argument
        // and did not merely leave it alone.
        QWidget* frame = &owner;
        m_module.CreateFrameForCommand(&owner, frame, command);
        EXPECT_EQ(frame, nullptr) << ModuleCommandToStr(kind).toStdString();
    }
}

TEST_F(PatientAttributesDataTest, MakesTheVariantsMiniPanelInCasebooksAndPatientAdministration)
{
    // Variants 0, 2 and 3 share one panel class, while relatives, picture and comments have their
    // own. The parameter -1: leads to the same panel as variant 0.
    const std::pair<const char*, const QMetaObject*> variants[] = {
        {"0", &TfrmPatientAttributes2Mini::staticMetaObject},
        {"-1:", &TfrmPatientAttributes2Mini::staticMetaObject},
        {"1", &TfrmPatientAttributes2MiniRelatives::staticMetaObject},
        {"2", &TfrmPatientAttributes2Mini::staticMetaObject},
        {"3", &TfrmPatientAttributes2Mini::staticMetaObject},
        {"4", &TfrmPatientAttributes2MiniPictures::staticMetaObject},
        {"5", &TfrmPatientAttributes2MiniComment::staticMetaObject},
    };
    for (const ContainerType kind : {ContainerType::ctCasebook, ContainerType::ctPatientAdm}) {
        Container container(kind);
        TZVParty party;
        party.SetContainer(&container);
        m_module.SetParty(&party);
        for (const auto& [variant, panelClass] : variants) {
            SCOPED_TRACE(variant);
            TZVOpenModuleCommand command;
            command.SetModuleID(ModuleIDToInt(TModuleID::miPatAttributes));
            command.SetCommand(TModuleCommand::mcMini);
            command.ParamCommand().Parse(QString::fromLatin1(variant));
            QWidget owner;
            QWidget* frame = nullptr;
            m_module.CreateFrameForCommand(&owner, frame, command);

            auto* panel = qobject_cast<TZVMiniFrame*>(frame);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->metaObject(), panelClass);
            // The party was set on the module only, so the panel must have received it while being
            // made.
            EXPECT_EQ(panel->Party(), &party);
            EXPECT_EQ(panel->DataModule(), &m_module);
        }
    }
}

TEST_F(PatientAttributesDataTest, PatientCardPartsNeedTheirTarget)
{
    for (const TModuleCommand kind : {TModuleCommand::mcPatientPreView, TModuleCommand::mcPatAttribPrint}) {
        TZVOpenModuleCommand command;
        command.SetCommand(kind);
        QWidget owner;
        QWidget* frame = &owner;
        // A command that carries no target for these two kinds is an error, not a case for a null
        // frame as with the kinds above.
        EXPECT_THROW(m_module.CreateFrameForCommand(&owner, frame, command), Exception) << ModuleCommandToStr(kind).toStdString();
    }
}

// The services that ask the server.
class PatientAttributesServiceTest : public PatientAttributesDataTest {
protected:
    // Builds one address row whose values are all recognisably old, so a test can see which ones a
    // lookup replaced. Without a district the row has just four columns, which checks that a
    // lookup copes with missing ones. Names and values must be added in the same order.
    std::unique_ptr<DataSet> Address(bool withDistrict)
    {
        QStringList fields{"AddressID", "ZipCode", "City", "State"};
        QVariantList row{1, "10000", "Old town", "Old state"};
        if (withDistrict) {
            fields << "District"
                   << "CityCode"
                   << "StateCode"
                   << "DistrictCode";
            row << "Old district"
                << "OC"
                << "OS"
                << "OD";
        }
        return test::RowsOf(fields, {row});
    }

    // The register holds the places for every zip code but "99999".
    void RegisterPlaces(QList<QVariantList> places)
    {
        // The handler keeps its own copy of the rows and writes the requested zip code into them
        // before answering, which is why it is mutable. A place returned for 21119 thus carries
        // 21119, whatever the test put in its first column.
        m_session.Server().On(QStringLiteral("GetZipCodes"), [places](const QCborArray& args) mutable {
            const QString zip = args[1].toString();
            for (QVariantList& place : places)
                place[0] = zip;
            return test::DataSetResult(kPlaceFields, zip == QLatin1String("99999") ? QList<QVariantList>{} : places);
        });
    }

    // Reads the fields in the order asked for, so a whole row can be compared as one list.
    static QStringList Texts(const DataSet& address, const QStringList& fields)
    {
        QStringList texts;
        for (const QString& field : fields)
            texts << address.FieldByName(field).AsString();
        return texts;
    }

    test::ScriptedSession m_session;
};

TEST_F(PatientAttributesServiceTest, LookupZipCodeSkipsTheServerForTheZipCodeTheRowHolds)
{
    // The row already holds 10000 and the last argument of the lookup limits it to changed zip
    // codes. It therefore returns false, and the operation list shows that no request went out.
    const std::unique_ptr<DataSet> address = Address(false);
    EXPECT_FALSE(m_module.LookupZipCode(*address, QStringLiteral("10000"), true));
    EXPECT_TRUE(m_session.Operations().isEmpty());
    EXPECT_EQ(address->FieldByName(QStringLiteral("City")).AsString(), QStringLiteral("Old town"));
}

TEST_F(PatientAttributesServiceTest, LookupZipCodeFillsTheRowFromThePlace)
{
    RegisterPlaces({{"", "Malmö", "Centrum", "Skåne", "MAL", "CEN", "SK"}});
    // The cases list their expected values in this order, which differs from the column order of
    // the server's answer. The short row has only the first three fields, so the comparison takes
    // as many names as the case has values.
    const QStringList all{"ZipCode", "City", "State", "District", "CityCode", "StateCode", "DistrictCode"};
    struct Case {
        const char* name;
        bool withDistrict;
        bool onlyWhenChanged;
        const char* zip;
        QStringList expected;
    };
    // The last case passes false for onlyWhenChanged: the zip code equals the row's own 10000, yet
    // the server is asked and the old place is replaced.
    const Case cases[] = {
        {"without district", false, true, "21119", {"21119", "Malmö", "Skåne"}},
        {"with district", true, true, "21119", {"21119", "Malmö", "Skåne", "Centrum", "MAL", "SK", "CEN"}},
        {"the same zip code asked again", true, false, "10000", {"10000", "Malmö", "Skåne", "Centrum", "MAL", "SK", "CEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<DataSet> address = Address(c.withDistrict);

        EXPECT_TRUE(m_module.LookupZipCode(*address, QString::fromLatin1(c.zip), c.onlyWhenChanged));
        // The lookup has to finish its edit; the row must not be left in an editing state for the
        // caller.
        EXPECT_EQ(address->State(), DataSetState::Browse);
        EXPECT_EQ(Texts(*address, all.mid(0, c.expected.size())), c.expected);
        EXPECT_EQ(m_session.Server().Requests().back().args[1].toString(), QString::fromLatin1(c.zip));
    }
}

TEST_F(PatientAttributesServiceTest, LookupZipCodeLeavesTheRowWhenNoPlaceIsFound)
{
    RegisterPlaces({{"", "Malmö", "Centrum", "Skåne", "MAL", "CEN", "SK"}});
    const std::unique_ptr<DataSet> address = Address(true);
    EXPECT_FALSE(m_module.LookupZipCode(*address, QStringLiteral("99999"), true));
    EXPECT_EQ(Texts(*address, {"ZipCode", "City", "District"}), (QStringList{"10000", "Old town", "Old district"}));
    // Stronger than comparing the texts: the row was not even marked as changed, so the unknown
    // zip code was not written either.
    EXPECT_EQ(address->UpdateStatus(), RowStatus::Unchanged);
}

TEST_F(PatientAttributesServiceTest, FindPatientByCodeNumberAsksWithTheNormalizedNumber)
{
    test::ServeStandardDefinitions(m_session);
    // Knows only the normalized digits, so a search with the hyphen would find nothing. It answers
    // with two patients, and the test expects the id of the first row, 7.
    m_session.Server().On(QStringLiteral("FindByCodeNumber"), [](const QCborArray& args) {
        const bool known = args[1].toString() == QLatin1String("45031537");
        return test::DataSetResult({"PatientID", "Name"},
                                   known ? QList<QVariantList>{{7, "Berg, Ida"}, {9, "Berg, Ida"}} : QList<QVariantList>{});
    });
    struct Case {
        const char* codeNumber;
        bool found;
        int patientId;
        const char* asked;
    };
    // asked is the number the server must receive, or null when no search may be sent. R12
    // classifies as read-only and is searched as typed; 450315-38 is well formed but unknown; abc
    // and 450315-00 fail classification, so they end with -1 before any search.
    const Case cases[] = {
        {"450315-37", true, 7, "45031537"}, {"450315-38", false, -1, "45031538"}, {"R12", false, -1, "R12"},
        {"abc", false, -1, nullptr},        {"450315-00", false, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeNumber);
        // The operation list grows over all cases, so its length is noted here to cut out the part
        // belonging to this one.
        const qsizetype before = m_session.Operations().size();
        // Starts at 0 so that -1 can only come from the method, which must set it on every
        // failure.
        int patientId = 0;

        EXPECT_EQ(m_module.FindPatientByCodeNumber(QString::fromLatin1(c.codeNumber), patientId), c.found);
        EXPECT_EQ(patientId, c.patientId);
        const QStringList asked = m_session.Operations().mid(before);
        if (c.asked) {
            // Counts the search alone, because the first case also has to fetch the definitions
            // and so sends more than one request.
            ASSERT_EQ(asked.count(QStringLiteral("FindByCodeNumber")), 1);
            EXPECT_EQ(m_session.Server().Requests().back().args[1].toString(), QString::fromLatin1(c.asked));
        } else {
            EXPECT_FALSE(asked.contains(QStringLiteral("FindByCodeNumber")));
        }
    }
    // Five searches on one module need a single fetch, so the definitions are kept between calls.
    EXPECT_EQ(m_session.Operations().count(QStringLiteral("GetCodeNumberTypes")), 1);
}

} // namespace
} // namespace qor
