// The application-wide broadcast of events. fire() may be called from any
// thread; every listener receives the event later, queued on its context
// object's thread, never inside the poster's call. Events posted while nobody
// listens are dropped.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "entity/core/activity_log_entity.hpp"

namespace zelk {

struct BusEvent {
  virtual ~BusEvent() = default;
};

// An editor wrote a record; the activity log records it.
struct EntityWrittenEvent : BusEvent {
  explicit EntityWrittenEvent(ActivityLogEntity entity) : entity(std::move(entity)) {}
  ActivityLogEntity entity;
};

// The activity log's writer took an entry (waiting: not stored yet), stored it,
// or gave it up (the server refused its values). Told by ActivityLogService for
// every entry, whoever recorded it; a live feed shows what is stored and marks
// what waits. The entry is known by its token.
struct ActivityEntryEvent : BusEvent {
  enum class State { waiting, stored, refused };
  ActivityEntryEvent(ActivityLogEntity entity, State state) : entity(std::move(entity)), state(state) {}
  ActivityLogEntity entity;
  State state;
};

// A write of unknown outcome was decided: what became of it, in the user's
// words ("已保存（编号 5）", "保存没有写入，可以重试"), shown as a notice: one
// of success when it landed, a warning when it did not; unless it was told
// where the write was made (`toldWhereMade`, asked on the UI thread).
struct WriteDecidedEvent : BusEvent {
  WriteDecidedEvent(std::string text, bool landed) : text(std::move(text)), landed(landed) {}
  std::string text;
  bool landed;
  std::function<bool()> toldWhereMade;
};

class EventBus : public QObject {
  Q_OBJECT

 public:
  void fire(std::shared_ptr<const BusEvent> event);
  template <class T>
  void fire(T event) {
    fire(std::static_pointer_cast<const BusEvent>(std::make_shared<const T>(std::move(event))));
  }

  // Subscribes to the events of type T; disconnect the returned connection to cancel.
  template <class T>
  QMetaObject::Connection on(QObject* context, std::function<void(const T&)> listener) {
    return connect(this, &EventBus::posted, context,
                   [listener = std::move(listener)](const std::shared_ptr<const BusEvent>& event) {
                     if (const auto* typed = dynamic_cast<const T*>(event.get())) listener(*typed);
                   }, Qt::QueuedConnection);
  }

 signals:
  void posted(std::shared_ptr<const zelk::BusEvent> event);
};

}  // namespace zelk
