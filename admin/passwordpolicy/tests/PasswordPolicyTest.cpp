/*
 * Checks the password policy at three levels without a server: the text format behind its getters
 * and setters, the recordset that carries it compressed, and the dialog that edits it. Policies
 * are built from literal text and written back to text, so the expectations cover the exact lines
 * as well as the values read from them. The dialog tests drive the controls by object name and
 * then inspect the policy that the dialog was given.
 */
#include "AdminUserFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPasswordPolicy.h"
#include "PasswordPolicyDocument.h"
#include "Zlib.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Loads through a read-only buffer, the same stream route that stored text takes, so parsing is
// covered by every test that starts from text.
std::shared_ptr<IPasswordPolicy> PolicyOf(const QByteArray& text)
{
    auto policy = NewPasswordPolicy();
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    policy->LoadFromStream(buffer);
    return policy;
}

// Returns the uncompressed text exactly as SaveToStream writes it, including line ends and the
// order of the lines.
QByteArray TextOf(const IPasswordPolicy& policy)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    policy.SaveToStream(buffer);
    return buffer.data();
}

TEST(PasswordPolicyTest, GettersApplyTheDefaultsOfMissingAndNonNumericValues)
{
    // The cases fix how values are read. Names match in any letter case, but the value must be
    // "True", as "true" reads as false. A maximum age of 30 with a missing or non-numeric minimum
    // gives a minimum of 1, whereas a maximum of 0 forces the minimum to 0 even if 5 is stored.
    // Lines may end in LF alone.
    const struct {
        QByteArray text;
        int maxAge, minAge, minLength, history;
        bool complex;
    } cases[] = {
        {"", 0, 0, 0, 0, false},
        {"MaxPasswordAge=30\r\n", 30, 1, 0, 0, false},
        {"maxpasswordage=30\r\nMINPASSWORDAGE=5\r\nMinPasswordLength=8\r\nEnforcePasswordHistory=3\r\nComplexPassword=True\r\n",
         30, 5, 8, 3, true},
        {"MaxPasswordAge=0\r\nMinPasswordAge=5\r\n", 0, 0, 0, 0, false},
        {"MaxPasswordAge=x\r\nMinPasswordLength=eight\r\nComplexPassword=true\r\n", 0, 0, 0, 0, false},
        {"MaxPasswordAge=10\nMinPasswordAge=abc\n", 10, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        const auto policy = PolicyOf(c.text);
        // The policy text is printed on failure, since the loop would otherwise not tell which
        // case broke.
        EXPECT_EQ(policy->GetMaxPasswordAge(), c.maxAge) << c.text.constData();
        EXPECT_EQ(policy->GetMinPasswordAge(), c.minAge) << c.text.constData();
        EXPECT_EQ(policy->GetMinPasswordLength(), c.minLength) << c.text.constData();
        EXPECT_EQ(policy->GetEnforcePasswordHistory(), c.history) << c.text.constData();
        EXPECT_EQ(policy->GetComplexPassword(), c.complex) << c.text.constData();
    }
}

TEST(PasswordPolicyTest, SettersReplaceValuesKeepOtherLinesAndAppendMissingOnesInOrder)
{
    // A new policy has no lines at all, so every setter here appends one, and the text comes out
    // in the order of the calls.
    auto fresh = NewPasswordPolicy();
    fresh->SetMinPasswordAge(2);
    fresh->SetMinPasswordLength(8);
    fresh->SetMaxPasswordAge(30);
    fresh->SetEnforcePasswordHistory(4);
    fresh->SetComplexPassword(true);
    EXPECT_EQ(TextOf(*fresh), QByteArray("MinPasswordAge=2\r\nMinPasswordLength=8\r\nMaxPasswordAge=30\r\n"
                                         "EnforcePasswordHistory=4\r\nComplexPassword=True\r\n"));

    // Replacing a value keeps the line's place and the spelling of its name, and an unknown line
    // survives. ComplexPassword had no line, so it is added at the end, even though False is also
    // what a missing line means.
    auto stored = PolicyOf("Custom=kept\r\nminpasswordlength=6\r\n");
    stored->SetMinPasswordLength(0);
    stored->SetComplexPassword(false);
    EXPECT_EQ(TextOf(*stored), QByteArray("Custom=kept\r\nminpasswordlength=0\r\nComplexPassword=False\r\n"));
}

TEST(PasswordPolicyTest, TheSettingRecordsetGivesThePolicyOfItsOnlyRow)
{
    // Builds a recordset with the facade's own field definitions and one posted row per blob, so
    // the number of blobs decides how many rows PasswordPolicyOf sees.
    const auto setting = [](const QList<QByteArray>& blobs) {
        auto rows = std::make_unique<DataSet>();
        for (const FieldDef& def : AdminUserFacade::SettingFields())
            rows->AddFieldDef(def);
        for (const QByteArray& blob : blobs) {
            rows->Append();
            rows->FieldByName(AdminUserFacade::Fields::kSettingName).SetAsString(QStringLiteral("PasswordPolicy"));
            rows->FieldByName(AdminUserFacade::Fields::kSetting).SetAsBytes(blob);
            rows->Post();
        }
        return rows;
    };
    const QByteArray eight = ZlibCompress("MinPasswordLength=8\r\n");
    EXPECT_EQ(PasswordPolicyOf(*setting({eight}))->GetMinPasswordLength(), 8);
    EXPECT_EQ(PasswordPolicyOf(*setting({}))->GetMinPasswordLength(), 0);
    // Two rows do not count as a stored policy: the length is 0 although both blobs say 8, the
    // same result as for no row.
    EXPECT_EQ(PasswordPolicyOf(*setting({eight, eight}))->GetMinPasswordLength(), 0);
    // A blob that cannot be decompressed throws instead of passing for an empty policy, which
    // would look like all rules being disabled.
    EXPECT_ANY_THROW(PasswordPolicyOf(*setting({QByteArray("not zlib")})));
}

// GoogleTest makes a new fixture, and so a new dialog, for each test; within one test the dialog
// keeps its state between steps.
class EditPasswordPolicyTest : public ::testing::Test {
protected:
    template <typename T>
    T* Control(const char* name)
    {
        // Controls are found by object name and type, so renaming one in the dialog breaks these
        // tests at run time, not when compiling.
        T* control = m_dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Check(const char* box, bool checked) { Control<QCheckBox>(box)->setChecked(checked); }
    void Spin(const char* spin, int value) { Control<QSpinBox>(spin)->setValue(value); }
    // click() runs the connected handlers before it returns, so the policy and the dialog's result
    // can be checked straight afterwards, without exec().
    void Ok() { Control<QPushButton>("OKBtn")->click(); }

    TfrmEditPasswordPolicy m_dialog;
};

TEST_F(EditPasswordPolicyTest, ShowsTheRulesWithTheirSpinsEnabledWhileChecked)
{
    // The text names no history rule, so its box must come up unticked with its spin disabled,
    // next to three rules that are on.
    m_dialog.SetPolicy(PolicyOf("MaxPasswordAge=30\r\nMinPasswordAge=5\r\nMinPasswordLength=8\r\n"));

    EXPECT_TRUE(Control<QCheckBox>("cbMaxAge")->isChecked());
    EXPECT_EQ(Control<QSpinBox>("seMaxAge")->value(), 30);
    EXPECT_EQ(Control<QSpinBox>("seMinAge")->value(), 5);
    EXPECT_EQ(Control<QSpinBox>("seMinLen")->value(), 8);
    EXPECT_FALSE(Control<QCheckBox>("cbEnforceHistory")->isChecked());
    EXPECT_FALSE(Control<QSpinBox>("seEnforceHistory")->isEnabled());
    EXPECT_TRUE(Control<QSpinBox>("seMinAge")->isEnabled());
    // Unticking the maximum age must disable two spins, its own and that of the minimum age, which
    // has no effect without a maximum.
    Check("cbMaxAge", false);
    EXPECT_FALSE(Control<QSpinBox>("seMinAge")->isEnabled()) << "the minimum age needs the maximum age";
    EXPECT_FALSE(Control<QSpinBox>("seMaxAge")->isEnabled());
    // grab() renders the dialog without showing it; the picture goes to the working directory.
    EXPECT_TRUE(m_dialog.grab().save(QStringLiteral("password-policy.png")));
}

TEST_F(EditPasswordPolicyTest, OkHoldsTheMinimumAgeBelowTheMaximumAndStoresZeroForRulesOff)
{
    // The minimum age is stored as the smaller of the entered value and the maximum less one: 45
    // against 30 gives 29, 10 stays 10, and 5 against 1 gives 0. In the last case the maximum is
    // unticked, yet the limit still comes from its spin, so 29 is written. It reads back as 0
    // because the stored maximum is 0.
    const struct {
        bool maxChecked;
        int maxAge;
        int minAge;
        int storedMin; // as written
        int shownMin;  // as read back
    } cases[] = {
        {true, 30, 45, 29, 29},
        {true, 30, 10, 10, 10},
        {true, 1, 5, 0, 0},
        {false, 30, 45, 29, 0},
    };
    for (const auto& c : cases) {
        auto policy = NewPasswordPolicy();
        // One dialog serves all cases, so each gets a new policy and sets every control it depends
        // on again.
        m_dialog.SetPolicy(policy);
        Check("cbMaxAge", c.maxChecked);
        Spin("seMaxAge", c.maxAge);
        Check("cbMinAge", true);
        Spin("seMinAge", c.minAge);
        // An unticked rule is stored as 0, whatever its spin holds.
        Check("cbMinLen", false);
        Check("cbComplex", true);
        Ok();
        const QByteArray text = TextOf(*policy);
        EXPECT_TRUE(text.contains("MinPasswordAge=" + QByteArray::number(c.storedMin) + "\r\n")) << text.constData();
        EXPECT_EQ(policy->GetMinPasswordAge(), c.shownMin) << text.constData();
        EXPECT_EQ(policy->GetMaxPasswordAge(), c.maxChecked ? c.maxAge : 0);
        EXPECT_EQ(policy->GetMinPasswordLength(), 0);
        EXPECT_TRUE(policy->GetComplexPassword());
        EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    }
}

} // namespace
} // namespace qor
