#include "ModuleParamCommand.h"

#include "CommandText.h"

namespace qor {
namespace {

const QChar kFieldDelimiter = u':';

} // namespace

void TZVModuleParamCommand::Parse(const QString& text)
{
    const QStringList fields = SplitCommandFields(text, kFieldDelimiter);
    qsizetype index = 0;
    m_viewState = TViewState::vsNone;
    if (index < fields.size()) {
        m_viewState = StrToViewState(fields[index]);
        if (m_viewState != TViewState::vsNone)
            ++index;
    }
    m_dataRowID = -1;
    if (index < fields.size()) {
        bool isNumber = false;
        const int dataRowID = fields[index].toInt(&isNumber);
        if (isNumber) {
            m_dataRowID = dataRowID;
            ++index;
        }
    }
    m_params.SetText(fields.mid(index).join(kFieldDelimiter));
    m_parsed = true;
    m_parsedText = text;
    m_parsedState = Current();
}

QString TZVModuleParamCommand::ToString() const
{
    return UnchangedSinceParse() ? m_parsedText : FieldsText();
}

void TZVModuleParamCommand::Clear()
{
    m_viewState = TViewState::vsNone;
    m_dataRowID = -1;
    m_params.Clear();
    m_parsed = false;
    m_parsedText.clear();
}

QString TZVModuleParamCommand::FieldsText() const
{
    QString text;
    if (m_viewState != TViewState::vsNone)
        text = ViewStateToStr(m_viewState) + kFieldDelimiter;
    return text + QString::number(m_dataRowID) + kFieldDelimiter + m_params.GetText();
}

bool TZVModuleParamCommand::UnchangedSinceParse() const
{
    return m_parsed && Current() == m_parsedState;
}

TZVModuleParamCommand::Snapshot TZVModuleParamCommand::Current() const
{
    return Snapshot{m_viewState, m_dataRowID, m_params.Lines()};
}

} // namespace qor
