#pragma once

namespace qor::test {

// The test programs that hold several folders' tests run one folder's part with
// --test_sources=<file>[,<file>...] (paths from the source tree's root): only the tests defined
// in those files run, those of --gtest_filter among them when it is given too. Takes the option
// out of argv; call after InitGoogleTest. False, with a message, when the files hold no test.
bool SelectTestsOfSources(int& argc, char** argv);

} // namespace qor::test
