/*
 * Checks in which order and on which rows AppendFormPrintRows lays out prescription lines. Stub
 * lines with a name and flags go into an empty row set, and the Name column read back in row order
 * is compared with the expected names, blank filler rows included.
 */
#include "DkFormPrintRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FramePrescriptionDkBase.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A line that prints one row with its name.
class NamedLine : public TZVPrescriptionDkBase {
public:
    NamedLine(const char* name, bool narcotic, bool doseDispensed, bool onForm = true)
        : TZVPrescriptionDkBase(dlkFree), m_doseDispensed(doseDispensed)
    {
        Name = QLatin1String(name);
        Narcotic = narcotic;
        OnPrescriptionForm = onForm;
    }
    void Initialize() override {}
    qint64 GetTotalPrice() override { return 0; }
    bool IsDoseDispensed() const override { return m_doseDispensed; }

private:
    bool m_doseDispensed;
};

QStringList PrintedNames(const QList<TZVPrescriptionDkBase*>& lines)
{
    DataSet rows;
    for (const char* field : {"Name", "Form", "FormCode", "Strength"})
        rows.AddFieldDef({QLatin1String(field)});
    AppendFormPrintRows(lines, rows);
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << rows.FieldByName(QStringLiteral("Name")).AsString();
    return names;
}

TEST(DkFormPrintRowsTest, NarcoticsThenDoseDispensedThenOthersEachOnWholeForms)
{
    NamedLine other("other", false, false);
    NamedLine narcotic1("narcotic1", true, false);
    NamedLine dispensed("dispensed", false, true);
    NamedLine narcotic2("narcotic2", true, true);
    NamedLine offForm("offForm", false, false, false);
    // A form takes three rows and each group starts a new one: the two narcotics are followed by
    // one blank row, the dose-dispensed line by two, and the last group is not filled up.
    // narcotic2 is dose-dispensed too but counts as narcotic, and offForm gets no row.
    EXPECT_EQ(PrintedNames({&other, &narcotic1, &dispensed, &narcotic2, &offForm}),
              QStringList({"narcotic1", "narcotic2", "", "dispensed", "", "", "other"}));
    EXPECT_EQ(PrintedNames({&other, &offForm}), QStringList({"other"}));
}

} // namespace
} // namespace qor
