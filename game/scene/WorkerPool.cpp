// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/WorkerPool.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

// Runs one job at a time over threads that live as long as the pool. Run publishes the job under
// the mutex and wakes the helpers; they and the caller draw piece numbers from one shared counter,
// and Run returns once every helper has checked out. The loop starts at 1 because the caller is
// itself one of the threads.
WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    {
        // Setting the flag under the mutex keeps a helper from missing the wake between testing
        // its condition and going to sleep.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

int WorkerPool::AvailableThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser module built without threads can start none.
    return 1;
#elif defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void WorkerPool::Run(std::size_t pieces, const std::function<void(std::size_t)>& piece) {
    if (pieces == 0) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        piece_ = &piece;
        binding_ = ThreadBinding::Current();
        pieces_ = pieces;
        next_.store(0, std::memory_order_relaxed);
        failure_ = nullptr;
        // Every helper is counted, even one that wakes too late to find a piece, so each must
        // report back in Serve.
        working_ = helpers_.size();
        ++job_;
    }
    wake_.notify_all();
    TakePieces();
    std::unique_lock<std::mutex> lock(mutex_);
    // Running out of pieces is not enough: a helper may still be inside one, or about to read
    // piece_ and pieces_, which the next job overwrites.
    done_.wait(lock, [this] { return working_ == 0; });
    piece_ = nullptr;
    if (failure_) std::rethrow_exception(failure_);
}

void WorkerPool::TakePieces() {
    for (;;) {
        // The atomic add gives each number to one thread only. Relaxed order is enough, since the
        // job's fields are passed on through the mutex.
        const std::size_t k = next_.fetch_add(1, std::memory_order_relaxed);
        if (k >= pieces_) return;
        try {
            (*piece_)(k);
        } catch (...) {
            // A failure does not stop the job; the remaining pieces still run.
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
    }
}

void WorkerPool::Serve() {
    std::size_t seen = 0;
    for (;;) {
        ThreadBinding::Pointers binding;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_) return;
            seen = job_;
            binding = binding_;
        }
        {
            const ThreadBinding::Adopt bound(binding);
            TakePieces();
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (--working_ == 0) done_.notify_one();
        }
    }
}
