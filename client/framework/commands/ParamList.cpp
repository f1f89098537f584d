#include "ParamList.h"

#include "CommandText.h"

namespace qor {
namespace {

const QChar kNameSeparator = u'|';
const QChar kLineDelimiter = u':';

QString NameOfLine(const QString& line)
{
    return line.section(kNameSeparator, 0, 0);
}

QString RawValueOfLine(const QString& line)
{
    const qsizetype separator = line.indexOf(kNameSeparator);
    return separator < 0 ? QString() : line.mid(separator + 1);
}

QString MakeLine(const QString& name, const QString& value)
{
    return name + kNameSeparator + EncodeCommandText(value);
}

} // namespace

int TZVParamList::AddParam(const QString& name, const QString& value)
{
    if (IndexOfParam(name) >= 0)
        return -1;
    return AddLine(MakeLine(name, value));
}

int TZVParamList::UpdateParam(const QString& name, const QString& value)
{
    const int index = IndexOfParam(name);
    if (index < 0)
        return AddLine(MakeLine(name, value));
    m_lines[index] = MakeLine(NameOfLine(m_lines[index]), value);
    return index;
}

int TZVParamList::AddLine(const QString& line)
{
    m_lines.append(line);
    return Count() - 1;
}

int TZVParamList::IndexOfParam(const QString& name) const
{
    for (int index = 0; index < Count(); ++index) {
        if (NameOfLine(m_lines[index]).compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString TZVParamList::GetParam(const QString& name) const
{
    const int index = IndexOfParam(name);
    return index < 0 ? QString() : DecodeCommandText(RawValueOfLine(m_lines[index]));
}

QString TZVParamList::GetName(int index) const
{
    return NameOfLine(LineAt(index));
}

QString TZVParamList::GetRawValue(int index) const
{
    return RawValueOfLine(LineAt(index));
}

QString TZVParamList::GetDecodedLine(int index) const
{
    return DecodeCommandText(LineAt(index));
}

void TZVParamList::Delete(int index)
{
    CheckIndex(index);
    m_lines.removeAt(index);
}

void TZVParamList::Clear()
{
    m_lines.clear();
}

QString TZVParamList::GetText() const
{
    QStringList fields;
    fields.reserve(m_lines.size());
    for (const QString& line : m_lines)
        fields.append(QuoteCommandField(line, kLineDelimiter));
    return fields.join(kLineDelimiter);
}

void TZVParamList::SetText(const QString& text)
{
    m_lines.clear();
    for (const QString& field : SplitCommandFields(text, kLineDelimiter)) {
        if (!field.isEmpty())
            m_lines.append(UnquoteCommandField(field));
    }
}

void TZVParamList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw ECommandError(QStringLiteral("Parameter index %1 out of range").arg(index));
}

const QString& TZVParamList::LineAt(int index) const
{
    CheckIndex(index);
    return m_lines[index];
}

} // namespace qor
