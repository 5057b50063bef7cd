// The search thread: started per search, joined on the window's thread when it ends or is stopped.
#include "chain/dialog/search_worker.h"

#include <QMetaObject>

namespace jadeink::chain::dialog {

SearchWorker::~SearchWorker() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

void SearchWorker::Start(Job job) {
  if (Running()) return;
  const int generation = ++generation_;
  thread_ = std::jthread([this, generation, job = std::move(job)](std::stop_token stop) {
    text_ = job(stop);
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
          if (generation == generation_) Finish();
        },
        Qt::QueuedConnection);
  });
}

void SearchWorker::Finish() {
  if (!Running()) return;
  thread_.join();
  emit Finished(text_);
}

void SearchWorker::Stop() {
  if (!Running()) return;
  thread_.request_stop();
  Finish();
}

}  // namespace jadeink::chain::dialog
