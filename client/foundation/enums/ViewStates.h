#pragma once

#include <QString>
#include <QtGlobal>

namespace qor {

// What an edit or view frame is showing; value 1 is not used.
enum class TViewState : quint8 {
    vsNone = 0,
    vsView = 2,
    vsEdit = 3,
    vsNew = 4,
    vsCustom1 = 5,
    vsCustom2 = 6,
};

// The enumerator's name ("vsView" ...); "vsNone" for vsNone and unnamed values.
QString ViewStateToStr(TViewState state);

// The view state named by text, compared without regard to case; vsNone for anything else.
TViewState StrToViewState(const QString& text);

} // namespace qor
