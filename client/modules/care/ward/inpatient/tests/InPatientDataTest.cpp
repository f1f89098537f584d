/*
 * Checks the in-patient module against a test server on each backend: which frame it creates for a
 * command, what its preview and reports contain, and how a stay is deleted. The fixture sends
 * commands to the module and reads previews back as plain text, while printed reports land in the
 * base fixture's record. The container set in the base fixture steers several results, so tests
 * change it before they call the module. Two plain tests at the end cover menu places and text
 * helpers without a database.
 */
#include "InPatientCasebookTest.h"
#include "InPatient_Edit.h"
#include "InPatient_MiniPatAll.h"
#include "InPatient_MiniPatCurrent.h"
#include "InPatient_MiniUser.h"
#include "InPatient_OverView.h"
#include "InPatient_OverView_User.h"
#include "InPatient_PlugIn.h"
#include "InPatient_Settings.h"
#include "InPatient_View.h"
#include "ModuleMenuPlaces.h"
#include "Error.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "SqlQuery.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

class InPatientDataTest : public test::InPatientCasebookTest {
protected:
    // Renders into a preview that lives just for this call and returns its text, so the checks
    // look at words and not at layout.
    QString PreviewText(const QString& stayGuid, TZVInPatientData::TRenderMode mode)
    {
        TfrmPreViewRich preview;
        m_module->RenderStay(preview, stayGuid, mode, -1);
        return preview.RichView()->toPlainText();
    }

    // Sends the module an open command with the given kind and parameters. The result is null
    // where the module makes no frame, and stays owned by the fixture, so callers must not delete
    // it.
    QWidget* Made(TModuleCommand kind, const QString& params = QString())
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miInPatient));
        command.SetCommand(kind);
        if (!params.isEmpty())
            command.ParamCommand().Parse(params);
        // Starts as null because CreateFrame reports through this reference; the cases without a
        // frame rely on it staying null.
        QWidget* frame = nullptr;
        m_module->CreateFrame(nullptr, frame, command);
        m_made.emplace_back(frame);
        return frame;
    }

    // The frames have no parent widget, so they are owned here. As a member of the derived class
    // the list is destroyed before the base fixture's members, among them the bus.
    std::vector<std::unique_ptr<QWidget>> m_made;
};

TEST_P(InPatientDataTest, TheFramesFollowTheCommandKindTheContainerAndTheMiniVariant)
{
    // The mini variants are paired with both containers on purpose: MMAll gives a frame in a
    // casebook but none in My work, and MMUser the other way round.
    const struct Case {
        ContainerType container;
        TModuleCommand kind;
        QString params;
        const char* expected; // class name, "" for none
    } cases[] = {
        {ContainerType::ctUser, TModuleCommand::mcOverView, {}, "qor::TfrmInPatientOverViewUser"},
        {ContainerType::ctCasebook, TModuleCommand::mcOverView, {}, "qor::TfrmInPatientOverView"},
        {ContainerType::ctPatientAdm, TModuleCommand::mcOverView, {}, "qor::TfrmInPatientOverView"},
        {ContainerType::ctUser, TModuleCommand::mcMini, QStringLiteral("MMUser"), "qor::TfrmInPatientMiniUser"},
        {ContainerType::ctUser, TModuleCommand::mcMini, QStringLiteral("MMAll"), ""},
        {ContainerType::ctCasebook, TModuleCommand::mcMini, QStringLiteral("MMCurrent"), "qor::TfrmInPatientMiniCurrent"},
        {ContainerType::ctCasebook, TModuleCommand::mcMini, QStringLiteral("MMAll"), "qor::TfrmInPatientMiniPatAll"},
        {ContainerType::ctCasebook, TModuleCommand::mcMini, QStringLiteral("MMUser"), ""},
        {ContainerType::ctCasebook, TModuleCommand::mcSettings, {}, "qor::TZVInPatientSettingsFrame"},
        {ContainerType::ctCasebook, TModuleCommand::mcNew, {}, "qor::TfrmInPatientEdit"},
        {ContainerType::ctCasebook, TModuleCommand::mcEdit, {}, "qor::TfrmInPatientEdit"},
        {ContainerType::ctCasebook, TModuleCommand::mcView, {}, "qor::TfrmInPatientView"},
        {ContainerType::ctCasebook, TModuleCommand::mcGetPatient, {}, "qor::TfrmInPatientPlugIn"},
        {ContainerType::ctCasebook, TModuleCommand::mcPopUp, {}, ""},
        {ContainerType::ctCasebook, TModuleCommand::mcPatientPreView, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.kind)).arg(c.params).toStdString());
        // Must be set before Made, since the same command kind leads to different frames:
        // mcOverView gives the user's overview under ctUser and the patient's under ctCasebook.
        m_container.kind = c.container;
        QWidget* frame = Made(c.kind, c.params);
        // The meta object names the real class with its namespace, although the pointer is a plain
        // QWidget.
        EXPECT_EQ(frame ? QString::fromLatin1(frame->metaObject()->className()) : QString(), QString::fromLatin1(c.expected));
    }

    QString caption;
    bool visible = true;
    QStringList myWork;
    m_module->GetMiniVariants(ContainerType::ctUser, caption, visible, myWork);
    QStringList casebook;
    m_module->GetMiniVariants(ContainerType::ctCasebook, caption, visible, casebook);
    // An entry is the variant's key, a semicolon and its caption; the keys are the parameters the
    // mini cases above send.
    EXPECT_EQ(myWork, QStringList({"MMUser;Inpatients"}));
    EXPECT_EQ(casebook, QStringList({"MMCurrent;Current care episode", "MMAll;Care episodes"}));
}

