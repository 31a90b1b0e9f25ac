// The entry of every test program. A library's tests are one program, and
// CTest runs each of its test files as one test, in one process:
//
//   <program> --qx_file=MeshTest.cpp [--qx_shard=2/4] [--qx_case_process]
//
// --qx_file      runs the cases written in that file, whatever their suites;
// --qx_shard=i/n runs every n-th of them, starting with the i-th (from 1), so
//                that a slow file can run on several cores;
// --qx_case_process runs each chosen case in a process of its own (for files
//                whose cases leave state behind that the next one must not see);
// --qx_case_process=PATTERN gives a process of its own only to the cases
//                whose full names match one of the ':'-separated patterns
//                ('*' and '?' as in --gtest_filter); the other cases share
//                one process, as without the flag.
// Without these it is a plain GoogleTest program: --gtest_filter and the rest
// work as usual, so a single case can be run by hand (--qx_file and
// --gtest_filter together are refused: both choose the cases).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Options {
    std::string file;
    int shard = 1;
    int shards = 1;
    bool caseProcess = false;
    std::string ownProcessPattern; // empty: every case, when caseProcess
};

bool takeValue(const char* arg, const char* name, std::string* value) {
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') {
        return false;
    }
    *value = arg + n + 1;
    return true;
}

// Takes this program's own flags out of argv, as InitGoogleTest does with its own.
bool parseOptions(int* argc, char** argv, Options* options) {
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        std::string value;
        if (takeValue(argv[i], "--qx_file", &value)) {
            options->file = value;
        } else if (takeValue(argv[i], "--qx_shard", &value)) {
            if (std::sscanf(value.c_str(), "%d/%d", &options->shard, &options->shards) != 2 ||
                options->shards < 1 || options->shard < 1 || options->shard > options->shards) {
                std::fprintf(stderr, "bad --qx_shard=%s (expected i/n, 1 <= i <= n)\n",
                             value.c_str());
                return false;
            }
        } else if (std::strcmp(argv[i], "--qx_case_process") == 0) {
            options->caseProcess = true;
        } else if (takeValue(argv[i], "--qx_case_process", &value)) {
            if (value.empty()) {
                std::fprintf(stderr, "--qx_case_process= needs a pattern\n");
                return false;
            }
            options->caseProcess = true;
            options->ownProcessPattern = value;
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    argv[kept] = nullptr;
    return true;
}

std::string baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The full names of the cases written in the file, in the order they were
// registered (the order GoogleTest runs them in).
std::vector<std::string> casesOfFile(const std::string& file) {
    std::vector<std::string> cases;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            if (info.file() && baseName(info.file()) == file) {
                cases.push_back(std::string(suite.name()) + "." + info.name());
            }
        }
    }
    return cases;
}

std::vector<std::string> shardOf(const std::vector<std::string>& cases, const Options& options) {
    std::vector<std::string> chosen;
    for (size_t i = static_cast<size_t>(options.shard - 1); i < cases.size();
         i += static_cast<size_t>(options.shards)) {
        chosen.push_back(cases[i]);
    }
    return chosen;
}

std::string joined(const std::vector<std::string>& cases) {
    std::string filter;
    for (const std::string& name : cases) {
        if (!filter.empty()) {
            filter += ':';
        }
        filter += name;
    }
    return filter;
}

// Whether `name` matches the glob `pattern` ('*' any run, '?' one character).
bool globMatches(const char* pattern, const char* name) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '?' || (*pattern != '*' && *pattern == *name)) {
            ++pattern;
            ++name;
        } else if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') {
        ++pattern;
    }
    return *pattern == '\0';
}

// Whether `name` matches one of the ':'-separated globs of `patterns`.
bool matchesAny(const std::string& patterns, const std::string& name) {
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(':', start);
        if (end == std::string::npos) {
            end = patterns.size();
        }
        if (globMatches(patterns.substr(start, end - start).c_str(), name.c_str())) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Runs this program once for `cases` (full names, joined by ':') and
// answers whether they passed.
bool runInOwnProcess(const char* program, const std::string& cases) {
    std::string filter = "--gtest_filter=" + cases;
    char* args[] = {const_cast<char*>(program), filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "cannot start a process for %s\n", cases.c_str());
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "lost the process of %s\n", cases.c_str());
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each case matching `pattern` (every case when it is empty) in a process of
// its own; the others together in one more process, first.
int runEachInOwnProcess(const char* program, const std::vector<std::string>& cases,
                        const std::string& pattern) {
    std::vector<std::string> own, shared;
    for (const std::string& name : cases) {
        (pattern.empty() || matchesAny(pattern, name) ? own : shared).push_back(name);
    }
    std::vector<std::string> failed;
    if (!shared.empty()) {
        std::fflush(stdout);
        if (!runInOwnProcess(program, joined(shared))) {
            failed.push_back("(of the cases sharing a process: named above)");
        }
    }
    for (const std::string& name : own) {
        std::fflush(stdout);
        if (!runInOwnProcess(program, name)) {
            failed.push_back(name);
        }
    }
    if (shared.empty()) {
        std::printf("[==========] %zu cases, each in a process of its own\n", own.size());
    } else {
        std::printf("[==========] %zu cases in one process, %zu each in a process of its own\n",
                    shared.size(), own.size());
    }
    for (const std::string& name : failed) {
        std::printf("[  FAILED  ] %s\n", name.c_str());
    }
    return failed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Options options;
    if (!parseOptions(&argc, argv, &options)) {
        return 2;
    }
    // A death test's child is this program started again with the parent's
    // arguments and a filter naming the one case: the filter decides there.
    if (options.file.empty() || !testing::GTEST_FLAG(internal_run_death_test).empty()) {
        return RUN_ALL_TESTS();
    }
    if (testing::GTEST_FLAG(filter) != "*") {
        // The file chooses the cases; a filter beside it would be overwritten
        // without a word.
        std::fprintf(stderr, "--qx_file and --gtest_filter choose cases each: give one of them\n");
        return 2;
    }
    std::vector<std::string> cases = shardOf(casesOfFile(options.file), options);
    if (cases.empty()) {
        // A file that names no case here is a mistake of the build, never a pass.
        std::fprintf(stderr, "no test cases of %s in this program (shard %d/%d)\n",
                     options.file.c_str(), options.shard, options.shards);
        return 1;
    }
    if (options.caseProcess) {
        return runEachInOwnProcess(argv[0], cases, options.ownProcessPattern);
    }
    testing::GTEST_FLAG(filter) = joined(cases);
    return RUN_ALL_TESTS();
}
