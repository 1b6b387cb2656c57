/*
 * Registers the page and document benchmarks, then runs those that the command line selects.
 */
#include "bench/DocumentPassBench.h"
#include "bench/PageOperationBench.h"

#include <benchmark/benchmark.h>

// lumora_bench [--benchmark_filter=REGEX ...] [PAGE.hocr...]
int main(int argc, char** argv)
{
    // Must come first: it takes its own flags out of argv, so that the arguments left are the hOCR
    // paths.
    benchmark::Initialize(&argc, argv);
    Lumora::RegisterPageOperationBench({argv + 1, argv + argc});
    Lumora::RegisterDocumentPassBench();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
