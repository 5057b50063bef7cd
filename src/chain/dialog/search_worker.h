// SearchWorker: runs one chain search at a time on a thread of its own, so the window keeps painting.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <stop_token>
#include <thread>

namespace jadeink::chain::dialog {

// The job returns the text to show and should end soon after its stop token is asked to stop.
// Finished() comes on the thread that owns the worker, once per search: when the job ends on its
// own, or from Finish() or Stop(), whichever comes first. Destroying the worker stops and joins.
class SearchWorker : public QObject {
  Q_OBJECT

 public:
  using Job = std::function<QString(std::stop_token)>;

  using QObject::QObject;
  ~SearchWorker() override;

  bool Running() const { return thread_.joinable(); }
  // Nothing when a search is running already.
  void Start(Job job);
  // Waits for the running search to end, then emits Finished(); nothing when none runs.
  void Finish();
  // Asks the running search to stop, then Finish().
  void Stop();

 signals:
  void Finished(const QString& text);

 private:
  QString text_;
  // Which search a queued end belongs to, so that one arriving after its search was already
  // finished by hand does not wait for the next search.
  int generation_ = 0;
  // Last, so that it is joined before the members the job writes are destroyed.
  std::jthread thread_;
};

}  // namespace jadeink::chain::dialog
