// A Google Benchmark reporter that prints nothing and keeps, for each
// benchmark, the real time per iteration of each repetition, in seconds.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class Samples : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                errors += r.run_name.function_name + ": " + r.error_message + "\n";
            else if (r.run_type == Run::RT_Iteration)
                seconds[r.run_name.function_name].push_back(r.GetAdjustedRealTime() /
                                                            benchmark::GetTimeUnitMultiplier(r.time_unit));
        }
    }

    std::map<std::string, std::vector<double>> seconds;
    std::string errors;
};

}  // namespace bench
