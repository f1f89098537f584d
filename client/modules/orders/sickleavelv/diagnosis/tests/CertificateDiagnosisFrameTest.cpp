/*
 * Exercises the diagnosis frame with small in-memory record sets. RowSet builds the sets, the
 * fixture fills a frame with one chronic and one contact diagnosis plus further codes, and Choose
 * imitates the user's pick. The tests then compare the list, the two controls and the remembered
 * selection, also after the host has written its own texts. The layout tests use a frame of their
 * own without the fixture's data.
 */
#include "CertificateDiagnosisFrame.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVDiagnosPicker.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct DiagnosisRow {
    // In a diagnosis set this is the row's own id; in a further-code set it names the diagnosis
    // the code belongs to.
    int dataRowId;
    QString code;
    QString name;
};

// A diagnosis set (with a date) or a further-code set as the sick-leave facade gives them.
std::unique_ptr<DataSet> RowSet(std::initializer_list<DiagnosisRow> rows, bool withDate)
{
    // Only a diagnosis set has the DataDate field at all, and its rows share one fixed date. The
    // caller owns the set and passes the frame plain pointers to it.
    auto set = std::make_unique<DataSet>();
    set->AddFieldDef({QStringLiteral("DataRowID"), FieldType::Integer});
    if (withDate)
        set->AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    set->AddFieldDef({QStringLiteral("Code"), FieldType::String});
    set->AddFieldDef({QStringLiteral("Name"), FieldType::String});
    for (const DiagnosisRow& row : rows) {
        set->Append();
        set->FieldByName(QStringLiteral("DataRowID")).SetAsInteger(row.dataRowId);
        if (withDate)
            set->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        set->FieldByName(QStringLiteral("Code")).SetAsString(row.code);
        set->FieldByName(QStringLiteral("Name")).SetAsString(row.name);
        set->Post();
    }
    // Appending leaves the set on its last row, so it is put back to the start for its reader.
    set->First();
    return set;
}

// Chooses a line as the drop-down list does when the user picks it.
void Choose(TFrameCertificateDiagnosis& frame, int index)
{
    // setCurrentIndex does not emit activated, so the signal is sent by hand, after the list
    // already stands on the line as it would for a user.
    frame.ComboDiagnosis()->setCurrentIndex(index);
    emit frame.ComboDiagnosis()->activated(index);
}

class CertificateDiagnosisFrameTest : public ::testing::Test {
protected:
    // Items: 0 prompt, 1 "Chronic diagnoses", 2 I10, 3 "Contact diagnoses", 4 J06, 5 J06.9, 6 R50.
    void SetUp() override
    {
        // The blanks around the code and the name are deliberate: the tests expect "I10" and
        // "Hypertension" without them.
        chronic = RowSet({{7, " I10 ", " Hypertension "}}, true);
        chronicCodes = RowSet({}, false);
        contact = RowSet({{2, "J06", "Common cold"}}, true);
        // J06.9 and R50 carry id 2 and follow J06 as items 5 and 6. X99 carries id 3, which no
        // contact diagnosis has, so it must not appear.
        contactCodes = RowSet({{2, "J06.9", "Unspecified"}, {2, "R50", "Fever"}, {3, "X99", "Of another row"}}, false);
        frame.FillDiagnoses({contact.get(), contactCodes.get()}, {chronic.get(), chronicCodes.get()});
    }

    // Declared before the frame, so the sets are destroyed after it.
    std::unique_ptr<DataSet> chronic, chronicCodes, contact, contactCodes;
    TFrameCertificateDiagnosis frame;
};

