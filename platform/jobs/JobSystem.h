#pragma once
// Parallel-for jobs on a small worker pool. A job is any object with
// `void Execute(int index)`; schedule() splits [0, count) into batches of
// `batchSize` indices and hands them to the workers; complete() waits until
// every batch has run (the caller helps with the work while it waits).
//
// A job may instead offer `void ExecuteBatch(int begin, int end)`, which runs
// once per batch for the indices [begin, end): the model jobs compute the same
// rates for every index of their record, so they evaluate once per batch.
//
// Nothing is allocated per schedule: the job is borrowed by reference and must
// outlive complete(). The records a job reads and writes must not be touched by
// the caller between schedule() and complete().
//
// In inline mode (the default for the ship controllers' one-batch jobs, see
// JobSystem::kInlineByDefault) schedule() runs the batches at once on the
// calling thread and complete() returns immediately: the results are the same
// and the wait-at-once order holds either way.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace sh {

class JobSystem {
 public:
  struct Handle {
    uint64_t ticket = 0;
  };

  explicit JobSystem(int workers = -1);
  ~JobSystem();
  JobSystem(const JobSystem&) = delete;
  JobSystem& operator=(const JobSystem&) = delete;

  // The process-wide pool the components use.
  static JobSystem& shared();

  // Measured (bench_model_bench): the player's one-batch model job costs about
  // one evaluation inline (0.1-0.2 µs) and 8.5 µs (idle machine) to 35 µs
  // (loaded machine) through a worker wake-up, so inline is the default.
  static constexpr bool kInlineByDefault = true;
  void setInline(bool inlineMode) { inline_ = inlineMode; }
  bool isInline() const { return inline_; }
  int workerCount() const { return static_cast<int>(threads_.size()); }

  template <class Job>
  Handle schedule(Job& job, int count, int batchSize) {
    if (inline_ || threads_.empty()) {
      if (count <= 0) return Handle{0};
      batchSize = batchSize < 1 ? 1 : batchSize;
      for (int begin = 0; begin < count; begin += batchSize)
        runRange(job, begin, begin + batchSize < count ? begin + batchSize : count);
      return Handle{0};
    }
    return post(&job, &invoke<Job>, count, batchSize);
  }
  void complete(Handle h);

  // schedule() then complete(): the controllers' usual pattern.
  template <class Job>
  void run(Job& job, int count, int batchSize) {
    complete(schedule(job, count, batchSize));
  }

 private:
  using Fn = void (*)(void*, int begin, int end);
  template <class Job>
  static void runRange(Job& job, int begin, int end) {
    if constexpr (requires { job.ExecuteBatch(begin, end); }) {
      job.ExecuteBatch(begin, end);
    } else {
      for (int i = begin; i < end; ++i) job.Execute(i);
    }
  }
  template <class Job>
  static void invoke(void* job, int begin, int end) {
    runRange(*static_cast<Job*>(job), begin, end);
  }
  Handle post(void* job, Fn fn, int count, int batchSize);
  bool runOneBatch();  // true if it ran a batch
  void workerMain();

  bool inline_ = kInlineByDefault;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool quit_ = false;
  // The one job in flight (controllers wait at once, so one is enough).
  // The job's fields are read by workers outside the lock, seqlock style: the
  // ticket is read before and after them (all sequentially consistent), and a
  // claim whose ticket moved meanwhile is dropped.
  std::atomic<void*> job_{nullptr};
  std::atomic<Fn> fn_{nullptr};
  std::atomic<int> count_{0};
  std::atomic<int> batch_{1};
  // High 32 bits: the job's ticket; low 32 bits: the next batch to claim. A
  // worker that claims from a finished job sees a stale ticket and backs off.
  std::atomic<uint64_t> next_{0};
  std::atomic<int> remaining_{0};
  std::atomic<uint32_t> ticket_{0};
};

}  // namespace sh
