// Runs each job on TeskLib and on plain Win32 controls in turn, and prints the medians and their ratio.

#include "Measure.h"

#include <cstdio>
#include <set>

int main(int argumentCount, char* arguments[])
{
    const std::set<std::string> chosen(arguments + 1, arguments + argumentCount);
    const std::pair<const char*, void (*)()> families[] = {
        {"form", Bench::RunFormJobs},   {"list", Bench::RunListJobs},     {"tree", Bench::RunTreeJobs},
        {"combo", Bench::RunComboJobs}, {"layout", Bench::RunLayoutJobs},
    };

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&controls);
    std::puts("| Job | TeskLib | Win32 | Ratio | At most |\n|---|---:|---:|---:|---:|");
    try {
        for (const auto& [name, run] : families) {
            if (chosen.empty() || chosen.contains(name))
                run();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
