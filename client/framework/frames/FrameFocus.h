#pragma once

#include <initializer_list>

class QWidget;

namespace qor {

// A mouse press on any of the areas moves the focus to the frame itself (click focus).
void FocusFrameOnClick(QWidget& frame, std::initializer_list<QWidget*> areas);

} // namespace qor
