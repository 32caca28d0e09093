// The output-stream family is a placeholder: each entry point names itself and ends the process.
#include <gtest/gtest.h>

#include <csignal>

#include "support/child.h"
#include "tramu/output_wstream.h"

namespace {

TEST(OutputWStream, BothEntryPointsAbortWithTheirLine) {
    const std::pair<int64_t (*)(), const char*> cases[] = {
            {org_brondel_skia_OutputWStream__1nGetFinalizer,
             "TODO: implement org_brondel_skia_OutputWStream__1nGetFinalizer\n"},
            {org_brondel_skia_OutputWStream__1nMake, "TODO: implement org_brondel_skia_OutputWStream__1nMake\n"},
    };
    for (auto [entry, line] : cases) {
        const tramu_test::ChildOutcome outcome = tramu_test::runInChild([entry] { entry(); });
        EXPECT_TRUE(outcome.signaled) << line;
        EXPECT_EQ(outcome.signal, SIGABRT) << line;
        EXPECT_EQ(outcome.out, line);
    }
}

}  // namespace
