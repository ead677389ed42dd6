#pragma once

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tools {

/// Calls `work(i)` for every i below `count`, on all cores, `batch` at a time. What a call throws is thrown here.
template <class Work>
void inParallel(std::size_t count, std::size_t batch, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t first; (first = next.fetch_add(batch)) < count;)
                for (std::size_t i = first; i < std::min(first + batch, count); ++i) work(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace tools
