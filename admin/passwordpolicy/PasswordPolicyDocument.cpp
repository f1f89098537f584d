/*
 * Keeps a password policy as a list of text lines and reads or changes single values in it.
 * Getters and setters find their line by name on each call, so there is no second copy of the
 * values to keep in step, and unknown lines survive a load and save. PasswordPolicyOf fills such a
 * policy from a setting's compressed field.
 */
#include "PasswordPolicyDocument.h"

#include "AdminUserFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "TZVADOBlobCompressionStream.h"

#include <QIODevice>
#include <QRegularExpression>

namespace qor {

namespace {

const QString kMaxPasswordAge = QStringLiteral("MaxPasswordAge");
const QString kMinPasswordAge = QStringLiteral("MinPasswordAge");
const QString kMinPasswordLength = QStringLiteral("MinPasswordLength");
const QString kEnforcePasswordHistory = QStringLiteral("EnforcePasswordHistory");
const QString kComplexPassword = QStringLiteral("ComplexPassword");

// Reached only while a maximum age is set.
constexpr int kDefaultMinPasswordAge = 1;

} // namespace

void TPasswordPolicy::LoadFromStream(QIODevice& stream)
{
    // CR LF stands first, so that it counts as one break and not as two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QString text = QString::fromUtf8(stream.readAll());
    m_lines = text.split(lineBreak);
    // Text that ends in a line break splits into one empty piece too many, and so does an empty
    // stream. Only that one is dropped; other blank lines stay.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

void TPasswordPolicy::SaveToStream(QIODevice& stream) const
{
    for (const QString& line : m_lines)
        stream.write((line + QStringLiteral("\r\n")).toUtf8());
}

void TPasswordPolicy::SetMaxPasswordAge(int days)
{
    SetValue(kMaxPasswordAge, QString::number(days));
}

void TPasswordPolicy::SetMinPasswordAge(int days)
{
    SetValue(kMinPasswordAge, QString::number(days));
}

void TPasswordPolicy::SetMinPasswordLength(int characters)
{
    SetValue(kMinPasswordLength, QString::number(characters));
}

void TPasswordPolicy::SetEnforcePasswordHistory(int passwords)
{
    SetValue(kEnforcePasswordHistory, QString::number(passwords));
}

void TPasswordPolicy::SetComplexPassword(bool complex)
{
    // The getter compares with regard to case, so this spelling must match the one it looks for.
    SetValue(kComplexPassword, complex ? QStringLiteral("True") : QStringLiteral("False"));
}

int TPasswordPolicy::GetMaxPasswordAge() const
{
    return IntegerValue(kMaxPasswordAge, 0);
}

int TPasswordPolicy::GetMinPasswordAge() const
{
    // With a maximum of 30 and no line for the minimum the answer is 1. With a maximum of 0 the
    // stored minimum is ignored but not changed.
    return GetMaxPasswordAge() == 0 ? 0 : IntegerValue(kMinPasswordAge, kDefaultMinPasswordAge);
}

int TPasswordPolicy::GetMinPasswordLength() const
{
    return IntegerValue(kMinPasswordLength, 0);
}

int TPasswordPolicy::GetEnforcePasswordHistory() const
{
    return IntegerValue(kEnforcePasswordHistory, 0);
}

bool TPasswordPolicy::GetComplexPassword() const
{
    return Value(kComplexPassword) == QStringLiteral("True");
}

qsizetype TPasswordPolicy::IndexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const qsizetype equals = m_lines[i].indexOf(QLatin1Char('='));
        // Lines without an equals sign are passed over, and of two lines with the same name the
        // first one counts. Spaces are not trimmed, so a space before the equals sign belongs to
        // the name.
        if (equals >= 0 && m_lines[i].left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TPasswordPolicy::Value(const QString& name) const
{
    const qsizetype index = IndexOf(name);
    // Cuts at the first equals sign, so the value may contain more of them.
    return index < 0 ? QString() : m_lines[index].mid(m_lines[index].indexOf(QLatin1Char('=')) + 1);
}

int TPasswordPolicy::IntegerValue(const QString& name, int defaultValue) const
{
    bool ok = false;
    const int value = Value(name).toInt(&ok);
    // A missing line gives an empty text, which fails to convert just like words or a number too
    // large for an int.
    return ok ? value : defaultValue;
}

void TPasswordPolicy::SetValue(const QString& name, const QString& value)
{
    const qsizetype index = IndexOf(name);
    if (index < 0)
        m_lines << name + QLatin1Char('=') + value;
    else
        m_lines[index] = m_lines[index].left(m_lines[index].indexOf(QLatin1Char('=')) + 1) + value;
}

std::shared_ptr<IPasswordPolicy> NewPasswordPolicy()
{
    return std::make_shared<TPasswordPolicy>();
}

std::shared_ptr<IPasswordPolicy> PasswordPolicyOf(const DataSet& setting)
{
    std::shared_ptr<IPasswordPolicy> policy = NewPasswordPolicy();
    if (setting.RecordCount() != 1)
        return policy;
    // Moves a clone to the first row, so the caller's recordset keeps its position.
    std::unique_ptr<DataSet> row = setting.Clone();
    row->First();
    TZVADOBlobCompressionStream stream;
    stream.LoadFromField(row->FieldByName(AdminUserFacade::Fields::kSetting));
    policy->LoadFromStream(stream);
    return policy;
}

} // namespace qor