TEST(CertificateDiagnosisFrameLayoutTest, LabelsStandAboveAnEditableCodeAndTheListShowsDates)
{
    TFrameCertificateDiagnosis frame;
    EXPECT_EQ(frame.size(), TFrameCertificateDiagnosis::kDefaultSize);
    EXPECT_EQ(frame.findChild<QLabel*>("LabelCode")->text(), "Diagnosiscode");
    EXPECT_EQ(frame.findChild<QLabel*>("LabelText")->text(), "Diagnosis");
    EXPECT_FALSE(frame.EditDiagnosisCode()->isReadOnly());
    // Focus given to the frame goes on to the code edit.
    EXPECT_EQ(frame.focusProxy(), frame.EditDiagnosisCode());
    EXPECT_FALSE(frame.NoDateInCombo());
    EXPECT_TRUE(frame.GetSelectedCode().isEmpty());
    EXPECT_TRUE(frame.GetSelectedName().isEmpty());

    frame.SetNoDateInCombo(true);
    EXPECT_TRUE(frame.NoDateInCombo());
    // The frame keeps no flag of its own, so the picker has to report the same value.
    EXPECT_TRUE(frame.ComboDiagnosis()->NoDateColumn());
}

TEST(CertificateDiagnosisFrameLayoutTest, WithoutDiagnosesOnlyThePromptIsOffered)
{
    TFrameCertificateDiagnosis frame;
    const auto noDiagnoses = RowSet({}, true);
    const auto noCodes = RowSet({}, false);
    // With both groups empty their headings are left out too, which is why one item remains.
    frame.FillDiagnoses({noDiagnoses.get(), noCodes.get()}, {noDiagnoses.get(), noCodes.get()});
    ASSERT_EQ(frame.ComboDiagnosis()->count(), 1);
    EXPECT_EQ(frame.ComboDiagnosis()->itemText(0), "[Choose from patient´s diagnoses]");
}

TEST_F(CertificateDiagnosisFrameTest, ListsChronicThenContactDiagnosesWithTheirOwnCodesByName)
{
    QStringList texts;
    for (int i = 0; i < frame.ComboDiagnosis()->count(); ++i)
        texts << frame.ComboDiagnosis()->itemText(i);
    EXPECT_EQ(texts, QStringList({"[Choose from patient´s diagnoses]", "Chronic diagnoses", "Hypertension", "Contact diagnoses",
                                  "Common cold", "Unspecified", "Fever"}));
    // Lines runs parallel to the items. Item 4 is the contact diagnosis with its date, while 5 and
    // 6 come from the further-code set, which has no date field.
    const QList<TPatDiaRec>& lines = frame.ComboDiagnosis()->Lines();
    EXPECT_FALSE(lines.at(4).DateText.isEmpty());
    EXPECT_TRUE(lines.at(5).DateText.isEmpty());
    EXPECT_TRUE(lines.at(6).DateText.isEmpty());
}

TEST_F(CertificateDiagnosisFrameTest, ChoosingALineShowsItsCodeAndNameAndCaptionsEmptyBoth)
{
    struct Case {
        int index;
        QString code;
        QString name;
    };
    // Each choice follows the one before, so a caption line empties what a diagnosis showed.
    const Case cases[] = {
        {2, "I10", "Hypertension"}, {1, "", ""}, {5, "J06.9", "Unspecified"}, {0, "", ""}, {4, "J06", "Common cold"}, {3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Choose(frame, c.index);
        EXPECT_EQ(frame.GetSelectedCode(), c.code);
        EXPECT_EQ(frame.GetSelectedName(), c.name);
        EXPECT_EQ(frame.EditDiagnosisCode()->text(), c.code);
        EXPECT_EQ(frame.ComboDiagnosis()->Text(), c.name);
    }
}

TEST_F(CertificateDiagnosisFrameTest, TheHostsTextsStandUntilALineIsChosen)
{
    // Writing to the controls directly bypasses ChooseLine, so the remembered selection stays
    // empty.
    frame.EditDiagnosisCode()->setText("Z76");
    frame.ComboDiagnosis()->SetText("Stored diagnosis");
    EXPECT_EQ(frame.ComboDiagnosis()->Text(), "Stored diagnosis");
    EXPECT_TRUE(frame.GetSelectedCode().isEmpty());

    // A choice replaces both of the host's texts, not just the code.
    Choose(frame, 6);
    EXPECT_EQ(frame.EditDiagnosisCode()->text(), "R50");
    EXPECT_EQ(frame.ComboDiagnosis()->Text(), "Fever");

    // A code typed afterwards is the host's; the last choice is kept.
    frame.EditDiagnosisCode()->setText("R51");
    EXPECT_EQ(frame.GetSelectedCode(), "R50");
}

} // namespace
} // namespace qor
