#pragma once

#include <QString>

namespace qor::test {

// Makes the embedded demo server of the user data folder `home` with the demo password, gives
// anna's login to the account running the tests and switches the silent login on, so that a
// program started on `home` signs on as anna. The path of the server's database file.
QString PrepareSilentDemoLogin(const QString& home, const QString& demoPassword);

} // namespace qor::test
