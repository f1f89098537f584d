#pragma once

class QSplashScreen;

namespace qor {

// The splash screen shown while the client signs on without dialog; one at a time.
void ShowSplashScreen();
// Frees the splash screen when it is shown.
void CloseSplashScreen();
// The splash screen while it is shown, else nullptr.
QSplashScreen* SplashScreen();

} // namespace qor
