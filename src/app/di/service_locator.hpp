// The application's service locator: a small typed registry of singletons
// (given instance), lazy singletons (created on first lookup) and factories
// (a new object per lookup). Registration happens on the UI thread at start-up;
// lookups may come from any thread, so lazy creation is guarded.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace zelk {

class ServiceNotRegisteredException : public std::runtime_error {
 public:
  explicit ServiceNotRegisteredException(const std::string& type)
      : std::runtime_error("service not registered: " + type) {}
};

class ServiceLocator {
 public:
  static ServiceLocator& instance() {
    static ServiceLocator locator;
    return locator;
  }

  template <class T>
  void registerSingleton(std::shared_ptr<T> object) {
    std::lock_guard lock(mutex_);
    entries_[typeid(T)] = Entry{std::static_pointer_cast<void>(std::move(object)), {}, {}};
  }

  template <class T>
  void registerLazySingleton(std::function<std::shared_ptr<T>()> create) {
    std::lock_guard lock(mutex_);
    entries_[typeid(T)] = Entry{nullptr, [create = std::move(create)] { return std::static_pointer_cast<void>(create()); }, {}};
  }

  template <class T>
  void registerFactory(std::function<std::unique_ptr<T>()> create) {
    std::lock_guard lock(mutex_);
    entries_[typeid(T)] = Entry{nullptr, {}, [create = std::move(create)]() -> void* { return create().release(); }};
  }

  template <class T>
  bool isRegistered() const {
    std::lock_guard lock(mutex_);
    return entries_.count(typeid(T)) != 0;
  }

  // A singleton or lazy singleton; throws ServiceNotRegisteredException.
  template <class T>
  T& get() {
    return *static_cast<T*>(sharedSingleton(typeid(T)).get());
  }

  template <class T>
  std::shared_ptr<T> getShared() {
    return std::static_pointer_cast<T>(sharedSingleton(typeid(T)));
  }

  // A new object from a factory; throws ServiceNotRegisteredException.
  template <class T>
  std::unique_ptr<T> create() {
    std::function<void*()> factory;
    {
      std::lock_guard lock(mutex_);
      auto it = entries_.find(typeid(T));
      if (it == entries_.end() || !it->second.factory) throw ServiceNotRegisteredException(typeid(T).name());
      factory = it->second.factory;
    }
    return std::unique_ptr<T>(static_cast<T*>(factory()));
  }

  // Forgets every registration (tests).
  void reset() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    std::function<std::shared_ptr<void>()> lazy;
    std::function<void*()> factory;  // returns a new T, owned by the caller
  };

  std::shared_ptr<void> sharedSingleton(std::type_index type) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(type);
    if (it == entries_.end() || (!it->second.object && !it->second.lazy)) {
      throw ServiceNotRegisteredException(type.name());
    }
    if (!it->second.object) it->second.object = it->second.lazy();
    return it->second.object;
  }

  mutable std::recursive_mutex mutex_;
  std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace zelk
