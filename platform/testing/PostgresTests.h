#pragma once

#include <QString>
#include <gtest/gtest.h>

namespace qor::test {

// The PostgreSQL server tests may make schemas in (QOR_TEST_PG_URL, which scripts/pg-test-server
// sets); empty when it is not set.
QString PostgresTestUrl();

// Counts a test skipped for want of PostgreSQL. With QOR_TEST_REQUIRE_PG=1 (scripts/test sets it)
// the program fails at its end when it skipped any, so that a run without PostgreSQL does not pass.
void NoteSkippedWithoutPostgres();

} // namespace qor::test

// Skips the test for want of PostgreSQL; why tells what is missing.
#define QOR_SKIP_WITHOUT_POSTGRES(why) \
    do { \
        ::qor::test::NoteSkippedWithoutPostgres(); \
        GTEST_SKIP() << (why); \
    } while (false)
