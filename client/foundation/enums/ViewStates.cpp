#include "ViewStates.h"

#include "EnumTextTable.h"

namespace qor {
namespace {

using V = TViewState;

constexpr EnumText<TViewState> kViewStateTexts[] = {
    {V::vsView, "vsView"}, {V::vsEdit, "vsEdit"}, {V::vsNew, "vsNew"}, {V::vsCustom1, "vsCustom1"}, {V::vsCustom2, "vsCustom2"},
};

} // namespace

QString ViewStateToStr(TViewState state)
{
    return EnumToText(kViewStateTexts, state, "vsNone");
}

TViewState StrToViewState(const QString& text)
{
    return TextToEnum(kViewStateTexts, text, TViewState::vsNone);
}

} // namespace qor
