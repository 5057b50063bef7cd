// The application object that widget benchmarks need, made once on the offscreen platform.
#pragma once

namespace jadeink::bench {

// Other benchmarks in the same run may have made it already; it lives until the process ends.
void EnsureQtApplication();

}  // namespace jadeink::bench
