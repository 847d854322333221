// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PositionCache.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> lastGeneration{0};
std::atomic<std::uint64_t> evaluations{0};
// Per thread: a document is read and checked on a thread of its own. Read
// on every position query; the library is loaded with the program, so its
// thread values can live in the initial block, reached without a call.
thread_local std::uint64_t openGeneration __attribute__((tls_model("initial-exec"))) = 0;
}  // namespace

PositionCache::Scope::Scope() : outermost_(openGeneration == 0) {
    if (outermost_) openGeneration = ++lastGeneration;
}

PositionCache::Scope::~Scope() {
    if (outermost_) openGeneration = 0;
}

std::uint64_t PositionCache::Scope::Generation() const { return openGeneration; }

std::uint64_t PositionCache::Evaluations() { return evaluations.load(std::memory_order_relaxed); }

void PositionCache::CountEvaluation() { evaluations.fetch_add(1, std::memory_order_relaxed); }
