#include "platform/jobs/JobSystem.h"

#include <algorithm>

namespace sh {

JobSystem::JobSystem(int workers) {
  if (workers < 0) {
    const int hw = static_cast<int>(std::thread::hardware_concurrency());
    workers = std::clamp(hw - 1, 1, 4);
  }
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { workerMain(); });
}

JobSystem::~JobSystem() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

JobSystem& JobSystem::shared() {
  static JobSystem pool;
  return pool;
}

JobSystem::Handle JobSystem::post(void* job, Fn fn, int count, int batchSize) {
  if (count <= 0) return Handle{0};
  batchSize = std::max(1, batchSize);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    uint32_t t = ticket_.load(std::memory_order_relaxed) + 1;
    if (t == 0) t = 1;
    ticket_.store(t, std::memory_order_relaxed);
    job_ = job;
    fn_ = fn;
    count_.store(count, std::memory_order_relaxed);
    batch_.store(batchSize, std::memory_order_relaxed);
    remaining_.store((count + batchSize - 1) / batchSize, std::memory_order_relaxed);
    next_.store(static_cast<uint64_t>(t) << 32, std::memory_order_release);
  }
  wake_.notify_all();
  return Handle{ticket_.load(std::memory_order_relaxed)};
}

bool JobSystem::runOneBatch() {
  // Claim a batch number. A claim tagged with an older ticket came from a job
  // that has finished (all its batches were claimed), so it is dropped; a
  // claim of the current job sees that job's fields, published before next_.
  const uint64_t claim = next_.fetch_add(1, std::memory_order_acq_rel);
  if (static_cast<uint32_t>(claim >> 32) != ticket_.load(std::memory_order_acquire)) return false;
  const int batch = batch_.load(std::memory_order_relaxed);
  const int count = count_.load(std::memory_order_relaxed);
  const long begin = static_cast<long>(claim & 0xffffffffu) * batch;
  if (begin >= count) return false;
  fn_(job_, static_cast<int>(begin), static_cast<int>(std::min<long>(begin + batch, count)));
  if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    std::lock_guard<std::mutex> lock(mutex_);
    done_.notify_all();
  }
  return true;
}

void JobSystem::complete(Handle h) {
  if (h.ticket == 0) return;
  // Help with the work, then wait for batches still running on workers.
  while (remaining_.load(std::memory_order_acquire) > 0 && runOneBatch()) {
  }
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return remaining_.load(std::memory_order_acquire) == 0; });
  job_ = nullptr;
}

void JobSystem::workerMain() {
  uint32_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || (ticket_.load() != seen && job_ != nullptr); });
      if (quit_) return;
      seen = ticket_.load();
    }
    while (runOneBatch()) {
    }
  }
}

}  // namespace sh
