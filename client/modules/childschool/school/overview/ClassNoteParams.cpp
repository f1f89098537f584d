#include "ClassNoteParams.h"

#include "ModuleParamCommand.h"

namespace qor {

TClassNoteParams TClassNoteParams::Parse(const QString& paramsText)
{
    TZVModuleParamCommand command(paramsText);
    const TZVParamList& lines = command.ParamList();
    const auto line = [&lines](int index) { return index < lines.Count() ? lines.GetDecodedLine(index) : QString(); };
    return {line(0).toInt(), line(1).toInt(), line(2).toInt(), line(3), line(4).toInt(), command.ViewState()};
}

} // namespace qor