TEST_P(InPatientDataTest, ThePreviewShowsOnlyTheRowsAStayHas)
{
    const QString placed = AddStay(Anna(), {.start = QDateTime(QDate(2026, 3, 2), QTime(10, 15)),
                                            .end = QDateTime(QDate(2026, 3, 3), QTime(12, 0)),
                                            .locatedAtUnit = m_soderby,
                                            .wardId = m_wardS,
                                            .roomId = m_roomS1,
                                            .bedId = m_bedS1A,
                                            .outPatient = true,
                                            .careProviderDataIds = {m_annaDataId, m_boDataId}});
    // The counterpart of the stay above: no discharge, ward, room, bed or care provider is given,
    // so the matching rows have nothing to show.
    const QString plain = AddStay(Anna(), {.patientId = m_karl});

    const QString full = PreviewText(placed, TZVInPatientData::kWithPatient);
    for (const char* shown :
         {"Admitted", "Discharged", "Located at", "Söderby", "Outpatient", "Ward S", "S1, S1A", "Anna Berg, Bo Ek", "Pneumonia"})
        EXPECT_TRUE(full.contains(QString::fromUtf8(shown))) << shown;
    // The search is case-sensitive, so "Outpatient" in the same text doesn't count as "Patient".
    EXPECT_FALSE(full.contains(QStringLiteral("Patient"))) << "the patient row is shown in My work only";

    const QString bare = PreviewText(plain, TZVInPatientData::kWithPatient);
    for (const char* hidden : {"Discharged", "Located at", "Outpatient", "Ward", "Room/Bed", "Care provider", "Comment"})
        EXPECT_FALSE(bare.contains(QString::fromLatin1(hidden))) << hidden;

    // Written straight to the table to get an end date that is not null and yet means none:
    // 1899-12-30 00:00 is day zero of OLE dates. A test for null alone would show it as a
    // discharge.
    SqlQuery(Db(), QStringLiteral("UPDATE ip_stays SET end_date = :zero WHERE stay_id = :guid"))
        .Bind(QStringLiteral("zero"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
        .Bind(QStringLiteral("guid"), plain)
        .Exec();
    EXPECT_FALSE(PreviewText(plain, TZVInPatientData::kWithPatient).contains(QStringLiteral("Discharged")))
        << "the zero date is no discharge";

    // Switches the container after the stay was previewed without a patient row, so the difference
    // comes from the container alone. The last check shows that the render mode can still suppress
    // the row in My work.
    InMyWork();
    EXPECT_TRUE(PreviewText(plain, TZVInPatientData::kWithPatient).contains(QStringLiteral("Patient")));
    EXPECT_FALSE(PreviewText(plain, TZVInPatientData::kWithoutPatient).contains(QStringLiteral("Patient")));
}

TEST_P(InPatientDataTest, ACardHasTheCareProvidersFieldEvenWithoutProvidersAndTheListsTheirNames)
{
    const QString stay = AddStay(Anna(), {.wardId = m_wardA, .roomId = m_room1, .bedId = m_bed1A});
    auto [main, attachments, careProviders] = Stored(stay);
    m_module->PrintStays(QString(TZVInPatientData::kCardReport), *main, careProviders.get(), true);
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed[0].directPrint);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    // Looking up a missing key also yields an empty value, so the presence of the field has to be
    // checked apart from its content.
    EXPECT_TRUE(m_printed[0].rows[0].contains(QStringLiteral("Careliable")));
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Careliable")), QString());
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Unit")), QStringLiteral("Norrby"));
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("WardName")), QStringLiteral("Ward A"));

    const FacadeDataSet stays = FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta);
    // The list is printed without a care provider recordset. Direct printing is requested as for
    // the card, yet the record must show it was not used.
    m_module->PrintStays(QString(TZVInPatientData::kPatientListReport), *stays, nullptr, true);
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_FALSE(m_printed[1].directPrint) << "lists always go through the dialog";
    ASSERT_EQ(m_printed[1].rows.size(), 1);
    EXPECT_EQ(m_printed[1].rows[0].value(QStringLiteral("Name")), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(m_printed[1].rows[0].value(QStringLiteral("RemittedFromName")), QStringLiteral("Norrby"));
}

