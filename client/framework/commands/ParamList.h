#pragma once

#include <QString>
#include <QStringList>

namespace qor {

// The named parameters of a module command: lines of a name, "|" and the escaped value
// (EncodeCommandText). Its text joins the lines with ":", a line in double quotes when it holds
// ":", a quote or a blank. Names are compared without regard to case.
class TZVParamList {
public:
    int Count() const { return int(m_lines.size()); }
    const QStringList& Lines() const { return m_lines; }

    // Adds Name|escaped value and returns its index; -1, adding nothing, when the name is present.
    int AddParam(const QString& name, const QString& value);
    // Replaces the value of the name, or adds the parameter; returns its index.
    int UpdateParam(const QString& name, const QString& value);
    // Adds a line as given (already escaped) and returns its index.
    int AddLine(const QString& line);

    // -1 when absent.
    int IndexOfParam(const QString& name) const;
    // The unescaped value; empty when the name is absent.
    QString GetParam(const QString& name) const;

    // Per line; an index out of range throws ECommandError.
    QString GetName(int index) const;
    QString GetRawValue(int index) const;
    QString GetDecodedLine(int index) const;
    void Delete(int index);

    void Clear();
    QString GetText() const;
    // Replaces the lines by the fields of text; empty fields are skipped.
    void SetText(const QString& text);

private:
    void CheckIndex(int index) const;
    const QString& LineAt(int index) const;

    QStringList m_lines;
};

} // namespace qor
