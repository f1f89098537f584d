#pragma once

#include <QStringList>
#include <memory>

class QIODevice;

namespace qor {

class DataSet;

// The password policy document: lines Name=Value, names without regard to case; lines of other
// names stay as read. A getter of a missing value or one that is not a number gives its default.
class IPasswordPolicy {
public:
    virtual ~IPasswordPolicy() = default;

    // The lines, read whole from the stream or written to it, each ended by CR LF.
    virtual void LoadFromStream(QIODevice& stream) = 0;
    virtual void SaveToStream(QIODevice& stream) const = 0;

    virtual void SetMaxPasswordAge(int days) = 0;
    virtual void SetMinPasswordAge(int days) = 0;
    virtual void SetMinPasswordLength(int characters) = 0;
    virtual void SetEnforcePasswordHistory(int passwords) = 0;
    virtual void SetComplexPassword(bool complex) = 0;
    // 0 (no rule) by default.
    virtual int GetMaxPasswordAge() const = 0;
    // 1 by default; 0 whenever the maximum age is 0.
    virtual int GetMinPasswordAge() const = 0;
    virtual int GetMinPasswordLength() const = 0;
    virtual int GetEnforcePasswordHistory() const = 0;
    // Only the exact text "True" is true.
    virtual bool GetComplexPassword() const = 0;
};

class TPasswordPolicy : public IPasswordPolicy {
public:
    void LoadFromStream(QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) const override;

    void SetMaxPasswordAge(int days) override;
    void SetMinPasswordAge(int days) override;
    void SetMinPasswordLength(int characters) override;
    void SetEnforcePasswordHistory(int passwords) override;
    void SetComplexPassword(bool complex) override;
    int GetMaxPasswordAge() const override;
    int GetMinPasswordAge() const override;
    int GetMinPasswordLength() const override;
    int GetEnforcePasswordHistory() const override;
    bool GetComplexPassword() const override;

private:
    // The line index of the name; -1 when missing.
    qsizetype IndexOf(const QString& name) const;
    QString Value(const QString& name) const;
    int IntegerValue(const QString& name, int defaultValue) const;
    // Replaces the name's value, or appends the line when the name is missing.
    void SetValue(const QString& name, const QString& value);

    QStringList m_lines;
};

// An empty policy.
std::shared_ptr<IPasswordPolicy> NewPasswordPolicy();

// The setting's recordset as the facades answer it (SettingName, Setting): the policy inflated
// from the Setting of its only row, an empty policy without exactly one row. DataError for a
// Setting that is not zlib.
std::shared_ptr<IPasswordPolicy> PasswordPolicyOf(const DataSet& setting);

} // namespace qor
