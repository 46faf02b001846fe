// Counting chart evaluations, for the timing benchmark only.
//
// The generic interpolation calls CountChartEvaluation() once per chart read. In the program it is an
// empty inline function and costs nothing; the benchmark builds its own copy of the computation with
// Q763_COUNT_CHART_EVALS defined, where it counts into a plain counter that only the benchmark reads
// and resets (single-threaded, like the computation).
#pragma once

#include <cstdint>

#ifdef Q763_COUNT_CHART_EVALS
namespace chart_eval_counter_detail {
inline std::uint64_t evaluations = 0;
}
inline void CountChartEvaluation() { ++chart_eval_counter_detail::evaluations; }
inline std::uint64_t ChartEvaluationCount() { return chart_eval_counter_detail::evaluations; }
inline void ResetChartEvaluationCount() { chart_eval_counter_detail::evaluations = 0; }
#else
inline void CountChartEvaluation() {}
inline std::uint64_t ChartEvaluationCount() { return 0; }
inline void ResetChartEvaluationCount() {}
#endif
