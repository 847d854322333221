// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A few threads that share out the pieces of one job with the thread that
// asks for it: the hidden-line pass of a large figure, split by segments.
// The threads start with the pool and wait between jobs; the pool joins
// them when it goes.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "geometry/ThreadBinding.h"

class WorkerPool {
public:
    // A pool whose jobs run on `threads` threads in all: the caller's and
    // threads − 1 of its own (none for 1 or less).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls piece(k) once for every k in 0 .. pieces − 1, on the pool's
    // threads and the caller's, and returns when every call has returned.
    // The pool's threads work for the caller's engine meanwhile.
    // The first exception a piece throws is thrown here, after the rest.
    void Run(std::size_t pieces, const std::function<void(std::size_t)>& piece);

    // The threads this process may run on (its CPU affinity), at least 1.
    static int AvailableThreads();

private:
    void Serve();
    void TakePieces();

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a job started, or the pool stops
    std::condition_variable done_;  // the last helper left the job
    const std::function<void(std::size_t)>* piece_ = nullptr;
    ThreadBinding::Pointers binding_ = {};  // the caller's, for the current job
    std::size_t pieces_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t job_ = 0;      // counts jobs, so a helper takes each once
    std::size_t working_ = 0;  // helpers still in the current job
    bool stopping_ = false;
    std::exception_ptr failure_;
};
