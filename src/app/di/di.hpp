// Fills the process-wide service locator once at start-up, before the root
// view exists, in five groups: infrastructure, repositories, use cases,
// global-state view models, interaction view models. The eager entries of
// groups 1 and 4 are constructed at once from what is registered before them.
#pragma once

namespace zelk {

class ServiceLocator;

class DI {
 public:
  static void ensureInitialized();
  // The same over a given locator (tests).
  static void registerAll(ServiceLocator& locator);

 private:
  static void registerInfrastructure(ServiceLocator& locator);
  static void registerRepositories(ServiceLocator& locator);
  static void registerUseCases(ServiceLocator& locator);
  static void registerGlobalStateViewModels(ServiceLocator& locator);
  static void registerInteractionViewModels(ServiceLocator& locator);
};

}  // namespace zelk
