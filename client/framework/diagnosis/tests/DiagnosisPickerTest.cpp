/*
 * Tests the picker without a server, using a fake source that returns fixed rows per mode and logs
 * each request. With that source the list has six lines: prompt, chronic heading, E11, its code
 * E11.9, contact heading and J06, at indexes 0 to 5. The tests rely on these positions when they
 * choose or paint a row. Column positions are checked by drawing a row into an image and finding
 * its first dark pixel.
 */
#include "DataSet.h"
#include "DiagnosisTestSets.h"
#include "PatientDiagnosesSource.h"
#include "ZVDiagnosPicker.h"
#include "ZVParty.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CodeSet;
using test::DiagnosisSet;

// Answers each mode with its own rows and records what was asked.
class FakeDiagnosesSource final : public PatientDiagnosesSource {
public:
    struct Request {
        int patientId;
        int journalTypeId;
        int maxRows;
        int mode;
        bool operator==(const Request&) const = default;
    };

    PatientDiagnoses GetPatientDiagnoses(const TZVParty& party, int maxRows, int mode) override
    {
        // Logged before answering, so the list shows the order of the calls as well as their
        // arguments.
        requests.append({party.Patient().ID(), party.JournalTypeID(), maxRows, mode});
        if (mode == kChronicDiagnoses)
            return {DiagnosisSet({{1, QDate(2025, 1, 2), "E11", "Diabetes"}}), CodeSet({{1, "E11.9", "Uncomplicated"}})};
        // Any mode other than chronic gets the contact row, with a code set that is present but
        // has no rows.
        return {DiagnosisSet({{2, QDate(2026, 2, 3), "J06", "Common cold"}}), CodeSet({})};
    }

    QList<Request> requests;
};

class DiagnosisPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The installed source is shared by the whole process, so each test puts its fake in and
        // TearDown restores the earlier one.
        m_previous = InstallPatientDiagnosesSource(&m_source);
        m_party.Patient().SetID(4711);
        m_party.SetJournalTypeID(3);
    }
    void TearDown() override { InstallPatientDiagnosesSource(m_previous); }

    QStringList Texts(const TZVDiagnosPicker& picker) const
    {
        QStringList texts;
        for (int i = 0; i < picker.count(); ++i)
            texts << picker.itemText(i);
        return texts;
    }

    FakeDiagnosesSource m_source;
    PatientDiagnosesSource* m_previous = nullptr;
    TZVParty m_party;
};

TEST_F(DiagnosisPickerTest, LoadsContactThenChronicDiagnosesOfThePartyAndListsChronicFirst)
{
    TZVDiagnosPicker picker;
    picker.SetShowCode(true);
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();

    // The contact request (mode 0) comes first and the chronic one (-1) second, although the list
    // shows them the other way round.
    const QList<FakeDiagnosesSource::Request> expected{{4711, 3, 100, 0}, {4711, 3, 100, -1}};
    EXPECT_EQ(m_source.requests, expected);
    EXPECT_EQ(Texts(picker), (QStringList{"[Choose from patient´s diagnoses]", "Chronic diagnoses", "E11 - Diabetes",
                                          "E11.9 - Uncomplicated", "Contact diagnoses", "J06 - Common cold"}));
    EXPECT_EQ(picker.maxVisibleItems(), 16);
    EXPECT_TRUE(picker.Text().isEmpty()) << "nothing is chosen before the user chooses";
}

TEST_F(DiagnosisPickerTest, WithoutPartyOrSourceThePickerStaysEmpty)
{
    TZVDiagnosPicker picker;
    picker.LoadDiagnoses();
    EXPECT_EQ(picker.count(), 0);
    // Without a party the source must not even be asked.
    EXPECT_TRUE(m_source.requests.isEmpty());

    // Now the party is set and the source is gone, the other half of the condition; TearDown
    // reinstalls the earlier source.
    InstallPatientDiagnosesSource(nullptr);
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();
    EXPECT_EQ(picker.count(), 0);
}

TEST_F(DiagnosisPickerTest, TheChosenLinesTextIsThePickersTextHeadingsIncluded)
{
    TZVDiagnosPicker picker;
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();
    // Index 1 is the chronic heading: the picker accepts it as a choice, and its caption becomes
    // the text.
    picker.setCurrentIndex(1);
    EXPECT_EQ(picker.Text(), "Chronic diagnoses");
    picker.setCurrentIndex(2);
    // ShowCode is off by default, so the text is the bare name while the record still carries the
    // code.
    EXPECT_EQ(picker.Text(), "Diabetes");
    ASSERT_NE(picker.ChosenLine(), nullptr);
    EXPECT_EQ(picker.ChosenLine()->Code, "E11");
}

TEST_F(DiagnosisPickerTest, AStoredTextChoosesItsLineOrIsKeptAsALineOfItsOwn)
{
    TZVDiagnosPicker picker;
    picker.SetShowCode(true);
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();
    const int lines = picker.count();

    picker.SetText(QStringLiteral("J06 - Common cold"));
    // The stored text is found at index 5, so no line is added.
    EXPECT_EQ(picker.currentIndex(), 5);
    EXPECT_EQ(picker.count(), lines);

    picker.SetText(QStringLiteral("K35 - Appendicitis"));
    EXPECT_EQ(picker.Text(), "K35 - Appendicitis");
    // K35 is not among the diagnoses, so it is appended as a seventh line and chosen.
    EXPECT_EQ(picker.count(), lines + 1);

    // An empty text only clears the choice; the line added for K35 is not removed.
    picker.SetText(QString());
    EXPECT_TRUE(picker.Text().isEmpty());
}

// The first column holding a dark pixel in a line drawn 300 pixels wide.
int FirstInkColumn(TZVDiagnosPicker& picker, int row)
{
    QImage image(300, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(picker.view());
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    // A selected row would be filled with the highlight colour, and the search for dark pixels on
    // white would no longer work.
    option.state &= ~QStyle::State_Selected;
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        picker.view()->itemDelegate()->paint(&painter, option, picker.model()->index(row, 0));
    }
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Columns are searched from the left, and faint edge pixels with a grey value of 128
            // or more do not count.
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    // Nothing dark was drawn; -1 also fails the lower bounds tested with EXPECT_GE.
    return -1;
}

TEST_F(DiagnosisPickerTest, CodeLinesLeaveTheDateColumnEmptyUnlessItIsOff)
{
    TZVDiagnosPicker picker;
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();
    const int headingColumn = FirstInkColumn(picker, 1);
    // Captions are drawn at 2 pixels; the upper bound leaves room for the blank space before the
    // first letter.
    EXPECT_GE(headingColumn, 2);
    EXPECT_LT(headingColumn, 10);
    EXPECT_LT(FirstInkColumn(picker, 2), 10) << "a diagnosis line starts with its date";
    // Row 3 is the code line E11.9. It has no date, so the first ink is its code at 70 pixels.
    const int codeColumn = FirstInkColumn(picker, 3);
    EXPECT_GE(codeColumn, 70);
    EXPECT_LT(codeColumn, 80);

    picker.SetNoDateColumn(true);
    // With the date column off, the same code is drawn from 2 pixels.
    EXPECT_LT(FirstInkColumn(picker, 3), 10);
}

} // namespace
} // namespace qor
