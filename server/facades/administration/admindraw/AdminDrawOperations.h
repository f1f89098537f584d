#pragma once

namespace qor {

class Dispatcher;

// AdminDraw (AdminDrawFacade.h) on the drawing area's body images and symbols: reading needs an
// administrator, saving a system administrator (197).
void RegisterAdminDrawFacade(Dispatcher& dispatcher);

} // namespace qor
