#pragma once
// The inputs that once crashed, hung, blew up or lost data, kept so that they run on every fuzz
// run: each is generated here (a million-deep file is no file to commit) and fed to its target, or,
// for what is no file content (a FIFO in place of the preference file), set up by its own check.
#include "tests/fuzz/FuzzTargets.h"

#include <functional>
#include <string>
#include <vector>

namespace game::fuzz {

struct RegressionCase {
    std::string Name;
    std::string Fault;  // what it once did
    std::string Target; // the target it runs on, or "" for a check of its own
    std::function<std::string()> Input; // the input of the target
    std::function<std::string()> Check; // a check of its own (answers "" when it passed)
    std::string SkipReason;             // not "" while its mend has not landed; the default run skips it
};

std::vector<RegressionCase> RegressionCases(const std::vector<FuzzTarget>& targets);

} // namespace game::fuzz
