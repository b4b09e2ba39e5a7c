#pragma once
// The model job a controller schedules once per fixed step: it borrows the
// controller's records for one evaluation. `Records` holds the pointers to
// the records one variant reads and writes, and evaluates that variant over
// them (`evaluate()`); the job system sees Execute and ExecuteBatch.
namespace sh::mmg {

template <class Records>
struct Job : Records {
  // Every index computes the same rates; the index is not used.
  void Execute(int) { this->evaluate(); }
  // Every index of the batch computes the same rates, so the batch
  // evaluates the model once.
  void ExecuteBatch(int begin, int) { Execute(begin); }
};

}  // namespace sh::mmg