TEST_P(InPatientDataTest, DeletingATextThatIsNoGuidFailsBeforeAnyCall)
{
    const QString stay = AddStay(Anna(), {});
    EXPECT_THROW(DeleteInPatientStay(m_module->Session(), QStringLiteral("no guid")), Exception);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ip_stays")), 1);
    // The stored guid is passed in lower case to show that the case of its letters doesn't matter.
    // The stay must then be gone from the patient's stays as the server reports them.
    DeleteInPatientStay(m_module->Session(), stay.toLower());
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta)->IsEmpty());
}

TEST(InPatientMenuTest, InACasebookTheItemsGoUnderPatientAdministration)
{
    // An entry reads as container, item and menu place. The casebook stands out with NewPatAdm and
    // OvPatAdm, where the other two containers share mnuCreate and mnuVisa.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVInPatientData>({"muNewInPatient", "muViewInPatient"}),
              (QStringList{"My work: muNewInPatient mnuCreate", "My work: muViewInPatient mnuVisa",
                           "casebook: muNewInPatient NewPatAdm", "casebook: muViewInPatient OvPatAdm",
                           "patient administration: muNewInPatient mnuCreate",
                           "patient administration: muViewInPatient mnuVisa"}));
}

TEST(InPatientTexts, EveryKindOfLineBreakBecomesOneBlankAndTheLastCareProviderCommaGoes)
{
    // The pair "\r\n" is the case to watch: replacing its two characters one by one would leave
    // two blanks.
    for (const char* text : {"first\r\nsecond", "first\nsecond", "first\rsecond"})
        EXPECT_EQ(LineBreaksAsBlanks(QString::fromLatin1(text)), QStringLiteral("first second")) << text;
    // CareProviderText drops the last comma and puts a blank after the inner one; UserStrNames
    // trims the ends but leaves the inner comma as it is.
    EXPECT_EQ(CareProviderText(QStringLiteral("Anna Berg,Bo Ek,")), QStringLiteral("Anna Berg, Bo Ek"));
    EXPECT_EQ(UserStrNames(QStringLiteral(" Anna Berg,Bo Ek, ")), QStringLiteral("Anna Berg,Bo Ek"));
    EXPECT_EQ(CareProviderText(QString()), QString());
}

// Runs the TEST_P cases above once for each backend; the two plain TESTs run once.
INSTANTIATE_TEST_SUITE_P(Backends, InPatientDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
