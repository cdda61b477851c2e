// The one walk over a failure and the causes the driver's wrappers carry
// (quib::QuibException::cause()), outermost first. Every caller that looks
// under driver links for an error of its own goes through here.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "quib/quib_exception.hpp"

namespace zelk {

// Deeper chains are not followed (a cycle cannot be built, but a bound costs nothing).
inline constexpr int kErrorChainDepth = 16;

// The first answer of `visit` (called with each link as a const std::exception&)
// that converts to true: an optional, a pointer, a bool. A value-initialised
// answer when none does, or for a link that is not a std::exception.
template <class Visit>
auto findInErrorChain(const std::exception_ptr& failure, const Visit& visit)
    -> std::decay_t<decltype(visit(std::declval<const std::exception&>()))> {
  using Answer = std::decay_t<decltype(visit(std::declval<const std::exception&>()))>;
  std::exception_ptr current = failure;
  for (int depth = 0; current && depth < kErrorChainDepth; ++depth) {
    try {
      std::rethrow_exception(current);
    } catch (const quib::QuibException& link) {
      if (auto answer = visit(link)) return answer;
      current = link.cause();
    } catch (const std::exception& error) {
      return visit(error);
    } catch (...) {
      return Answer{};
    }
  }
  return Answer{};
}

// The same walk from an exception already caught; its causes are followed
// when it is a driver link.
template <class Visit>
auto findInErrorChain(const std::exception& error, const Visit& visit)
    -> std::decay_t<decltype(visit(std::declval<const std::exception&>()))> {
  if (auto answer = visit(error)) return answer;
  const auto* link = dynamic_cast<const quib::QuibException*>(&error);
  if (!link) return {};
  return findInErrorChain(link->cause(), visit);
}

// The link of the chain that `match` accepts, as its own exception_ptr; none.
template <class Match>
std::exception_ptr errorInChain(const std::exception_ptr& failure, const Match& match) {
  std::exception_ptr current = failure;
  for (int depth = 0; current && depth < kErrorChainDepth; ++depth) {
    try {
      std::rethrow_exception(current);
    } catch (const quib::QuibException& link) {
      if (match(static_cast<const std::exception&>(link))) return current;
      current = link.cause();
    } catch (const std::exception& error) {
      return match(error) ? current : nullptr;
    } catch (...) {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace zelk
