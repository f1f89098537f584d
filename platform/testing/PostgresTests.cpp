#include "PostgresTests.h"

namespace qor::test {

namespace {

int s_skippedWithoutPostgres = 0;

bool PostgresRequired()
{
    return qEnvironmentVariable("QOR_TEST_REQUIRE_PG") == QLatin1String("1");
}

// Fails the program, after every test ran, when PostgreSQL is required and tests went without it.
class RequiredPostgresCheck : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (PostgresRequired() && s_skippedWithoutPostgres > 0)
            ADD_FAILURE() << s_skippedWithoutPostgres
                          << " tests were skipped for want of PostgreSQL, which QOR_TEST_REQUIRE_PG=1 requires";
    }
};

// Registered before main(), so in every test program that can skip for want of PostgreSQL.
::testing::Environment* const s_requiredPostgresCheck = ::testing::AddGlobalTestEnvironment(new RequiredPostgresCheck);

} // namespace

QString PostgresTestUrl()
{
    return qEnvironmentVariable("QOR_TEST_PG_URL");
}

void NoteSkippedWithoutPostgres()
{
    ++s_skippedWithoutPostgres;
}

} // namespace qor::test
