/*
 * Drives the claim dialog through its widgets with GoogleTest and Qt Test, on in-memory claims.
 * Each test builds a fresh form, adds the diagnoses, hands over the claims, shows the form and
 * runs the event loop before it checks anything. That order matters for the checks on the default
 * button, column widths and check box, because they read the state the form has once it is shown
 * and its pending events are done.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClaimDiagnoseAndConfirm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Two claims of a patient: the first confirmed, the second not.
std::unique_ptr<DataSet> PatientClaims()
{
    auto claims = std::make_unique<DataSet>();
    claims->AddFieldDef({QStringLiteral("Articledate"), FieldType::DateTime});
    // EcArticleCode gets a definition but no value in either claim, so the grid is also tested
    // with a column that has only its title.
    for (const char* name : {"EcArticleCode", "ArticleName", "EcContractName", "EcModuleName"})
        claims->AddFieldDef({QString::fromLatin1(name), FieldType::String, 50});
    claims->AddFieldDef({QStringLiteral("Confirmed"), FieldType::DateTime});
    for (const bool confirmed : {true, false}) {
        claims->Append();
        claims->FieldByName(QStringLiteral("Articledate")).SetAsDateTime(QDateTime(QDate(2026, 11, 3), QTime(9, 0)));
        claims->FieldByName(QStringLiteral("ArticleName"))
            .SetAsString(confirmed ? QStringLiteral("Besök") : QStringLiteral("Röntgen"));
        claims->FieldByName(QStringLiteral("EcContractName")).SetAsString(QStringLiteral("Region Norr vårdval"));
        claims->FieldByName(QStringLiteral("EcModuleName")).SetAsString(QStringLiteral("Privatvård Norrby"));
        // The second claim leaves Confirmed without a value, and this is what the check box test
        // tells the two claims apart by.
        if (confirmed)
            claims->FieldByName(QStringLiteral("Confirmed")).SetAsDateTime(QDateTime(QDate(2026, 11, 4), QTime(9, 0)));
        claims->Post();
    }
    return claims;
}

TEST(ClaimDiagnoseAndConfirmTest, OneDiagnosisGoesStraightToTheClaimsWithOkAsDefault)
{
    const struct Case {
        const char* what;
        QStringList diagnoses;
        bool okDefault;
    } cases[] = {
        {"one diagnosis", {QStringLiteral("M54.5 Lumbago")}, true},
        {"two diagnoses", {QStringLiteral("M54.5 Lumbago"), QStringLiteral("J06.9 Övre luftvägsinfektion")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFormClaimDiagnoseAndConfirm form;
        for (const QString& line : c.diagnoses)
            form.AddDiagnosis(line);
        form.SetClaims(PatientClaims());
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Add diagnosis / Confim claim"));
        EXPECT_EQ(form.Diagnoses->currentIndex(), 0);
        EXPECT_EQ(form.ButtonOK->isDefault(), c.okDefault);
        // With two diagnoses OK must not be the default at first. The keys go to the Diagnoses
        // widget itself, and after Escape and Return there OK has become the default.
        if (!c.okDefault) {
            QTest::keyClick(form.Diagnoses, Qt::Key_Escape);
            QTest::keyClick(form.Diagnoses, Qt::Key_Return);
            EXPECT_TRUE(form.ButtonOK->isDefault());
        }
        form.hide();
    }
}

TEST(ClaimDiagnoseAndConfirmTest, EveryColumnOfTheClaimsIsShownWhole)
{
    TFormClaimDiagnoseAndConfirm form;
    form.AddDiagnosis(QStringLiteral("M54.5 Lumbago"));
    form.SetClaims(PatientClaims());
    form.show();
    QApplication::processEvents();
    const QTreeWidget& grid = *form.GridClaims;
    // The header length is the sum of the column widths, so a viewport at least that wide needs no
    // sideways scrolling.
    EXPECT_GE(grid.viewport()->width(), grid.header()->length()) << "no column lies beyond the grid's edge";
    for (int column = 0; column < grid.columnCount(); ++column) {
        SCOPED_TRACE(column);
        const QTreeWidgetItem& row = *grid.topLevelItem(0);
        // Cells are measured with the grid's font and titles with the header's, as the two fonts
        // can differ.
        EXPECT_GE(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(row.text(column)));
        EXPECT_GE(grid.columnWidth(column), grid.header()->fontMetrics().horizontalAdvance(grid.headerItem()->text(column)));
    }
    form.hide();
}

TEST(ClaimDiagnoseAndConfirmTest, AConfirmedClaimCannotBeConfirmedAgain)
{
    TFormClaimDiagnoseAndConfirm form;
    form.AddDiagnosis(QStringLiteral("M54.5 Lumbago"));
    form.SetClaims(PatientClaims());
    form.show();
    QApplication::processEvents();
    // No row has been chosen by the test yet, so this is the state for the first claim, which has
    // a Confirmed date: ticked and locked.
    EXPECT_TRUE(form.CheckBoxConfirmed->isChecked());
    EXPECT_FALSE(form.CheckBoxConfirmed->isEnabled());

    form.GridClaims->setCurrentItem(form.GridClaims->topLevelItem(1));
    EXPECT_FALSE(form.CheckBoxConfirmed->isChecked());
    EXPECT_TRUE(form.CheckBoxConfirmed->isEnabled());
    // Claims() has to follow the grid's current item: with row 1 chosen, the current record is the
    // second claim.
    EXPECT_EQ(form.Claims().FieldByName(QStringLiteral("ArticleName")).AsString(), QStringLiteral("Röntgen"));
    EXPECT_EQ(form.GridClaims->topLevelItem(1)->text(2), QStringLiteral("Röntgen"));
    EXPECT_EQ(form.HelpContext(), 113042);
    form.ButtonOK->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
}

} // namespace
} // namespace qor
