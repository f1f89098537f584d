/*
 * Asks the patient attributes module for its share of the patient card by command, and checks what
 * the module puts into the target it is given. The preview goes as text into a card view, the
 * print as data sets into a report manager. In both cases the module works on the widget handed
 * over and gives back no frame.
 */
#include "DataSet.h"
#include "OpenModuleCommand.h"
#include "PatTypes.h"
#include "PatientCardPrintPanel.h"
#include "PatientCardTestSupport.h"
#include "PatientCardView.h"
#include "ZVReportManager.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The patient attributes module's parts of the patient card, asked as the card asks them.
class PatientCardPartsTest : public PatientCardTest {
protected:
    void SetUp() override
    {
        PatientCardTest::SetUp();
        m_patientId = StorePatient(NewCodeNumber(QDate(1975, 3, 8), false), QStringLiteral("Holm, Stina"), QDate(1975, 3, 8));
        modules.casebook.party.Patient().SetID(m_patientId);
    }

    // Asks the module for its part of the kind, with frame as the target handed over.
    void Ask(TModuleCommand kind, QWidget* owner, QWidget*& frame)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPatAttributes));
        command.SetCommand(kind);
        // The frame goes in as the target and comes out as the result, so a null afterwards means
        // that the module made no frame of its own.
        module.CreateFrameForCommand(owner, frame, command);
    }

    int m_patientId = 0;
};

TEST_F(PatientCardPartsTest, PreviewIsWrittenIntoTheCardViewAndMakesNoFrame)
{
    TPatientCardView view;
    view.Writer().AddParagraph(QStringLiteral("Written before"), 0, 0);
    QWidget* frame = &view;
    Ask(TModuleCommand::mcPatientPreView, &view, frame);

    EXPECT_EQ(frame, nullptr);
    const QString text = view.toPlainText();
    EXPECT_TRUE(text.startsWith(QLatin1String("Written before"))) << "the part is appended";
    EXPECT_TRUE(text.contains(QLatin1String("Demographics"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Holm, Stina"))) << text.toStdString();
}

TEST_F(PatientCardPartsTest, PrintAddsTheSummaryDatasetsToThePanelsReportManager)
{
    TZVReportManager manager;
    // Declared outside the block to outlive the panel; a QPointer turns null when its object is
    // destroyed, which shows that the part went with the panel.
    QPointer<QObject> printPart;
    {
        TPatientCardPrintPanel panel(manager);
        QWidget* frame = &panel;
        Ask(TModuleCommand::mcPatAttribPrint, &panel, frame);
        EXPECT_EQ(frame, nullptr);

        ASSERT_NE(manager.MainDataSet().data, nullptr);
        EXPECT_EQ(manager.MainDataSet().name, "PatientData");
        EXPECT_EQ(manager.MainDataSet().data->FieldByName(QStringLiteral("Name")).AsString(), "Holm, Stina");
        QStringList names;
        for (const auto& added : manager.XDatasets())
            names << added.name;
        EXPECT_EQ(names, (QStringList{"Addresses", "Relatives", "EmployersDataSet", "CodeNumbersDataSet", "PatCodeWork",
                                      "Domiciled_address", "FamilyDocDataSet"}));
        ASSERT_FALSE(panel.children().isEmpty()) << "the print datasets belong to the panel";
        // The newest child comes last, so this is the object that the print request added.
        printPart = panel.children().constLast();
    }
    EXPECT_TRUE(printPart.isNull());
}

} // namespace
} // namespace qor::test
