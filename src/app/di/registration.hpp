// Building blocks of the registration lists: each entry is one function that
// registers one type. "With<Deps...>" forms hand the constructor the listed
// services from the locator, in order, at creation time.
#pragma once

#include <cstddef>
#include <memory>

#include "di/service_locator.hpp"

namespace zelk::di {

using Registration = void (*)(ServiceLocator&);

// The five groups, registered in this order.
enum class Group { Infrastructure, Repositories, UseCases, GlobalStateViewModels, InteractionViewModels };

template <std::size_t N>
void registerEntries(ServiceLocator& locator, const Registration (&entries)[N]) {
  for (Registration entry : entries) entry(locator);
}

// Created now, with no arguments.
template <class T>
void eager(ServiceLocator& locator) {
  locator.registerSingleton<T>(std::make_shared<T>());
}

// Created now, handed the listed services.
template <class T, class... Deps>
void eagerWith(ServiceLocator& locator) {
  locator.registerSingleton<T>(std::make_shared<T>(locator.getShared<Deps>()...));
}

template <class T>
void lazy(ServiceLocator& locator) {
  locator.registerLazySingleton<T>([] { return std::make_shared<T>(); });
}

template <class T, class... Deps>
void lazyWith(ServiceLocator& locator) {
  locator.registerLazySingleton<T>([&locator] { return std::make_shared<T>(locator.getShared<Deps>()...); });
}

template <class T>
void factory(ServiceLocator& locator) {
  locator.registerFactory<T>([] { return std::make_unique<T>(); });
}

template <class T, class... Deps>
void factoryWith(ServiceLocator& locator) {
  locator.registerFactory<T>([&locator] { return std::make_unique<T>(locator.getShared<Deps>()...); });
}

}  // namespace zelk::di
